#include "ui/click_safe_messenger.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <functional>

namespace ktx37 {

namespace {

// Waits for the release of the last mouse button, then queues the action behind that release
// (so that the click acts first) and removes itself.
class AfterRelease : public QObject {
 public:
  AfterRelease(QObject* context, std::function<void()> action) : QObject(context), action_(std::move(action)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease && QGuiApplication::mouseButtons() == Qt::NoButton && action_) {
      QTimer::singleShot(0, parent(), std::move(action_));
      action_ = nullptr;
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

void ClickSafeMessenger::tell(const std::string& text, MsgIcon icon, const std::string& details) {
  if (holds_ == 0 || !context_ || QGuiApplication::mouseButtons() == Qt::NoButton) {
    target_.tell(text, icon, details);
    return;
  }
  Messenger* target = &target_;
  new AfterRelease(context_, [target, text, icon, details] { target->tell(text, icon, details); });
}

}  // namespace ktx37
