// A replace that another program's open file refuses is tried again with pauses that sleep,
// for a bounded time, and a refusal of another kind is never waited for.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "files/busy_file.h"
#include "files/mapped_file.h"
#include "tests/files/table_file_dir.h"

namespace ktx37::test {

namespace {
// A clock whose pauses are kept and take no time.
class PausesKept : public Clock {
 public:
  Micros now() override { return now_; }
  void sleep(Micros duration) override {
    pauses.push_back(duration);
    now_ += duration;
  }
  std::vector<Micros> pauses;

 private:
  Micros now_{0};
};

// The attempts' outcomes in turn; the last one repeats.
Attempt attempts_of(std::vector<Attempt> outcomes, PausesKept& clock, int& count) {
  return attempt_while_busy(
      [&] {
        const Attempt outcome = outcomes[std::min<std::size_t>(count, outcomes.size() - 1)];
        ++count;
        return outcome;
      },
      clock);
}
}  // namespace

TEST(AttemptWhileBusy, WaitsOutAProgramThatLetsGoAndNothingElse) {
  using A = Attempt;
  const struct {
    const char* what;
    std::vector<Attempt> outcomes;
    Attempt last;
    std::vector<Micros> pauses;
  } cases[] = {
      {"done at once", {A::Done}, A::Done, {}},
      {"refused for good at once", {A::Failed}, A::Failed, {}},
      {"held twice, then done", {A::Busy, A::Busy, A::Done}, A::Done, {10ms, 20ms}},
      {"held, then refused for good", {A::Busy, A::Failed}, A::Failed, {10ms}},
  };
  for (const auto& c : cases) {
    PausesKept clock;
    int count = 0;
    EXPECT_EQ(attempts_of(c.outcomes, clock, count), c.last) << c.what;
    EXPECT_EQ(clock.pauses, c.pauses) << c.what;
    EXPECT_EQ(count, static_cast<int>(c.pauses.size()) + 1) << c.what;
  }
}

TEST(AttemptWhileBusy, GivesUpOnceTheWaitIsOverWithoutSpinning) {
  PausesKept clock;
  int count = 0;
  EXPECT_EQ(attempts_of({Attempt::Busy}, clock, count), Attempt::Busy);
  EXPECT_EQ(std::accumulate(clock.pauses.begin(), clock.pauses.end(), Micros{0}), kBusyFileWait);
  for (const Micros pause : clock.pauses) {
    EXPECT_GT(pause, Micros{0});
    EXPECT_LE(pause, Micros{200ms});
  }
  EXPECT_EQ(count, static_cast<int>(clock.pauses.size()) + 1);  // the last try at the end of the wait
  EXPECT_LT(count, 25);
}

// How the job file reader sees a file: its bytes where they lie, zero-filled to the page's end;
// nothing for a file that holds nothing to map.
TEST_F(TableFileDir, AMappedFileShowsItsBytesAndNothingElse) {
  const std::string text = "{\"format\": \"ktx37-job\"}";
  std::ofstream(dir_ / "job.ktxjob", std::ios::binary) << text;
  std::ofstream(dir_ / "empty.ktxjob", std::ios::binary).flush();
  std::filesystem::create_directory(dir_ / "folder.ktxjob");

  const auto mapped = MappedFile::open(dir_ / "job.ktxjob");
  ASSERT_TRUE(mapped);
  EXPECT_EQ(mapped->bytes(), text);
  EXPECT_EQ(mapped->bytes().data()[text.size()], '\0');
  for (const char* name : {"empty.ktxjob", "folder.ktxjob", "missing.ktxjob"})
    EXPECT_FALSE(MappedFile::open(dir_ / name)) << name;
}

}  // namespace ktx37::test
