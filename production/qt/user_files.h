#pragma once
// Where the window and ktx37ctl keep the programming record and the copies of pagers: in the
// per-user data folder that every program of the kit shares.

#include <QDir>
#include <filesystem>

#include "files/qt/local_path.h"
#include "files/qt/trace_file.h"
#include "files/qt/user_data.h"
#include "production/record_line.h"

namespace ktx37 {

// As the operator is shown it, and as the file system spells it.
inline QString record_file_name() {
  return QDir::toNativeSeparators(user_data_dir() + '/' + QString::fromLatin1(kRecordFileName));
}
inline std::filesystem::path record_file() { return local_path(record_file_name()); }

// The record, as a file that no line trace is appended to.
inline FileInUse programming_record_in_use() { return {record_file(), "the programming record"}; }

inline std::filesystem::path backups_folder() { return local_path(user_data_dir() + QStringLiteral("/backups")); }

}  // namespace ktx37
