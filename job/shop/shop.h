#pragma once
// The shop: the PostgreSQL database that many benches share for their orders, the register of
// every capcode given to a pager and each pager's history. A bench that never names a shop
// never connects to one.

#include <stdexcept>
#include <string>

#include "job/shop/pg.h"

namespace ktx37 {

// The environment variable that names the shop when a command's --shop does not.
inline constexpr const char* kShopVariable = "KTX37_SHOP";

// What the shop refuses, or why it cannot be used, ready to show.
class ShopError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The operator's text for a failed statement or connection: "The shop database cannot be
// reached: ..." when the server is gone, else the server's message and SQLSTATE.
std::string shop_failure_text(const pg::Error& error);

// A connection to a shop whose schema this program knows.
class Shop {
 public:
  // Connects and checks the schema's version. Throws pg::Error or ShopError (a schema of
  // another version, or none).
  Shop(const std::string& address, const std::string& program, int connect_seconds = pg::Connection::kConnectSeconds);

  pg::Connection& db() { return db_; }
  // The shop's address as the operator may see it (no password).
  const std::string& shown() const { return shown_; }

 private:
  pg::Connection db_;
  std::string shown_;
};

}  // namespace ktx37
