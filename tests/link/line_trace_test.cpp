// The line trace over the fake port and clock: a line per block on the line and per run's
// outcome, kept until the run ends, and no change to the frames, their times or the messages.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <regex>

#include "link/command_trace.h"
#include "link/line_trace.h"
#include "link/program_session.h"
#include "link/traced_port.h"
#include "tests/link/fake_link.h"

namespace ktx37::test {
namespace {

// The header the command trace is given; it opens every write of a run's lines.
constexpr const char* kHeader = "ktx37ctl 1.0 read 2026-12-12T10:31:05+01:00";
constexpr const char* kFileName = "trace.txt";

// The trace file in memory: every append, the opening one (of nothing) included.
struct FakeFile {
  // Hands LineTrace a writer that records each text and reports success, an empty string, until
  // more than works_for appends were made, and the refusal after that. With works_for 1, the
  // opening append of nothing succeeds and the first run's write is refused.
  LineTrace::Append append() {
    return [this](std::string_view text) {
      appends.emplace_back(text);
      return static_cast<int>(appends.size()) > works_for ? refusal : std::string();
    };
  }
  // Collects what LineTrace says to the operator about the file itself.
  LineTrace::Tell tell() {
    return [this](const std::string& text) { told.push_back(text); };
  }
  // The lines appended so far.
  std::vector<std::string> lines() const {
    std::vector<std::string> result;
    for (const std::string& text : appends) {
      // Splits every append at its newlines into lines; the empty opening append adds none.
      for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        result.push_back(text.substr(start, end - start));
        start = end + 1;
      }
    }
    return result;
  }

  std::vector<std::string> appends;
  std::vector<std::string> told;
  int works_for = 1'000'000;  // appends that succeed before every one fails with the refusal
  std::string refusal = "Permission denied";
};

// A line of a block: time, port, direction, byte count, the bytes, and what they are.
struct BlockLine {
  long ms;
  std::string port, direction;
  std::size_t count;
  std::string hex, description;
};

std::optional<BlockLine> block_line(const std::string& line) {
  // Matches a block line: the time right-aligned, two spaces between fields, a byte count, the
  // bytes in hex and an optional description. Discarded bytes match too, as received ones whose
  // description ends in "discarded". A line without a description leaves that field empty.
  static const std::regex pattern(
      R"(^ *(\d+) ms  (.+)  (sent|received) +(\d+) bytes?  ([0-9A-F]{2}(?: [0-9A-F]{2})*)(?:  (.+))?$)");
  std::smatch m;
  if (!std::regex_match(line, m, pattern)) return std::nullopt;
  return BlockLine{std::stol(m[1]), m[2], m[3], std::stoul(m[4]), m[5], m[6]};
}

// The outcome after "ms  outcome  " when the line is one.
std::optional<std::string> outcome_of(const std::string& line) {
  static const std::regex pattern(R"(^ *\d+ ms  outcome  (.+)$)");
  std::smatch m;
  if (!std::regex_match(line, m, pattern)) return std::nullopt;
  return m[1];
}

// A programming dialog whose port goes through the command's trace (when there is one): a
// board on port 2, port 1 present but silent.
struct TracedDialog {
  // Port 1 gets a default line, present but with no answer, so each run's search waits there
  // before finding the board on port 2. The pointer to the fake is kept before the port is moved
  // into the trace, and the pump reads arrivals from the fake itself. The link sends its messages
  // through the command, which passes them on to the view.
  explicit TracedDialog(LineTrace* trace, const Table& pager = patterned_table())
      : command(trace, clock, kHeader, view), host(patterned_table()) {
    auto port = std::make_unique<FakePort>(clock);
    fake = port.get();
    fake->attach(1, FakeLine{});
    board = std::make_shared<SimBoard>(pager);
    fake->attach(2, board_line(board));
    traced = command.traced(std::move(port));
    pump = std::make_unique<FakePump>(clock, *fake);
    link = std::make_unique<BoardLink>(*traced, clock, *pump, view, command);
    session = std::make_unique<ProgramSession>(*link, host, view);
    // The command's observer is handed to the session so each run's outcome reaches the trace.
    session->set_hooks(nullptr, command.observer(nullptr));
  }

