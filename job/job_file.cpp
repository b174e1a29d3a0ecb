#include "job/job_file.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>
#include <cmath>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "files/atomic_file.h"
#include "pager/capcode.h"

namespace ktx37 {

namespace {

// Capcodes that this pager takes.
constexpr std::int64_t kLowestCapcode = 8;

struct Refusal {
  std::string text;
};

[[noreturn]] void refuse(std::string text) { throw Refusal{std::move(text)}; }

std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

QString hex_of(const Table& table) {
  const QByteArray bytes(reinterpret_cast<const char*>(table.data()), static_cast<qsizetype>(table.size()));
  return QString::fromLatin1(bytes.toHex().toUpper());
}

bool is_hex_digit(QChar c) {
  const char16_t u = c.unicode();
  return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// Reads the values of one JSON object, naming `where` ("row 3: ") in every refusal.
class Reader {
 public:
  Reader(const QJsonObject& object, std::string where) : object_(object), where_(std::move(where)) {}

  [[noreturn]] void fail(const std::string& what) const { refuse(where_ + what); }

  bool has(const char* key) const {
    return object_.contains(QLatin1String(key)) && !object_.value(QLatin1String(key)).isNull();
  }
  QJsonValue value(const char* key) const { return object_.value(QLatin1String(key)); }

  void require(const char* key) const {
    if (!object_.contains(QLatin1String(key))) fail(quoted(key) + " is missing");
  }

  std::int64_t integer(const char* key, std::int64_t fallback) const {
    if (!object_.contains(QLatin1String(key))) return fallback;
    return integer_of(value(key), quoted(key));
  }
  std::int64_t integer_of(const QJsonValue& v, const std::string& what) const {
    const double d = v.toDouble(std::nan(""));
    if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9007199254740992.0)
      fail(what + " is not a whole number");
    return static_cast<std::int64_t>(d);
  }

  std::string text(const char* key) const {
    if (!object_.contains(QLatin1String(key))) return {};
    const QJsonValue v = value(key);
    if (!v.isString()) fail(quoted(key) + " is not text");
    return v.toString().toStdString();
  }

  bool flag(const char* key) const {
    if (!object_.contains(QLatin1String(key))) return false;
    const QJsonValue v = value(key);
    if (!v.isBool()) fail(quoted(key) + " is not true or false");
    return v.toBool();
  }

  QJsonArray array(const char* key) const {
    if (!object_.contains(QLatin1String(key))) return {};
    const QJsonValue v = value(key);
    if (!v.isArray()) fail(quoted(key) + " is not a list");
    return v.toArray();
  }

  std::vector<std::string> texts(const char* key) const {
    std::vector<std::string> out;
    for (const QJsonValue& v : array(key)) {
      if (!v.isString()) fail(quoted(key) + " holds something other than text");
      out.push_back(v.toString().toStdString());
    }
    return out;
  }

  // A 256-byte image as 512 hexadecimal digits; nullopt for null or absent.
  std::optional<Table> image(const char* key) const {
    if (!has(key)) return std::nullopt;
    const QJsonValue v = value(key);
    if (!v.isString()) fail(quoted(key) + " is not text");
    const QString hex = v.toString();
    if (hex.size() != 2 * kTableSize) {
      fail(quoted(key) + " has " + std::to_string(hex.size()) + " hexadecimal digits, not " +
           std::to_string(2 * kTableSize));
    }
    for (QChar c : hex)
      if (!is_hex_digit(c)) fail(quoted(key) + " holds a character that is not a hexadecimal digit");
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    Table table{};
    std::copy(bytes.begin(), bytes.end(), table.begin());
    return table;
  }

 private:
  const QJsonObject& object_;
  std::string where_;
};

RowState state_of(const Reader& r) {
  r.require("state");
  const std::string s = r.text("state");
  for (RowState state : {RowState::ToDo, RowState::UnderWay, RowState::Done})
    if (s == state_name(state)) return state;
  r.fail("\"state\" is \"" + s + "\", not \"to do\", \"under way\" or \"done\"");
}

JobRow row_of(const QJsonValue& value, std::size_t number, std::size_t extra_count) {
  const std::string where = "row " + std::to_string(number) + ": ";
  if (!value.isObject()) refuse(where + "is not an object");
  const QJsonObject object = value.toObject();
  const Reader r(object, where);
  JobRow row;
  r.require("line");
  const std::int64_t line = r.integer("line", 0);
  if (line < 1 || line > INT32_MAX) r.fail("\"line\" is " + std::to_string(line) + ", not a line number");
  row.line = static_cast<int>(line);
  row.name = r.text("name");

  r.require("capcodes");
  const QJsonArray capcodes = r.array("capcodes");
  if (capcodes.size() != kCapcodeSlots) r.fail("\"capcodes\" does not hold 4 entries");
  for (int slot = 0; slot < kCapcodeSlots; ++slot) {
    const QJsonValue c = capcodes.at(slot);
    if (c.isNull()) continue;
    const std::string what = "capcode " + std::to_string(slot + 1);
    const std::int64_t capcode = r.integer_of(c, what);
    if (capcode < kLowestCapcode || capcode > kCapcodeMax) {
      r.fail(what + " is " + std::to_string(capcode) + ", outside " + std::to_string(kLowestCapcode) + " to " +
             std::to_string(kCapcodeMax));
    }
    row.capcodes[static_cast<std::size_t>(slot)] = static_cast<std::uint32_t>(capcode);
  }
  if (!row.capcodes[0]) r.fail("capcode 1 is not given");

  row.extra = r.texts("extra");
  if (row.extra.size() != extra_count) {
    r.fail("\"extra\" holds " + std::to_string(row.extra.size()) + " values for " + std::to_string(extra_count) +
           " other columns");
  }
  row.state = state_of(r);
  row.reason = r.text("reason");
  const std::int64_t attempts = r.integer("attempts", 0);
  if (attempts < 0 || attempts > INT32_MAX) r.fail("\"attempts\" is " + std::to_string(attempts));
  row.attempts = static_cast<int>(attempts);
  row.time = r.text("time");
  row.port = r.text("port");
  row.copy = r.image("copy");
  row.image = r.image("image");
  if (row.state != RowState::ToDo && !row.image)
    r.fail("it is " + std::string(state_name(row.state)) + " without an image");
  row.recorded = r.flag("recorded");
  row.labelled = r.flag("labelled");
  return row;
}

Job job_of(const QJsonObject& object) {
  const Reader r(object, "");
  r.require("format");
  const std::int64_t format = r.integer("format", 0);
  if (format != kJobFormat) {
    r.fail("it is of format " + std::to_string(format) + "; this program reads format " + std::to_string(kJobFormat));
  }
  Job job;
  job.format = kJobFormat;
  job.name = r.text("name");
  job.created = r.text("created");
  job.source = r.text("source");
  r.require("template");
  job.template_table = *r.image("template");
  job.extra_columns = r.texts("extra_columns");
  r.require("rows");
  const QJsonArray rows = r.array("rows");
  job.rows.reserve(static_cast<std::size_t>(rows.size()));
  std::unordered_map<std::uint32_t, std::size_t> row_of_capcode;
  row_of_capcode.reserve(static_cast<std::size_t>(rows.size()));
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const std::size_t number = static_cast<std::size_t>(i) + 1;
    JobRow row = row_of(rows.at(i), number, job.extra_columns.size());
    const auto [at, fresh] = row_of_capcode.emplace(*row.capcodes[0], number);
    if (!fresh) {
      refuse("rows " + std::to_string(at->second) + " and " + std::to_string(number) + " both have capcode 1 " +
             std::to_string(*row.capcodes[0]));
    }
    job.rows.push_back(std::move(row));
  }
  return job;
}

QJsonValue image_value(const std::optional<Table>& table) {
  return table ? QJsonValue(hex_of(*table)) : QJsonValue(QJsonValue::Null);
}

QJsonArray text_array(const std::vector<std::string>& texts) {
  QJsonArray array;
  for (const std::string& t : texts) array.append(QString::fromStdString(t));
  return array;
}

QJsonObject row_object(const JobRow& row) {
  QJsonObject o;
  o.insert(QLatin1String("line"), row.line);
  o.insert(QLatin1String("name"), QString::fromStdString(row.name));
  QJsonArray capcodes;
  for (const auto& c : row.capcodes)
    capcodes.append(c ? QJsonValue(static_cast<qint64>(*c)) : QJsonValue(QJsonValue::Null));
  o.insert(QLatin1String("capcodes"), capcodes);
  o.insert(QLatin1String("extra"), text_array(row.extra));
  o.insert(QLatin1String("state"), QString::fromLatin1(state_name(row.state).data()));
  o.insert(QLatin1String("reason"), QString::fromStdString(row.reason));
  o.insert(QLatin1String("attempts"), row.attempts);
  o.insert(QLatin1String("time"), QString::fromStdString(row.time));
  o.insert(QLatin1String("port"), QString::fromStdString(row.port));
  o.insert(QLatin1String("copy"), image_value(row.copy));
  o.insert(QLatin1String("image"), image_value(row.image));
  o.insert(QLatin1String("recorded"), row.recorded);
  o.insert(QLatin1String("labelled"), row.labelled);
  return o;
}

}  // namespace

