#pragma once
// The 258-byte table file: 256 table bytes, the band index, mutl.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "table/bands.h"
#include "table/table.h"
#include "table/translatable.h"

namespace ktx37 {

inline constexpr int kTableFileSize = 258;
inline constexpr const char* kMsgFileNotExist = KTX37_TRANSLATABLE("Message", "This file is not exit!");
inline constexpr const char* kAskOverwrite =
    KTX37_TRANSLATABLE("Message", "This file is arealy exist ! \r\nAre you sure overwrite this file?");
// A table file refused as no table; %1 is the file.
inline constexpr const char* kMsgBadFormat =
    KTX37_TRANSLATABLE("Message", "The [%1] is not correct format, the file will discard !");
// kAskOverwrite.
std::string overwrite_question();
// kMsgBadFormat for the file.
std::string bad_format_message(const std::string& path);

// True when bytes 224-228 read "KTX34".
bool has_table_id(const Table& tbl);

struct TableFile {
  Table table{};                     // entries the file lacks keep the start table's values
  std::size_t size = 0;              // bytes in the file
  std::optional<std::uint8_t> band;  // byte 256 when present
  std::optional<std::uint8_t> mutl;  // byte 257 when present
};

enum class ReadStatus { Ok, CannotRead, BadFormat };
struct ReadResult {
  ReadStatus status = ReadStatus::CannotRead;
  TableFile file;
  std::string error;  // why it cannot be read (CannotRead)
};

// Parses file bytes (any length) and applies the "KTX34" test.
ReadResult parse_table_file(const std::vector<std::uint8_t>& bytes);
ReadResult read_table_file(const std::filesystem::path& path);

// Writes the 258 bytes atomically (temporary file beside it, then rename). Returns an empty
// string on success, else the reason.
std::string write_table_file(const std::filesystem::path& path, const Table& tbl, std::uint8_t band, std::uint8_t mutl);
// A table read from a pager, which carries no band byte: written with the band and mutl that
// detect_band gives, else band 3 with mutl 1.
std::string write_pager_table_file(const std::filesystem::path& path, const Table& tbl);

// Open switches on "Vibrate" and "Beep" of the capcode 1 alert (byte 0x58 bits 6 and 5) in
// every table it accepts.
void set_open_alert_bits(Table& tbl);

// The band and mutl that an Open selects for a file, before detect_band: the file's band byte
// when it is 0-4, its mutl byte when present. A band byte outside 0-4 gives detect_band's band
// (nullopt when nothing matches: keep the selection); a short file without the two bytes falls
// back to detect_band, else band 3 with mutl 1.
struct FileBand {
  std::optional<int> band;
  std::optional<std::uint8_t> mutl;
};
FileBand file_band(const TableFile& file);

}  // namespace ktx37
