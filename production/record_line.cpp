/*
 * Builds the CSV lines of the programming record. record_header and record_fields emit the columns
 * in the same order: the fixed fields, then each capcode slot's value and enable, then frequency,
 * band and baud, then backup. This keeps every line aligned with the header.
 */
#include "production/record_line.h"

#include <vector>

#include "pager/capcode.h"
#include "production/csv.h"
#include "synth/pll.h"
#include "table/bands.h"
#include "table/fields.h"

namespace ktx37 {

namespace {
// The capcode columns carry the names that `ktx37ctl show --json` gives the fields.
std::string capcode_key(int slot, const char* part) {
  // Slot 0 asks field for "capcodes.1.<part>" and uses the key it returns, so the column name
  // follows the field table.
  return std::string(field("capcodes." + std::to_string(slot + 1) + "." + part).key);
}

void add_table_columns(std::vector<std::string>& row, const std::optional<Table>& table) {
  if (!table) {
    // Without a table, the same number of columns is padded with empty fields: two per capcode
    // slot, plus frequency, band and baud.
    row.resize(row.size() + 2 * kCapcodeSlots + 3);
    return;
  }
  for (int slot = 0; slot < kCapcodeSlots; ++slot) {
    const Field& enabled = field(capcode_key(slot, "enabled"));
    row.push_back(std::to_string(read_capcode(*table, slot)));
    row.push_back(get_bits(*table, enabled.addr, enabled.bit, enabled.width) ? "true" : "false");
  }
  const auto band = detect_band(*table);
  // With no band detected, the PLL view stays default-constructed. An absent frequency or a zero
  // baud rate leaves its field empty.
  const PllView pll = band ? decode_pll(*table, band->band, band->mutl) : PllView{};
  const auto hz = frequency_hz(pll);
  row.push_back(hz ? std::to_string(*hz) : "");
  row.push_back(band ? std::string(band_text(band->band)) : "");
  const int baud = baud_rate(read_baud(*table));
  row.push_back(baud ? std::to_string(baud) : "");
}
std::vector<std::string> record_fields(const RecordEntry& e) {
  std::vector<std::string> row = {iso_8601(e.time), e.program, e.command, e.port, e.outcome};
  add_table_columns(row, e.table);
  row.push_back(e.backup);
  return row;
}

}  // namespace

std::string record_header() {
  std::vector<std::string> names = {kRecordTimeColumn, "program", kRecordCommandColumn, "port", kRecordOutcomeColumn};
  for (int slot = 0; slot < kCapcodeSlots; ++slot) {
    names.push_back(record_capcode_column(slot));
    names.push_back(capcode_key(slot, "enabled"));
  }
  names.emplace_back(kFrequencyHzKey);
  names.emplace_back(field("band_name").key);
  names.emplace_back(field("baud").key);
  names.emplace_back(kRecordBackupColumn);
  return csv_line(names);
}

std::string record_capcode_column(int slot) { return capcode_key(slot, "capcode"); }

std::string record_line(const RecordEntry& e) { return csv_line(record_fields(e)); }

std::string record_line(const RecordEntry& e, const JobPressMark& press) {
  std::vector<std::string> row = record_fields(e);
  row.push_back(press.job);
  row.push_back(std::to_string(press.row));
  return csv_line(row);
}

}  // namespace ktx37
