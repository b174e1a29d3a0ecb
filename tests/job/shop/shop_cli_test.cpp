// ktx37ctl on the shop as an operator runs it: shop init, push, new, pull, status, export,
// labels, release and history; a password never shown; a server that stops is told and the next
// command goes on.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "job/job_file.h"
#include "job/shop/shop.h"
#include "job/shop/shop_address.h"
#include "job/shop/shop_bench.h"
#include "job/shop/shop_orders.h"
#include "tests/cli/ktx37ctl_run.h"
#include "tests/job/shop/shop_fixture.h"

namespace ktx37::test {
namespace {

// Fixture that runs ktx37ctl through CtlRun against a new database on the shared shop server for
// each test. Unlike ShopTest, it does not make the shop's tables in SetUp, so a test that needs
// them calls init(), and shop init itself can be tried on an empty database.
class ShopCommands : public CtlRun {
 protected:
  void SetUp() override {
    CtlRun::SetUp();
    database_ = shop_server().create_database();
    address_ = shop_server().address(database_);
  }
  void TearDown() override {
    ::unsetenv(kShopVariable);
    CtlRun::TearDown();
  }
  // The shop's tables made, as the shop's owner does once.
  void init() { ASSERT_EQ(run({"shop", "init", address_}).status, 0); }
  // A job file of three pagers (capcodes 1000, 1008, 1016), the first done.
  std::string job_file(const char* name = "ward3.ktxjob") {
    Job job = shop_job("ward3", 3);
    mark_done(job, 0);
    job.rows[0].attempts = 1;
    // save_job_file returns an empty string on success and the error text otherwise, so a failed
    // save shows its reason in the test output.
    EXPECT_EQ(save_job_file(path(name), job), "");
    return path(name);
  }
  std::string database_;
  std::string address_;
};

// A shop's status JSON gives each row the bench that ran it, and a job file's does not. Removing
// the "bench" key from every element of "rows" and writing both documents out through
// QJsonDocument again lets two outputs be compared byte for byte on everything else. A row object
// with no "bench" key passes through unchanged.
std::string without_bench_keys(const std::string& json) {
  QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
  QJsonArray rows;
  for (const QJsonValue& row : doc.value("rows").toArray()) {
    QJsonObject r = row.toObject();
    r.remove("bench");
    rows.append(r);
  }
  doc.insert("rows", rows);
  return QJsonDocument(doc).toJson().toStdString();
}

TEST_F(ShopCommands, InitMakesTheTablesOnceAndSaysSo) {
  // The bench role is made first, so it exists when init runs and init's output includes the line
  // about ktx37_bench.
  make_bench_roles();
  const Outcome made = run({"shop", "init", address_});
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out,
            redacted_shop(address_) +
                ": the shop's tables of version 4 are made.\nThe role ktx37_bench may run what benches need.\n");
  ::setenv(kShopVariable, address_.c_str(), 1);
  const Outcome again = run({"shop", "init"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.out.find(": the shop's tables are of version 4 already; nothing changed.\n"), std::string::npos)
      << again.out;

  // A capcode that is not a number is a usage error, so the exit status is 2, where a shop failure
  // elsewhere in these tests gives 1.
  const Outcome usage = run({"shop", "history", "12a", "--shop", address_});
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.err, "ktx37ctl: 12a is not a capcode from 8 to 2097151\n");
}

TEST_F(ShopCommands, StatusExportAndLabelsReadAShopOrderAsTheyReadItsJobFile) {
  init();
  const std::string file = job_file();
  const Outcome pushed = run({"job", "push", file, "--shop", address_, "--bench", "bench-1"});
  ASSERT_EQ(pushed.status, 0) << pushed.err;
  // Push reports on stderr, so stdout stays free for output meant to be read by other tools.
  EXPECT_NE(pushed.err.find(file + ": order ward3 of 3 rows is in the shop "), std::string::npos) << pushed.err;

  const Outcome from_file = run({"job", "status", "--json", file});
  const Outcome from_shop = run({"job", "status", "--json", "ward3", "--shop", address_});
  ASSERT_EQ(from_shop.status, 0) << from_shop.err;
  // Apart from the bench keys, an order read from the shop must give the same JSON as the job file
  // it was pushed from.
  EXPECT_EQ(without_bench_keys(from_shop.out), without_bench_keys(from_file.out));
  // The row that was done in the file takes the bench named with --bench at push time.
  EXPECT_NE(from_shop.out.find("\"bench\": \"bench-1\""), std::string::npos) << from_shop.out;
  // KTX37_SHOP names the shop of an order's name; a job file stays a job file.
  ::setenv(kShopVariable, address_.c_str(), 1);
  // With KTX37_SHOP set, a bare name with no --shop is looked up as an order in that shop.
  const Outcome text = run({"job", "status", "ward3"});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("  bench bench-1\n"), std::string::npos) << text.out;
  const Outcome still_a_file = run({"job", "status", file});
  // rfind(prefix, 0) == 0 is a starts-with check.
  EXPECT_EQ(still_a_file.out.rfind("Job ward3: 3 rows, done 1", 0), 0u) << still_a_file.err;
  EXPECT_EQ(still_a_file.out.find("bench"), std::string::npos) << still_a_file.out;

