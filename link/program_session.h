#pragma once
// One showing of the programming dialog: the command chosen in the main window (read,
// write or verify) run at the dialog start, and the series writes that follow it when an
// automatic capcode increase is on.

#include "link/board_link.h"
#include "link/pager_host.h"
#include "link/pager_mode.h"
#include "link/run_hooks.h"
#include "link/run_view.h"
#include "table/translatable.h"

namespace ktx37 {

// How the dialog start ended.
enum class RunOutcome {
  NoBoard,        // no board answered the probe
  Refused,        // Write in Modify Mode
  Failed,         // a transfer failed, or the pager differs from the working table
  Done,           // read taken over, or written and verified, or verified equal
  SeriesWriting,  // the dialog stays open for series writes
};

// The run that a pager command starts with.
RunKind run_kind(PagerMode mode);

inline constexpr const char* kMsgModifyMode = KTX37_TRANSLATABLE("Message", "Modify Mode can not write! Please check!");
// The captions of the capcodes that a series write shows, each followed by its capcode.
inline constexpr const char* kFirstCapcodeCaption = KTX37_TRANSLATABLE("Message", " 1st capcode : ");
inline constexpr const char* kSecondCapcodeCaption = KTX37_TRANSLATABLE("Message", " 2nd capcode : ");

class ProgramSession {
 public:
  ProgramSession(BoardLink& link, PagerHost& host, ProgramView& view)
      : link_(link), host_(host), view_(view), messenger_(link.messenger()) {}

  // The dialog start: probe, then read, write (and verify) or verify. Unless the outcome is
  // SeriesWriting, the dialog closes afterwards.
  RunOutcome start(PagerMode mode);

  // One press of the dialog's Write button: write the working table, then increase the
  // capcodes for the next pager. True when the pager was written.
  bool series_write();

  // Increases capcode box `slot` by `step` and stores it; refused (and told) when the
  // result would pass 2097151.
  void set_capcode(int slot, int step);

  // A run is in progress: the dialog must not close now.
  bool busy() const { return busy_; }

  // Production programming, both optional: with a keeper, every write first reads the pager
  // and has the keeper keep what it held; the observer hears of every command and series press.
  void set_hooks(PagerCopyKeeper* keeper, RunObserver* observer) {
    keeper_ = keeper;
    observer_ = observer;
  }

 private:
  bool read_pager();
  bool write_pager();
  // Reads the pager and keeps a copy when a keeper is set; false when the write must not start.
  bool keep_copy();
  void report(RunKind kind, bool ok, const std::optional<Table>& table);

  BoardLink& link_;
  PagerHost& host_;
  ProgramView& view_;
  Messenger& messenger_;
  bool busy_ = false;
  PagerCopyKeeper* keeper_ = nullptr;
  RunObserver* observer_ = nullptr;
  std::optional<Table> last_read_;
};

}  // namespace ktx37
