#include "job/shop/shop.h"

#include "job/shop/shop_address.h"
#include "job/shop/shop_schema.h"

namespace ktx37 {

std::string shop_failure_text(const pg::Error& error) {
  if (error.lost()) return std::string("The shop database cannot be reached: ") + error.what();
  std::string text = std::string("The shop database reports an error: ") + error.what();
  if (!error.sqlstate().empty()) text += " (SQLSTATE " + error.sqlstate() + ")";
  return text;
}

Shop::Shop(const std::string& address, const std::string& program, int connect_seconds)
    : db_(address, program, connect_seconds), shown_(redacted_shop(address)) {
  check_shop_schema(db_);
}

}  // namespace ktx37