  ASSERT_EQ(run({"job", "export", file, path("file.csv")}).status, 0);
  ASSERT_EQ(run({"job", "export", "ward3", path("shop.csv")}).status, 0);
  EXPECT_EQ(slurp(path("shop.csv")), slurp(path("file.csv")));
  const Outcome labels = run({"job", "labels", "ward3", path("labels.pdf")});
  EXPECT_EQ(labels.status, 0) << labels.err;
  EXPECT_NE(labels.err.find("labels.pdf: 1 labels"), std::string::npos) << labels.err;

  const Outcome missing = run({"job", "status", "ward4"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "ktx37ctl: The shop holds no order named ward4.\n");
}

// Once its order is in the shop, the job file is not run, split or pushed again (its capcodes
// would be given twice), while it still reads; a push that the shop refuses leaves it as it was.
TEST_F(ShopCommands, APushedJobFileIsNotRunAgainButStillReads) {
  init();
  // The first push puts ward3 and its capcodes 1000, 1008 and 1016 in the shop. A second file with
  // the same content then clashes on both its name and its capcodes.
  ASSERT_EQ(run({"job", "push", job_file("first.ktxjob"), "--shop", address_}).status, 0);
  const std::string file = job_file();
  const std::string before = slurp(file);
  // Each case is a push the shop refuses. With no options the name clashes. With --name ward5 the
  // name is free, but the register already holds the capcodes, so the push is still refused.
  const struct {
    std::vector<std::string> options;
    const char* told;
  } refused[] = {
      {{}, "The shop holds an order named ward3 already"},
      {{"--name", "ward5"}, "not pushed"},
  };
  for (const auto& c : refused) {
    std::vector<std::string> command{"job", "push", file, "--shop", address_};
    command.insert(command.end(), c.options.begin(), c.options.end());
    const Outcome r = run(command);
    EXPECT_EQ(r.status, 1) << c.told;
    EXPECT_NE(r.err.find(c.told), std::string::npos) << r.err;
    // A refused push must not mark the file as pushed or change it in any other way.
    EXPECT_EQ(slurp(file), before) << c.told;
  }

  // --allow-reused lets the push give capcodes that the register already holds; only then is the
  // file marked as pushed.
  const Outcome pushed = run({"job", "push", file, "--shop", address_, "--name", "ward5", "--allow-reused"});
  ASSERT_EQ(pushed.status, 0) << pushed.err;
  const std::optional<Job> marked = read_job_file(file).job;
  ASSERT_TRUE(marked && marked->pushed);
  EXPECT_EQ(marked->pushed->order, "ward5");
  EXPECT_EQ(marked->pushed->shop, redacted_shop(address_));
  // The time is a date, a time and an offset, as in 2026-12-13T10:42:00+01:00: 19 characters plus
  // the 6 of "+01:00" makes 25.
  EXPECT_EQ(marked->pushed->time.size(), 25u) << marked->pushed->time;
  const std::string told = "it was pushed as order ward5 in the shop " + redacted_shop(address_) + " on ";
  // Each of run, push and split must be refused with the push named, before anything else happens.
  // run names a port with nothing behind it, so this test would not notice a refusal that comes
  // only from the missing board.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"run", file, "--port", path("no-board")},
                                               {"push", file, "--shop", address_, "--name", "ward6"},
                                               {"split", file, "--parts", "2"}}) {
    std::vector<std::string> command{"job"};
    command.insert(command.end(), args.begin(), args.end());
    const Outcome r = run(command);
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_NE(r.err.find(told), std::string::npos) << r.err;
  }
  // The refused commands must leave the file exactly as the successful push wrote it.
  EXPECT_EQ(slurp(file), job_bytes(*marked));
  const Outcome status = run({"job", "status", file});
  EXPECT_EQ(status.status, 0) << status.err;
  EXPECT_NE(status.out.find("\nPushed as order ward5 in the shop "), std::string::npos) << status.out;
  EXPECT_EQ(run({"job", "export", file, path("d.csv")}).status, 0);
  EXPECT_EQ(run({"job", "labels", file, path("labels.pdf")}).status, 0);

  // The order pulled back is a job file of its own, which may be run.
  ASSERT_EQ(run({"job", "pull", "ward5", path("pulled.ktxjob"), "--shop", address_}).status, 0);
  const std::optional<Job> pulled = read_job_file(path("pulled.ktxjob")).job;
  ASSERT_TRUE(pulled);
  // The pulled file is a new job of its own, so it carries no pushed mark and may be run.
  EXPECT_FALSE(pulled->pushed);
}

