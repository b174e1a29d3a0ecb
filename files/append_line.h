#pragma once
// Adding a whole line to a file that several programs append to (the programming record, the
// line trace), and an update to the end of a file; the system's part sits in one source file per
// system.

#include <filesystem>
#include <string>
#include <string_view>

namespace ktx37::platform {

// Appends `line` to `file` in one write at the file's end (several programs may add lines to
// the same record). A file that is new or empty gets `header` first, in the same write. The
// folder is made when missing. Returns an empty string on success, else the reason.
std::string append_line(const std::filesystem::path& file, std::string_view header, std::string_view line);

// Appends `bytes` to the existing `file` in one write at its end and flushes them to the disk
// before it returns: an update of a file that must be whole on the disk before it counts (a
// labels PDF's). Returns an empty string on success, else the reason.
std::string append_flushed(const std::filesystem::path& file, std::string_view bytes);

// Makes the folder that `file` lies in when it is missing (a bare file name lies in the current
// folder, which is there). Returns an empty string on success, else the reason.
std::string make_folder_of(const std::filesystem::path& file);

}  // namespace ktx37::platform
