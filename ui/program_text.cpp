#include "ui/program_text.h"

#include <QVariant>
#include <algorithm>

namespace ktx37 {

namespace {
constexpr const char* kTypingLimit = "typingLimit";
}

void show_program_text(QLineEdit* box, const QString& text) {
  QVariant limit = box->property(kTypingLimit);
  if (!limit.isValid()) {
    limit = box->maxLength();
    box->setProperty(kTypingLimit, limit);
    // Once the operator has edited the text back within the limit, the limit holds again.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& edited) {
      const int typing = box->property(kTypingLimit).toInt();
      if (edited.size() <= typing) box->setMaxLength(typing);
    });
  }
  box->setMaxLength(std::max(limit.toInt(), static_cast<int>(text.size())));
  box->setText(text);
}

}  // namespace ktx37