TEST_F(ShopCommands, NewInTheShopTellsTheShopsClashesWithTheListsProblemsAndPullsBackAsAJobFile) {
  init();
  ASSERT_EQ(run({"job", "push", job_file(), "--shop", address_}).status, 0);
  ASSERT_EQ(run({"new", path("t.tbl")}).status, 0);
  std::ofstream(path("list.csv")) << "Capcode;Name\n0001000;Ann\n12a;Bob\n0004000;Cy\n";
  const std::vector<std::string> make{"job",        "new",         "ward4",  "--shop",        address_,
                                      "--template", path("t.tbl"), "--list", path("list.csv")};
  const Outcome refused = run(make);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, path("list.csv") +
                             ": Line 2: capcode 1 0001000 was given to a pager as row 1 of order ward3 on 2026-12-13 "
                             "(shop register) (--allow-reused to give it again)\n" +
                             path("list.csv") +
                             ": Line 3: capcode 1 \"12a\" is not a number\nktx37ctl: no job written: " +
                             path("list.csv") + " has problems (listed above)\n");

  // The list is written again without the bad line, so only the register clash is left, and
  // --allow-reused accepts that.
  std::ofstream(path("list.csv")) << "Capcode;Name\n0001000;Ann\n0004000;Cy\n";
  std::vector<std::string> confirmed = make;
  confirmed.push_back("--allow-reused");
  const Outcome made = run(confirmed);
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_NE(made.err.find("ward4: an order of 2 pagers in the shop "), std::string::npos) << made.err;
  // Running the same command again clashes on the order's name, which --allow-reused does not
  // override.
  EXPECT_EQ(run(confirmed).err,
            "ktx37ctl: The shop holds an order named ward4 already: give this one another name "
            "with --name.\n");

  // The same list made into a job file: the same job, but for when it was made.
  ASSERT_EQ(run({"job", "new", path("ward4.ktxjob"), "--template", path("t.tbl"), "--list", path("list.csv"),
                 "--allow-reused"})
                .status,
            0);
  const Outcome pulled = run({"job", "pull", "ward4", path("pulled.ktxjob"), "--shop", address_});
  ASSERT_EQ(pulled.status, 0) << pulled.err;
  Job from_shop = *read_job_file(path("pulled.ktxjob")).job;
  const Job from_file = *read_job_file(path("ward4.ktxjob")).job;
  // The two jobs were made at different moments; copying the creation time makes every other byte
  // comparable.
  from_shop.created = from_file.created;
  EXPECT_EQ(job_bytes(from_shop), job_bytes(from_file));
  // pull will not overwrite an existing file unless given --force.
  EXPECT_EQ(run({"job", "pull", "ward4", path("pulled.ktxjob"), "--shop", address_}).err,
            "ktx37ctl: " + path("pulled.ktxjob") + ": the file exists already (use --force to replace it)\n");
}

TEST_F(ShopCommands, ReleaseAndHistoryTellWhatTheyDo) {
  init();
  ASSERT_EQ(run({"job", "push", job_file(), "--shop", address_, "--bench", "bench-1"}).status, 0);
  {
    pg::Connection db(address_, "ktx37 tests");
    ShopBench bench(db, "ward3", "bench-2");
    // Row 1 was pushed as done, so the claim on behalf of bench-2 takes row 2, which leaves it
    // under way with that time and port.
    ASSERT_EQ(bench.claim({"2026-12-13T11:00:00+01:00", "/dev/ttyUSB3", small_job(1).template_table}).row->number, 2);
  }
  const Outcome released = run({"job", "release", "ward3", "2", "--shop", address_});
  EXPECT_EQ(released.status, 0) << released.err;
  EXPECT_EQ(released.err,
            "Row 2 of order ward3 is to do again; bench bench-2 held it since 2026-12-13T11:00:00+01:00.\n"
            "The register keeps capcode 0001008 for this row: the pager that was found may hold it. Program that "
            "pager with this row, or give it another capcode, before it leaves the shop.\n");

  // The capcode is given without leading zeros and shown padded to seven digits.
  const Outcome history = run({"shop", "history", "1000", "--shop", address_});
  EXPECT_EQ(history.status, 0) << history.err;
  EXPECT_EQ(history.out,
            "Capcode 0001000 in the shop: 1 images\n"
            "2026-12-13T10:42:00+01:00  written  0001000 - - -  bench bench-1 /dev/ttyUSB0  order ward3 row 1  OK\n");
  const Outcome json = run({"shop", "history", "0001008", "--json", "--shop", address_});
  EXPECT_EQ(json.status, 0) << json.err;
  const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
  EXPECT_EQ(doc.value("capcode").toInt(), 1008);
  const QJsonObject copy = doc.value("lines").toArray().at(0).toObject();
  EXPECT_EQ(copy.value("kind").toString(), "copy");
  EXPECT_EQ(copy.value("bench").toString(), "bench-2");
  EXPECT_EQ(copy.value("port").toString(), "/dev/ttyUSB3");
  EXPECT_EQ(copy.value("row").toInt(), 2);
  EXPECT_EQ(copy.value("image").toString().size(), 512);
}

