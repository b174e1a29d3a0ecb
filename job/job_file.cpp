#include "job/job_file.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <fstream>
#include <iterator>

#include "files/atomic_file.h"
#include "files/qt/local_path.h"
#include "pager/capcode.h"

namespace ktx37 {

namespace {

QString hex_of(const Table& table) {
  const QByteArray bytes(reinterpret_cast<const char*>(table.data()), static_cast<qsizetype>(table.size()));
  return QString::fromLatin1(bytes.toHex().toUpper());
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

JobRead read_job_file(const std::filesystem::path& path) {
  const std::string shown = path.string();
  const auto parsed = [&](std::string_view bytes, bool nul_after) {
    JobRead read = parse_job(bytes, nul_after);
    if (!read.job) read.error = "The job file " + shown + " cannot be used: " + read.error + ".";
    return read;
  };
  // A large order is parsed where it lies in the file's mapping, without a copy; a file that
  // cannot be mapped (empty, not a plain file, or a name that Qt cannot spell) is read whole.
  QFile file(qt_file_name(path).value_or(QString()));
  const bool opened = !file.fileName().isEmpty() && file.open(QIODevice::ReadOnly);
  if (const uchar* mapped = opened && file.size() > 0 ? file.map(0, file.size()) : nullptr) {
    // A mapping ends on a whole page, zero-filled past the file's end: a size that is not a
    // multiple of the smallest page leaves at least that one zero byte, which is checked.
    const auto size = static_cast<std::size_t>(file.size());
    constexpr std::size_t kSmallestPage = 4096;
    return parsed({reinterpret_cast<const char*>(mapped), size}, size % kSmallestPage != 0 && mapped[size] == 0);
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, "The job file " + shown + " cannot be opened."};
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return {std::nullopt, "The job file " + shown + " cannot be read."};
  return parsed(bytes, true);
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
