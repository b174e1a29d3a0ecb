#include "files/qt/default_table.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "files/qt/user_data.h"

namespace ktx37 {

namespace {
const QString kName = QString::fromLatin1(kDefaultTableName);
}  // namespace

DefaultTablePlaces default_table_places(const QString& app_dir) {
  DefaultTablePlaces places;
  places.app_dir = app_dir;
  places.app_dir_writable = QFileInfo(app_dir).isWritable();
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
  const QFileInfo info(folder);
  if (info.isDir() && info.isWritable()) return folder;
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

}  // namespace ktx37
