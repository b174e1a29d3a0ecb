#pragma once
// A small layer over libpq, PostgreSQL's client library: a connection, the result of a statement
// and a transaction, each released when it goes out of scope. Values reach a statement only as
// parameters ($1, $2 ...), never pasted into its text.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;

namespace ktx37::pg {

// A statement or a connection that failed.
class Error : public std::runtime_error {
 public:
  Error(std::string message, std::string sqlstate, bool lost)
      : std::runtime_error(std::move(message)), sqlstate_(std::move(sqlstate)), lost_(lost) {}
  // The server's SQLSTATE ("23505"); empty when libpq itself failed.
  const std::string& sqlstate() const { return sqlstate_; }
  // True when the server cannot be reached (any more): the connection is gone.
  bool lost() const { return lost_; }

 private:
  std::string sqlstate_;
  bool lost_;
};

// SQLSTATEs that the shop's code tells apart.
inline constexpr std::string_view kUniqueViolation = "23505";
inline constexpr std::string_view kSerializationFailure = "40001";
inline constexpr std::string_view kDeadlock = "40P01";

// A statement's parameter in PostgreSQL's text form; nullopt is SQL NULL.
using Param = std::optional<std::string>;
inline Param text(std::string_view value) { return std::string(value); }
inline Param number(std::int64_t value) { return std::to_string(value); }
inline Param boolean(bool value) { return value ? "t" : "f"; }
// A bytea value, as "\x" and hexadecimal digits.
Param bytes(std::span<const std::uint8_t> value);
// Arrays, for "= ANY($1::integer[])" and unnest().
Param integers(std::span<const std::int64_t> values);
Param texts(std::span<const std::string> values);

// The rows of a statement's result, read as text.
class Result {
 public:
  explicit Result(pg_result* result);
  int rows() const;
  bool is_null(int row, int column) const;
  std::string text(int row, int column) const;
  std::int64_t number(int row, int column) const;
  bool boolean(int row, int column) const;
  // A bytea column; empty for NULL.
  std::vector<std::uint8_t> bytes(int row, int column) const;
  // The number of rows that an INSERT, UPDATE or DELETE changed.
  std::int64_t changed() const;

 private:
  friend class Connection;
  const char* value(int row, int column) const;
  std::shared_ptr<pg_result> result_;
};

class Connection {
 public:
  static constexpr int kConnectSeconds = 10;

  // Connects to the database that `conninfo` names (a libpq connection string or URI, read by
  // libpq alone: .pgpass, service files and sslmode work as libpq documents them). Texts are
  // exchanged in UTF-8. A server that does not answer is given up after `connect_seconds` unless
  // `conninfo` sets connect_timeout itself. Throws Error.
  Connection(const std::string& conninfo, const std::string& application, int connect_seconds = kConnectSeconds);
  Connection(Connection&&) noexcept;
  Connection& operator=(Connection&&) noexcept;
  ~Connection();

  // One statement with its parameters. Throws Error.
  Result exec(std::string_view sql, std::span<const Param> params = {});
  Result exec(std::string_view sql, std::initializer_list<Param> params) {
    return exec(sql, std::span<const Param>(params.begin(), params.size()));
  }
  // Several statements sent at once and answered at once (libpq's pipeline): one round trip to
  // the server instead of one each. Their results in order; throws Error for the first that
  // failed (the ones after it are not run).
  struct Statement {
    std::string_view sql;
    std::vector<Param> params;
  };
  std::vector<Result> pipeline(std::span<const Statement> statements);
  std::vector<Result> pipeline(std::initializer_list<Statement> statements) {
    return pipeline(std::span<const Statement>(statements.begin(), statements.size()));
  }
  // Fixed statements without parameters, several separated by ";" (the schema's steps).
  void run_script(std::string_view sql);
  // COPY ... FROM STDIN with `data` in COPY's text format.
  void copy_in(std::string_view copy_statement, std::string_view data);

  // Whether the connection is gone (the server stopped, the network failed).
  bool lost() const;
  // Connects again with the same parameters. Throws Error.
  void reconnect();

 private:
  Error error_of(pg_result* result) const;
  Error connection_error() const;
  void connect();
  std::unique_ptr<pg_conn, void (*)(pg_conn*)> conn_;
  std::string conninfo_;
  std::string application_;
  std::string connect_seconds_;
  std::vector<std::string> secrets_;  // kept out of every message
  mutable bool broken_ = false;       // a statement found the connection gone
};

// BEGIN; ROLLBACK when it ends without commit().
class Transaction {
 public:
  // BEGIN now, or (kSent) it went to the server as the first statement of a pipeline.
  enum class Begin { kNow, kSent };
  explicit Transaction(Connection& connection, Begin begin = Begin::kNow);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();
  void commit();
  // COMMIT went to the server as the last statement of a pipeline, which succeeded.
  void committed() { open_ = false; }

 private:
  Connection& connection_;
  bool open_ = true;
};

// A row of COPY's text format: fields separated by tabs, special characters escaped.
class CopyRows {
 public:
  CopyRows& field(std::string_view value);
  CopyRows& field(std::int64_t value);
  CopyRows& field(bool value);
  CopyRows& field(const std::optional<std::int64_t>& value);
  CopyRows& bytes(std::span<const std::uint8_t> value);
  CopyRows& null();
  void end_row();
  const std::string& data() const { return data_; }

 private:
  void separate();
  std::string data_;
  bool row_started_ = false;
};

}  // namespace ktx37::pg
