/*
 * Gives the POSIX answers for the per-user data root and the installed-programs test.
 */
#include "files/qt/system_folders.h"

#include <QStandardPaths>

namespace ktx37::platform {

const char* const kUserDataVariable = "XDG_DATA_HOME";  // Qt's location honours it

QString user_data_root() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

// No folder counts as installed programs here, so this is false for every path.
bool in_installed_programs_folder(const QString&) { return false; }

}  // namespace ktx37::platform