  // Members are built in this order: the clock and view come before the command, which is made
  // from them, and the session comes last so it is destroyed first.
  FakeClock clock;
  FakeView view;
  CommandTrace command;
  FakePort* fake = nullptr;  // under the traced port
  std::shared_ptr<SimBoard> board;
  std::unique_ptr<SerialPort> traced;
  std::unique_ptr<FakePump> pump;
  std::unique_ptr<BoardLink> link;
  FakeHost host;
  std::unique_ptr<ProgramSession> session;
};

TEST(LineTrace, AReadBlockByBlockThenItsOutcome) {
  FakeFile file;
  LineTrace trace(kFileName, file.append(), file.tell());
  {
    TracedDialog dialog(&trace);
    ASSERT_EQ(dialog.session->start(PagerMode::Read), RunOutcome::Done);
  }
  const auto lines = file.lines();
  // The header, seven blocks and the outcome.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], kHeader);
  EXPECT_EQ(lines[1],
            "     0 ms  port 1  sent       18 bytes  51 75 69 6C 6C 6D 61 72 73 68 33 52 03 00 00 00 00 88  probe");

  struct Expected {
    const char* port;
    const char* direction;
    std::size_t count;
    const char* description;
  };
  const Expected expected[] = {
      {"port 1", "sent", 18, "probe"},
      {"port 2", "sent", 18, "probe"},
      {"port 2", "received", 15, "probe answer"},
      {"port 2", "sent", 18, "read request address 0x00 count 128"},
      {"port 2", "received", 143, "read reply address 0x00 count 128, checksum ok"},
      {"port 2", "sent", 18, "read request address 0x80 count 128"},
      {"port 2", "received", 143, "read reply address 0x80 count 128, checksum ok"},
  };
  long last_ms = 0;
  // Times never go back. Each byte takes three characters of hex except the last, which takes two.
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto line = block_line(lines[i + 1]);
    ASSERT_TRUE(line) << lines[i + 1];
    EXPECT_EQ(line->port, expected[i].port) << i;
    EXPECT_EQ(line->direction, expected[i].direction) << i;
    EXPECT_EQ(line->count, expected[i].count) << i;
    EXPECT_EQ(line->hex.size(), line->count * 3 - 1) << i;
    EXPECT_EQ(line->description, expected[i].description) << i;
    EXPECT_GE(line->ms, last_ms) << i;
    last_ms = line->ms;
  }
  // The silent port 1 was waited on for at least 200 ms before port 2 was tried.
  EXPECT_GE(block_line(lines[2])->ms, 200);  // port 1 was waited for
  // The reply is taken as soon as it is whole: the request and the reply on the line.
  const auto on_the_line = std::chrono::duration_cast<std::chrono::milliseconds>(
      kLineByteTime * (kReadRequestSize + read_reply_size(kReadChunk)));
  // The gap between the request for 0x00 and its reply is at least the time both take to cross the
  // line.
  EXPECT_GE(block_line(lines[5])->ms - block_line(lines[4])->ms, on_the_line.count());
  EXPECT_EQ(outcome_of(lines[8]), "read ok");
}

