#include "job/labels/painting_app.h"

#include <cstring>

namespace ktx37 {

std::unique_ptr<QGuiApplication> painting_application(int& argc, char** argv) {
  bool chosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
  for (int i = 1; i < argc && !chosen; ++i) chosen = std::strcmp(argv[i], "-platform") == 0;
  if (!chosen) qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace ktx37
