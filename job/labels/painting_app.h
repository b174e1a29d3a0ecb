#pragma once
// Painting labels and PDFs needs a QGuiApplication (fonts), but no screen: a command-line
// program that paints creates this application instead of a QCoreApplication.

#include <QGuiApplication>
#include <memory>

namespace ktx37 {

// Qt's platform tells what it finds of the screens and the system (under wine: "qt.qpa.window:
// ... DpiAwareness ... is not supported by current system"); a command that paints uses no screen,
// and its output must stay the program's own. Drops every message of Qt's platform categories
// (qt.qpa.*); other messages, the program's own among them, pass as before.
void quiet_platform_messages();

// A QGuiApplication that paints with the system's fonts without a display: on Windows on its own
// platform, elsewhere on the offscreen platform unless the operator chose one (QT_QPA_PLATFORM
// or -platform); quiet_platform_messages() holds for it.
std::unique_ptr<QGuiApplication> painting_application(int& argc, char** argv);

}  // namespace ktx37
