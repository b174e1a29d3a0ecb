#pragma once
// One line of the programming record: when, which program did what on which port, how it
// ended, and what the pager was given (capcodes with their enables, frequency, band, baud),
// with the copy kept before a write.

#include <optional>
#include <string>

#include "production/local_time.h"
#include "table/table.h"

namespace ktx37 {

// The record's file in the per-user data folder.
inline constexpr const char* kRecordFileName = "programming-record.csv";
// What a run that succeeded records as its outcome.
inline constexpr const char* kOutcomeOk = "OK";
// What an order's press records, before ": " and the reason, for a row whose pager was
// programmed again as another row: the capcode that the row's line gave is no longer on it.
inline constexpr const char* kOutcomeVoid = "Void";

// Columns that readers of the record look up by name.
inline constexpr const char* kRecordTimeColumn = "time";
inline constexpr const char* kRecordCommandColumn = "command";
inline constexpr const char* kRecordOutcomeColumn = "outcome";
inline constexpr const char* kRecordBackupColumn = "backup";
// An order's press is recorded as the command "job"; its line carries two fields after
// "backup" (the job's name and the row), which the header leaves unnamed so that the record of
// an operator who never uses orders stays as it was.
inline constexpr const char* kJobPressCommand = "job";
// A pager given back the copy that the shop kept before an order wrote it (ktx37ctl shop restore).
inline constexpr const char* kRestoreCommand = "restore";
inline constexpr const char* kRecordJobColumn = "job";
inline constexpr const char* kRecordRowColumn = "row";

struct RecordEntry {
  LocalTime time;
  std::string program;         // "ktx37prog", "ktx37ctl"
  std::string command;         // "read", "write", "verify", "series"
  std::string port;            // the board's device; empty when no board answered
  std::string outcome;         // kOutcomeOk, or the message the operator saw
  std::optional<Table> table;  // read, written or compared; nullopt when nothing was read
  std::string backup;          // the copy kept before the write, if any
};

// The header line and an entry's line, each a CSV line ended by CR LF. Band, mutl and the
// frequency are those that detect_band gives for the table (empty when it gives none).
std::string record_header();
// The column of a capcode's value, slot 0 being capcode 1.
std::string record_capcode_column(int slot);
std::string record_line(const RecordEntry& entry);

// An order's press: the job's name and the row (from 1). Its line carries them as two fields
// after "backup", which the header leaves unnamed, so that the record of an operator who never
// uses orders stays as it was.
struct JobPressMark {
  std::string job;
  int row = 0;
};
std::string record_line(const RecordEntry& entry, const JobPressMark& press);

}  // namespace ktx37