TEST(LineTrace, EachRunsOutcomeWithWhatTheOperatorWasTold) {
  using Setup = std::function<void(TracedDialog&)>;
  // Flips the last byte of every answer longer than the probe answer, so the probe succeeds and
  // each read reply fails its checksum. The verify then reports a read error twice.
  const Setup bad_read_replies = [](TracedDialog& d) {
    auto board = d.board;
    d.fake->line(2).respond = [board](const Bytes& request) {
      Bytes reply = board->answer(request);
      if (reply.size() > static_cast<std::size_t>(kProbeReplySize)) reply.back() ^= 1;
      return reply;
    };
  };
  // Port 2 then does not open, so neither port answers.
  const Setup no_board = [](TracedDialog& d) { d.fake->line(2).present = false; };
  struct Case {
    const char* name;
    PagerMode mode;
    Table pager;
    Setup setup;
    std::string outcome;
  };
  const Case cases[] = {
      {"write", PagerMode::Write, blank_table(), {}, "write ok: \"Verify Success!\""},
      {"verify of another pager", PagerMode::Verify, blank_table(), {}, "verify failed: \"Verify Error!\""},
      {"verify with bad replies", PagerMode::Verify, patterned_table(), bad_read_replies,
       "verify failed: \"Read Error !\" \"Read Error !\""},
      {"no board", PagerMode::Read, patterned_table(), no_board, "read failed: \"The Board is not responding!\""},
  };
  for (const Case& c : cases) {
    // A fresh file for each case, so the outcome is the last line written.
    FakeFile file;
    LineTrace trace(kFileName, file.append(), file.tell());
    {
      TracedDialog dialog(&trace, c.pager);
      if (c.setup) c.setup(dialog);
      dialog.session->start(c.mode);
    }
    const auto lines = file.lines();
    ASSERT_FALSE(lines.empty()) << c.name;
    EXPECT_EQ(outcome_of(lines.back()), c.outcome) << c.name;
  }
}

// Two dialogs, each with its own clock, run the same write, one traced and one not. Tracing must
// leave the sent frames, their times, the clock, the messages and the opens the same.
TEST(LineTrace, ChangesNoFrameNoTimeAndNoMessage) {
  FakeFile file;
  LineTrace trace(kFileName, file.append(), file.tell());
  TracedDialog traced(&trace, blank_table());
  TracedDialog untraced(nullptr, blank_table());
  ASSERT_EQ(traced.session->start(PagerMode::Write), RunOutcome::Done);
  ASSERT_EQ(untraced.session->start(PagerMode::Write), RunOutcome::Done);

  const auto& a = traced.fake->sent();
  const auto& b = untraced.fake->sent();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].port, b[i].port) << i;
    EXPECT_EQ(a[i].at, b[i].at) << i;
    EXPECT_EQ(a[i].bytes, b[i].bytes) << i;
  }
  EXPECT_EQ(traced.clock.now(), untraced.clock.now());
  EXPECT_EQ(traced.view.told, untraced.view.told);
  EXPECT_EQ(traced.view.statuses, untraced.view.statuses);
  EXPECT_EQ(traced.fake->opens(), untraced.fake->opens());
}

TEST(LineTrace, WithoutATraceThePortAndObserverAreHandedBackUntouched) {
  FakeClock clock;
  FakeView view;
  CommandTrace command(nullptr, clock, kHeader, view);
  auto port = std::make_unique<FakePort>(clock);
  const SerialPort* raw = port.get();
  // Without a trace the very port given comes back, and a null observer stays null.
  EXPECT_EQ(command.traced(std::move(port)).get(), raw);
  EXPECT_EQ(command.observer(nullptr), nullptr);
  // Messages still reach the view.
  command.tell("Read Error !", MsgIcon::None, {});
  EXPECT_EQ(view.told_texts(), std::vector<std::string>{"Read Error !"});
}

TEST(LineTrace, NothingIsWrittenWhileARunGoesOn) {
  FakeFile file;
  LineTrace trace(kFileName, file.append(), file.tell());
  // Opening the trace appends one empty text.
  ASSERT_EQ(file.appends, std::vector<std::string>{""});  // opened, nothing written
  std::size_t most_during_run = 0;
  {
    TracedDialog dialog(&trace, blank_table());
    // on_events runs on every call to the pump, so it sees the file at each wait while the run
    // goes on.
    dialog.pump->on_events = [&] { most_during_run = std::max(most_during_run, file.appends.size()); };
    ASSERT_EQ(dialog.session->start(PagerMode::Write), RunOutcome::Done);
    EXPECT_EQ(most_during_run, 1u);
    ASSERT_EQ(file.appends.size(), 2u);  // one write at the run's end, the outcome last
    // The run's write repeats the header before its lines.
    EXPECT_TRUE(file.appends[1].starts_with(std::string(kHeader) + '\n'));
    EXPECT_TRUE(file.appends[1].ends_with("outcome  write ok: \"Verify Success!\"\n")) << file.appends[1];

    // What is told after the last run is written at the end of the command.
    dialog.command.tell("The programming record cannot be written", MsgIcon::Exclamation, {});
    EXPECT_EQ(file.appends.size(), 2u);
  }
  // Destroying the dialog ends the command, which then writes the message told after the last run.
  ASSERT_EQ(file.appends.size(), 3u);
  EXPECT_TRUE(file.appends[2].ends_with("  told: \"The programming record cannot be written\"\n"));
  // The file worked throughout, so LineTrace told the operator nothing.
  EXPECT_TRUE(file.told.empty());
}

