/*
 * Connects to the shop and checks its schema. It also turns a failed statement or connection into
 * the operator's message, checking first for a lost connection and then for a SQLSTATE.
 */
#include "job/shop/shop.h"

#include "job/shop/shop_address.h"
#include "job/shop/shop_messages.h"
#include "job/shop/shop_schema.h"

namespace ktx37 {

std::string shop_failure_text(const pg::Error& error) {
  if (error.lost()) return fill_message(kShopUnreachable, {error.what()});
  if (error.sqlstate().empty()) return fill_message(kShopReports, {error.what()});
  return fill_message(kShopReportsState, {error.what(), error.sqlstate()});
}

Shop::Shop(const std::string& address, const std::string& program, int connect_seconds)
    : db_(address, program, connect_seconds), shown_(redacted_shop(address)) {
  check_shop_schema(db_);
}

}  // namespace ktx37
