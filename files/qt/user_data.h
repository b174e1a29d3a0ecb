#pragma once
// The per-user data folder that every program of the kit shares: default.tbl of an installed
// program, the copies kept before writes and the programming record live there.

#include <QString>

#include "files/qt/system_folders.h"

namespace ktx37 {

// ~/.local/share/ktx37 on Linux (or $XDG_DATA_HOME/ktx37), %APPDATA%\ktx37 on Windows.
// Named after the kit, not the running program, so that ktx37prog and ktx37ctl find the same files.
inline QString user_data_dir() { return platform::user_data_root() + QStringLiteral("/ktx37"); }

}  // namespace ktx37
