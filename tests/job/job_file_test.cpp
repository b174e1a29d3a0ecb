// The job file: what is saved comes back whole, and a damaged file is refused with its problem
// named, never half-read.

#include "job/job_file.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <fstream>
#include <functional>

#include "pager/capcode.h"
#include "table/fields.h"
#include "tests/job/job_fixture.h"

namespace ktx37 {
namespace {

using test::JobDir;
using test::small_job;

// Reads the enable bit of capcode slot `slot`, counted from 0, through the named field table,
// whose names count from 1: slot 0 reads "capcodes.1.enabled".
bool enabled(const Table& t, int slot) {
  const Field& f = field("capcodes." + std::to_string(slot + 1) + ".enabled");
  return get_bits(t, f.addr, f.bit, f.width) == 1;
}

// The template gets capcode 2 set and enabled, capcode 3 disabled and capcode 4 set to 77, so the
// row's given capcodes 1 and 3 can be told apart from the slots the row leaves empty.
TEST(RowImage, SetsAndEnablesTheGivenCapcodesAndKeepsTheTemplatesOthers) {
  Job job = small_job(1);
  put_capcode(job.template_table, 1, 2000000);
  const Field& enable2 = field("capcodes.2.enabled");
  set_bits(job.template_table, enable2.addr, enable2.bit, 1, 1);
  const Field& enable3 = field("capcodes.3.enabled");
  // Clearing capcode 3's enable bit lets the test show that a capcode the row gives is switched on
  // even where the template had it off.
  set_bits(job.template_table, enable3.addr, enable3.bit, 0, 1);
  put_capcode(job.template_table, 3, 77);
  // 2097151 is the top of the range the reader accepts, as the damage cases show, so the largest
  // capcode must survive the image.
  job.rows[0].capcodes = {2097151, std::nullopt, 16, std::nullopt};

  const Table image = row_image(job, 0);
  EXPECT_EQ(read_capcode(image, 0), 2097151u);
  EXPECT_TRUE(enabled(image, 0));
  EXPECT_EQ(read_capcode(image, 1), 2000000u);  // the template's, still enabled
  EXPECT_TRUE(enabled(image, 1));
  EXPECT_EQ(read_capcode(image, 2), 16u);  // given: set and switched on
  EXPECT_TRUE(enabled(image, 2));
  EXPECT_EQ(read_capcode(image, 3), 77u);  // the template's, still as it was
  EXPECT_EQ(enabled(image, 3), enabled(job.template_table, 3));
  // Nothing else of the template changes.
  for (int addr = 0; addr < kTableSize; ++addr) {
    // Only bytes 0x08 to 0x17 may differ from the template; every other address of the image must
    // hold the template's byte.
    if (addr >= 0x08 && addr < 0x18) continue;
    EXPECT_EQ(image[addr], job.template_table[addr]) << "address " << addr;
  }
}

// Builds a three-row job that sets every row field the file holds: row 1 done with a copy, an
// image and both flags, row 2 under way with an image, and row 3 still to do, with a failure
// reason and an extra value holding quotes, a comma and a line break.
Job full_job() {
  Job job = small_job(3);
  job.name = "Krankenhaus Süd";  // UTF-8 travels unchanged
  job.rows[0].capcodes = {1000, 2000000, std::nullopt, 8};
  job.rows[0].state = RowState::Done;
  job.rows[0].attempts = 2;
  job.rows[0].time = "2026-12-13T10:42:07+01:00";
  job.rows[0].port = "/dev/ttyUSB0";
  // The copy is all 0xFF except byte 7, which is 0x0a, so its hex text must start with seven FF
  // pairs, then 0A, then FF, as the key test checks.
  Table copy{};
  copy.fill(0xFF);
  copy[7] = 0x0a;
  job.rows[0].copy = copy;
  // The image is taken after the row's capcodes are set, so it holds them rather than the
  // template's.
  job.rows[0].image = row_image(job, 0);
  job.rows[0].recorded = true;
  job.rows[0].labelled = true;
  job.rows[1].state = RowState::UnderWay;
  job.rows[1].attempts = 1;
  job.rows[1].image = row_image(job, 1);
  job.rows[2].reason = "The Board is not responding!";
  job.rows[2].attempts = 1;
  job.rows[2].extra = {"Ward \"B\", 2nd floor\nleft"};
  return job;
}

// Compares every saved field of two jobs; split and pushed are compared by presence first, and by
// contents only when both jobs have one.
void expect_same(const Job& a, const Job& b) {
  EXPECT_EQ(a.format, b.format);
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.created, b.created);
  EXPECT_EQ(a.source, b.source);
  EXPECT_EQ(a.template_table, b.template_table);
  EXPECT_EQ(a.extra_columns, b.extra_columns);
  EXPECT_EQ(a.split.has_value(), b.split.has_value());
  if (a.split && b.split) {
    EXPECT_EQ(a.split->parts, b.split->parts);
    EXPECT_EQ(a.split->time, b.split->time);
  }
  EXPECT_EQ(a.pushed.has_value(), b.pushed.has_value());
  if (a.pushed && b.pushed) {
    EXPECT_EQ(a.pushed->shop, b.pushed->shop);
    EXPECT_EQ(a.pushed->order, b.pushed->order);
    EXPECT_EQ(a.pushed->time, b.pushed->time);
  }
  // ASSERT stops here on a size mismatch, so the loop never indexes past the shorter list.
  ASSERT_EQ(a.rows.size(), b.rows.size());
  for (std::size_t i = 0; i < a.rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    const JobRow& x = a.rows[i];
    const JobRow& y = b.rows[i];
    EXPECT_EQ(x.line, y.line);
    EXPECT_EQ(x.name, y.name);
    EXPECT_EQ(x.capcodes, y.capcodes);
    EXPECT_EQ(x.extra, y.extra);
    EXPECT_EQ(x.state, y.state);
    EXPECT_EQ(x.reason, y.reason);
    EXPECT_EQ(x.attempts, y.attempts);
    EXPECT_EQ(x.time, y.time);
    EXPECT_EQ(x.port, y.port);
    EXPECT_EQ(x.copy, y.copy);
    EXPECT_EQ(x.image, y.image);
    EXPECT_EQ(x.recorded, y.recorded);
    EXPECT_EQ(x.labelled, y.labelled);
    EXPECT_EQ(x.label_waiting, y.label_waiting);
  }
}

// Saves into the fixture's folder and reads the file back; an empty string from save_job_file
// means the save worked.
TEST_F(JobDir, ASavedJobComesBackWhole) {
  const Job job = full_job();
  const auto path = dir_ / "hospital.ktxjob";
  ASSERT_EQ(save_job_file(path, job), "");
  const JobRead read = read_job_file(path);
  ASSERT_TRUE(read.job) << read.error;
  expect_same(*read.job, job);
  // Saving what was read gives the same bytes: nothing is lost or reordered on the way.
  EXPECT_EQ(job_bytes(*read.job), test::slurp_text(path));
}

// Texts travel whole, control characters and all; bytes that are not UTF-8 (which this program
// never makes) become U+FFFD rather than a file that cannot be read back.
TEST(JobFile, KeepsEveryTextAndMendsWhatIsNotUtf8) {
  Job job = full_job();
  // The NUL and "after" are appended separately because building a std::string from a char pointer
  // stops at the first zero byte, and the test needs the NUL inside the name.
  job.name =
      std::string("tab\there, bell\x07, separators\x1c\x1f, \\ and \"quotes\" \u00e9\U0001F4DF") + '\0' + "after";
  // 0xFF and 0xFE never occur in UTF-8; each becomes one U+FFFD, so two replacement characters are
  // expected.
  job.rows[1].reason = "broken \xff\xfe end";
  const JobRead read = parse_job(job_bytes(job));
  ASSERT_TRUE(read.job) << read.error;
  EXPECT_EQ(read.job->name, job.name);
  EXPECT_EQ(read.job->rows[1].reason, "broken \uFFFD\uFFFD end");
}

// The template is written as 512 hexadecimal digits, two per byte. An empty capcode slot is JSON
// null, states are written as words, and a row without a copy has null there.
TEST(JobFile, WritesTheDocumentedKeysAndValues) {
  const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(job_bytes(full_job()))).object();
  EXPECT_EQ(o.value("format").toInt(), 1);
  EXPECT_EQ(o.value("template").toString().size(), 512);
  const QJsonArray rows = o.value("rows").toArray();
  const QJsonObject done = rows.at(0).toObject();
  EXPECT_EQ(done.value("state").toString(), "done");
  EXPECT_EQ(done.value("capcodes").toArray(), (QJsonArray{1000, 2000000, QJsonValue(), 8}));
  EXPECT_TRUE(done.value("copy").toString().startsWith("FFFFFFFFFFFFFF0AFF"));
  EXPECT_EQ(rows.at(1).toObject().value("state").toString(), "under way");
  EXPECT_EQ(rows.at(2).toObject().value("state").toString(), "to do");
  EXPECT_TRUE(rows.at(2).toObject().value("copy").isNull());
}

