// The shop's tables: made once, brought up from an earlier version with what they hold, told
// when they are of another version, and what a bench's role may do with them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "job/job_file.h"
#include "job/shop/shop.h"
#include "job/shop/shop_bench.h"
#include "job/shop/shop_history.h"
#include "job/shop/shop_orders.h"
#include "job/shop/shop_schema.h"
#include "tests/job/shop/shop_fixture.h"

namespace ktx37::test {
namespace {

// Every column, constraint, index, trigger, function and grant of the shop's tables, one line
// each, for comparing two databases.
std::string structure(pg::Connection& db) {
  // Gathers the ktx37 schema's columns, constraints, indexes, non-internal triggers, functions and
  // table grants as one formatted line each, then joins them sorted by the line itself. Because of
  // that sort, two databases holding the same objects give the same string, whatever order the
  // catalogs return them in. Comparing these strings is how an upgraded shop is checked against
  // one made afresh.
  return scalar(db, R"sql(
SELECT string_agg(line, E'\n' ORDER BY line) FROM (
  SELECT format('column %s.%s %s %s %s', table_name, column_name, data_type, is_nullable, column_default) AS line
    FROM information_schema.columns WHERE table_schema = 'ktx37'
  UNION ALL SELECT format('constraint %s %s', conname, pg_get_constraintdef(oid))
    FROM pg_constraint WHERE connamespace = 'ktx37'::regnamespace
  UNION ALL SELECT format('index %s', indexdef) FROM pg_indexes WHERE schemaname = 'ktx37'
  UNION ALL SELECT format('trigger %s', pg_get_triggerdef(t.oid))
    FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid
    WHERE c.relnamespace = 'ktx37'::regnamespace AND NOT t.tgisinternal
  UNION ALL SELECT format('function %s', pg_get_functiondef(p.oid)) FROM pg_proc p WHERE p.pronamespace = 'ktx37'::regnamespace
  UNION ALL SELECT format('grant %s %s %s', grantee, table_name, privilege_type)
    FROM information_schema.role_table_grants WHERE table_schema = 'ktx37'
) s)sql");
}

std::string version_line(pg::Connection& db) {
  // Joins the version with the updated column, so an init that rewrote the row would change this
  // string even if it kept the same version number.
  return scalar(db, "SELECT version || ' ' || updated FROM ktx37.schema_version");
}

// A database without the shop's tables.
class EmptyDatabase : public testing::Test {
 protected:
  // Each test gets a database of its own with no shop tables, so loaded dumps and changed versions
  // stay within that test.
  void SetUp() override { database_ = shop_server().create_database(); }
  // The superuser is the default; passing another role name connects as that role instead.
  std::string address(const std::string& user = LocalPostgres::kSuperuser) const {
    return shop_server().address(database_, user);
  }
  pg::Connection connect() const { return pg::Connection(address(), "ktx37 tests"); }
  // A shop as pg_dump wrote it, from the test data.
  void load(const char* dump_file) {
    // KTX37_SHOP_TEST_DATA is a folder prefix set at build time. A file that cannot be opened
    // reads as empty, and the assertion below then fails rather than running an empty script.
    std::ifstream in(std::string(KTX37_SHOP_TEST_DATA "/") + dump_file);
    const std::string dump{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A fatal assertion in a void helper only returns from load, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_FALSE(dump.empty());
    connect().run_script(dump);
  }
  std::string database_;
};

// The Shop constructor is what checks the tables. Its ShopError message is returned, and an empty
// string means the constructor accepted the database.
std::string shop_refusal(const std::string& address) {
  try {
    Shop shop(address, "ktx37 tests");
  } catch (const ShopError& e) { return e.what(); }
  return "";
}

// Running init on a shop that is already current reports both from and to as kShopSchemaVersion,
// and must leave the structure and the version row exactly as they were.
TEST_F(ShopTest, InitRunTwiceChangesNothing) {
  const std::string tables = structure(db());
  const std::string version = version_line(db());
  const ShopInit again = init_shop(db());
  EXPECT_EQ(again.from, kShopSchemaVersion);
  EXPECT_EQ(again.to, kShopSchemaVersion);
  EXPECT_EQ(structure(db()), tables);
  EXPECT_EQ(version_line(db()), version);
  EXPECT_EQ(shop_refusal(address()), "");
}

TEST_F(EmptyDatabase, AShopOfVersion1IsBroughtUpToDateWithWhatItHolds) {
  ASSERT_NO_FATAL_FAILURE(load("shop_v1.sql"));
  EXPECT_EQ(shop_refusal(address()),
            "The shop database has the tables of version 1; this program works with version 4: run 'ktx37ctl shop "
            "init' with the shop's address as the database's owner to update them.");

  pg::Connection db = connect();
  // A from of 1 shows that init read the dump's own version before upgrading it.
  const ShopInit init = init_shop(db);
  EXPECT_EQ(init.from, 1);
  EXPECT_EQ(init.to, kShopSchemaVersion);
  EXPECT_EQ(shop_refusal(address()), "");
  // The same tables as a shop made afresh by this program.
  const std::string fresh_database = shop_server().create_database();
  pg::Connection fresh(shop_server().address(fresh_database), "ktx37 tests");
  init_shop(fresh);
  EXPECT_EQ(structure(db), structure(fresh));

  // What it held, whole and usable.
  const auto order = load_order(db, "ward1");
  ASSERT_TRUE(order);
  ASSERT_EQ(order->job.rows.size(), 3u);
  EXPECT_EQ(order->job.rows[0].name, "Müller");
  EXPECT_EQ(order->job.rows[0].state, RowState::Done);
  EXPECT_EQ(order->job.rows[1].state, RowState::UnderWay);
  EXPECT_EQ(order->benches[1], "bench-2");
  EXPECT_EQ(order->job.rows[2].reason, "Write Error !");
  EXPECT_EQ(register_text(*register_entry(db, 1000)), "order ward1 row 1 on 2026-11-02");
  EXPECT_EQ(capcode_history(db, 1000).size(), 2u);
  // The bench that left row 2 under way settles it; the next row to do goes to another bench.
  ShopBench bench2(db, "ward1", "bench-2");
  EXPECT_EQ(bench2.claim({}).outcome, Claim::Outcome::OwnUnderWay);
  ShopBench bench3(db, "ward1", "bench-3");
  const Claim third = bench3.claim({"2026-12-01T08:00:00+01:00", "/dev/ttyUSB2", {}});
  ASSERT_EQ(third.outcome, Claim::Outcome::Claimed);
  EXPECT_EQ(third.row->number, 3);
}

// The version 3 dump keeps no totals, so init must work them out from the rows. A row counts as
// failed by its reason, whatever its state; this is why ward1's failed row that is under way is
// not also counted as under way.
TEST_F(EmptyDatabase, AShopOfVersion3GetsTheTotalsOfItsOrdersRows) {
  ASSERT_NO_FATAL_FAILURE(load("shop_v3.sql"));
  pg::Connection db = connect();
  EXPECT_EQ(init_shop(db).from, 3);
  const std::string fresh_database = shop_server().create_database();
  pg::Connection fresh(shop_server().address(fresh_database), "ktx37 tests");
  init_shop(fresh);
  EXPECT_EQ(structure(db), structure(fresh));

  // ward1: a row done, two failed (to do and under way), one under way, one to do; ward2
  // (pulled): one done, two to do; ward3: no rows.
  std::vector<std::vector<std::string>> totals;
  // The totals are compared in the order in which list_orders returns the orders.
  for (const OrderSummary& o : list_orders(db))
    totals.push_back({o.name, o.state, std::to_string(o.done), std::to_string(o.failed), std::to_string(o.under_way),
                      std::to_string(o.to_do)});
  EXPECT_EQ(totals, (std::vector<std::vector<std::string>>{{"ward1", "open", "1", "2", "1", "1"},
                                                           {"ward2", "pulled", "1", "0", "0", "2"},
                                                           {"ward3", "open", "0", "0", "0", "0"}}));
  // The totals go on from there.
  ShopBench bench(db, "ward1", "bench-4");
  // Row 3 is ward1's failed row that was still to do. Finishing it takes ward1 from 1 done and 2
  // failed to 2 done and 1 failed, and leaves under way and to do at 1 each: {1,2,1,1} becomes
  // {2,1,1,1}.
  ASSERT_EQ(bench.claim({"2026-12-01T08:00:00+01:00", "/dev/ttyUSB3", {}}).row->number, 3);
  ASSERT_TRUE(bench.finish(3, "2026-12-01T08:00:05+01:00"));
  const OrderSummary ward1 = *order_summary(db, "ward1");
  EXPECT_EQ((std::vector{ward1.done, ward1.failed, ward1.under_way, ward1.to_do}), (std::vector{2, 1, 1, 1}));
}

TEST_F(EmptyDatabase, TablesOfAnotherVersionAreTold) {
  EXPECT_EQ(shop_refusal(address()),
            "The shop database has no tables of this program yet: run 'ktx37ctl shop init' with the shop's address "
            "as the database's owner.");
  pg::Connection db = connect();
  init_shop(db);
  // Setting the version to 99 makes the database look like a shop made by a newer program.
  db.exec("UPDATE ktx37.schema_version SET version = 99");
  EXPECT_EQ(shop_refusal(address()),
            "The shop database has the tables of version 99; this program works with version 4: update this program "
            "on this bench.");
  try {
    init_shop(db);
    ADD_FAILURE() << "a newer shop was taken";
  } catch (const ShopError& e) {
    EXPECT_STREQ(e.what(),
                 "The shop database has the tables of version 99, newer than this program's 4: update this program "
                 "first.");
  }
  // The version still reads 99, so init threw before writing anything.
  EXPECT_EQ(scalar(db, "SELECT version FROM ktx37.schema_version"), "99");
}

TEST(ShopSchema, ADatabaseThatIsNotUtf8IsRefused) {
  const std::string name = shop_server().create_database() + "_latin1";
  // A database whose encoding differs from template1's can only be created from template0.
  // Appending "_latin1" to a fresh database's name gives a name no other test uses.
  shop_server().admin("CREATE DATABASE " + name + " TEMPLATE template0 ENCODING 'LATIN1' LC_COLLATE 'C' LC_CTYPE 'C'");
  pg::Connection db(shop_server().address(name), "ktx37 tests");
  try {
    init_shop(db);
    ADD_FAILURE() << "a LATIN1 database was taken";
  } catch (const ShopError& e) {
    EXPECT_NE(std::string(e.what()).find("The shop database is in LATIN1, not UTF-8"), std::string::npos) << e.what();
  }
  // init refused before it left any version behind: the version reads 0, as it does for a database
  // without the shop's tables.
  EXPECT_EQ(shop_schema_version(db), 0);
}

TEST_F(ShopTest, ABenchsRoleRunsWhatBenchesNeedAndNothingElse) {
  // The database and roles as README sets them up.
  make_bench_roles();
  shop_server().admin("REVOKE ALL ON DATABASE " + database_ + " FROM PUBLIC; GRANT CONNECT, TEMPORARY ON DATABASE " +
                      database_ + " TO ktx37_bench");
  // bench_role is true once the bench roles exist. The bench_one connection below then does a
  // whole round of a bench's work through the ordinary calls, and each step must succeed.
  EXPECT_TRUE(init_shop(db()).bench_role);
  pg::Connection bench(address("bench_one"), "ktx37 tests");
  ASSERT_TRUE(push_order(bench, shop_job("ward3"), {"bench-1", false, false, {}}).pushed);
  ShopBench press(bench, "ward3", "bench-1");
  ASSERT_TRUE(press.hold());
  const Claim claim = press.claim({"2026-12-13T10:42:00+01:00", "/dev/ttyUSB0", {}});
  ASSERT_EQ(claim.outcome, Claim::Outcome::Claimed);
  EXPECT_TRUE(press.finish(claim.row->number, "2026-12-13T10:42:05+01:00"));
  press.mark_recorded(claim.row->number);
  press.mark_labelled(claim.row->number);
  EXPECT_EQ(capcode_history(bench, 1000).size(), 2u);
  EXPECT_TRUE(load_order(bench, "ward3"));
  ShopBench other(bench, "ward3", "bench-2");
  // Row 1 is done, so the other bench is given row 2. release_row reports the bench that was
  // holding the row.
  ASSERT_EQ(other.claim({"2026-12-13T10:43:00+01:00", "/dev/ttyUSB1", {}}).row->number, 2);
  EXPECT_EQ(release_row(bench, "ward3", 2).bench, "bench-2");
  // The file is named after this test's database, so concurrent tests do not share it.
  const auto file = std::filesystem::temp_directory_path() / (database_ + ".ktxjob");
  pull_order(bench, "ward3", file);
  Job pulled = *read_job_file(file).job;
  std::filesystem::remove(file);
  // Index 1 is row 2. Marking it done in the pulled file and pushing the file back must return the
  // order to the shop.
  pulled.rows[1].state = RowState::Done;
  EXPECT_TRUE(push_order(bench, pulled, {"bench-1", false, false, {}}).returned);

  // Each statement goes beyond what benches need: creating tables, dropping the capcode
  // uniqueness, removing register, row or history entries, rewriting outcomes, or changing the
  // version.
  const char* const refused[] = {
      "CREATE TABLE ktx37.spare (a integer)",
      "CREATE TABLE public.spare (a integer)",
      "ALTER TABLE ktx37.rows DROP CONSTRAINT rows_capcode1_once",
      "DROP INDEX ktx37.rows_capcode1_once",
      "DROP TABLE ktx37.history",
      "TRUNCATE ktx37.register",
      "DELETE FROM ktx37.register",
      "DELETE FROM ktx37.rows",
      "UPDATE ktx37.history SET outcome = 'OK'",
      "DELETE FROM ktx37.history",
      "UPDATE ktx37.schema_version SET version = 4",
  };
  for (const char* statement : refused) {
    SCOPED_TRACE(statement);
    try {
      bench.exec(statement);
      ADD_FAILURE() << "the bench's role ran it";
    } catch (const pg::Error& e) { EXPECT_EQ(e.sqlstate(), "42501") << e.what(); }
  }
}

}  // namespace
}  // namespace ktx37::test
