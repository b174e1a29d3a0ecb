// Programming an order's pagers on a simulated board: each press programs the next row, checks
// what the pager held, reads back and compares, records and labels; a failure leaves the row
// to do, and a stop after any step leaves a whole job file that the next run settles without
// losing a pager or programming a capcode twice.

#include "job/job_press.h"
#include "job/label_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "job/job_file.h"
#include "link/frames.h"
#include "pager/capcode.h"
#include "sim/sim_board.h"
#include "synth/pll.h"
#include "table/bands.h"
#include "tests/job/job_fixture.h"
#include "tests/link/fake_link.h"

namespace ktx37 {
namespace {

using test::FakeClock;
using test::FakeLine;
using test::FakePort;
using test::FakePump;
using test::FakeView;
using test::ScriptedMessenger;

constexpr LocalTime kNow{2026, 12, 13, 10, 42, 7, 3600};

class Labels : public LabelSink {
 public:
  LabelsOut add(const LabelData& label) override {
    added.push_back(label);
    if (!refusal.empty()) return {{}, refusal};
    if (hold_back) {
      held.push_back(label.row);
      return {};
    }
    return {{label.row}, {}};
  }
  LabelsOut finish() override { return {std::exchange(held, {}), {}}; }
  std::vector<LabelData> added;
  std::string refusal;
  bool hold_back = false;  // as a sheet waits to be full
  std::vector<int> held;
};

struct Stop {
  std::string step;
};

// A pager fresh from its box: the order's band, another capcode.
Table fresh_pager() {
  Table t = test::small_job().template_table;
  put_capcode(t, 0, 1234567);
  return t;
}

// A write request's data byte for `address` arrives with bit 0 flipped: a cell that does not
// take what is written.
FakeLine stuck_bit_line(std::shared_ptr<SimBoard> board, int address) {
  FakeLine line = test::board_line(board);
  line.respond = [board, address](const Bytes& request) {
    Bytes frame = request;
    if (frame.size() > static_cast<std::size_t>(kPayloadOffset + 2) && frame[kLetterOffset] == kWriteLetter) {
      const int start = frame[kPayloadOffset] * 256 + frame[kPayloadOffset + 1];
      const int count = static_cast<int>(frame.size()) - write_request_size(0);
      if (address >= start && address < start + count) {
        frame[static_cast<std::size_t>(kPayloadOffset + 2 + address - start)] ^= 1;
        seal_frame(frame);
      }
    }
    return board->answer(frame);
  };
  return line;
}

// One bench: the board on port 1 with a pager on it, and the order's job file and record.
class PressBench : public test::JobDir {
 protected:
  void SetUp() override {
    JobDir::SetUp();
    job_ = test::small_job(3);
    path_ = dir_ / "hospital.ktxjob";
    record_.emplace(dir_ / "record.csv", messenger_);
    ASSERT_EQ(save_job_file(path_, job_), "");
    put_pager(fresh_pager());
  }

  void put_pager(const Table& eeprom) {
    board_ = std::make_shared<SimBoard>(eeprom);
    port_.attach(1, test::board_line(board_));
  }

  // The job as its file holds it now, and a press over it, as a new run starts.
  JobPress reopen(std::function<void(std::string_view)> at = {}) {
    const JobRead read = read_job_file(path_);
    EXPECT_TRUE(read.job) << read.error;
    if (read.job) job_ = *read.job;
    return press_on(job_, std::move(at));
  }
  JobPress press_on(Job& job, std::function<void(std::string_view)> at = {}) {
    return JobPress(job, path_,
                    {link_, messenger_, [] { return std::string("/dev/ttyUSB0"); }, [this] { return now_; }, "ktx37ctl",
                     &*record_, &labels_, std::move(at), written_});
  }
  Job saved() {
    const JobRead read = read_job_file(path_);
    EXPECT_TRUE(read.job) << read.error;
    return read.job.value_or(Job{});
  }
  // The record's lines of row `row`, in order.
  std::vector<std::string> record_lines(int row) {
    std::istringstream text(test::slurp_text(dir_ / "record.csv"));
    const std::string tail = ",hospital," + std::to_string(row) + "\r";
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
      if (line.ends_with(tail)) lines.push_back(line);
    return lines;
  }
  // The record's lines of row `row` with the outcome "OK".
  int ok_lines(int row) {
    std::istringstream text(test::slurp_text(dir_ / "record.csv"));
    const std::string tail = ",hospital," + std::to_string(row) + "\r";
    int n = 0;
    for (std::string line; std::getline(text, line);) {
      n += line.find(",job,/dev/ttyUSB0,OK,") != std::string::npos && line.ends_with(tail) ? 1 : 0;
    }
    return n;
  }
  int labels_of(int row) {
    int n = 0;
    for (const LabelData& l : labels_.added) n += l.row == row ? 1 : 0;
    return n;
  }

