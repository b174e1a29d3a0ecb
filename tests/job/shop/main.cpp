// The shop's tests: one PostgreSQL server for the whole run, started before the first test and
// stopped after the last. A server that cannot be started fails the run, never skips it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "tests/job/shop/shop_fixture.h"

namespace ktx37::test {

namespace {

std::unique_ptr<LocalPostgres> server;

class ShopServer : public testing::Environment {
 public:
  void SetUp() override {
    end_abandoned_servers();
    try {
      server = std::make_unique<LocalPostgres>();
    } catch (const std::exception& e) { FAIL() << "The tests' PostgreSQL server cannot be started: " << e.what(); }
  }
  void TearDown() override { server.reset(); }
};

}  // namespace

LocalPostgres& shop_server() {
  if (!server) throw std::runtime_error("the tests' PostgreSQL server is not running");
  return *server;
}

}  // namespace ktx37::test

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  testing::AddGlobalTestEnvironment(new ktx37::test::ShopServer);
  return RUN_ALL_TESTS();
}
