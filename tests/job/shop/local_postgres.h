#pragma once
// A PostgreSQL server of the tests' (and benchmarks') own, as a shop's would be but started
// here: initdb and pg_ctl of the installed server (whichever version Debian has), data and
// socket in a temporary folder, a free TCP port on 127.0.0.1, run as nobody when the tests run
// as root (the server refuses root). Nothing of the running user's is used or changed.

#include <string>
#include <vector>

namespace ktx37::test {

class LocalPostgres {
 public:
  // The server's superuser, reached without a password through the socket.
  static constexpr const char* kSuperuser = "ktx37";

  // Starts a server; `durable` keeps PostgreSQL's flushes to disk (a benchmark's), otherwise
  // they are off for speed (what the server wrote still outlives its crash, as the system keeps
  // it). Throws std::runtime_error saying why it cannot start.
  explicit LocalPostgres(bool durable = false);
  LocalPostgres(const LocalPostgres&) = delete;
  LocalPostgres& operator=(const LocalPostgres&) = delete;
  ~LocalPostgres();

  // A connection string through the socket folder.
  std::string address(const std::string& database, const std::string& user = kSuperuser) const;
  int port() const { return port_; }

  // A new, empty UTF-8 database; its name.
  std::string create_database();
  // Runs fixed statements as the superuser in the database "postgres".
  void admin(const std::string& sql) const;

  // The server stops at once, as in a crash or a lost network (pg_ctl stop -m immediate), and
  // starts again.
  void stop_immediately();
  void start();

 private:
  std::string folder_;
  std::string bin_;
  int port_ = 0;
  bool running_ = false;
};

// Ends servers that earlier test programs left running when they were killed.
void end_abandoned_servers();

}  // namespace ktx37::test
