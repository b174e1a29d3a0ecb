#pragma once
// Which default.tbl the programmer starts from and saves to. A program whose folder may be
// written, or already holds a default.tbl, keeps it there (portable use). An installed program
// keeps the user's own in the per-user data folder, and starts from one shipped with the program
// while the user has none.

#include <QString>
#include <QStringList>

namespace ktx37 {

inline constexpr const char* kDefaultTableName = "default.tbl";

struct DefaultTablePlaces {
  QString app_dir;                // the program's folder
  bool app_dir_writable = false;  // whether this user may write there
  QString user_dir;               // the per-user data folder
  QStringList shared_files;       // default.tbl files shipped with the program, in the order they are tried
};

struct DefaultTable {
  QString path;       // what Save writes and the caption names
  QString load_from;  // what start-up opens: path, a shipped file, or empty when there is none
};

// The places of this run: the program's folder, user_data_dir(), and the shipped files in the
// shared data folders and in share/ktx37 beside the program's own folder.
DefaultTablePlaces default_table_places(const QString& app_dir);

DefaultTable choose_default_table(const DefaultTablePlaces& places);

// Where the file dialogs start: the folder of the current table file when this user may write
// there, else the Documents folder.
QString dialog_start_dir(const QString& tbl_path);

}  // namespace ktx37
