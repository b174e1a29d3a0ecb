#pragma once
// The shop's tests share one PostgreSQL server of their own, started before the first test (a
// run that cannot start it fails); each test gets a fresh database with the shop's tables.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "job/job.h"
#include "job/shop/pg.h"
#include "job/shop/shop_schema.h"
#include "tests/job/job_fixture.h"
#include "tests/job/shop/local_postgres.h"

namespace ktx37::test {

// The server of this test program.
LocalPostgres& shop_server();

// The first value of a statement's result, as text.
inline std::string scalar(pg::Connection& db, const std::string& sql, std::initializer_list<pg::Param> params = {}) {
  const pg::Result result = db.exec(sql, params);
  return result.rows() ? result.text(0, 0) : std::string();
}

// The role of the shop's benches and one bench that logs in with it, made once per server.
inline void make_bench_roles() {
  shop_server().admin(
      "DO $$ BEGIN CREATE ROLE ktx37_bench NOLOGIN; CREATE ROLE bench_one LOGIN IN ROLE ktx37_bench; "
      "EXCEPTION WHEN duplicate_object THEN NULL; END $$");
}

class ShopTest : public testing::Test {
 protected:
  void SetUp() override {
    database_ = shop_server().create_database();
    db_.emplace(address(), "ktx37 tests");
    init_shop(*db_);
  }
  std::string address(const std::string& user = LocalPostgres::kSuperuser) const {
    return shop_server().address(database_, user);
  }
  pg::Connection& db() { return *db_; }
  // Another connection to the test's database, as another bench has.
  pg::Connection connect() const { return pg::Connection(address(), "ktx37 tests"); }

  std::string database_;
  std::optional<pg::Connection> db_;
};

// An order of `count` pagers from capcode 1000 in steps of 8 (see small_job), named `name`.
inline Job shop_job(const std::string& name, int count = 3, std::uint32_t first = 1000) {
  Job job = small_job(count);
  job.name = name;
  for (int i = 0; i < count; ++i) job.rows[std::size_t(i)].capcodes[0] = first + 8 * std::uint32_t(i);
  return job;
}

}  // namespace ktx37::test
