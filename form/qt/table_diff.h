#pragma once
// What differs between two table files as `ktx37ctl show` sees them: the fields whose shown
// values differ, named by their `show --json` keys, and the bytes whose difference no field
// shows (bytes that no field reads, bits of a byte that no field reads, or bits that Open
// overrides).

#include <QJsonValue>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "files/table_file.h"

namespace ktx37 {

struct FieldChange {
  std::string key;  // "capcodes.1.capcode"
  QJsonValue before, after;
};

// Offsets are those of the table file: 0-255 the table, 256 the band byte, 257 mutl.
struct ByteChange {
  int offset = 0;
  std::optional<std::uint8_t> before, after;  // nullopt: the file has no such byte
};

struct TableDiff {
  std::vector<FieldChange> fields;
  std::vector<ByteChange> bytes;
  bool empty() const { return fields.empty() && bytes.empty(); }
};

TableDiff diff_tables(const TableFile& a, const TableFile& b);

// One line per difference: "capcodes.1.capcode: 1234567 -> 1234575", "byte 0x0B: 0x00 -> 0x12".
QString diff_text(const TableDiff& diff);

}  // namespace ktx37