// A label that waits for its sheet is the one key written only while it is true: every other
// job file is written byte for byte as before.
TEST(JobFile, AWaitingLabelIsWrittenOnlyWhileItWaits) {
  Job job = full_job();
  // The job as built has label_waiting false, so the key must be absent from its bytes.
  const std::string before = job_bytes(job);
  EXPECT_EQ(before.find("label_waiting"), std::string::npos);
  job.rows[0].labelled = false;
  job.rows[0].label_waiting = true;
  const std::string waiting = job_bytes(job);
  // Keys are sorted, and "label_waiting" comes before "labelled" because '_' (0x5F) sorts below
  // 'l' (0x6C).
  EXPECT_NE(waiting.find("\"label_waiting\":true,\"labelled\":false"), std::string::npos) << waiting;
  const JobRead read = parse_job(waiting);
  ASSERT_TRUE(read.job) << read.error;
  expect_same(*read.job, job);
}

// The bytes read as they are, or padded as a mapped file is.
JobRead parse_both(const std::string& bytes, bool padded) {
  // The padded copy has kJobPadding zero bytes after the text, but the view passed on spans only
  // the text, so both paths see the same length.
  if (!padded) return parse_job(bytes);
  std::string copy = bytes;
  copy.resize(bytes.size() + kJobPadding, '\0');
  return parse_padded_job(std::string_view(copy).substr(0, bytes.size()));
}