std::string_view state_name(RowState state) {
  switch (state) {
    case RowState::ToDo: return "to do";
    case RowState::UnderWay: return "under way";
    case RowState::Done: return "done";
  }
  return "to do";
}

JobRead parse_job(std::string_view bytes) {
  QJsonParseError error{};
  const QJsonDocument doc =
      QJsonDocument::fromJson(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &error);
  if (error.error != QJsonParseError::NoError) {
    return {std::nullopt,
            "it is not JSON (" + error.errorString().toStdString() + " at byte " + std::to_string(error.offset) + ")"};
  }
  if (!doc.isObject()) return {std::nullopt, "it is not a JSON object"};
  try {
    return {job_of(doc.object()), {}};
  } catch (const Refusal& refusal) { return {std::nullopt, refusal.text}; }
}

JobRead read_job_file(const std::filesystem::path& path) {
  const std::string shown = path.string();
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, "The job file " + shown + " cannot be opened."};
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return {std::nullopt, "The job file " + shown + " cannot be read."};
  JobRead read = parse_job(bytes);
  if (!read.job) read.error = "The job file " + shown + " cannot be used: " + read.error + ".";
  return read;
}

std::string job_bytes(const Job& job) {
  QJsonObject o;
  o.insert(QLatin1String("format"), kJobFormat);
  o.insert(QLatin1String("name"), QString::fromStdString(job.name));
  o.insert(QLatin1String("created"), QString::fromStdString(job.created));
  o.insert(QLatin1String("source"), QString::fromStdString(job.source));
  o.insert(QLatin1String("template"), hex_of(job.template_table));
  o.insert(QLatin1String("extra_columns"), text_array(job.extra_columns));
  o.insert(QLatin1String("rows"), QJsonArray());
  // Compact, one row a line: small and quick to read for a large order, and still readable.
  const std::string head = QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
  const std::string empty_rows = "\"rows\":[]";  // the key itself: quotes in values are escaped
  const std::size_t at = head.find(empty_rows);
  std::string text = head.substr(0, at) + "\"rows\":[";
  for (std::size_t i = 0; i < job.rows.size(); ++i) {
    text += i == 0 ? "\n" : ",\n";
    text += QJsonDocument(row_object(job.rows[i])).toJson(QJsonDocument::Compact).toStdString();
  }
  text += "\n]" + head.substr(at + empty_rows.size()) + "\n";
  return text;
}

std::string save_job_file(const std::filesystem::path& path, const Job& job) {
  const std::string bytes = job_bytes(job);
  return replace_file(path, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace ktx37
