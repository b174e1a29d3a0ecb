#pragma once
// The file that a line trace is appended to, as the operator names it (an option or the
// environment): spelled as the file system spells it, appended to in one write per call, and
// never one of the files that the command itself keeps.

#include <QString>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_in_use.h"

namespace ktx37 {

// Appends text at the end of the file in one write; returns "" or why it could not.
using AppendText = std::function<std::string(std::string_view text)>;

// The append of the trace file `name`. When `name` is one of `in_use` (the same file, through
// links or another spelling), nothing is ever written to it and every call says which file it is.
AppendText trace_file_append(const QString& name, const std::vector<FileInUse>& in_use);

}  // namespace ktx37
