#include "job/labels/painting_app.h"

#include <QLoggingCategory>
#include <cstdio>
#include <cstring>

namespace ktx37 {

namespace {
QtMessageHandler qt_default_handler = nullptr;

// Where no desktop session runs (a root shell, a service, CI), Qt warns that it has no runtime
// folder. Painting a PDF never needs one, and the warning would stand before the command's own
// messages, so it is not shown; every other message goes on as before.
void without_runtime_folder_warning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("QStandardPaths: ")) && text.contains(QLatin1String("XDG_RUNTIME_DIR"))) return;
  if (qt_default_handler) {
    qt_default_handler(type, context, text);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
  }
}
}  // namespace

void quiet_platform_messages() {
  // Rules given in QT_LOGGING_RULES or a configuration file still come after these, so that the
  // messages can be seen again when Qt's platform itself is looked into.
  QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.*=false"));
}

std::unique_ptr<QGuiApplication> painting_application(int& argc, char** argv) {
#ifndef Q_OS_WIN
  // Windows' own platform needs no display and has the system's fonts; elsewhere the offscreen
  // one has the system's fonts (fontconfig) where no display runs.
  bool chosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
  for (int i = 1; i < argc && !chosen; ++i) chosen = std::strcmp(argv[i], "-platform") == 0;
  if (!chosen) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  qt_default_handler = qInstallMessageHandler(without_runtime_folder_warning);
  quiet_platform_messages();
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace ktx37
