#pragma once
// Whether two names lead to one file, whatever their spelling or the links on the way.

#include <filesystem>

namespace ktx37 {

// True when `a` and `b` are the same existing file; a file that does not exist is no other.
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace ktx37
