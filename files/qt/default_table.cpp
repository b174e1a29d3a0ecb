#include "files/qt/default_table.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "files/qt/system_folders.h"
#include "files/qt/user_data.h"

namespace ktx37 {

namespace {
const QString kName = QString::fromLatin1(kDefaultTableName);

// Whether this user may create files in a folder. Windows' attributes let everyone write under
// Program Files, where a standard user may not, and an administrator's programs run unelevated.
bool may_create_files_in(const QString& folder) {
  return !platform::in_installed_programs_folder(folder) && QFileInfo(folder).isWritable();
}
}  // namespace

DefaultTablePlaces default_table_places(const QString& app_dir) {
  DefaultTablePlaces places;
  places.app_dir = app_dir;
  places.app_dir_writable = may_create_files_in(app_dir);
  places.user_dir = user_data_dir();
  const QString shipped = QStringLiteral("ktx37/") + kName;
  const QString located = QStandardPaths::locate(QStandardPaths::GenericDataLocation, shipped);
  if (!located.isEmpty()) places.shared_files << located;
  // <prefix>/bin/ktx37prog finds <prefix>/share/ktx37/default.tbl, whatever the prefix.
  places.shared_files << QDir::cleanPath(app_dir + QStringLiteral("/../share/") + shipped);
  return places;
}

DefaultTable choose_default_table(const DefaultTablePlaces& places) {
  const QString beside = QDir(places.app_dir).filePath(kName);
  if (places.app_dir_writable || QFileInfo::exists(beside))
    return {beside, QFileInfo(beside).isFile() ? beside : QString()};

  DefaultTable table{QDir(places.user_dir).filePath(kName), {}};
  if (QFileInfo(table.path).isFile()) {
    table.load_from = table.path;
    return table;
  }
  for (const QString& shipped : places.shared_files) {
    if (QFileInfo(shipped).isFile()) {
      table.load_from = shipped;
      break;
    }
  }
  return table;
}

QString dialog_start_dir(const QString& tbl_path) {
  const QString folder = QFileInfo(tbl_path).absolutePath();
  if (QFileInfo(folder).isDir() && may_create_files_in(folder)) return folder;
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

}  // namespace ktx37
