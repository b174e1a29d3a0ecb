#include "link/program_session.h"

#include <string>

#include "pager/capcode.h"

namespace ktx37 {

namespace {

// Marks a run in progress for as long as it lasts.
class BusyGuard {
 public:
  explicit BusyGuard(bool& busy) : busy_(busy) { busy_ = true; }
  ~BusyGuard() { busy_ = false; }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  bool& busy_;
};

constexpr int kLastAddress = kTableSize - 1;

}  // namespace

RunKind run_kind(PagerMode mode) {
  switch (mode) {
    case PagerMode::Read: return RunKind::Read;
    case PagerMode::Write: return RunKind::Write;
    case PagerMode::Verify: return RunKind::Verify;
  }
  return RunKind::Read;
}

RunOutcome ProgramSession::start(PagerMode mode) {
  BusyGuard guard(busy_);
  const RunKind kind = run_kind(mode);
  // What the record shows of a command: the table read, else the table to write or compare.
  auto table_of_run = [&]() -> std::optional<Table> {
    if (mode == PagerMode::Read) return last_read_;
    return host_.working_table();
  };
  link_.reset_progress();
  if (!link_.where_board()) {
    if (observer_) observer_->run_finished({kind, false, false, table_of_run()});
    return RunOutcome::NoBoard;
  }
  link_.clear_comm_err();

  bool done = false;
  switch (mode) {
    case PagerMode::Read: done = read_pager(); break;
    case PagerMode::Write:
      if (!host_.write_mode()) {
        messenger_.tell(kMsgModifyMode, MsgIcon::Exclamation);
        report(kind, false, table_of_run());
        return RunOutcome::Refused;
      }
      view_.show_capcode_labels(host_.auto_inc1(), host_.auto_inc2());
      if (host_.auto_inc1() || host_.auto_inc2()) {
        view_.show_series_buttons();
        return RunOutcome::SeriesWriting;
      }
      done = keep_copy() && write_pager();
      break;
    case PagerMode::Verify: done = link_.verify(host_.working_table()); break;
  }
  report(kind, done, table_of_run());
  return done ? RunOutcome::Done : RunOutcome::Failed;
}

bool ProgramSession::read_pager() {
  // Read into a scratch table: a read that fails part-way leaves the working table as it was.
  Table scratch = host_.working_table();
  last_read_.reset();
  if (!link_.eep_readall(scratch, 0, kLastAddress)) return false;
  last_read_ = scratch;
  host_.take_read_table(scratch);
  return true;
}

bool ProgramSession::keep_copy() {
  if (!keeper_) return true;
  // The read run tells its own failure ("Read Error !"), as a Read does.
  Table held{};
  return link_.eep_readall(held, 0, kLastAddress) && keeper_->keep(held);
}

void ProgramSession::report(RunKind kind, bool ok, const std::optional<Table>& table) {
  if (observer_) observer_->run_finished({kind, ok, true, table});
}

bool ProgramSession::write_pager() {
  if (!link_.tbl_writeall(host_.working_table(), 0, kLastAddress)) {
    messenger_.tell(kMsgWriteError);
    return false;
  }
  return link_.verify(host_.working_table());
}

bool ProgramSession::series_write() {
  BusyGuard guard(busy_);
  view_.enable_series_buttons(false);
  view_.set_capcode_labels(kFirstCapcodeCaption + host_.capcode_text(0), kSecondCapcodeCaption + host_.capcode_text(1));
  const Table pressed = host_.working_table();
  if (!keep_copy()) {
    report(RunKind::SeriesPress, false, pressed);
    view_.enable_series_buttons(true);
    return false;
  }
  const bool written = link_.tbl_writeall(host_.working_table(), 0, kLastAddress);
  if (written) {
    if (host_.auto_inc1()) set_capcode(0, host_.add_val());
    if (host_.auto_inc2()) set_capcode(1, 1);
  } else {
    // The operator must know that the pager on the board was not programmed.
    messenger_.tell(kMsgWriteError);
  }
  report(RunKind::SeriesPress, written, pressed);
  view_.enable_series_buttons(true);
  return written;
}

void ProgramSession::set_capcode(int slot, int step) {
  const auto next = increase_capcode(host_.capcode_text(slot), step);
  if (!next) {
    messenger_.tell(increase_refused_message(slot), MsgIcon::Exclamation);
    return;
  }
  host_.set_capcode_text(slot, std::to_string(*next));
  put_capcode(host_.working_table(), slot, *next);
}

}  // namespace ktx37
