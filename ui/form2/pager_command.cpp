#include "ui/form2/pager_command.h"

#include "link/command_trace.h"
#include "link/program_session.h"
#include "link/qt/line_trace_file.h"
#include "link/qt/qt_link_kit.h"
#include "production/qt/qt_local_time.h"
#include "production/qt/user_files.h"
#include "production/run_recorder.h"
#include "ui/form2/form2.h"
#include "version.h"

#include <optional>

namespace ktx37 {

namespace {
constexpr const char* kWindowProgram = "ktx37prog";  // the program named in the record and the trace

// The first line of a traced command of the window.
std::string window_header(const char* command) {
  return trace_header(kWindowProgram, KTX37_VERSION, command, trace_time_now());
}

// The link of one dialog, its port traced when a trace is on. The trace outlives the dialog
// that the kit is handed to, and writes out what it kept when it goes.
struct TracedLink {
  TracedLink(const LinkFactory& make_link, LineTrace* trace, const char* command, Messenger& messenger)
      : kit(make_link()), traced(trace, *kit.clock, window_header(command), messenger) {
    kit.port = traced.traced(std::move(kit.port));
  }
  LinkKit kit;
  CommandTrace traced;
};
}  // namespace

LinkFactory serial_link_factory() {
  return [] { return make_qt_link_kit(); };
}

void run_pager_command(QWidget* parent, PagerMode mode, PagerHost& host, Messenger& messenger,
                       const LinkFactory& make_link, LineTrace* trace) {
  TracedLink link(make_link, trace, run_name(run_kind(mode)), messenger);
  Form2 dialog(parent, link.traced, std::move(link.kit));
  dialog.set_command(mode, host);
  dialog.set_hooks(nullptr, link.traced.observer(nullptr));
  dialog.exec();
}

void run_pager_command(QWidget* parent, PagerMode mode, PagerHost& host, Messenger& messenger,
                       ProgrammingRecord& record, bool keep_copy, const LinkFactory& make_link, LineTrace* trace) {
  TracedLink link(make_link, trace, run_name(run_kind(mode)), messenger);
  // The record's outcome is the last message the operator saw.
  MessageTrail trail(link.traced);
  std::optional<PagerCopies> copies;
  if (keep_copy) copies.emplace(backups_folder(), local_time_now, trail);
  PagerCopies* keeper = copies ? &*copies : nullptr;
  Form2 dialog(parent, trail, std::move(link.kit));
  RunRecorder recorder(
      record, trail, kWindowProgram, [&dialog] { return dialog.port_device(); }, local_time_now, keeper);
  dialog.set_command(mode, host);
  dialog.set_hooks(keeper, link.traced.observer(&recorder));
  dialog.exec();
}

bool probe_board_at_startup(QWidget* parent, Messenger& messenger, const LinkFactory& make_link, LineTrace* trace) {
  TracedLink link(make_link, trace, "probe", messenger);
  Form2 dialog(parent, link.traced, std::move(link.kit));
  const bool found = dialog.probe_board();
  link.traced.outcome("probe", found);
  return found;
}

std::unique_ptr<LineTrace> window_trace(Messenger& messenger) {
  return open_line_trace(trace_file_from_environment(), {programming_record_in_use()},
                         [&messenger](const std::string& text) { messenger.tell(text, MsgIcon::Exclamation); });
}

}  // namespace ktx37
