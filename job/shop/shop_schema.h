#pragma once
// The shop's tables in the schema "ktx37" of its database, and their version. `shop init`
// creates them, or brings an older version up step by step in one transaction; a bench checks
// the version before anything else and works only with its own.

#include <string>

#include "job/shop/pg.h"

namespace ktx37 {

// The version of the tables that this program reads and writes.
inline constexpr int kShopSchemaVersion = 4;

// The database role of the benches: shop init grants it the statements that benches run and
// nothing else (no change to the tables, no deletion).
inline constexpr const char* kBenchRole = "ktx37_bench";

// The version of the shop's tables; 0 when the database has none.
int shop_schema_version(pg::Connection& db);

// Throws ShopError unless the shop's tables are of kShopSchemaVersion, saying what to do.
void check_shop_schema(pg::Connection& db);

struct ShopInit {
  int from = 0;             // the version found
  int to = 0;               // the version now
  bool bench_role = false;  // whether ktx37_bench exists and was granted what benches need
};

// Creates or migrates the tables (the database's owner runs it). Running it again changes
// nothing. Throws ShopError for a newer schema or a database that is not UTF-8, pg::Error.
ShopInit init_shop(pg::Connection& db);

}  // namespace ktx37
