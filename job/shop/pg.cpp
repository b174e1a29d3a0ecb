#include "job/shop/pg.h"

#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "job/shop/shop_address.h"

namespace ktx37::pg {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// libpq's messages end with a line break and may run over several lines.
std::string one_line(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  std::string joined;
  bool space = false;
  for (const char c : text) {
    if (c == '\n' || c == '\t') {
      space = true;
      continue;
    }
    if (space && !joined.empty()) joined += ' ';
    space = false;
    joined += c;
  }
  return joined;
}

// SQLSTATEs of a server that went away or is shutting down, and of a connection that failed.
bool is_lost_state(std::string_view sqlstate) {
  return sqlstate.starts_with("08") || sqlstate == "57P01" || sqlstate == "57P02" || sqlstate == "57P03";
}

}  // namespace

Param bytes(std::span<const std::uint8_t> value) {
  std::string hex = "\\x";
  hex.reserve(2 + 2 * value.size());
  for (const std::uint8_t b : value) {
    hex += kHexDigits[b >> 4];
    hex += kHexDigits[b & 0x0F];
  }
  return hex;
}

Param integers(std::span<const std::int64_t> values) {
  std::string literal = "{";
  for (const std::int64_t v : values) literal += (literal.size() > 1 ? "," : "") + std::to_string(v);
  return literal + "}";
}

Param texts(std::span<const std::string> values) {
  // Each element quoted, its quotes and backslashes escaped.
  std::string literal = "{";
  for (const std::string& v : values) {
    literal += literal.size() > 1 ? ",\"" : "\"";
    for (const char c : v) {
      if (c == '"' || c == '\\') literal += '\\';
      literal += c;
    }
    literal += '"';
  }
  return literal + "}";
}

Result::Result(pg_result* result) : result_(result, PQclear) {}

int Result::rows() const { return PQntuples(result_.get()); }

bool Result::is_null(int row, int column) const { return PQgetisnull(result_.get(), row, column) != 0; }

const char* Result::value(int row, int column) const {
  // A row or column that the result does not have is a fault of the statement's caller.
  if (row < 0 || row >= PQntuples(result_.get()) || column < 0 || column >= PQnfields(result_.get()))
    throw Error("the shop's answer has no row " + std::to_string(row) + ", column " + std::to_string(column), "",
                false);
  return PQgetvalue(result_.get(), row, column);
}

std::string Result::text(int row, int column) const {
  const char* text = value(row, column);
  return {text, static_cast<std::size_t>(PQgetlength(result_.get(), row, column))};
}

std::int64_t Result::number(int row, int column) const { return std::strtoll(value(row, column), nullptr, 10); }

bool Result::boolean(int row, int column) const { return value(row, column)[0] == 't'; }

std::vector<std::uint8_t> Result::bytes(int row, int column) const {
  if (is_null(row, column)) return {};
  std::size_t length = 0;
  unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(value(row, column)), &length);
  if (!raw) throw Error("a bytea value cannot be read", "", false);
  std::vector<std::uint8_t> value(raw, raw + length);
  PQfreemem(raw);
  return value;
}

std::int64_t Result::changed() const { return std::strtoll(PQcmdTuples(result_.get()), nullptr, 10); }

Connection::Connection(const std::string& conninfo, const std::string& application, int connect_seconds)
    : conn_(nullptr, PQfinish),
      conninfo_(conninfo),
      application_(application),
      connect_seconds_(std::to_string(connect_seconds)),
      secrets_(shop_secrets(conninfo)) {
  connect();
}

Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;
Connection::~Connection() = default;

void Connection::connect() {
  broken_ = false;
  // An address that libpq cannot read is not handed to it: its message would quote the address.
  if (const std::string problem = shop_address_problem(conninfo_); !problem.empty()) throw Error(problem, "", true);
  // What a bench needs of a connection unless the shop's own string says otherwise (the
  // keywords before dbname give way to it): a server that does not answer, or a network that
  // fails under a statement, is noticed within seconds, not after the system's two hours. Texts
  // are UTF-8 whatever the string says (the keyword after it wins).
  const std::array<const char*, 9> keywords{"connect_timeout",           "keepalives_idle",  "keepalives_interval",
                                            "keepalives_count",          "tcp_user_timeout", "dbname",
                                            "fallback_application_name", "client_encoding",  nullptr};
  const std::array<const char*, 9> values{connect_seconds_.c_str(), "10",   "5",    "3", "30000", conninfo_.c_str(),
                                          application_.c_str(),     "UTF8", nullptr};
  conn_.reset(PQconnectdbParams(keywords.data(), values.data(), 1));
  if (!conn_) throw Error("out of memory", "", true);
  if (PQstatus(conn_.get()) != CONNECTION_OK) throw connection_error();
  // The server's notices (a session ended by a shutdown, a warning of a statement) are not the
  // operator's: what matters comes as an error.
  PQsetNoticeProcessor(
      conn_.get(), [](void*, const char*) {}, nullptr);
}

void Connection::reconnect() { connect(); }

bool Connection::lost() const { return broken_ || !conn_ || PQstatus(conn_.get()) != CONNECTION_OK; }

Error Connection::connection_error() const {
  return Error(scrub_secrets(one_line(PQerrorMessage(conn_.get())), secrets_), "", true);
}

Error Connection::error_of(pg_result* result) const {
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  const char* detail = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL) : nullptr;
  std::string message = primary ? primary : (result ? PQresultErrorMessage(result) : "");
  if (message.empty()) message = PQerrorMessage(conn_.get());
  message = one_line(message);
  if (detail) message += " (" + one_line(detail) + ")";
  const std::string sqlstate = state ? state : "";
  // Without a SQLSTATE the error is libpq's own: the connection failed (a server that went away
  // may be noticed only at the next statement).
  broken_ = lost() || sqlstate.empty() || is_lost_state(sqlstate);
  return Error(scrub_secrets(message, secrets_), sqlstate, broken_);
}

