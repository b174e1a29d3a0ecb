// The shop's address as the operator sees it: in the form given, never with a password.
#include <gtest/gtest.h>

#include "job/shop/shop_address.h"

namespace ktx37::test {
namespace {

TEST(ShopAddress, IsShownInItsFormWithoutAnyPassword) {
  const struct {
    std::string address;
    std::string shown;
  } cases[] = {
      {"postgresql://bench:s3cret@shop-server:5433/ktx37?sslmode=require",
       "postgresql://bench:********@shop-server:5433/ktx37?sslmode=require"},
      {"postgresql://shop-server/ktx37?user=bench&password=s3cret", "postgresql://bench:********@shop-server/ktx37"},
      {"postgres://bench@h1:5432,h2:5433/ktx37", "postgresql://bench@/ktx37?host=h1,h2&port=5432,5433"},
      {"postgresql:///ktx37?host=/var/run/postgresql", "postgresql:///ktx37?host=/var/run/postgresql"},
      {"postgresql://[::1]:5432/ktx37", "postgresql://[::1]:5432/ktx37"},
      {"postgresql://b%C3%A9nch@shop-server/ward%203", "postgresql://b%C3%A9nch@shop-server/ward%203"},
      {"host=shop-server dbname=ktx37 user=bench password=s3cret",
       "user=bench password=******** dbname=ktx37 host=shop-server"},
      {"host=shop-server password='s3 cret' sslpassword=s3cret",
       "password=******** host=shop-server sslpassword=********"},
      {"host=shop-server application_name='bench 2'", "host=shop-server application_name='bench 2'"},
      {"service=ktx37", "service=ktx37"},
      {"ktx37", "ktx37"},
      // Not read by libpq: any part of it may be the password.
      {"host=shop-server s3cret", "(a shop address that libpq cannot read)"},
      {"postgresql://bench:s3cret@shop-server/ktx37?no_such_key=1", "(a shop address that libpq cannot read)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(redacted_shop(c.address), c.shown);
    EXPECT_EQ(redacted_shop(c.address).find("s3"), std::string::npos);
  }
}

TEST(ShopAddress, ItsPasswordsAreKeptOutOfMessages) {
  EXPECT_EQ(scrub_secrets("no s3cret here, s3cret", shop_secrets("host=h password=s3cret")),
            "no ******** here, ********");
  // An address that libpq cannot read is a secret as a whole.
  EXPECT_EQ(shop_secrets("host=h s3cret"), std::vector<std::string>{"host=h s3cret"});
  EXPECT_EQ(shop_address_problem("host=h s3cret").find("s3cret"), std::string::npos);
  EXPECT_EQ(shop_address_problem("postgresql://bench@shop-server/ktx37"), "");
}

}  // namespace
}  // namespace ktx37::test
