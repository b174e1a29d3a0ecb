#pragma once
// A file name that the operator gave as a Qt string, as the file system spells it.

#include <QFile>
#include <QString>
#include <filesystem>

namespace ktx37 {

inline std::filesystem::path local_path(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace ktx37
