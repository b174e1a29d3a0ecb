#pragma once
// Messages of the windows themselves that more than one window tells. Like the core's, they go
// to the messenger in English, which shows them in the window's language.

#include <QCoreApplication>

namespace ktx37 {

// A file cannot be read; %1 is the file, %2 the reason.
inline constexpr const char* kMsgCannotOpen = QT_TRANSLATE_NOOP("Message", "Can not open [%1]: %2");
// A table file cannot be written; %1 is the file, %2 the reason.
inline constexpr const char* kMsgCannotSave = QT_TRANSLATE_NOOP("Message", "Can not save [%1]: %2");

}  // namespace ktx37