TEST(LineTrace, AFileThatCannotBeOpenedIsToldOnceAndTheRunsGoOn) {
  FakeFile file;
  // Even the opening append is refused.
  file.works_for = 0;
  LineTrace trace(kFileName, file.append(), file.tell());
  EXPECT_FALSE(trace.active());
  for (int run = 0; run < 2; ++run) {
    TracedDialog dialog(&trace, blank_table());
    EXPECT_EQ(dialog.traced.get(), dialog.fake);  // the link runs on the port itself
    EXPECT_EQ(dialog.session->start(PagerMode::Write), RunOutcome::Done);
    EXPECT_EQ(dialog.view.told_texts(), std::vector<std::string>{kMsgVerifySuccess});
  }
  // Only the refused opening append was made; the runs wrote nothing.
  EXPECT_EQ(file.appends.size(), 1u);
  // Told once, not once per run.
  EXPECT_EQ(file.told, std::vector<std::string>{trace_refused_message(kFileName, "Permission denied")});
  EXPECT_EQ(file.told[0], "The line trace trace.txt cannot be written: Permission denied. Going on without it.");
}

TEST(LineTrace, AFileThatFailsLaterIsToldOnceAndTracedNoMore) {
  FakeFile file;
  file.works_for = 1;  // opens, then the disk is full
  file.refusal = "No space left on device";
  LineTrace trace(kFileName, file.append(), file.tell());
  for (int run = 0; run < 2; ++run) {
    TracedDialog dialog(&trace);
    EXPECT_EQ(dialog.session->start(PagerMode::Read), RunOutcome::Done);
  }
  // The opening and the first run's refused write. After the refusal the second run wrote nothing
  // and the trace went inactive.
  EXPECT_EQ(file.appends.size(), 2u);
  EXPECT_EQ(file.told, std::vector<std::string>{trace_refused_message(kFileName, "No space left on device")});
  EXPECT_FALSE(trace.active());
}

// A port with a device name, as the real ports have.
class NamedPort : public FakePort {
 public:
  using FakePort::FakePort;
  // With a device name, the trace names the port by it rather than by number.
  std::string device() const override { return "/dev/pts/3"; }
};

TEST(LineTrace, OnlyBlocksThatCrossedTheLineAreTraced) {
  FakeFile file;
  LineTrace trace(kFileName, file.append(), file.tell());
  FakeClock clock;
  FakeView view;
  {
    CommandTrace command(&trace, clock, kHeader, view);
    auto named = std::make_unique<NamedPort>(clock);
    NamedPort* fake = named.get();
    fake->attach(1, board_line(blank_table()));
    const auto port = command.traced(std::move(named));
    // A send on a closed port fails and is not traced; a read then gives no bytes at all.
    EXPECT_FALSE(port->send(frame_templates().probe_cmd));  // not open: nothing went out
    EXPECT_FALSE(port->read_all());
    port->select(1);
    ASSERT_TRUE(port->open());
    ASSERT_TRUE(port->send(frame_templates().probe_cmd));
    // An empty read adds no line.
    EXPECT_EQ(port->read_all(), Bytes{});  // nothing has arrived yet
    // In 100 ms the 18-byte probe and the 15-byte answer both cross the line at 9600 baud.
    clock.sleep(100ms);
    EXPECT_EQ(port->waiting(), kProbeReplySize);
    EXPECT_EQ(port->read_all(), frame_templates().probe_ack);
    EXPECT_EQ(port->device(), "/dev/pts/3");
    EXPECT_EQ(fake->sent().size(), 1u);
    command.outcome("probe", true);
  }
  const auto lines = file.lines();
  // The header, the probe sent, its answer and the outcome. Times count from the clock when the
  // command was made.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(block_line(lines[1])->port, "/dev/pts/3");
  EXPECT_EQ(block_line(lines[1])->description, "probe");
  // The answer is traced when it is read, not when it arrived.
  EXPECT_EQ(block_line(lines[2])->ms, 100);
  EXPECT_EQ(block_line(lines[2])->description, "probe answer");
  EXPECT_EQ(lines[3], "   100 ms  outcome  probe ok");
}