// `bytes` read back as `job`, plain and padded.
void expect_reads_back(const std::string& bytes, const Job& job) {
  // ASSERT inside the loop ends the helper at the first failed read, so the padded path is not
  // tried after a plain read has already failed.
  for (const bool padded : {false, true}) {
    const JobRead read = parse_both(bytes, padded);
    ASSERT_TRUE(read.job) << read.error;
    expect_same(*read.job, job);
  }
}

// The mark of a job that was split is written only on such a job, and read back whole.
TEST(JobFile, TheMarkOfASplitJobIsWrittenOnlyOnOne) {
  Job job = full_job();
  EXPECT_EQ(job_bytes(job).find("split"), std::string::npos);
  // The split mark's keys are sorted too: "parts" comes before "time", and "split" sits just
  // before "template" at the top level.
  job.split = JobSplit{{"Süd-1.ktxjob", "Süd-2.ktxjob"}, "2026-12-13T10:42:07+01:00"};
  const std::string bytes = job_bytes(job);
  EXPECT_NE(
      bytes.find(",\"split\":{\"parts\":[\"Süd-1.ktxjob\",\"Süd-2.ktxjob\"],\"time\":\"2026-12-13T10:42:07+01:00\"},"
                 "\"template\":"),
      std::string::npos)
      << bytes;
  expect_reads_back(bytes, job);
}

