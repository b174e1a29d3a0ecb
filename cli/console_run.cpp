#include "cli/console_run.h"

#include <algorithm>
#include <cstdio>

#include "cli/console.h"
#include "cli/terminal.h"
#include "files/qt/local_path.h"
#include "pager/capcode.h"
#include "production/qt/qt_local_time.h"
#include "production/qt/user_files.h"

namespace ktx37 {

ConsoleView::ConsoleView() : bar_(platform::is_terminal(stderr)) {}
ConsoleView::~ConsoleView() { end_bar(); }

// Example: with max 256 and value 64, filled is 64 * 32 / 256 = 8 and the percentage is 25; the
// min calls cap both when value exceeds max, and a max of 0 or below returns early, so there is no
// division by zero.
void ConsoleView::set_progress_value(int value) {
  if (!bar_ || max_ <= 0 || value <= 0) return;
  const int width = 32;
  const int filled = std::min(width, value * width / max_);
  std::fprintf(stderr, "\r[%s%s] %3d%%", std::string(static_cast<std::size_t>(filled), '#').c_str(),
               std::string(static_cast<std::size_t>(width - filled), '.').c_str(), std::min(100, value * 100 / max_));
  std::fflush(stderr);
  // drawn_ means the cursor is still on the bar's line, so the next line must start with a
  // newline.
  drawn_ = true;
}

void ConsoleView::tell(const std::string& text, MsgIcon, const std::string& details) {
  line(text);
  if (!details.empty()) line(details);
  // Once set, this stays set for the rest of the run.
  details_told_ = details_told_ || !details.empty();
}

bool ConsoleView::ask_ok_cancel(const std::string& text, MsgIcon) {
  line(text);
  return true;
}

bool ConsoleView::ask_yes_no(const std::string& text, MsgIcon) {
  line(text);
  return true;
}

// A guarded question is declined, and "No" is printed so that stderr shows the answer as well as
// the question.
bool ConsoleView::ask_guarded(const std::string& text, Risk) {
  line(text);
  line("No");
  return false;
}

void ConsoleView::end_bar() {
  if (drawn_) std::fputc('\n', stderr);
  drawn_ = false;
}

void ConsoleView::line(const std::string& text) {
  end_bar();
  print_message(QString::fromStdString(text));
}

std::string ConsoleHost::capcode_text(int slot) const { return ktx37::capcode_text(read_capcode(table_, slot)); }

namespace {

// Whether the command line gave the option. Unlike QCommandLineParser::isSet, fit to ask about
// an option that the command does not offer (read and verify take no --backup): the answer is
// no, and Qt prints no warning.
bool given(const QCommandLineParser& parser, const QCommandLineOption& option) {
  const QStringList found = parser.optionNames();
  const QStringList names = option.names();
  return std::any_of(names.begin(), names.end(), [&](const QString& name) { return found.contains(name); });
}

}  // namespace

// The copies are made only with --backup, and the record and recorder only without --no-record;
// copies_ is built first because the recorder takes its pointer, which stays null when there is no
// --backup.
ConsoleProduction::ConsoleProduction(const QCommandLineParser& parser, const ProductionOptions& options,
                                     Messenger& view, std::function<std::string()> port)
    : trail_(view) {
  if (given(parser, options.backup))
    copies_ = std::make_unique<PagerCopies>(local_path(parser.value(options.backup)), local_time_now, trail_);
  if (!given(parser, options.no_record)) {
    record_ = std::make_unique<ProgrammingRecord>(record_file(), view);
    recorder_ =
        std::make_unique<RunRecorder>(*record_, trail_, "ktx37ctl", std::move(port), local_time_now, copies_.get());
  }
}

ConsoleProduction::~ConsoleProduction() = default;

// Either pointer may be null: copies_ without --backup, recorder_ with --no-record.
void ConsoleProduction::attach(ProgramSession& session, CommandTrace& trace) {
  session.set_hooks(copies_.get(), trace.observer(recorder_.get()));
}

}  // namespace ktx37
