#pragma once
// Painting labels and PDFs needs a QGuiApplication (fonts), but no screen: a command-line
// program that paints creates this application instead of a QCoreApplication.

#include <QGuiApplication>
#include <memory>

namespace ktx37 {

// A QGuiApplication that paints with the system's fonts without a display: on Windows on its own
// platform, elsewhere on the offscreen platform unless the operator chose one (QT_QPA_PLATFORM
// or -platform).
std::unique_ptr<QGuiApplication> painting_application(int& argc, char** argv);

}  // namespace ktx37
