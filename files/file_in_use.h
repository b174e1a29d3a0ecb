#pragma once
// The files that a command keeps (its job file, the programming record, its table file): a file
// that the operator names for the command to write besides them (a line trace, labels, a delivery
// list) must be none of them, however its name is spelled and whatever links lie on the way.

#include <filesystem>
#include <string>
#include <vector>

namespace ktx37 {

// A file that the command reads or writes, with what it is in the operator's words ("the
// programming record").
struct FileInUse {
  std::filesystem::path file;
  std::string what;
};

// "it is the programming record" when `file` is one of `in_use`; empty when it is none of them.
std::string file_in_use_refusal(const std::filesystem::path& file, const std::vector<FileInUse>& in_use);

}  // namespace ktx37
