// The shop's tests: one PostgreSQL server for the whole run, started before the first test and
// stopped after the last. Without it every test that needs it fails; none is skipped.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>

#include "tests/job/shop/shop_fixture.h"

namespace ktx37::test {

namespace {

std::unique_ptr<LocalPostgres> server;
std::string why_not;  // why the server could not be started

class ShopServer : public testing::Environment {
 public:
  void SetUp() override {
    end_abandoned_servers();
    try {
      server = std::make_unique<LocalPostgres>();
    } catch (const std::exception& e) { why_not = e.what(); }
  }
  void TearDown() override { server.reset(); }
};

}  // namespace

// A test that asks for the server without one fails here (GoogleTest would skip every test after
// a failure of the environment itself).
LocalPostgres& shop_server() {
  if (!server) throw std::runtime_error("The tests' PostgreSQL server cannot be started: " + why_not);
  return *server;
}

}  // namespace ktx37::test

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  testing::AddGlobalTestEnvironment(new ktx37::test::ShopServer);
  return RUN_ALL_TESTS();
}
