/*
 * Checks the rules an order must pass before it becomes a job: capcode_number reads a cell,
 * check_list and check_plan name each problem with its line and kind, blocks_job decides from
 * those problems and the confirmations given, and plan_capcodes, job_from_list and job_from_plan
 * build the rows. Each case lists its input and every problem expected, which expect_problems
 * compares in order. RecordedCapcodes stands in for the programming record, and the start table
 * for the template, with capcode 2 set when the shared-capcode checks are to be driven.
 */
#include <gtest/gtest.h>

#include <map>

#include "job/make_job.h"
#include "job/order_checks.h"
#include "pager/capcode.h"
#include "table/fields.h"
#include "table/start_table.h"

namespace ktx37::test {

namespace {

// The programming record as the checks see it: the capcodes written OK, with their dates.
class RecordedCapcodes : public WrittenCapcodes {
 public:
  explicit RecordedCapcodes(std::map<std::uint32_t, std::string> dates) : dates_(std::move(dates)) {}
  // Only capcodes in the map count as written; 1000 is absent in the tests below, so it draws no
  // confirmation.
  std::optional<std::string> written_on(std::uint32_t capcode) const override {
    const auto it = dates_.find(capcode);
    return it == dates_.end() ? std::nullopt : std::optional(it->second);
  }

 private:
  std::map<std::uint32_t, std::string> dates_;
};

// The start table with capcode 2 set to `shared` and enabled, as an order's group capcode.
Table template_with_capcode2(std::uint32_t shared) {
  // put_capcode counts from 0, so index 1 is capcode 2; its enabled bit is written separately from
  // the number through the field table.
  Table table = start_tbl();
  put_capcode(table, 1, shared);
  const Field& enable = field("capcodes.2.enabled");
  set_bits(table, enable.addr, enable.bit, 1, enable.width);
  return table;
}

struct Expected {
  int line;
  ProblemKind kind;
  std::string part;  // a part of the text
};

// The counts must match before any entry is compared, and entries match by position, so the checks
// must report problems in exactly this order; a failed ASSERT ends only this helper.
void expect_problems(const std::vector<OrderProblem>& got, const std::vector<Expected>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].line, want[i].line) << what << ": " << got[i].text;
    EXPECT_EQ(got[i].kind, want[i].kind) << what << ": " << got[i].text;
    EXPECT_NE(got[i].text.find(want[i].part), std::string::npos) << what << ": " << got[i].text;
  }
}

constexpr auto kError = ProblemKind::Error;
constexpr auto kConfirm = ProblemKind::NeedsConfirmation;
constexpr auto kWarning = ProblemKind::Warning;

}  // namespace

// Cells arrive already trimmed and only plain decimal digits are accepted; a number too large to
// hold comes back as one past the largest capcode, so the range check calls it outside rather than
// not a number.
TEST(CapcodeNumber, DigitsWithSpacesAlreadyTrimmedAndLeadingZeros) {
  const struct {
    const char* cell;
    std::optional<std::int64_t> number;
  } cases[] = {
      {"1000", 1000},
      {"0001000", 1000},
      {"0", 0},
      {"2097151", 2097151},
      {"", std::nullopt},
      {"12a", std::nullopt},
      {"1,000", std::nullopt},
      {"1.0", std::nullopt},
      {"-8", std::nullopt},
      {"1e6", std::nullopt},
      {"99999999999999999999999", kCapcodeMax + 1},
  };
  for (const auto& c : cases) EXPECT_EQ(capcode_number(c.cell), c.number) << c.cell;
}

TEST(ListChecks, ListEveryProblemWithItsLine) {
  const struct {
    const char* text;
    std::vector<Expected> problems;
  } cases[] = {
      {"capcode,name\n1000,Ann\n1008,Bob\n", {}},
      {"capcode,name\n12a,Ann\n7,Bob\n2097152,Eve\n,Dan\n0008,Ok\n",
       {{2, kError, "\"12a\" is not a number"},
        {3, kError, "capcode 1 7 is outside 8 to 2097151"},
        {4, kError, "outside"},
        {5, kError, "no capcode 1"}}},
      // A 1st capcode twice: both lines are named, however it is spelled.
      {"capcode\n1000\n1008\n0001000\n1000\n",
       {{4, kError, "0001000 is also on line 2"}, {5, kError, "is also on line 2"}}},
      // The 2nd to 4th may repeat (group calls); they are checked for range too.
      {"capcode,capcode2,capcode3\n1000,2000000,x\n1008,2000000,3000000\n",
       {{2, kError, "capcode 3 \"x\" is not a number"}, {3, kError, "capcode 3 3000000 is outside"}}},
      {"capcode,capcode2\n2007664,5000\n2007671,2007670\n2007672,\n",
       {{2, kConfirm, "2007664 has the idle codeword"},
        {3, kConfirm, "capcode 1 2007671 has the idle codeword"},
        {3, kConfirm, "capcode 2 2007670"}}},
      // The list's own problems come in line order with the capcode problems.
      {"capcode,name\n1000,Ann,x\n1008x,Bob\n", {{2, kError, "more cells"}, {3, kError, "not a number"}}},
      {"capcode\n\x81\x8D", {{0, kError, "not text"}}},
  };
  for (const auto& c : cases)
    expect_problems(check_list(read_order_list(c.text), start_tbl(), nullptr), c.problems, c.text);
}