Result Connection::exec(std::string_view sql, std::span<const Param> params) {
  std::vector<const char*> values;
  values.reserve(params.size());
  for (const Param& p : params) values.push_back(p ? p->c_str() : nullptr);
  const std::string statement(sql);
  Result result(PQexecParams(conn_.get(), statement.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                             nullptr, nullptr, 0));
  pg_result* raw = result.result_.get();
  const ExecStatusType status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw error_of(raw);
  return result;
}

std::vector<Result> Connection::pipeline(std::span<const Statement> statements) {
  pg_conn* conn = conn_.get();
  if (PQenterPipelineMode(conn) != 1) throw connection_error();
  std::vector<std::string> texts;
  texts.reserve(statements.size());
  for (const Statement& statement : statements) {
    std::vector<const char*> values;
    for (const Param& p : statement.params) values.push_back(p ? p->c_str() : nullptr);
    texts.emplace_back(statement.sql);
    if (PQsendQueryParams(conn, texts.back().c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                          nullptr, 0) != 1) {
      broken_ = true;
      throw connection_error();
    }
  }
  if (PQpipelineSync(conn) != 1) {
    broken_ = true;
    throw connection_error();
  }
  // Each statement's result, each followed by the end of its results; then the sync.
  std::vector<Result> results;
  std::optional<Error> failure;
  for (std::size_t i = 0; i < statements.size(); ++i) {
    pg_result* raw = PQgetResult(conn);
    if (!raw) {
      broken_ = true;
      throw connection_error();
    }
    results.emplace_back(raw);
    const ExecStatusType status = PQresultStatus(raw);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_PIPELINE_ABORTED && !failure)
      failure = error_of(raw);
    while (pg_result* more = PQgetResult(conn)) PQclear(more);
  }
  while (pg_result* raw = PQgetResult(conn)) {
    const bool synced = PQresultStatus(raw) == PGRES_PIPELINE_SYNC;
    PQclear(raw);
    if (synced) break;
  }
  if (PQexitPipelineMode(conn) != 1) broken_ = true;
  if (failure) throw *failure;
  if (broken_) throw connection_error();
  return results;
}

void Connection::run_script(std::string_view sql) {
  const std::string script(sql);
  const Result result(PQexec(conn_.get(), script.c_str()));
  pg_result* raw = result.result_.get();
  const ExecStatusType status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw error_of(raw);
}

void Connection::copy_in(std::string_view copy_statement, std::string_view data) {
  const std::string statement(copy_statement);
  {
    const Result started(PQexec(conn_.get(), statement.c_str()));
    pg_result* raw = started.result_.get();
    if (!raw || PQresultStatus(raw) != PGRES_COPY_IN) throw error_of(raw);
  }
  constexpr std::size_t kChunk = 1 << 20;
  bool sent = true;
  for (std::size_t at = 0; at < data.size() && sent; at += kChunk) {
    const std::size_t size = std::min(kChunk, data.size() - at);
    sent = PQputCopyData(conn_.get(), data.data() + at, static_cast<int>(size)) == 1;
  }
  if (PQputCopyEnd(conn_.get(), sent ? nullptr : "the data could not be sent") != 1) throw connection_error();
  std::optional<Error> failure;
  while (pg_result* raw = PQgetResult(conn_.get())) {
    const Result result(raw);
    if (PQresultStatus(raw) != PGRES_COMMAND_OK && !failure) failure = error_of(raw);
  }
  if (failure) throw *failure;
  if (!sent) throw connection_error();
}

Transaction::Transaction(Connection& connection, Begin begin) : connection_(connection) {
  if (begin == Begin::kNow) connection_.exec("BEGIN");
}

Transaction::~Transaction() {
  if (!open_ || connection_.lost()) return;
  try {
    connection_.exec("ROLLBACK");
  } catch (const Error&) {
    // The connection went while rolling back: the server rolls back what it had.
  }
}

void Transaction::commit() {
  open_ = false;
  const Result result = connection_.exec("COMMIT");
  (void)result;
}

void CopyRows::separate() {
  if (row_started_) data_ += '\t';
  row_started_ = true;
}

CopyRows& CopyRows::field(std::string_view value) {
  separate();
  for (const char c : value) {
    switch (c) {
      case '\\': data_ += "\\\\"; break;
      case '\t': data_ += "\\t"; break;
      case '\n': data_ += "\\n"; break;
      case '\r': data_ += "\\r"; break;
      default: data_ += c;
    }
  }
  return *this;
}

CopyRows& CopyRows::field(std::int64_t value) {
  separate();
  data_ += std::to_string(value);
  return *this;
}

CopyRows& CopyRows::field(bool value) {
  separate();
  data_ += value ? 't' : 'f';
  return *this;
}

CopyRows& CopyRows::field(const std::optional<std::int64_t>& value) { return value ? field(*value) : null(); }

CopyRows& CopyRows::bytes(std::span<const std::uint8_t> value) {
  separate();
  // bytea's "\x" form, its backslash escaped for COPY.
  data_ += "\\\\x";
  for (const std::uint8_t b : value) {
    data_ += kHexDigits[b >> 4];
    data_ += kHexDigits[b & 0x0F];
  }
  return *this;
}

CopyRows& CopyRows::null() {
  separate();
  data_ += "\\N";
  return *this;
}

void CopyRows::end_row() {
  data_ += '\n';
  row_started_ = false;
}

}  // namespace ktx37::pg
