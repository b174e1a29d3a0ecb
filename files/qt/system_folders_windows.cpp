#include "files/qt/system_folders.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>
// after windows.h
#include <knownfolders.h>
#include <shlobj.h>

namespace ktx37::platform {

namespace {
// A known folder of the system in Qt's spelling, or empty when this system has none.
QString known_folder(const KNOWNFOLDERID& id) {
  PWSTR path = nullptr;
  QString folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
    folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
  CoTaskMemFree(path);
  return folder;
}

// Whether `folder` is `parent` or lies below it; Windows compares names without case.
bool within(const QString& folder, const QString& parent) {
  if (parent.isEmpty()) return false;
  const QString clean = QDir::cleanPath(parent);
  return folder.compare(clean, Qt::CaseInsensitive) == 0 || folder.startsWith(clean + '/', Qt::CaseInsensitive);
}
}  // namespace

// Windows sets %APPDATA% at logon from the roaming known folder.
const char* const kUserDataVariable = "APPDATA";

QString user_data_root() {
  const QString appdata = qEnvironmentVariable(kUserDataVariable);
  return QDir::fromNativeSeparators(appdata.isEmpty() ? known_folder(FOLDERID_RoamingAppData) : appdata);
}

bool in_installed_programs_folder(const QString& folder) {
  const QString absolute = QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(folder).absoluteFilePath()));
  for (const KNOWNFOLDERID* id : {&FOLDERID_ProgramFiles, &FOLDERID_ProgramFilesX86}) {
    if (within(absolute, known_folder(*id))) return true;
  }
  return false;
}

}  // namespace ktx37::platform
