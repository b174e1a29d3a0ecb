// A command that paints (labels, delivery lists) speaks for itself alone: what Qt's platform says
// about screens and the system (under wine, about DPI awareness and monitors) never reaches its
// output, every other message does.
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QStringList>

namespace ktx37::test {

namespace {
Q_LOGGING_CATEGORY(platform_window, "qt.qpa.window")
Q_LOGGING_CATEGORY(platform_screen, "qt.qpa.screen")
Q_LOGGING_CATEGORY(qt_fonts, "qt.text.font.db")
Q_LOGGING_CATEGORY(own_labels, "ktx37.labels")

QStringList seen;
void keep(QtMsgType, const QMessageLogContext& context, const QString& text) {
  seen << QString::fromLatin1(context.category) + ": " + text;
}
}  // namespace

// The test program runs on the painting application, as ktx37ctl's painting commands do.
TEST(PaintingApplication, DropsQtsPlatformMessagesAndNothingElse) {
  seen.clear();
  const QtMessageHandler before = qInstallMessageHandler(keep);
  qCWarning(platform_window).noquote() << "QtWindows::DpiAwareness::PerMonitorVersion2 is not supported";
  qCCritical(platform_screen).noquote() << "Unable to open monitor interface to \\\\.\\DISPLAY1";
  qCWarning(qt_fonts).noquote() << "a font of Qt";
  qCWarning(own_labels).noquote() << "a label of the program";
  qWarning().noquote() << "a plain warning";
  qInstallMessageHandler(before);
  EXPECT_EQ(seen.join('\n').toStdString(),
            "qt.text.font.db: a font of Qt\n"
            "ktx37.labels: a label of the program\n"
            "default: a plain warning");
}

}  // namespace ktx37::test
