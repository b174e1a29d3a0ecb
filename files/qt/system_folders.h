#pragma once
// The system's folders behind default.tbl, the copies and the record: one source file per system.

#include <QString>

namespace ktx37::platform {

// Where programs keep their users' own data: ~/.local/share (or $XDG_DATA_HOME) on Linux; on
// Windows %APPDATA%, the roaming folder that follows the user from PC to PC.
QString user_data_root();
// The environment variable that moves that folder (what tests point at a folder of their own).
extern const char* const kUserDataVariable;

// Whether a folder lies in the system's folders of installed programs, where a standard user may
// not create files even when the file system's attributes would allow it: Program Files on
// Windows. Unix says it in a folder's permissions, so none there.
bool in_installed_programs_folder(const QString& folder);

}  // namespace ktx37::platform