// The mark of a job pushed into the shop likewise, before the rows as the keys are sorted.
TEST(JobFile, TheMarkOfAPushedJobIsWrittenOnlyOnOne) {
  Job job = full_job();
  EXPECT_EQ(job_bytes(job).find("pushed"), std::string::npos);
  // The first value is the shop and the second the order, yet the file writes "order" first
  // because keys are sorted.
  job.pushed = JobPushed{"postgresql://bench@shop/ktx37", "Süd", "2026-12-14T01:50:07+01:00"};
  const std::string bytes = job_bytes(job);
  EXPECT_NE(bytes.find(",\"pushed\":{\"order\":\"Süd\",\"shop\":\"postgresql://bench@shop/ktx37\",\"time\":"
                       "\"2026-12-14T01:50:07+01:00\"},\"rows\":["),
            std::string::npos)
      << bytes;
  expect_reads_back(bytes, job);
}

// Each case damages one value of a good job file; the file is refused naming the problem.
struct Damage {
  // what names the case in the trace, change edits a good file's parsed object, and error is a
  // piece the refusal message must contain.
  const char* what;
  std::function<void(QJsonObject&)> change;
  const char* error;
};

// Qt's JSON types hold values, so the row is copied out, edited, put back into a copied list, and
// the list is reinserted into a copy of the object. An undefined value removes the key instead.
QJsonObject changed_row(const QJsonObject& o, int index, const char* key, const QJsonValue& v) {
  QJsonArray rows = o.value("rows").toArray();
  QJsonObject row = rows.at(index).toObject();
  if (v.isUndefined())
    row.remove(key);
  else
    row.insert(key, v);
  rows.replace(index, row);
  QJsonObject out = o;
  out.insert("rows", rows);
  return out;
}

std::function<void(QJsonObject&)> row_value(int index, const char* key, QJsonValue v) {
  // The lambda captures index, key and value by copy; key points at a string literal, which lives
  // as long as the program.
  return [=](QJsonObject& o) { o = changed_row(o, index, key, v); };
}
std::function<void(QJsonObject&)> top_value(const char* key, QJsonValue v) {
  // An undefined value removes the top-level key; any other value replaces the key or adds it.
  return [=](QJsonObject& o) {
    if (v.isUndefined())
      o.remove(key);
    else
      o.insert(key, v);
  };
}

