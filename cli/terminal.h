#pragma once
// Whether a standard stream of ktx37ctl is a terminal (a console on Windows): the progress bar
// is drawn only there, and series writing waits for Enter only there. One source file per system.

#include <cstdio>

namespace ktx37::platform {

bool is_terminal(std::FILE* stream);

}  // namespace ktx37::platform
