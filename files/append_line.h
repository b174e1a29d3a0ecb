#pragma once
// Adding a whole line to a file that several programs append to (the programming record, the
// line trace); the system's part sits in one source file per system.

#include <filesystem>
#include <string>
#include <string_view>

namespace ktx37::platform {

// Appends `line` to `file` in one write at the file's end (several programs may add lines to
// the same record). A file that is new or empty gets `header` first, in the same write. The
// folder is made when missing. Returns an empty string on success, else the reason.
std::string append_line(const std::filesystem::path& file, std::string_view header, std::string_view line);

// Makes the folder that `file` lies in when it is missing (a bare file name lies in the current
// folder, which is there). Returns an empty string on success, else the reason.
std::string make_folder_of(const std::filesystem::path& file);

}  // namespace ktx37::platform