TEST(JobFile, RefusesADamagedFileNamingTheProblem) {
  // The good template's hex text, reused to build templates and images that are too short, too
  // long or hold a character that is not a hex digit.
  const QString hex =
      QJsonDocument::fromJson(QByteArray::fromStdString(job_bytes(full_job()))).object().value("template").toString();
  // row_value counts rows from 0 while messages count from 1, so index 1 is reported as "row 2".
  // The capcode bounds are probed one past each end: 7 below 8 and 2097152 above 2097151. Giving
  // row 3 capcode 1 1000, which row 1 already has, must be refused across rows. Two é in place of
  // four digits make 510 characters but 512 UTF-8 bytes, and the message says 510, so the image is
  // counted in characters.
  const Damage cases[] = {
      {"unknown format", top_value("format", 2), "it is of format 2; this program reads format 1"},
      {"format as text", top_value("format", "1"), "\"format\" is not a whole number"},
      {"no format", top_value("format", QJsonValue::Undefined), "\"format\" is missing"},
      {"no rows", top_value("rows", QJsonValue::Undefined), "\"rows\" is missing"},
      {"rows not a list", top_value("rows", "x"), "\"rows\" is not a list"},
      {"short template", top_value("template", hex.left(510)), "\"template\" has 510 hexadecimal digits, not 512"},
      {"template not hex", top_value("template", "G" + hex.mid(1)), "\"template\" holds a character that is not"},
      {"name not text", top_value("name", 5), "\"name\" is not text"},
      {"capcode too low", row_value(1, "capcodes", QJsonArray{7, QJsonValue(), QJsonValue(), QJsonValue()}),
       "row 2: capcode 1 is 7, outside 8 to 2097151"},
      {"capcode too high", row_value(0, "capcodes", QJsonArray{1000, QJsonValue(), QJsonValue(), 2097152}),
       "row 1: capcode 4 is 2097152, outside 8 to 2097151"},
      {"capcode fraction", row_value(0, "capcodes", QJsonArray{1000.5, QJsonValue(), QJsonValue(), QJsonValue()}),
       "row 1: capcode 1 is not a whole number"},
      {"no capcode 1", row_value(2, "capcodes", QJsonArray{QJsonValue(), 1000, QJsonValue(), QJsonValue()}),
       "row 3: capcode 1 is not given"},
      {"three capcodes", row_value(2, "capcodes", QJsonArray{1000, 1, 2}), "row 3: \"capcodes\" does not hold 4"},
      {"capcode 1 twice", row_value(2, "capcodes", QJsonArray{1000, QJsonValue(), QJsonValue(), QJsonValue()}),
       "rows 1 and 3 both have capcode 1 1000"},
      {"unknown state", row_value(0, "state", "failed"), "row 1: \"state\" is \"failed\", not"},
      {"state missing", row_value(0, "state", QJsonValue::Undefined), "row 1: \"state\" is missing"},
      {"done without image", row_value(0, "image", QJsonValue()), "row 1: it is done without an image"},
      {"image too long", row_value(0, "image", hex + "00"), "row 1: \"image\" has 514 hexadecimal digits"},
      {"copy as a number", row_value(0, "copy", 3), "row 1: \"copy\" is not text"},
      {"recorded as text", row_value(0, "recorded", "yes"), "row 1: \"recorded\" is not true or false"},
      {"label waiting as a number", row_value(0, "label_waiting", 1), "row 1: \"label_waiting\" is not true or false"},
      {"split as a list", top_value("split", QJsonArray{"a-1.ktxjob"}), "\"split\" is not an object"},
      {"split without parts", top_value("split", QJsonObject{{"time", "2026-12-13T10:42:07+01:00"}}),
       "\"split\" names no parts"},
      {"split parts as text", top_value("split", QJsonObject{{"parts", "a-1.ktxjob"}}), "\"parts\" is not a list"},
      {"split parts of numbers", top_value("split", QJsonObject{{"parts", QJsonArray{1, 2}}}),
       "\"parts\" holds something other than text"},
      {"split time as a number", top_value("split", QJsonObject{{"parts", QJsonArray{"a-1.ktxjob"}}, {"time", 5}}),
       "\"time\" is not text"},
      {"pushed as text", top_value("pushed", "ward3"), "\"pushed\" is not an object"},
      {"pushed without order", top_value("pushed", QJsonObject{{"shop", "host=shop"}}), "\"pushed\" names no order"},
      {"pushed order as a number", top_value("pushed", QJsonObject{{"order", 3}}), "\"order\" is not text"},
      {"pushed shop as a list", top_value("pushed", QJsonObject{{"order", "w"}, {"shop", QJsonArray{}}}),
       "\"shop\" is not text"},
      {"negative attempts", row_value(0, "attempts", -1), "row 1: \"attempts\" is -1"},
      {"line zero", row_value(0, "line", 0), "row 1: \"line\" is 0, not a line number"},
      {"extra short", row_value(0, "extra", QJsonArray{}), "row 1: \"extra\" holds 0 values for 1 other columns"},
      {"extra not text", row_value(0, "extra", QJsonArray{1}), "row 1: \"extra\" holds something other than text"},
      {"row not an object", [](QJsonObject& o) { o.insert("rows", QJsonArray{1}); }, "row 1: is not an object"},
      {"row a list",
       [](QJsonObject& o) {
         // A nested list where a row object should be is refused with the same message as a plain
         // number.
         o.insert("rows", QJsonArray{QJsonArray{1, 2}});
       },
       "row 1: is not an object"},
      {"template null", top_value("template", QJsonValue()), "\"template\" is not text"},
      {"template missing", top_value("template", QJsonValue::Undefined), "\"template\" is missing"},
      {"image not hex", row_value(0, "image", "\u00e9" + hex.mid(1)), "row 1: \"image\" holds a character that is"},
      {"image of wide characters", row_value(0, "image", "\u00e9\u00e9" + hex.mid(4)),
       "row 1: \"image\" has 510 hexadecimal digits, not 512"},
      {"capcodes an object", row_value(0, "capcodes", QJsonObject{{"1", 1000}}), "row 1: \"capcodes\" is not a list"},
      {"capcode a list", row_value(0, "capcodes", QJsonArray{QJsonArray{1000}, QJsonValue(), QJsonValue(), 8}),
       "row 1: capcode 1 is not a whole number"},
      {"a later row damaged", row_value(2, "line", "3"), "row 3: \"line\" is not a whole number"},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh good job, so one damage never carries into the next.
    QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(job_bytes(full_job()))).object();
    c.change(o);
    // toJson without Compact writes indented text, so every damaged file is also read with
    // whitespace between its tokens.
    const std::string bytes = QJsonDocument(o).toJson().toStdString();
    for (const bool padded : {false, true}) {
      const JobRead read = parse_both(bytes, padded);
      EXPECT_FALSE(read.job);
      EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
  }
}

