/*
 * Reads, parses and writes the 258-byte table file, and works out the band and mutl that an Open
 * selects. Reading checks the path's kind and reads at most 258 bytes. parse_table_file lays those
 * bytes over the start table and tests the KTX34 id. Writing puts the table, band and mutl into a
 * zeroed array and hands it to replace_file.
 */
#include "files/table_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>

#include "files/atomic_file.h"
#include "files/errno_text.h"
#include "table/fields.h"
#include "table/start_table.h"

namespace ktx37 {

namespace {
constexpr std::string_view kTableId = "KTX34";
constexpr std::size_t kIdAddr = kModelFieldAddr;  // bytes 224-228
constexpr std::size_t kBandOffset = 256;
constexpr std::size_t kMutlOffset = 257;
constexpr std::uint8_t kFallbackBand = kBand3;

// Compares the five bytes at `bytes` with "KTX34"; the caller must make sure five bytes are
// readable there.
bool id_matches(const std::uint8_t* bytes) {
  return std::equal(kTableId.begin(), kTableId.end(), bytes,
                    [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}
}  // namespace

std::string overwrite_question() { return kAskOverwrite; }

std::string bad_format_message(const std::string& path) { return fill_message(kMsgBadFormat, {path}); }

bool has_table_id(const Table& tbl) { return id_matches(tbl.data() + kIdAddr); }

ReadResult parse_table_file(const std::vector<std::uint8_t>& bytes) {
  ReadResult result;
  TableFile& file = result.file;
  file.table = start_tbl();
  file.size = bytes.size();
  // A short file leaves the start table's values in the entries past its end; only the table's own
  // size is ever copied.
  std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), file.table.size()), file.table.begin());
  // Byte 256 exists only when there are at least 257 bytes, so a 256-byte file leaves band unset.
  if (bytes.size() > kBandOffset) file.band = bytes[kBandOffset];
  if (bytes.size() > kMutlOffset) file.mutl = bytes[kMutlOffset];
  // The test is on the file's own bytes: a file that ends before byte 229 never passes.
  const bool passes = bytes.size() >= kIdAddr + kTableId.size() && id_matches(bytes.data() + kIdAddr);
  result.status = passes ? ReadStatus::Ok : ReadStatus::BadFormat;
  return result;
}

ReadResult read_table_file(const std::filesystem::path& path) {
  ReadResult result;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    // status reports a missing path without an error code, so ENOENT's text is used for it.
    result.error = ec ? ec.message() : errno_text(ENOENT);
    return result;
  }
  if (std::filesystem::is_directory(status)) {
    result.error = errno_text(EISDIR);
    return result;
  }
  // Opening a pipe or a device would wait for a writer or read without end.
  if (!std::filesystem::is_regular_file(status)) {
    result.error = kNotARegularFile;
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // errno may still be 0 after a failed open, and EACCES is reported then.
    result.error = errno_text(errno ? errno : EACCES);
    return result;
  }
  // Bytes after offset 257 are never read.
  std::vector<std::uint8_t> bytes(kTableFileSize);
  in.read(reinterpret_cast<char*>(bytes.data()), kTableFileSize);
  if (in.bad()) {
    result.error = errno_text(errno ? errno : EIO);
    return result;
  }
  // gcount is the number of bytes actually read: a 100-byte file gives 100 bytes, which
  // parse_table_file marks BadFormat.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  result = parse_table_file(bytes);
  // The size comes from the file system, so a file longer than 258 bytes reports its true length.
  if (const auto size = std::filesystem::file_size(path, ec); !ec) result.file.size = size;
  return result;
}

std::string write_table_file(const std::filesystem::path& path, const Table& tbl, std::uint8_t band,
                             std::uint8_t mutl) {
  std::array<std::uint8_t, kTableFileSize> bytes{};
  std::copy(tbl.begin(), tbl.end(), bytes.begin());
  bytes[kBandOffset] = band;
  bytes[kMutlOffset] = mutl;
  return replace_file(path, bytes);
}

std::string write_pager_table_file(const std::filesystem::path& path, const Table& tbl) {
  const auto band = detect_band(tbl);
  return write_table_file(path, tbl, static_cast<std::uint8_t>(band ? band->band : kFallbackBand),
                          band ? band->mutl : band_mutl(kFallbackBand));
}

void set_open_alert_bits(Table& tbl) {
  for (const char* key : {"alerts.capcode1.vibrate", "alerts.capcode1.beep"}) {
    const Field& f = field(key);
    set_bits(tbl, f.addr, f.bit, 1, f.width);
  }
}

FileBand file_band(const TableFile& file) {
  FileBand result;
  const auto detected = detect_band(file.table);
  // With byte 256 set to 7 and no detect_band match, band stays nullopt, while mutl still comes
  // from byte 257.
  if (file.band) {
    if (*file.band < kBandCount)
      result.band = *file.band;
    else if (detected)
      result.band = detected->band;  // no list entry for the byte
  } else {
    result.band = detected ? detected->band : kFallbackBand;
  }
  // mutl comes from the file's byte, else detect_band, else the mutl of the band chosen above.
  if (file.mutl)
    result.mutl = *file.mutl;
  else if (detected)
    result.mutl = detected->mutl;
  else if (result.band)
    result.mutl = band_mutl(*result.band);
  return result;
}

}  // namespace ktx37