TEST_F(ShopCommands, APasswordIsNeverShown) {
  // The server is shared by all tests, so a role made by an earlier test is tolerated rather than
  // letting CREATE ROLE fail.
  shop_server().admin(
      "DO $$ BEGIN CREATE ROLE bench_pw LOGIN PASSWORD 's3cret'; EXCEPTION WHEN duplicate_object THEN NULL; END $$");
  shop_server().admin("CREATE DATABASE " + database_ + "_pw OWNER bench_pw TEMPLATE template0 ENCODING 'UTF8'");
  const std::string at = "@127.0.0.1:" + std::to_string(shop_server().port()) + "/" + database_ + "_pw";
  const std::string uri = "postgresql://bench_pw:s3cret" + at;
  const Outcome made = run({"shop", "init", uri});
  EXPECT_EQ(made.status, 0) << made.err;
  // The password in the address is shown as asterisks; the rest of the address is shown as given.
  EXPECT_EQ(made.out.rfind("postgresql://bench_pw:********" + at + ": the shop's tables of version 4 are made.\n", 0),
            0u)
      << made.out;

  const Outcome pushed = run({"job", "push", job_file(), "--shop", uri});
  EXPECT_EQ(pushed.status, 0) << pushed.err;
  // A wrong password reaches the server and is refused there. The server's reason is passed on to
  // the user, but the password itself is not.
  const Outcome wrong = run({"job", "status", "ward3", "--shop", "postgresql://bench_pw:wr0ng" + at});
  EXPECT_EQ(wrong.status, 1);
  EXPECT_EQ(wrong.err.rfind("ktx37ctl: The shop database cannot be reached: ", 0), 0u) << wrong.err;
  EXPECT_NE(wrong.err.find("password authentication failed for user \"bench_pw\""), std::string::npos) << wrong.err;
  // libpq cannot parse this string, so the message does not echo the string back at all.
  const Outcome unreadable = run({"job", "status", "ward3", "--shop", "host=127.0.0.1 s3cret"});
  EXPECT_EQ(unreadable.status, 1);
  EXPECT_EQ(unreadable.err,
            "ktx37ctl: The shop database cannot be reached: libpq cannot read the shop's address (not shown: it may "
            "hold a password); see libpq's connection strings\n");
  // Neither the right password nor the wrong one may appear anywhere in what any of the four
  // commands wrote.
  for (const Outcome* outcome : {&made, &pushed, &wrong, &unreadable}) {
    EXPECT_EQ((outcome->out + outcome->err).find("s3cret"), std::string::npos) << outcome->out << outcome->err;
    EXPECT_EQ((outcome->out + outcome->err).find("wr0ng"), std::string::npos) << outcome->out << outcome->err;
  }
}

TEST_F(ShopCommands, AStoppedServerIsToldAndTheNextCommandGoesOn) {
  init();
  ASSERT_EQ(run({"job", "push", job_file(), "--shop", address_}).status, 0);
  shop_server().stop_immediately();
  const Outcome stopped = run({"job", "status", "ward3", "--shop", address_});
  // The server is started again before the checks, so the next tests, which share it, still find
  // it running.
  shop_server().start();
  EXPECT_EQ(stopped.status, 1);
  EXPECT_EQ(stopped.err.rfind("ktx37ctl: The shop database cannot be reached: ", 0), 0u) << stopped.err;
  const Outcome after = run({"job", "status", "ward3", "--shop", address_});
  EXPECT_EQ(after.status, 0) << after.err;
  // The failed status changed nothing: the order reads as it was pushed, with row 1 done and the
  // other two still to do.
  EXPECT_EQ(after.out.rfind("Job ward3: 3 rows, done 1, failed 0, to do 2\n", 0), 0u) << after.out;
}

}  // namespace
}  // namespace ktx37::test