// A value as compact JSON text.
std::string json_of(const QJsonValue& value) {
  // QJsonDocument holds only an object or an array, so the value is wrapped in a one-element list
  // and the brackets are cut off: 5 becomes "[5]", then "5".
  const std::string list = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
  return list.substr(1, list.size() - 2);
}

// Hand-edited files: keys in another order, keys this program does not know (with nested
// values), and spaces are all read as the job they describe.
TEST(JobFile, ReadsAJobWrittenInAnotherOrderWithKeysItDoesNotKnow) {
  const Job job = full_job();
  QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(job_bytes(job))).object();
  // The unknown key holds lists and an object with its own "rows" key, which must not be taken for
  // the job's rows.
  o.insert("written_by", QJsonObject{{"program", "another"}, {"rows", QJsonArray{QJsonArray{1}, QJsonObject{}}}});
  QJsonArray rows = o.value("rows").toArray();
  QJsonObject row = rows.at(0).toObject();
  // An unknown row key holding a nested "line" must leave the row's own line as it was.
  row.insert("note", QJsonArray{QJsonObject{{"line", 9}}, "x", QJsonValue()});
  rows.replace(0, row);
  o.insert("rows", rows);
  // The job's own writer puts "extra_columns" before the rows; this file puts the rows first, with
  // spaces, and the job's other values after them in reverse order.
  std::string text = "{ \"rows\" : " + json_of(o.take("rows"));
  // QJsonObject::keys returns the keys sorted, so walking them backwards writes them in the
  // reverse of the writer's order.
  const QStringList keys = o.keys();
  for (auto key = keys.rbegin(); key != keys.rend(); ++key)
    text += " ,\n\"" + key->toStdString() + "\": " + json_of(o.value(*key));
  text += "}";
  for (const bool padded : {false, true}) {
    const JobRead read = parse_both(text, padded);
    ASSERT_TRUE(read.job) << read.error << "\n" << text;
    expect_same(*read.job, job);
  }
}

TEST(JobFile, RefusesWhatIsNotUtf8OrNestedBeyondReason) {
  std::string bytes = job_bytes(full_job());
  const std::size_t name = bytes.find("Krankenhaus");
  std::string latin1 = bytes;
  // The UTF-8 ü, two bytes, becomes the single byte 0xFC. The literal is split after \xfc so that
  // 'd' is not read as one more hex digit of the escape.
  latin1.replace(name, std::string("Krankenhaus S\u00fcd").size(),
                 "Krankenhaus S\xfc"
                 "d");
  // The expected refusal for 200,000 nested brackets is the missing format, not a complaint about
  // depth.
  const std::string deep = "{\"rows\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
  const struct {
    const char* what;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"a name in Windows-1252", latin1, "it is not JSON (text that is not UTF-8 at byte"},
      {"lists nested 200,000 deep", deep, "\"format\" is missing"},
      {"a NUL in the middle", bytes.substr(0, 40) + '\0' + bytes.substr(40), "it is not JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool padded : {false, true}) {
      const JobRead read = parse_both(c.bytes, padded);
      EXPECT_FALSE(read.job);
      EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
  }
}