// What a clear of the port throws away is traced as received and discarded: an answer that came
// too late, and bytes that followed a reply taken early.
TEST(LineTrace, BytesThatAClearThrowsAwayAreTracedAsDiscarded) {
  FakeFile file;
  LineTrace trace(kFileName, file.append(), file.tell());
  FakeClock clock;
  FakeView view;
  {
    CommandTrace command(&trace, clock, kHeader, view);
    auto fake = std::make_unique<FakePort>(clock);
    fake->attach(1, board_line(blank_table()));
    const auto port = command.traced(std::move(fake));
    port->select(1);
    ASSERT_TRUE(port->open());
    ASSERT_TRUE(port->send(frame_templates().probe_cmd));
    clock.sleep(100ms);
    // The probe answer arrived within the 100 ms and this clear throws it away. The trace
    // describes it against the probe sent before it.
    ASSERT_TRUE(port->clear());
    EXPECT_EQ(port->waiting(), 0);
    ASSERT_TRUE(port->clear());  // nothing waits: nothing traced
    command.outcome("probe", false);
  }
  {
    auto board = std::make_shared<SimBoard>(patterned_table());
    TracedDialog dialog(&trace);
    // Two 0x55 bytes follow every read reply. The size check leaves the probe answer alone, since
    // the probe is a request of the same size.
    dialog.fake->line(2).respond = [board](const Bytes& request) {
      Bytes answer = board->answer(request);
      if (request.size() == static_cast<std::size_t>(kReadRequestSize) &&
          answer.size() > static_cast<std::size_t>(kProbeReplySize))
        answer.resize(answer.size() + 2, 0x55);
      return answer;
    };
    // The two bytes come during the window event that follows the reply taken early.
    dialog.fake->line(2).pieces = {{static_cast<std::size_t>(read_reply_size(kReadChunk)), 100ms}, {0, 103ms}};
    bool held = false;
    // Once, when the first chunk has been taken, the window event takes 5 ms, during which the two
    // bytes arrive. The clear before the next request throws them away, and since they hold no
    // frame they are described as discarded only.
    dialog.pump->on_events = [&] {
      if (held || dialog.view.progress_value != kReadChunk) return;
      held = true;
      dialog.clock.advance_to(dialog.clock.now() + 5ms);
    };
    ASSERT_EQ(dialog.session->start(PagerMode::Read), RunOutcome::Done);
  }
  std::vector<std::string> discarded;
  // Both commands appended to the same file, so the lines of both are searched.
  for (const std::string& line : file.lines()) {
    const auto block = block_line(line);
    if (block && block->description.ends_with("discarded")) discarded.push_back(block->hex + "  " + block->description);
  }
  EXPECT_EQ(discarded, (std::vector<std::string>{
                           hex_bytes(frame_templates().probe_ack) + "  probe answer, discarded",
                           "55 55  discarded",
                       }));
}

TEST(LineTrace, HeaderNamesProgramVersionCommandAndTime) {
  // Program, version, command and time, with one space between them.
  EXPECT_EQ(trace_header("ktx37prog", "3.88", "probe", "2026-12-12T10:31:05+01:00"),
            "ktx37prog 3.88 probe 2026-12-12T10:31:05+01:00");
}

}  // namespace
}  // namespace ktx37::test
