#pragma once
// File names between Qt strings and the file system. On Linux a file name is bytes and need not
// be UTF-8; a Qt string carries every such name without loss: UTF-8 is decoded as usual and each
// byte outside it becomes the lone surrogate U+DC00 + byte, which no decoded text contains. On
// Windows names are UTF-16, as Qt strings are, and pass unchanged.

#include <QString>
#include <filesystem>
#include <optional>
#include <string_view>

namespace ktx37 {

// The bytes of a file name as a Qt string.
QString local_text(std::string_view bytes);

// A path of the file system as a Qt string, with the same escapes.
QString local_path_text(const std::filesystem::path& path);

// The name by which Qt's file classes reach `path`; nullopt where they cannot (on Linux, a name
// that is not UTF-8, which they would spell otherwise).
std::optional<QString> qt_file_name(const std::filesystem::path& path);

// A file name that the operator gave as a Qt string, as the file system spells it.
std::filesystem::path local_path(const QString& name);

}  // namespace ktx37
