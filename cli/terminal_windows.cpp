#include "cli/terminal.h"

#include <io.h>
#include <windows.h>

namespace ktx37::platform {

// A console, not merely a character device: _isatty() also says yes for NUL and serial ports.
bool is_terminal(std::FILE* stream) {
  const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

}  // namespace ktx37::platform
