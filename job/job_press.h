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
#include "production/written_capcodes.h"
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
    Fail,         // the row stays to do (or under way, its pager missing) with `reason`
    NothingLeft,  // every row is done
    Stopped,      // the job file could not be saved: the run must end (`reason` says why)
  };
  Outcome outcome = Outcome::NothingLeft;
  std::size_t row = 0;  // index of the row pressed
  std::string reason;
  // A FAIL after the write began: the pager may hold the row's capcode now and must be kept for
  // the next try (keep_pager_text); empty otherwise.
  std::string keep_pager;
  // A row whose pager this press programmed again, on the operator's word: that row is to do
  // again and its label is void (void_label_text).
  std::optional<std::size_t> voided;
};

// What the press needs around the board link. Record, its capcodes and labels are optional.
struct PressContext {
  BoardLink& link;
  Messenger& messenger;                           // the link's messenger: questions and messages
  std::function<std::string()> port;              // the board's device once the probe found it
  std::function<LocalTime()> now;                 // the local clock
  std::string program;                            // "ktx37ctl", "ktx37prog": for the record
  ProgrammingRecord* record = nullptr;            // the programming record, if lines are added
  LabelSink* labels = nullptr;                    // where labels go, if any
  std::function<void(std::string_view)> at = {};  // called after each step; may throw to stop there
  // The capcodes that the programming record shows as written OK: a pager holding one as its
  // 1st capcode is asked about before it is overwritten. Null: not asked.
  const WrittenCapcodes* written = nullptr;
  // Called with a row's index once a change of its state is saved (a window shows it at once).
  std::function<void(std::size_t)> row_saved = {};
};

class JobPress {
 public:
  // `job` is the job of the file at `path`, whose lock the caller holds.
  JobPress(Job& job, std::filesystem::path path, PressContext context)
      : job_(job), path_(std::move(path)), context_(std::move(context)) {}

  // The row that the next press programs: a row under way first, else the first to do.
  std::optional<std::size_t> next_row() const;

  // Finishes what done rows still lack: the record line of every one without it (in the order
  // they were done, each with its own time), and the label of the row done last. False when the
  // job file could not be saved (told).
  bool finish_done_rows();

  // One press: programs (or settles) the next row.
  PressResult press();

  // The checks of the pager `held` before row `index` is written, each a question that the
  // operator may answer Yes to go on; each returns an empty string then, else the reason to
  // refuse the pager.
  // The pager's band must hold the order's frequency.
  std::string check_band(const Table& held);
  // A pager of a done row put back on the board: the usual way a capcode is given twice. On a
  // Yes, `put_back` names that row.
  std::string check_put_back(const Table& held, std::size_t index, std::optional<std::size_t>& put_back);
  // A pager whose 1st capcode the programming record shows as written OK (another order's).
  std::string check_record(const Table& held);
  // A row under way whose pager does not hold its whole image: written only when the operator
  // says that this is the pager that was being programmed.
  std::string check_own_pager(std::size_t index);

 private:
  // The checks above in turn, up to the first refusal.
  std::string refusal(const Table& held, std::size_t index, std::optional<std::size_t>& put_back);
  // Row `done` is to do again: its pager was programmed as row `index` at `time`.
  void send_back(std::size_t done, std::size_t index, const std::string& time);
  PressResult fail(std::size_t index, const std::string& reason, const std::optional<Table>& table);
  PressResult finish(std::size_t index);
  bool save();
  void saved_row(std::size_t index);
  void step(std::string_view name);
  void add_record_line(std::size_t index, const std::string& outcome, const std::optional<Table>& table);
  // Adds row `index`'s OK line; the operator is told when it cannot be written.
  bool record_done_row(std::size_t index, const LocalTime& time, const std::string& port);
  void tell_label_error(std::size_t index, const LabelsOut& out);

  Job& job_;
  std::filesystem::path path_;
  PressContext context_;
  std::string save_error_;
};

// The steps of a press that a press of an order of the shop takes alike.

// The pager on the board read whole into `held`: the reason when it cannot be (no board, a read
// error), else empty.
std::string read_pager(BoardLink& link, Table& held);

// `image` written whole, read back and compared (`step` after the write and after the read
// back): the reason of a failure, told to the operator as the write's, else empty.
std::string write_pager(BoardLink& link, Messenger& messenger, const Table& image,
                        const std::function<void(std::string_view)>& step);

// The question of a check, "Program it anyway?" after its text: empty on a Yes, else the text.
std::string ask_anyway(Messenger& messenger, const std::string& text, Risk risk);

// The pager's band must hold the order's frequency (`order`: its template); asked, as
// JobPress::check_band.
std::string band_refusal(Messenger& messenger, const Table& order, const Table& held);

// A pager whose 1st capcode `written` (the programming record) shows as written OK; asked, as
// JobPress::check_record. Null `written`: not asked.
std::string record_refusal(Messenger& messenger, const WrittenCapcodes* written, const Table& held);

// Row `row` (from 1) is under way and the pager on the board does not hold its `image`: written
// only when the operator says that this is the pager that was being programmed.
std::string own_pager_refusal(Messenger& messenger, std::size_t row, const Table& image);

// "153.00000 MHz" for a table whose frequency can be decoded, else "".
std::string frequency_mhz_text(const Table& table);

// What the operator is told after a FAIL once the write of row `index` had begun.
std::string keep_pager_text(const Job& job, std::size_t index);
// The same of a row `row` (from 1) whose image is `image`.
std::string keep_pager_text(const Table& image, std::size_t row);
// What the operator is told of row `index`, whose pager another row was written onto.
std::string void_label_text(const Job& job, std::size_t index);

// The label of row `index` (0-based): its name, the capcodes its image enables, frequency, baud,
// the job and row, and the day it was programmed.
LabelData label_of(const Job& job, std::size_t index);
// The label of `row`, row `number` (from 1) of the order `order`.
LabelData label_of(const std::string& order, const JobRow& row, const Table& image, int number);

}  // namespace ktx37