// Both 1008 and 2000000 are in the record, but only 1008 is flagged, because 2000000 is a capcode
// 2; the capcode is shown padded to seven digits, 0001008.
TEST(ListChecks, ACapcodeThatTheRecordShowsWrittenNeedsConfirmation) {
  const RecordedCapcodes written({{1008, "2026-11-02"}, {2000000, "2026-10-01"}});
  const auto problems =
      check_list(read_order_list("capcode,capcode2\n1000,2000000\n1008,2000000\n"), start_tbl(), &written);
  // Only capcode 1 is a pager's own address; a shared capcode 2 was written to many pagers.
  expect_problems(problems, {{3, kConfirm, "0001008 was written OK to a pager on 2026-11-02"}}, "reused");
  EXPECT_EQ(problems[0].confirmation, Confirmation::Reused);
}

// The template's capcode 2 is 2000000; the warning goes on the row that has the shared value as
// its capcode 1, whether the sharing comes from the template or from another row's capcode 3.
TEST(ListChecks, ACapcode1ThatIsAlsoASharedCapcodeIsWarned) {
  const struct {
    const char* text;
    std::vector<Expected> problems;
  } cases[] = {
      {"capcode\n2000000\n1008\n", {{2, kWarning, "2000000 is also capcode 2 of the template"}}},
      {"capcode,capcode3\n1000,\n1008,1000\n", {{2, kWarning, "is also capcode 3 on line 3"}}},
      // Every row replaces the template's capcode 2: nobody shares it.
      {"capcode,capcode2\n2000000,1000000\n", {}},
  };
  for (const auto& c : cases)
    expect_problems(check_list(read_order_list(c.text), template_with_capcode2(2000000), nullptr), c.problems, c.text);
}