  FakeClock clock_;
  FakePort port_{clock_};
  FakePump pump_{clock_, port_};
  FakeView view_;
  ScriptedMessenger messenger_;
  BoardLink link_{port_, clock_, pump_, view_, messenger_};
  std::optional<ProgrammingRecord> record_;  // in the test's folder, made by SetUp
  Labels labels_;
  std::shared_ptr<SimBoard> board_;
  LocalTime now_ = kNow;  // the press's clock
  const WrittenCapcodes* written_ = nullptr;
  Job job_;
  std::filesystem::path path_;
};

TEST_F(PressBench, APressProgramsVerifiesRecordsAndLabelsTheNextRow) {
  const Table before = board_->eeprom();
  JobPress press = press_on(job_);
  const PressResult result = press.press();
  EXPECT_EQ(result.outcome, PressResult::Outcome::Pass) << result.reason;
  EXPECT_EQ(result.row, 0u);
  EXPECT_EQ(board_->eeprom(), row_image(job_, 0));

  const JobRow row = saved().rows[0];
  EXPECT_EQ(row.state, RowState::Done);
  EXPECT_EQ(row.attempts, 1);
  EXPECT_EQ(row.copy, before);
  EXPECT_EQ(row.image, row_image(job_, 0));
  EXPECT_EQ(row.time, "2026-12-13T10:42:07+01:00");
  EXPECT_EQ(row.port, "/dev/ttyUSB0");
  EXPECT_TRUE(row.recorded);
  EXPECT_TRUE(row.labelled);
  EXPECT_EQ(ok_lines(1), 1);
  ASSERT_EQ(labels_.added.size(), 1u);
  const LabelData& label = labels_.added[0];
  EXPECT_EQ(label.name, "Pager 1");
  EXPECT_EQ(label.capcodes, (std::vector<std::string>{"0001000"}));
  EXPECT_EQ(label.frequency, "153.00000 MHz");
  EXPECT_EQ(label.baud, "1200 baud");
  EXPECT_EQ(label.job, "hospital");
  EXPECT_EQ(label.row, 1);
  EXPECT_EQ(label.date, "2026-12-13");
  EXPECT_TRUE(messenger_.asked.empty());

  // The next pager gets the next row.
  put_pager(fresh_pager());
  EXPECT_EQ(press.press().row, 1u);
  EXPECT_EQ(read_capcode(board_->eeprom(), 0), 1008u);
}

TEST_F(PressBench, NothingIsLeftOnceEveryRowIsDone) {
  JobPress press = press_on(job_);
  for (int i = 0; i < 3; ++i) {
    put_pager(fresh_pager());
    ASSERT_EQ(press.press().outcome, PressResult::Outcome::Pass);
  }
  EXPECT_EQ(press.press().outcome, PressResult::Outcome::NothingLeft);
  EXPECT_FALSE(press.next_row());
}

// A pager that fails a check is asked about; No fails the row without writing, Yes goes on.
TEST_F(PressBench, APagerOfAnotherBandOrAFinishedOneIsWrittenOnlyWhenConfirmed) {
  Table other_band = fresh_pager();
  ASSERT_TRUE(SetFreqPLL(other_band, 1, 12.5f, band_mutl(1), 45000000));
  ASSERT_EQ(detect_band(other_band)->band, 1);
  Table finished = row_image(job_, 0);
  const struct {
    const char* what;
    Table pager;
    bool row_1_done;
    const char* question;
    Risk risk;
  } cases[] = {
      {"band", other_band, false, "This pager is set for 400-499MHz; the order is for 153.00000 MHz", Risk::Pager},
      {"finished", finished, true, "This pager was programmed as row 1 at 10:42", Risk::Capcode},
  };
  for (const auto& c : cases) {
    for (const bool yes : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (yes ? " yes" : " no"));
      job_ = test::small_job(3);
      if (c.row_1_done) {
        job_.rows[0].state = RowState::Done;
        job_.rows[0].image = finished;
        job_.rows[0].time = "2026-12-13T10:42:00+01:00";
      }
      put_pager(c.pager);
      messenger_.asked.clear();
      messenger_.risks.clear();
      messenger_.answers = {yes};
      JobPress press = press_on(job_);
      const std::size_t row = c.row_1_done ? 1 : 0;
      const PressResult result = press.press();
      ASSERT_EQ(messenger_.asked.size(), 1u);
      EXPECT_EQ(messenger_.risks, std::vector<Risk>{c.risk});
      EXPECT_EQ(messenger_.asked[0], std::string(c.question) + "\n\nProgram it anyway?");
      if (yes) {
        EXPECT_EQ(result.outcome, PressResult::Outcome::Pass);
        EXPECT_EQ(board_->eeprom(), row_image(job_, row));
      } else {
        EXPECT_EQ(result.outcome, PressResult::Outcome::Fail);
        EXPECT_EQ(result.reason, c.question);
        EXPECT_EQ(board_->eeprom(), c.pager);
        const JobRow saved_row = saved().rows[row];
        EXPECT_EQ(saved_row.state, RowState::ToDo);
        EXPECT_EQ(saved_row.reason, c.question);
        EXPECT_EQ(saved_row.attempts, 0);
        EXPECT_NE(test::slurp_text(dir_ / "record.csv").find(std::string(",job,/dev/ttyUSB0,") + c.question),
                  std::string::npos);
      }
    }
  }
}

TEST_F(PressBench, AFailedRowStaysToDoWithItsReasonAndIsTriedAgain) {
  const struct {
    const char* what;
    std::function<FakeLine(std::shared_ptr<SimBoard>)> line;
    std::string reason;
    int attempts;  // also whether the write began: the pager must then be kept for the next try
  } cases[] = {
      {"no board", [](auto) { return FakeLine{}; }, kMsgNoBoard, 0},
      {"write refused",
       [](auto) {
         return test::board_line(std::make_shared<SimBoard>(fresh_pager(), BoardBehaviour{.wrong_ack = true}));
       },
       kMsgWriteError, 1},
      {"read back differs", [](auto board) { return stuck_bit_line(board, 0x0A); },
       "Verify Error! capcodes.1.capcode: 1000 -> 1001", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    job_ = test::small_job(3);
    board_ = std::make_shared<SimBoard>(fresh_pager());
    port_.attach(1, c.line(board_));
    JobPress press = press_on(job_);
    const PressResult result = press.press();
    EXPECT_EQ(result.outcome, PressResult::Outcome::Fail);
    EXPECT_EQ(result.row, 0u);
    EXPECT_EQ(result.reason, c.reason);
    EXPECT_EQ(result.keep_pager,
              c.attempts ? "This pager may hold capcode 0001000 now: keep it for the next try of row 1." : "");
    const JobRow row = saved().rows[0];
    EXPECT_EQ(row.state, RowState::ToDo);
    EXPECT_EQ(row.reason, c.reason);
    EXPECT_EQ(row.attempts, c.attempts);
    // The next press tries the same row, and a good pager passes it.
    put_pager(fresh_pager());
    const PressResult again = press.press();
    EXPECT_EQ(again.outcome, PressResult::Outcome::Pass);
    EXPECT_EQ(again.row, 0u);
    EXPECT_EQ(saved().rows[0].reason, "");
  }
}

// A run stopped after each step leaves a whole job file; the next run settles the row so that
// the pager is done once, with one record line and one label. A pager left under way that does
// not hold its image is written only once the operator says it is that row's.
TEST_F(PressBench, ARunStoppedAfterAnyStepIsSettledByTheNext) {
  const struct {
    std::string_view step;
    RowState left;       // row 1 in the file after the stop
    int attempts;        // row 1's attempts once settled
    bool pager_written;  // the pager holds row 1's image at the stop
  } cases[] = {
      {press_step::kSavedUnderWay, RowState::UnderWay, 2, false}, {press_step::kWritten, RowState::UnderWay, 1, true},
      {press_step::kReadBack, RowState::UnderWay, 1, true},       {press_step::kSavedDone, RowState::Done, 1, true},
      {press_step::kRecorded, RowState::Done, 1, true},           {press_step::kLabelled, RowState::Done, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.step));
    std::filesystem::remove(dir_ / "record.csv");
    labels_.added.clear();
    job_ = test::small_job(3);
    ASSERT_EQ(save_job_file(path_, job_), "");
    put_pager(fresh_pager());

    JobPress stopped = reopen([&](std::string_view step) {
      if (step == c.step) throw Stop{std::string(step)};
    });
    EXPECT_THROW(stopped.press(), Stop);
    const Job left = saved();
    EXPECT_EQ(left.rows[0].state, c.left);
    EXPECT_EQ(board_->eeprom() == row_image(job_, 0), c.pager_written);

    JobPress next = reopen();
    ASSERT_TRUE(next.finish_done_rows());
    messenger_.asked.clear();
    messenger_.answers = {true};
    if (c.left == RowState::UnderWay) {
      const PressResult settled = next.press();
      EXPECT_EQ(settled.outcome, PressResult::Outcome::Pass);
      EXPECT_EQ(settled.row, 0u);
    }
    EXPECT_EQ(messenger_.asked.size(), c.pager_written ? 0u : 1u);
    const JobRow row = saved().rows[0];
    EXPECT_EQ(row.state, RowState::Done);
    EXPECT_EQ(row.attempts, c.attempts);
    EXPECT_TRUE(row.recorded);
    EXPECT_TRUE(row.labelled);
    EXPECT_EQ(board_->eeprom(), row_image(job_, 0));
    EXPECT_EQ(ok_lines(1), 1);
    EXPECT_EQ(labels_of(1), 1);
    // The run goes on with row 2.
    put_pager(fresh_pager());
    EXPECT_EQ(next.press().row, 1u);
  }
}

TEST_F(PressBench, ARowUnderWayIsWrittenOntoThePagerThatTheOperatorNamesAsItsOwn) {
  job_.rows[0].state = RowState::UnderWay;
  job_.rows[0].attempts = 1;
  job_.rows[0].image = row_image(job_, 0);
  Table original = fresh_pager();
  original[0x40] ^= 0x55;
  job_.rows[0].copy = original;
  ASSERT_EQ(save_job_file(path_, job_), "");
  JobPress press = reopen();
  messenger_.answers = {true};
  const PressResult result = press.press();
  EXPECT_EQ(result.outcome, PressResult::Outcome::Pass);
  ASSERT_EQ(messenger_.asked.size(), 1u);
  EXPECT_EQ(messenger_.asked[0],
            "Row 1 is under way, and the pager on the board does not hold its image: its write may have begun on "
            "another pager.\n\nIs this the pager that was being programmed as row 1?");
  EXPECT_EQ(messenger_.risks, std::vector<Risk>{Risk::Capcode});
  const JobRow row = saved().rows[0];
  EXPECT_EQ(row.attempts, 2);
  EXPECT_EQ(row.copy, original);  // what the pager held before its first write
  EXPECT_EQ(board_->eeprom(), row_image(job_, 0));
}

TEST_F(PressBench, AJobFileThatCannotBeSavedStopsTheRunBeforeTheWrite) {
  JobPress press = press_on(job_);
  std::filesystem::remove(path_);
  std::filesystem::create_directory(path_);  // a folder where the file was: every save fails
  const Table before = board_->eeprom();
  const PressResult result = press.press();
  EXPECT_EQ(result.outcome, PressResult::Outcome::Stopped);
  EXPECT_EQ(board_->eeprom(), before);
  EXPECT_EQ(job_.rows[0].state, RowState::ToDo);
  ASSERT_FALSE(messenger_.told.empty());
  EXPECT_NE(messenger_.told.back().find("cannot be saved"), std::string::npos);
}

TEST_F(PressBench, ALabelThatCannotBeMadeLeavesThePagerDoneAndSaysSo) {
  labels_.refusal = "the printer is out of labels";
  JobPress press = press_on(job_);
  EXPECT_EQ(press.press().outcome, PressResult::Outcome::Pass);
  const JobRow row = saved().rows[0];
  EXPECT_EQ(row.state, RowState::Done);
  EXPECT_FALSE(row.labelled);
  EXPECT_EQ(messenger_.told.back(), "The label of row 1 was not made: the printer is out of labels");
}

// A finished pager put back on the board for the next row is written only on a deliberate Yes
// (no answer is No). Once it is, the earlier row's pager holds another capcode: that row is to
// do again, out of the totals and the delivery list, and the record says why.
TEST_F(PressBench, APagerPutBackIsWrittenOnlyOnAYesWhichSendsItsEarlierRowBackToDo) {
  JobPress press = press_on(job_);
  ASSERT_EQ(press.press().outcome, PressResult::Outcome::Pass);
  const Table row_1_pager = board_->eeprom();

  const PressResult refused = press.press();
  EXPECT_EQ(refused.outcome, PressResult::Outcome::Fail);
  EXPECT_EQ(refused.row, 1u);
  EXPECT_EQ(board_->eeprom(), row_1_pager);
  EXPECT_EQ(messenger_.risks, std::vector<Risk>{Risk::Capcode});
  EXPECT_EQ(saved().rows[0].state, RowState::Done);

  messenger_.answers = {true};
  const PressResult confirmed = press.press();
  EXPECT_EQ(confirmed.outcome, PressResult::Outcome::Pass);
  EXPECT_EQ(confirmed.row, 1u);
  EXPECT_EQ(board_->eeprom(), row_image(job_, 1));
  const Job job = saved();
  const std::string reason = "its pager was programmed again as row 2 at 2026-12-13 10:42";
  EXPECT_EQ(job.rows[0].state, RowState::ToDo);
  EXPECT_EQ(job.rows[0].reason, reason);
  EXPECT_FALSE(job.rows[0].recorded);
  EXPECT_FALSE(job.rows[0].labelled);
  EXPECT_EQ(job.rows[1].state, RowState::Done);
  EXPECT_EQ(job.rows[1].copy, fresh_pager());  // what that pager held before row 1 was written
  EXPECT_EQ(job_totals(job).done, 1);
  const std::vector<std::string> lines = record_lines(1);
  ASSERT_EQ(lines.size(), 2u);  // OK, then void
  EXPECT_NE(lines.back().find(",job,/dev/ttyUSB0,Void: " + reason + ",1000,"), std::string::npos) << lines.back();
  EXPECT_EQ(confirmed.voided, std::optional<std::size_t>(0));
  EXPECT_EQ(void_label_text(job, 0), "The label of row 1 (0001000) is void: " + reason + ".");
  EXPECT_EQ(press.next_row(), 0u);
}

// A stop at any moment of that press leaves a job whose done rows hold their capcodes: the
// earlier row is to do in the same save that puts the new one under way.
TEST_F(PressBench, APutBackPressStoppedAfterItsSaveLeavesNoRowDoneWhosePagerIsGone) {
  test::mark_done(job_, 0);
  job_.rows[0].recorded = job_.rows[0].labelled = true;
  ASSERT_EQ(save_job_file(path_, job_), "");
  put_pager(row_image(job_, 0));
  messenger_.answers = {true};
  JobPress stopped = reopen([](std::string_view step) {
    if (step == press_step::kSavedUnderWay) throw Stop{std::string(step)};
  });
  EXPECT_THROW(stopped.press(), Stop);
  const Job left = saved();
  EXPECT_EQ(left.rows[0].state, RowState::ToDo);
  EXPECT_EQ(left.rows[1].state, RowState::UnderWay);
  EXPECT_EQ(board_->eeprom(), row_image(job_, 0));
}

// A run stopped after its pager was read back whole but before the row was saved done, and a
// new pager put on the board: that pager gets the row's capcode only when the operator says it
// is the one that was being programmed. Its own pager settles the row without a question.
TEST_F(PressBench, ARowUnderWayIsWrittenOnlyOntoItsOwnPager) {
  JobPress stopped = reopen([](std::string_view step) {
    if (step == press_step::kReadBack) throw Stop{std::string(step)};
  });
  EXPECT_THROW(stopped.press(), Stop);
  const Table programmed = board_->eeprom();
  put_pager(fresh_pager());

  JobPress next = reopen();
  const PressResult refused = next.press();
  EXPECT_EQ(refused.outcome, PressResult::Outcome::Fail);
  EXPECT_EQ(refused.reason, "Put back the pager that was being programmed as row 1: it may hold capcode 0001000.");
  EXPECT_EQ(board_->eeprom(), fresh_pager());
  EXPECT_EQ(messenger_.risks, std::vector<Risk>{Risk::Capcode});
  EXPECT_EQ(saved().rows[0].state, RowState::UnderWay);

  put_pager(programmed);
  EXPECT_EQ(next.press().outcome, PressResult::Outcome::Pass);
  EXPECT_EQ(saved().rows[0].state, RowState::Done);
  EXPECT_EQ(ok_lines(1), 1);
  EXPECT_EQ(messenger_.risks.size(), 1u);
}

TEST_F(PressBench, ARowProgrammedAgainAfterAFailureKeepsTheCopyFromBeforeItsFirstWrite) {
  const Table original = board_->eeprom();
  port_.attach(1, stuck_bit_line(board_, 0x0A));
  JobPress press = press_on(job_);
  ASSERT_EQ(press.press().outcome, PressResult::Outcome::Fail);
  ASSERT_NE(board_->eeprom(), original);  // half written
  port_.attach(1, test::board_line(board_));
  ASSERT_EQ(press.press().outcome, PressResult::Outcome::Pass);
  EXPECT_EQ(saved().rows[0].copy, original);
}

// The record cannot be written (a folder stands where it should be): the rows are done but
// not recorded, and the operator is told. Once it can be written, the next run adds every
// missing line, each with its row's own time.
TEST_F(PressBench, ARowIsRecordedOnlyOnceItsLineIsWrittenAndEveryMissingLineFollows) {
  std::filesystem::create_directory(dir_ / "record.csv");
  JobPress press = press_on(job_);
  ASSERT_EQ(press.press().outcome, PressResult::Outcome::Pass);
  put_pager(fresh_pager());
  now_.minute = 45;
  ASSERT_EQ(press.press().outcome, PressResult::Outcome::Pass);
  EXPECT_FALSE(saved().rows[0].recorded);
  EXPECT_FALSE(saved().rows[1].recorded);
  ASSERT_FALSE(messenger_.told.empty());
  EXPECT_NE(messenger_.told.back().find("cannot be written"), std::string::npos) << messenger_.told.back();

  std::filesystem::remove(dir_ / "record.csv");
  now_.hour = 15;
  JobPress next = reopen();
  ASSERT_TRUE(next.finish_done_rows());
  EXPECT_TRUE(saved().rows[0].recorded);
  EXPECT_TRUE(saved().rows[1].recorded);
  ASSERT_EQ(record_lines(1).size(), 1u);
  ASSERT_EQ(record_lines(2).size(), 1u);
  EXPECT_EQ(record_lines(1)[0].rfind("2026-12-13T10:42:07+01:00,ktx37ctl,job,/dev/ttyUSB0,OK,1000,", 0), 0u);
  EXPECT_EQ(record_lines(2)[0].rfind("2026-12-13T10:45:07+01:00,ktx37ctl,job,/dev/ttyUSB0,OK,1008,", 0), 0u);
}

// The clocks went back an hour between two rows: 02:50 summer time is before 02:10 winter
// time. The row done last, whose label is still missing, is the later instant.
TEST_F(PressBench, TheRowDoneLastIsTheLatestInstantAcrossAClockChange) {
  for (std::size_t i : {0u, 1u}) {
    test::mark_done(job_, i);
    job_.rows[i].recorded = true;
  }
  job_.rows[0].time = "2026-10-25T02:50:00+02:00";
  job_.rows[1].time = "2026-10-25T02:10:00+01:00";
  ASSERT_EQ(save_job_file(path_, job_), "");
  JobPress next = reopen();
  ASSERT_TRUE(next.finish_done_rows());
  ASSERT_EQ(labels_.added.size(), 1u);
  EXPECT_EQ(labels_.added[0].row, 2);
}

class Written : public WrittenCapcodes {
 public:
  std::optional<std::string> written_on(std::uint32_t capcode) const override {
    return capcode == 1234567 || capcode == 1000 ? std::optional<std::string>("2026-11-02") : std::nullopt;
  }
};

// A pager programmed in another order (or another part of a split one): its 1st capcode is in
// the programming record. Overwriting it needs a deliberate Yes; a pager of a done row of this
// order is asked about once, as that row's.
TEST_F(PressBench, APagerWhoseCapcodeTheRecordShowsWrittenIsWrittenOnlyOnAYes) {
  const Written written;
  written_ = &written;
  const std::string question =
      "This pager holds capcode 1234567, which the programming record shows as written to a pager on 2026-11-02";
  JobPress press = press_on(job_);
  const PressResult refused = press.press();
  EXPECT_EQ(refused.outcome, PressResult::Outcome::Fail);
  EXPECT_EQ(refused.reason, question);
  EXPECT_EQ(messenger_.asked, std::vector<std::string>{question + "\n\nProgram it anyway?"});
  EXPECT_EQ(messenger_.risks, std::vector<Risk>{Risk::Capcode});
  EXPECT_EQ(board_->eeprom(), fresh_pager());

  messenger_.answers = {true};
  EXPECT_EQ(press.press().outcome, PressResult::Outcome::Pass);
  EXPECT_EQ(board_->eeprom(), row_image(job_, 0));

  // Row 1's pager (capcode 1000, also in the record) put back: one question, as row 1's.
  messenger_.asked.clear();
  messenger_.answers = {false};
  EXPECT_EQ(press.press().reason, "This pager was programmed as row 1 at 10:42");
  EXPECT_EQ(messenger_.asked.size(), 1u);
}

// A sheet's labels wait until the sheet is full: a row counts as labelled only once its label is
// out. A run that stops first leaves its rows waiting in the job file; the next run puts their
// labels out at its start, each once, and a run that ends puts out what it still holds.
TEST_F(PressBench, LabelsHeldBackForASheetWaitInTheJobUntilTheyAreOut) {
  labels_.hold_back = true;
  JobPress press = press_on(job_);
  for (int i = 0; i < 2; ++i) {
    put_pager(fresh_pager());
    ASSERT_EQ(press.press().outcome, PressResult::Outcome::Pass);
  }
  for (const JobRow& row : {saved().rows[0], saved().rows[1]}) {
    EXPECT_EQ(row.state, RowState::Done);
    EXPECT_FALSE(row.labelled);
    EXPECT_TRUE(row.label_waiting);
  }

  // The run stops with its sheet not full; the next one starts with those labels.
  labels_.hold_back = false;
  labels_.held.clear();
  labels_.added.clear();
  JobPress next = reopen();
  ASSERT_TRUE(next.finish_done_rows());
  EXPECT_EQ(labels_of(1), 1);
  EXPECT_EQ(labels_of(2), 1);
  for (const JobRow& row : {saved().rows[0], saved().rows[1]}) {
    EXPECT_TRUE(row.labelled);
    EXPECT_FALSE(row.label_waiting);
  }
  ASSERT_TRUE(next.finish_done_rows());  // as the window does before every press: nothing twice
  EXPECT_EQ(labels_.added.size(), 2u);

  labels_.hold_back = true;
  put_pager(fresh_pager());
  ASSERT_EQ(next.press().outcome, PressResult::Outcome::Pass);
  EXPECT_TRUE(saved().rows[2].label_waiting);
  EXPECT_EQ(send_held_labels(job_, path_, labels_), "");
  EXPECT_TRUE(saved().rows[2].labelled);
  EXPECT_FALSE(saved().rows[2].label_waiting);
}

// A label that could not be made waits too: the next run makes it.
TEST_F(PressBench, ALabelThatFailedIsMadeByTheNextRun) {
  labels_.refusal = "the printer is out of labels";
  JobPress press = press_on(job_);
  ASSERT_EQ(press.press().outcome, PressResult::Outcome::Pass);
  put_pager(fresh_pager());
  ASSERT_EQ(press.press().outcome, PressResult::Outcome::Pass);
  EXPECT_TRUE(saved().rows[0].label_waiting);
  labels_.refusal.clear();
  labels_.added.clear();
  JobPress next = reopen();
  ASSERT_TRUE(next.finish_done_rows());
  EXPECT_EQ(labels_of(1), 1);
  EXPECT_EQ(labels_of(2), 1);
  EXPECT_TRUE(saved().rows[0].labelled);
  EXPECT_TRUE(saved().rows[1].labelled);
}

}  // namespace
}  // namespace ktx37
