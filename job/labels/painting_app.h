#pragma once
// Painting labels and PDFs needs a QGuiApplication (fonts), but no screen: a command-line
// program that paints creates this application instead of a QCoreApplication.

#include <QGuiApplication>
#include <memory>

namespace ktx37 {

// A QGuiApplication on the offscreen platform, which works without a display on every system,
// unless the operator chose a platform (QT_QPA_PLATFORM or -platform).
std::unique_ptr<QGuiApplication> painting_application(int& argc, char** argv);

}  // namespace ktx37
