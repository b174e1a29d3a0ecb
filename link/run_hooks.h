#pragma once
// What production programming adds around the pager runs: a copy of the pager kept before
// each write, and a report of every finished command and series press. Without them the runs
// put exactly the same frames on the line.

#include <optional>

#include "table/table.h"

namespace ktx37 {

// Keeps what the pager held, read just before a write. False when the copy could not be kept
// (told to the operator): the write must not start.
class PagerCopyKeeper {
 public:
  virtual ~PagerCopyKeeper() = default;
  virtual bool keep(const Table& held) = 0;
};

enum class RunKind { Read, Write, Verify, SeriesPress };

// The run's name in the record and the line trace: "read", "write", "verify", "series".
constexpr const char* run_name(RunKind kind) {
  switch (kind) {
    case RunKind::Read: return "read";
    case RunKind::Write: return "write";
    case RunKind::Verify: return "verify";
    case RunKind::SeriesPress: return "series";
  }
  return "";
}

struct RunSummary {
  RunKind kind = RunKind::Read;
  bool ok = false;
  bool board_found = true;  // false when no board answered the probe
  // Read: the table read (nullopt when the read failed); otherwise the table written or
  // compared with.
  std::optional<Table> table;
};

class RunObserver {
 public:
  virtual ~RunObserver() = default;
  virtual void run_finished(const RunSummary& summary) = 0;
};

}  // namespace ktx37
