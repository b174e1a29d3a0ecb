#pragma once
// Programming an order's pagers, one press at a time: the next row that is to do goes into the
// pager on the board, is read back and compared whole, and only then counts as done. The job
// file is saved after every change of a row's state, so that a stop at any moment loses
// nothing and programs no capcode twice: a row left under way is settled by reading the pager
// before anything else.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "job/job.h"
#include "job/printed.h"
#include "link/board_link.h"
#include "production/local_time.h"
#include "production/programming_record.h"
#include "table/messenger.h"

namespace ktx37 {

// The steps after which a press may be stopped (a test's kill seam).
namespace press_step {
inline constexpr std::string_view kSavedUnderWay = "after save under way";
inline constexpr std::string_view kWritten = "after write";
inline constexpr std::string_view kReadBack = "after read back";
inline constexpr std::string_view kSavedDone = "after save done";
inline constexpr std::string_view kRecorded = "after record";
inline constexpr std::string_view kLabelled = "after label";
}  // namespace press_step

struct PressResult {
  enum class Outcome {
    Pass,         // the row is done
    Fail,         // the row stays to do with `reason`
    NothingLeft,  // every row is done
    Stopped,      // the job file could not be saved: the run must end (`reason` says why)
  };
  Outcome outcome = Outcome::NothingLeft;
  std::size_t row = 0;  // index of the row pressed
  std::string reason;
};

// What the press needs around the board link. Record and labels are optional.
struct PressContext {
  BoardLink& link;
  Messenger& messenger;                      // the link's messenger: questions and messages
  std::function<std::string()> port;         // the board's device once the probe found it
  std::function<LocalTime()> now;            // the local clock
  std::string program;                       // "ktx37ctl", "ktx37prog": for the record
  ProgrammingRecord* record = nullptr;       // the programming record, if lines are added
  LabelSink* labels = nullptr;               // where labels go, if any
  std::function<void(std::string_view)> at;  // called after each step; may throw to stop there
};

class JobPress {
 public:
  // `job` is the job of the file at `path`, whose lock the caller holds.
  JobPress(Job& job, std::filesystem::path path, PressContext context)
      : job_(job), path_(std::move(path)), context_(std::move(context)) {}

  // The row that the next press programs: a row under way first, else the first to do.
  std::optional<std::size_t> next_row() const;

  // Finishes what done rows still lack: their record line and their label. False when the job
  // file could not be saved (told).
  bool finish_done_rows();

  // One press: programs (or settles) the next row.
  PressResult press();

 private:
  // The checks of the pager read before a write; an empty string when the operator goes on.
  std::string refusal(const Table& held, std::size_t index);
  PressResult fail(std::size_t index, const std::string& reason, const std::optional<Table>& table);
  PressResult finish(std::size_t index);
  bool save();
  void step(std::string_view name);
  void add_record_line(std::size_t index, const std::string& outcome, const std::optional<Table>& table);
  void tell_label_error(std::size_t index, const LabelsOut& out);

  Job& job_;
  std::filesystem::path path_;
  PressContext context_;
  std::string save_error_;
};

// "153.00000 MHz" for a table whose frequency can be decoded, else "".
std::string frequency_mhz_text(const Table& table);

// The label of row `index` (0-based): its name, the capcodes its image enables, frequency, baud,
// the job and row, and the day it was programmed.
LabelData label_of(const Job& job, std::size_t index);

}  // namespace ktx37
