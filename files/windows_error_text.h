#pragma once
// The system's words for a Windows error code, for every message that passes on why Windows
// refused something (the files, the record, the serial port).

#include <string>

namespace ktx37::platform {

// The text of a Windows error code as UTF-8, without the full stop and line end that the system
// puts after it: in the user's language, or in `language` (a Windows language id) when given.
// "Windows error N" when the system has no text for the code in that language.
std::string error_text(unsigned long error, unsigned short language = 0);

}  // namespace ktx37::platform