// An error blocks whatever is confirmed, each kind of confirmation needs its own flag, and a
// warning alone lets the job run; problem_line_text names the line, or the pager when its second
// argument is true.
TEST(ListChecks, BlockTheJobUntilConfirmed) {
  const std::vector<OrderProblem> problems = {
      {2, kConfirm, Confirmation::Reused, "reused"},
      {3, kConfirm, Confirmation::IdleCodeword, "idle"},
      {4, kWarning, Confirmation::None, "warned"},
  };
  const struct {
    std::vector<OrderProblem> problems;
    Confirmed confirmed;
    bool blocks;
  } cases[] = {
      {problems, {}, true},
      {problems, {.reused = true}, true},
      {problems, {.idle_codeword = true}, true},
      {problems, {.reused = true, .idle_codeword = true}, false},
      {{problems[2]}, {}, false},
      {{{5, kError, Confirmation::None, "bad"}}, {.reused = true, .idle_codeword = true}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(blocks_job(c.problems, c.confirmed), c.blocks);
  EXPECT_EQ(problem_line_text(problems[0]), "Line 2: reused");
  EXPECT_EQ(problem_line_text(problems[0], true), "Pager 2: reused");
}

// Capcodes with the idle codeword are skipped and counting goes on past them: {2007662, 1, 4}
// gives 2007662 and 2007663, skips up to 2007671, then gives 2007672 and 2007673. A plan that
// would run past the last capcode, starts below 8, or has a step or count of 0 gives no capcodes
// at all.
TEST(Plans, GiveCountCapcodesInStepsSkippingIdleCodewords) {
  const struct {
    Plan plan;
    std::vector<std::uint32_t> capcodes;
  } cases[] = {
      {{1000, 8, 3}, {1000, 1008, 1016}},
      {{8, 1, 2}, {8, 9}},
      {{2007656, 8, 3}, {2007656, 2007672, 2007680}},
      {{2007662, 1, 4}, {2007662, 2007663, 2007672, 2007673}},
      {{2097143, 8, 2}, {2097143, 2097151}},
      {{2097143, 8, 3}, {}},  // runs past the last capcode
      {{7, 1, 1}, {}},
      {{1000, 0, 1}, {}},
      {{1000, 8, 0}, {}},
      // Numbers far beyond any capcode, which must not wrap round into the range.
      {{1000, 9223372036854774808, 2}, {}},
      {{1000, 2097152, 1}, {}},
      {{1000, 8, INT64_MAX}, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plan_capcodes(c.plan), c.capcodes) << c.plan.first << " +" << c.plan.step << " x" << c.plan.count;
}

TEST(Plans, ListEveryProblem) {
  const RecordedCapcodes written({{1008, "2026-11-02"}});
  const struct {
    Plan plan;
    std::vector<Expected> problems;
  } cases[] = {
      {{1000, 8, 2}, {{2, kConfirm, "0001008 was written OK to a pager on 2026-11-02"}}},
      {{7, 0, 0},
       {{0, kError, "first capcode 7 is outside 8 to 2097151"},
        {0, kError, "step must be 1 or more"},
        {0, kError, "count must be 1 or more"}}},
      {{2097143, 8, 3}, {{0, kError, "runs past 2097151: pager 3 would get 2097159"}}},
      {{2007656, 8, 2}, {{2, kWarning, "2007664 has the idle codeword"}}},
      {{1999992, 8, 2}, {{2, kWarning, "2000000 is also capcode 2 of the template"}}},
      {{1000, 9223372036854774808, 2}, {{0, kError, "step 9223372036854774808 is more than 2097151"}}},
      {{8, 2097151, 1}, {}},
      {{2097000, 8, INT64_MAX}, {{0, kError, "runs past 2097151: pager 20 would get 2097152"}}},
      {{INT64_MIN, INT64_MIN, INT64_MIN},
       {{0, kError, "first capcode -9223372036854775808 is outside"},
        {0, kError, "step must be 1 or more"},
        {0, kError, "count must be 1 or more"}}},
  };
  // plan_source gives the plan's text, such as "plan 2007656 +8 x3", used here to name the case.
  for (const auto& c : cases)
    expect_problems(check_plan(c.plan, template_with_capcode2(2000000), &written), c.problems, plan_source(c.plan));
}

TEST(MakeJob, FromAListKeepsLinesNamesCapcodesAndOtherColumns) {
  const OrderList list = read_order_list("capcode;name;capcode3;room\n0001000;Ann;3000;12\n\n1008;Bob;;14\n");
  ASSERT_TRUE(check_list(list, start_tbl(), nullptr).empty());
  const Job job = job_from_list(list, {"ward 3", "2026-12-13T10:00:00+01:00", "list ward3.csv", start_tbl()});
  EXPECT_EQ(job.name, "ward 3");
  EXPECT_EQ(job.source, "list ward3.csv");
  EXPECT_EQ(job.template_table, start_tbl());
  EXPECT_EQ(job.extra_columns, (std::vector<std::string>{"room"}));
  ASSERT_EQ(job.rows.size(), 2u);
  EXPECT_EQ(job.rows[0].line, 2);
  EXPECT_EQ(job.rows[0].name, "Ann");
  EXPECT_EQ(job.rows[0].capcodes,
            (std::array<std::optional<std::uint32_t>, 4>{1000, std::nullopt, 3000, std::nullopt}));
  EXPECT_EQ(job.rows[1].line, 4);
  EXPECT_EQ(job.rows[1].capcodes[2], std::nullopt);
  EXPECT_EQ(job.rows[1].extra, (std::vector<std::string>{"14"}));
  EXPECT_EQ(job.rows[1].state, RowState::ToDo);
}

TEST(MakeJob, FromAPlanSetsCapcode1Only) {
  const Job job = job_from_plan({2007656, 8, 3}, {"bench", "", plan_source({2007656, 8, 3}), start_tbl()});
  EXPECT_EQ(job.source, "plan 2007656 +8 x3");
  ASSERT_EQ(job.rows.size(), 3u);
  EXPECT_EQ(job.rows[1].line, 2);
  EXPECT_EQ(job.rows[1].capcodes,
            (std::array<std::optional<std::uint32_t>, 4>{2007672, std::nullopt, std::nullopt, std::nullopt}));
}

}  // namespace ktx37::test