// Damage that would ask for memory out of all proportion: the reader makes room for no more rows
// than the file can hold, and refuses what no order can be before reading it whole.
TEST(JobFile, RefusesAbsurdFilesWithoutFillingTheMemory) {
  const std::string good = job_bytes(full_job());
  // rows is the offset just past "\"rows\":[", eight characters on, where blank_in_rows inserts
  // its line breaks; the refusal names that offset.
  const std::size_t rows = good.find("\"rows\":[") + 8;
  const auto blank_in_rows = [&](std::size_t bytes) {
    return good.substr(0, rows) + std::string(bytes, '\n') + good.substr(rows);
  };
  // 2097145 entries of "1," and a final "1" make 2097146 rows, two more than the 2097144 capcodes
  // from 8 to 2097151 (2097151 - 8 + 1). The file also has no template, yet the row count is what
  // gets reported.
  std::string many_rows = "{\"format\":1,\"rows\":[";
  for (std::size_t i = 0; i < 2097145; ++i) many_rows += "1,";
  many_rows += "1]}";
  const struct {
    const char* what;
    std::string bytes;
    std::string error;
  } cases[] = {
      {"8 MB of line breaks among the rows", blank_in_rows(8'000'000),
       "it holds 8 MB of blank space from byte " + std::to_string(rows) + ": it is damaged"},
      {"more rows than there are capcodes", many_rows, "it holds more rows than there are capcodes (2097144)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool padded : {false, true}) {
      const JobRead read = parse_both(c.bytes, padded);
      EXPECT_FALSE(read.job);
      // Here the whole message must match, offset and count included.
      EXPECT_EQ(read.error, c.error);
    }
  }
  // Less blank space than that is only spaces: the job is read, with room for its own rows.
  for (const bool padded : {false, true}) {
    const JobRead read = parse_both(blank_in_rows(900'000), padded);
    ASSERT_TRUE(read.job) << read.error;
    expect_same(*read.job, full_job());
    // A capacity under 100 shows the reader did not reserve rows in proportion to the 900,000
    // blank bytes.
    EXPECT_LT(read.job->rows.capacity(), 100u);
  }
}

TEST(JobFile, RefusesWhatIsNotAJobDocument) {
  // Empty bytes, the first half of a good file, a JSON array and the start of a PNG signature are
  // each refused; only the plain path is tried.
  const std::string good = job_bytes(full_job());
  const struct {
    std::string bytes;
    const char* error;
  } cases[] = {
      {"", "it is not JSON"},
      {good.substr(0, good.size() / 2), "it is not JSON"},
      {"[1, 2]", "it is not a JSON object"},
      {"\x89PNG\r\n", "it is not JSON"},
  };
  for (const auto& c : cases) {
    const JobRead read = parse_job(c.bytes);
    EXPECT_FALSE(read.job);
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
  }
}

// A file that is not JSON is refused with the syntax error in RapidJSON's words, as ktx37ctl
// has always printed them.
TEST(JobFile, NamesTheSyntaxErrorOfAFileThatIsNotJson) {
  // Byte offsets count from 0: in "{} x" byte 3 is the x, and in "nul" byte 3 is the end of the
  // input.
  const struct {
    std::string bytes;
    const char* error;
  } cases[] = {
      {"", "(the document is empty at byte 0)"},
      {"{} x", "(the document root must not be followed by other values at byte 3)"},
      {"nul", "(invalid value at byte 3)"},
      {"{1", "(missing a name for object member at byte 1)"},
      {"{\"a\" 1}", "(missing a colon after a name of object member at byte 5)"},
      {"{\"a\": 1 2}", "(missing a comma or '}' after an object member at byte 8)"},
      {"{\"a\": [1 2]}", "(missing a comma or ']' after an array element at byte 9)"},
      {"{\"a\": \"\\uZZZZ\"}", "(incorrect hex digit after \\u escape in string at byte 7)"},
      {"{\"a\": \"\\uD800\"}", "(the surrogate pair in string is invalid at byte 7)"},
      {"{\"a\": \"\\x\"}", "(invalid escape character in string at byte 7)"},
      {"{\"a\": \"abc", "(missing a closing quotation mark in string at byte 10)"},
      {"{\"a\": 1e999}", "(number too big to be stored in double at byte 6)"},
      {"{\"a\": 1.}", "(miss fraction part in number at byte 8)"},
      {"{\"a\": 1e}", "(miss exponent in number at byte 8)"},
  };
  for (const auto& c : cases) {
    const JobRead read = parse_job(c.bytes);
    EXPECT_FALSE(read.job);
    // Only the part from the first '(' is compared, so the wording before the parser's message may
    // differ.
    EXPECT_EQ(read.error.substr(read.error.find('(')), c.error) << read.error;
  }
}

TEST_F(JobDir, AFileThatCannotBeUsedIsNamedInTheMessage) {
  const auto missing = dir_ / "missing.ktxjob";
  // A file that cannot be opened and one that opens but fails to parse get different sentences,
  // and each names the path.
  EXPECT_EQ(read_job_file(missing).error, "The job file " + missing.string() + " cannot be opened.");
  const auto damaged = dir_ / "damaged.ktxjob";
  // Format 7 is reported although the template and rows are unusable too, so the format is checked
  // before them.
  std::ofstream(damaged) << "{\"format\": 7, \"template\": \"\", \"rows\": []}";
  EXPECT_EQ(read_job_file(damaged).error,
            "The job file " + damaged.string() + " cannot be used: it is of format 7; this program reads format 1.");
}

// A job file is read where it lies in memory; one whose size is a whole number of pages (no zero
// byte after it) and one cut short inside a value are read and refused as any other.
TEST_F(JobDir, ReadsAFileOfAnySizeAndRefusesOneCutShort) {
  const Job job = full_job();
  std::string bytes = job_bytes(job);
  // pad brings the length up to a multiple of 4096: for 5000 bytes, 5000 % 4096 is 904, (8192 -
  // 904) % 4096 is 3192, and 5000 + 3192 is 8192.
  const std::size_t pad = (8192 - bytes.size() % 4096) % 4096;
  // The second case drops the last two bytes and adds pad spaces and "}\n", making it bytes.size()
  // + pad long. The last case is exactly 4096 bytes that end inside the document.
  const struct {
    const char* what;
    std::string bytes;
    bool whole;
  } cases[] = {
      {"as written", bytes, true},
      {"two pages exactly", bytes.substr(0, bytes.size() - 2) + std::string(pad, ' ') + "}\n", true},
      {"cut inside an image", bytes.substr(0, bytes.find("\"image\":\"") + 100), false},
      {"cut to a page inside an image", std::string(4096 - 13, ' ') + bytes.substr(0, 13), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto path = dir_ / "order.ktxjob";
    // binary keeps the bytes as they are and trunc empties the file first, so each case fully
    // replaces the last one at the same path.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    const JobRead read = read_job_file(path);
    // Only the two whole cases may be read, and each must come back as the same job.
    EXPECT_EQ(read.job.has_value(), c.whole) << read.error;
    if (read.job) expect_same(*read.job, job);
  }
}

TEST_F(JobDir, AFailedSaveLeavesTheFileAsItWas) {
  const auto path = dir_ / "hospital.ktxjob";
  // A good file is saved first, so the later failed saves can be shown to leave it as it was.
  ASSERT_EQ(save_job_file(path, full_job()), "");
  const std::string before = test::slurp_text(path);
  // A save into a missing folder and one onto a path that is a folder must each return a non-empty
  // message.
  EXPECT_NE(save_job_file(dir_ / "no-such-folder" / "x.ktxjob", full_job()), "");
  std::filesystem::create_directory(dir_ / "folder.ktxjob");
  EXPECT_NE(save_job_file(dir_ / "folder.ktxjob", full_job()), "");
  EXPECT_EQ(test::slurp_text(path), before);
}

}  // namespace
}  // namespace ktx37
