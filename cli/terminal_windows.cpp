#include "cli/terminal.h"

#include <io.h>

namespace ktx37::platform {

bool is_terminal(std::FILE* stream) { return ::_isatty(::_fileno(stream)) != 0; }

}  // namespace ktx37::platform
