// Writing a job file. The job is saved after every change of a row's state, twice for each pager,
// so a large order's save must not hold up the bench: the text is written in one pass with
// RapidJSON's writer. Compact JSON with the keys of each object in alphabetical order and one row
// a line: small, quick to read, still readable, and what earlier versions wrote.
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <QString>
#include <array>
#include <string>

#include "files/atomic_file.h"
#include "job/job_file.h"
#include "job/text_decoding.h"

namespace ktx37 {

namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

void text(JsonWriter& w, const std::string& value) {
  if (valid_utf8(value)) {
    w.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    return;
  }
  // Not UTF-8 (never made so by this program): each broken sequence becomes U+FFFD, so that the
  // file stays readable.
  const std::string mended = QString::fromStdString(value).toStdString();
  w.String(mended.data(), static_cast<rapidjson::SizeType>(mended.size()));
}

void image(JsonWriter& w, const Table& table) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::array<char, 2 * kTableSize> hex{};
  for (std::size_t i = 0; i < kTableSize; ++i) {
    hex[2 * i] = kDigits[table[i] >> 4];
    hex[2 * i + 1] = kDigits[table[i] & 0x0F];
  }
  w.String(hex.data(), static_cast<rapidjson::SizeType>(hex.size()));
}

void image(JsonWriter& w, const std::optional<Table>& table) {
  if (table)
    image(w, *table);
  else
    w.Null();
}

void texts(JsonWriter& w, const std::vector<std::string>& values) {
  w.StartArray();
  for (const std::string& v : values) text(w, v);
  w.EndArray();
}

void row_object(JsonWriter& w, const JobRow& row) {
  w.StartObject();
  w.Key("attempts");
  w.Int(row.attempts);
  w.Key("capcodes");
  w.StartArray();
  for (const auto& c : row.capcodes) {
    if (c)
      w.Uint(*c);
    else
      w.Null();
  }
  w.EndArray();
  w.Key("copy");
  image(w, row.copy);
  w.Key("extra");
  texts(w, row.extra);
  w.Key("image");
  image(w, row.image);
  // Only while it is so: every other row is written as before this key was known.
  if (row.label_waiting) {
    w.Key("label_waiting");
    w.Bool(true);
  }
  w.Key("labelled");
  w.Bool(row.labelled);
  w.Key("line");
  w.Int(row.line);
  w.Key("name");
  text(w, row.name);
  w.Key("port");
  text(w, row.port);
  w.Key("reason");
  text(w, row.reason);
  w.Key("recorded");
  w.Bool(row.recorded);
  w.Key("state");
  w.String(std::string(state_name(row.state)).c_str());
  w.Key("time");
  text(w, row.time);
  w.EndObject();
}

// The job file's text, in a buffer of the writer's own.
void write_job(const Job& job, rapidjson::StringBuffer& buffer) {
  // About the size of the file: a row that is done holds two images.
  std::size_t expected = 2 * kTableSize + 1024;
  for (const JobRow& row : job.rows)
    expected += 256 + (row.copy ? 2 * kTableSize : 0) + (row.image ? 2 * kTableSize : 0);
  buffer.Reserve(expected);
  JsonWriter w(buffer);
  w.StartObject();
  w.Key("created");
  text(w, job.created);
  w.Key("extra_columns");
  texts(w, job.extra_columns);
  w.Key("format");
  w.Int(kJobFormat);
  w.Key("name");
  text(w, job.name);
  // Only once the job was pushed into the shop, as the split mark below.
  if (job.pushed) {
    w.Key("pushed");
    w.StartObject();
    w.Key("order");
    text(w, job.pushed->order);
    w.Key("shop");
    text(w, job.pushed->shop);
    w.Key("time");
    text(w, job.pushed->time);
    w.EndObject();
  }
  w.Key("rows");
  w.StartArray();
  // A row a line: each row is written on its own and put in whole after its line break.
  rapidjson::StringBuffer row_buffer;
  JsonWriter row_writer(row_buffer);
  for (const JobRow& row : job.rows) {
    row_buffer.Clear();
    row_buffer.Put('\n');
    row_writer.Reset(row_buffer);
    row_object(row_writer, row);
    w.RawValue(row_buffer.GetString(), row_buffer.GetSize(), rapidjson::kObjectType);
  }
  buffer.Put('\n');
  w.EndArray();
  w.Key("source");
  text(w, job.source);
  // Only once the job was split: every other job is written as before this key was known.
  if (job.split) {
    w.Key("split");
    w.StartObject();
    w.Key("parts");
    texts(w, job.split->parts);
    w.Key("time");
    text(w, job.split->time);
    w.EndObject();
  }
  w.Key("template");
  image(w, job.template_table);
  w.EndObject();
  buffer.Put('\n');
}

}  // namespace

std::string job_bytes(const Job& job) {
  rapidjson::StringBuffer buffer;
  write_job(job, buffer);
  return {buffer.GetString(), buffer.GetSize()};
}

std::string save_job_file(const std::filesystem::path& path, const Job& job) {
  // Written from the writer's buffer: a large order's text is not copied once more.
  rapidjson::StringBuffer buffer;
  write_job(job, buffer);
  return replace_file(path, {reinterpret_cast<const std::uint8_t*>(buffer.GetString()), buffer.GetSize()});
}

}  // namespace ktx37
