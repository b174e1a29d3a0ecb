/*
 * Asks isatty about the stream's file descriptor, so pipes and files report false.
 */
#include "cli/terminal.h"

#include <unistd.h>

namespace ktx37::platform {

bool is_terminal(std::FILE* stream) { return ::isatty(::fileno(stream)) != 0; }

}  // namespace ktx37::platform
