// Reading a job file. A shop's order reaches 100,000 rows, whose done rows hold two images each
// (over 120 MB), and opening it must feel instant; so the file is read in one streaming pass
// (RapidJSON's event reader over the bytes, no document tree) into raw values, and only then
// checked, in the file's own order of meaning: the job's values first, then row by row.
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "job/job_file.h"
#include "job/job_messages.h"
#include "job/text_decoding.h"
#include "pager/capcode.h"

namespace ktx37 {

namespace {

// An order cannot have more rows than there are capcodes 1: a file that says otherwise is
// refused as it is read, before it fills the memory.
constexpr std::size_t kMostRows = kCapcodeMax - kPagerCapcodeMin + 1;

// What a value of the file is, as far as the checks care.
enum class Kind { Absent, Null, Bool, Number, Text, List, Object };

struct Raw {
  Kind kind = Kind::Absent;
  bool flag = false;
  double number = 0;
  std::string text;
};

// A list's items; `kind` says whether the value was a list at all.
struct RawList {
  Kind kind = Kind::Absent;
  std::vector<Raw> items;  // the first `kept` items
  std::size_t count = 0;   // items in the file
  std::size_t kept = SIZE_MAX;
};

// A 256-byte image as 512 hexadecimal digits, decoded while it streams past.
struct RawImage {
  Kind kind = Kind::Absent;
  std::size_t digits = 0;  // characters as the operator counts them
  bool all_hex = true;
  Table table{};
};

struct RawRow {
  Kind kind = Kind::Absent;
  Raw line, name, state, reason, attempts, time, port, recorded, labelled, label_waiting;
  RawList capcodes{.kind = Kind::Absent, .items = {}, .count = 0, .kept = kCapcodeSlots};
  RawList extra;
  RawImage copy, image;
};

// The job's own values; its rows are checked as each ends, so that a large order is never held
// twice in memory. The rows after the first refused one are passed over.
struct RawJob {
  Kind kind = Kind::Absent;
  Raw format, name, created, source;
  RawImage template_image;
  RawList extra_columns;
  Kind rows_kind = Kind::Absent;
  std::vector<JobRow> rows;
  Kind split_kind = Kind::Absent;  // the mark of a job that was split
  RawList split_parts;
  Raw split_time;
  Kind pushed_kind = Kind::Absent;  // the mark of a job that was pushed into the shop
  Raw pushed_shop, pushed_order, pushed_time;
  std::string row_refusal;  // the first row's that was refused, if one was
};

// The value of each hexadecimal digit; -1 for every other byte.
constexpr std::array<std::int8_t, 256> kHexValue = [] {
  std::array<std::int8_t, 256> values{};
  values.fill(-1);
  for (int i = 0; i < 10; ++i) values['0' + i] = static_cast<std::int8_t>(i);
  for (int i = 0; i < 6; ++i) {
    values['a' + i] = static_cast<std::int8_t>(10 + i);
    values['A' + i] = static_cast<std::int8_t>(10 + i);
  }
  return values;
}();

// Characters as the operator counts them, not bytes: a UTF-8 sequence is one character (two
// beyond the basic plane).
std::size_t characters(const char* s, std::size_t length) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) != 0x80) count += c >= 0xF0 ? 2 : 1;
  }
  return count;
}

void decode_image(const char* s, std::size_t length, RawImage& out) {
  out.kind = Kind::Text;
  out.all_hex = length == 2 * kTableSize;
  for (std::size_t i = 0; out.all_hex && i < kTableSize; ++i) {
    const int high = kHexValue[static_cast<unsigned char>(s[2 * i])];
    const int low = kHexValue[static_cast<unsigned char>(s[2 * i + 1])];
    out.all_hex = (high | low) >= 0;
    out.table[i] = static_cast<std::uint8_t>(high << 4 | low);
  }
  out.digits = out.all_hex ? length : characters(s, length);
}

struct Refusal {
  std::string text;
};

[[noreturn]] void refuse(std::string text) { throw Refusal{std::move(text)}; }

std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// Checks the values of one object of the file, naming `where` ("row 3: ") in every refusal.
class Checker {
 public:
  // `row`: the row's number, named in every refusal; 0 for the job's own values.
  explicit Checker(std::size_t row) : row_(row) {}

  [[noreturn]] void fail(const std::string& what) const {
    refuse(row_ == 0 ? what : fill_message(kFileRow, {std::to_string(row_), what}));
  }

  void require(Kind kind, const char* key) const {
    if (kind == Kind::Absent) fail(fill_message(kFileMissing, {quoted(key)}));
  }

  std::int64_t integer(const Raw& v, const char* key, std::int64_t fallback) const {
    if (v.kind == Kind::Absent) return fallback;
    return integer_of(v, quoted(key));
  }
  std::int64_t integer_of(const Raw& v, const std::string& what) const {
    const double d = v.number;
    if (v.kind != Kind::Number || !std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9007199254740992.0)
      fail(fill_message(kFileNotWhole, {what}));
    return static_cast<std::int64_t>(d);
  }

  std::string text(Raw& v, const char* key) const {
    if (v.kind == Kind::Absent) return {};
    if (v.kind != Kind::Text) fail(fill_message(kFileNotText, {quoted(key)}));
    return std::move(v.text);
  }

  bool flag(const Raw& v, const char* key) const {
    if (v.kind == Kind::Absent) return false;
    if (v.kind != Kind::Bool) fail(fill_message(kFileNotFlag, {quoted(key)}));
    return v.flag;
  }

  std::vector<Raw>& list(RawList& v, const char* key) const {
    if (v.kind != Kind::Absent && v.kind != Kind::List) fail(fill_message(kFileNotList, {quoted(key)}));
    return v.items;
  }

  std::vector<std::string> texts(RawList& v, const char* key) const {
    std::vector<std::string> out;
    for (Raw& item : list(v, key)) {
      if (item.kind != Kind::Text) fail(fill_message(kFileNotTexts, {quoted(key)}));
      out.push_back(std::move(item.text));
    }
    return out;
  }

  // nullopt for null or absent.
  std::optional<Table> image(const RawImage& v, const char* key) const {
    if (v.kind == Kind::Absent || v.kind == Kind::Null) return std::nullopt;
    if (v.kind != Kind::Text) fail(fill_message(kFileNotText, {quoted(key)}));
    if (v.digits != 2 * kTableSize) {
      fail(fill_message(kFileDigits, {quoted(key), std::to_string(v.digits), std::to_string(2 * kTableSize)}));
    }
    if (!v.all_hex) fail(fill_message(kFileNotHex, {quoted(key)}));
    return v.table;
  }

 private:
  std::size_t row_;
};

RowState state_of(const Checker& c, Raw& v) {
  c.require(v.kind, "state");
  const std::string s = c.text(v, "state");
  for (RowState state : {RowState::ToDo, RowState::UnderWay, RowState::Done})
    if (s == state_name(state)) return state;
  c.fail(fill_message(kFileState, {s}));
}

// The row's values checked; whether "extra" matches the job's other columns is checked with the
// job, whose columns may come after the rows in a file edited by hand.
void read_row(RawRow& raw, std::size_t number, JobRow& row) {
  const Checker c(number);
  if (raw.kind != Kind::Object) c.fail(kFileRowNotObject);
  c.require(raw.line.kind, "line");
  const std::int64_t line = c.integer(raw.line, "line", 0);
  if (line < 1 || line > INT32_MAX) c.fail(fill_message(kFileLine, {std::to_string(line)}));
  row.line = static_cast<int>(line);
  row.name = c.text(raw.name, "name");

  c.require(raw.capcodes.kind, "capcodes");
  const std::vector<Raw>& capcodes = c.list(raw.capcodes, "capcodes");
  if (raw.capcodes.count != static_cast<std::size_t>(kCapcodeSlots)) c.fail(kFileCapcodes);
  for (std::size_t slot = 0; slot < static_cast<std::size_t>(kCapcodeSlots); ++slot) {
    const Raw& value = capcodes[slot];
    if (value.kind == Kind::Null) continue;
    const std::int64_t capcode = c.integer_of(value, fill_message(kFileCapcodeName, {std::to_string(slot + 1)}));
    if (capcode < kPagerCapcodeMin || capcode > kCapcodeMax) {
      c.fail(fill_message(kFileCapcodeOutside, {std::to_string(slot + 1), std::to_string(capcode),
                                                std::to_string(kPagerCapcodeMin), std::to_string(kCapcodeMax)}));
    }
    row.capcodes[slot] = static_cast<std::uint32_t>(capcode);
  }
  if (!row.capcodes[0]) c.fail(kFileNoCapcode);

  row.extra = c.texts(raw.extra, "extra");
  row.state = state_of(c, raw.state);
  row.reason = c.text(raw.reason, "reason");
  const std::int64_t attempts = c.integer(raw.attempts, "attempts", 0);
  if (attempts < 0 || attempts > INT32_MAX) c.fail(fill_message(kFileAttempts, {std::to_string(attempts)}));
  row.attempts = static_cast<int>(attempts);
  row.time = c.text(raw.time, "time");
  row.port = c.text(raw.port, "port");
  row.copy = c.image(raw.copy, "copy");
  row.image = c.image(raw.image, "image");
  if (row.state != RowState::ToDo && !row.image) c.fail(fill_message(kFileNoImage, {state_name(row.state)}));
  row.recorded = c.flag(raw.recorded, "recorded");
  row.labelled = c.flag(raw.labelled, "labelled");
  row.label_waiting = c.flag(raw.label_waiting, "label_waiting");
}

// Collects the file's values as they stream past: the job's own keys, its rows and their keys;
// values of other keys are passed over. Where a key comes twice, the last one counts.
class Collector : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Collector> {
 public:
  // `expected_rows`: about as many rows as the file holds, so that they are stored once.
  Collector(RawJob& job, std::size_t expected_rows) : job_(job), expected_rows_(expected_rows) {}

  bool not_utf8() const { return not_utf8_; }
  bool too_many_rows() const { return too_many_rows_; }

  bool Null() { return scalar(Kind::Null); }
  bool Bool(bool b) {
    flag_ = b;
    return scalar(Kind::Bool);
  }
  bool Int(int i) { return number(i); }
  bool Uint(unsigned u) { return number(u); }
  bool Int64(std::int64_t i) { return number(static_cast<double>(i)); }
  bool Uint64(std::uint64_t u) { return number(static_cast<double>(u)); }
  bool Double(double d) { return number(d); }
  bool String(const char* s, rapidjson::SizeType length, bool) {
    if (skip_ > 0) return true;
    const Target t = target();
    if (t.image) {
      decode_image(s, length, *t.image);
      return true;
    }
    if (!valid_utf8({s, length})) {
      not_utf8_ = true;
      return false;
    }
    set_kind(t, Kind::Text);
    if (t.raw) t.raw->text.assign(s, length);
    return !t.row || end_row();
  }
  bool Key(const char* s, rapidjson::SizeType length, bool) {
    if (skip_ == 0) key_.assign(s, length);
    return true;
  }
  bool StartObject() { return start(Kind::Object); }
  bool EndObject(rapidjson::SizeType) { return end(); }
  bool StartArray() { return start(Kind::List); }
  bool EndArray(rapidjson::SizeType) { return end(); }

 private:
  enum class Place { Job, Rows, Row, List, Split, Pushed };
  struct Open {
    Place place;
    RawList* list = nullptr;
  };
  // Where the next value goes; all empty: it is passed over.
  struct Target {
    Raw* raw = nullptr;
    RawImage* image = nullptr;
    RawList* list = nullptr;
    bool row = false;      // a row of the rows
    bool rows = false;     // the rows
    bool split = false;    // the mark of a split job
    bool pushed = false;   // the mark of a pushed job
    Kind* kind = nullptr;  // the whole file, the rows, a row, or the mark
  };

  Target target() {
    if (open_.empty()) return {.kind = &job_.kind};
    const Open& at = open_.back();
    switch (at.place) {
      case Place::Job: return job_key();
      case Place::Rows: row_ = RawRow{}; return {.row = true, .kind = &row_.kind};
      case Place::Row: return row_key();
      case Place::Split: return split_key();
      case Place::Pushed: return pushed_key();
      case Place::List: {
        // A list of the file is read in full only where its length may vary; capcodes are
        // counted beyond their four, so that a list of a million of them costs nothing.
        RawList& list = *at.list;
        ++list.count;
        if (list.items.size() >= list.kept) return {};
        return {.raw = &list.items.emplace_back()};
      }
    }
    return {};
  }

  Target job_key() {
    const std::string_view k = key_;
    if (k == "format") return {.raw = &job_.format};
    if (k == "name") return {.raw = &job_.name};
    if (k == "created") return {.raw = &job_.created};
    if (k == "source") return {.raw = &job_.source};
    if (k == "template") return {.image = &job_.template_image};
    if (k == "extra_columns") return {.list = &job_.extra_columns};
    if (k == "rows") return {.rows = true, .kind = &job_.rows_kind};
    if (k == "split") return {.split = true, .kind = &job_.split_kind};
    if (k == "pushed") return {.pushed = true, .kind = &job_.pushed_kind};
    return {};
  }

  Target split_key() {
    const std::string_view k = key_;
    if (k == "parts") return {.list = &job_.split_parts};
    if (k == "time") return {.raw = &job_.split_time};
    return {};
  }

  Target pushed_key() {
    const std::string_view k = key_;
    if (k == "shop") return {.raw = &job_.pushed_shop};
    if (k == "order") return {.raw = &job_.pushed_order};
    if (k == "time") return {.raw = &job_.pushed_time};
    return {};
  }

  Target row_key() {
    const std::string_view k = key_;
    if (k == "line") return {.raw = &row_.line};
    if (k == "name") return {.raw = &row_.name};
    if (k == "capcodes") return {.list = &row_.capcodes};
    if (k == "extra") return {.list = &row_.extra};
    if (k == "state") return {.raw = &row_.state};
    if (k == "reason") return {.raw = &row_.reason};
    if (k == "attempts") return {.raw = &row_.attempts};
    if (k == "time") return {.raw = &row_.time};
    if (k == "port") return {.raw = &row_.port};
    if (k == "copy") return {.image = &row_.copy};
    if (k == "image") return {.image = &row_.image};
    if (k == "recorded") return {.raw = &row_.recorded};
    if (k == "labelled") return {.raw = &row_.labelled};
    if (k == "label_waiting") return {.raw = &row_.label_waiting};
    return {};
  }

  static void set_kind(const Target& t, Kind kind) {
    if (t.raw) *t.raw = Raw{.kind = kind, .flag = false, .number = 0, .text = {}};
    if (t.image) *t.image = RawImage{.kind = kind, .digits = 0, .all_hex = true, .table = {}};
    if (t.list) {
      t.list->kind = kind;
      t.list->items.clear();
      t.list->count = 0;
    }
    if (t.kind) *t.kind = kind;
  }

  // A row has ended: checked now, kept while no row before it was refused. False when the file
  // holds more rows than any order can.
  bool end_row() {
    if (++rows_seen_ > kMostRows) {
      too_many_rows_ = true;
      return false;
    }
    if (!job_.row_refusal.empty()) return true;
    // Read in place: a row is large, and a large order's rows are written into memory once.
    JobRow& row = job_.rows.emplace_back();
    try {
      read_row(row_, rows_seen_, row);
    } catch (const Refusal& refusal) {
      job_.rows.pop_back();
      job_.row_refusal = refusal.text;
    }
    return true;
  }

  bool number(double d) {
    number_ = d;
    return scalar(Kind::Number);
  }

  bool scalar(Kind kind) {
    if (skip_ > 0) return true;
    const Target t = target();
    set_kind(t, kind);
    if (t.raw) {
      t.raw->flag = flag_;
      t.raw->number = number_;
    }
    return !t.row || end_row();
  }

  bool start(Kind kind) {
    if (skip_ > 0) {
      ++skip_;
      return true;
    }
    const Target t = target();
    set_kind(t, kind);
    if (kind == Kind::Object && open_.empty()) {
      open_.push_back({Place::Job});
    } else if (kind == Kind::Object && t.row) {
      open_.push_back({Place::Row});
    } else if (kind == Kind::Object && t.split) {
      job_.split_parts = {};
      job_.split_time = {};
      open_.push_back({Place::Split});
    } else if (kind == Kind::Object && t.pushed) {
      job_.pushed_shop = {};
      job_.pushed_order = {};
      job_.pushed_time = {};
      open_.push_back({Place::Pushed});
    } else if (kind == Kind::List && t.rows) {
      job_.rows.clear();
      job_.rows.reserve(expected_rows_);
      job_.row_refusal.clear();
      rows_seen_ = 0;
      open_.push_back({Place::Rows});
    } else if (kind == Kind::List && t.list) {
      open_.push_back({Place::List, t.list});
    } else {
      if (t.row && !end_row()) return false;  // a row that is not an object
      skip_ = 1;                              // a value that is not read: its contents are passed over
    }
    return true;
  }

  bool end() {
    if (skip_ > 0) {
      --skip_;
      return true;
    }
    const Place place = open_.back().place;
    open_.pop_back();
    return place != Place::Row || end_row();
  }

  RawJob& job_;
  std::size_t expected_rows_;
  std::vector<Open> open_;
  std::string key_;
  RawRow row_;  // the row being read
  std::size_t rows_seen_ = 0;
  int skip_ = 0;
  bool flag_ = false;
  double number_ = 0;
  bool not_utf8_ = false;
  bool too_many_rows_ = false;
};

Job job_of(RawJob& raw) {
  const Checker c(0);
  c.require(raw.format.kind, "format");
  const std::int64_t format = c.integer(raw.format, "format", 0);
  if (format != kJobFormat) { c.fail(fill_message(kFileFormat, {std::to_string(format), std::to_string(kJobFormat)})); }
  Job job;
  job.format = kJobFormat;
  job.name = c.text(raw.name, "name");
  job.created = c.text(raw.created, "created");
  job.source = c.text(raw.source, "source");
  c.require(raw.template_image.kind, "template");
  const std::optional<Table> template_table = c.image(raw.template_image, "template");
  if (!template_table) c.fail(fill_message(kFileNotText, {quoted("template")}));
  job.template_table = *template_table;
  job.extra_columns = c.texts(raw.extra_columns, "extra_columns");
  if (raw.split_kind != Kind::Absent) {
    if (raw.split_kind != Kind::Object) c.fail(fill_message(kFileNotObject, {quoted("split")}));
    JobSplit split{c.texts(raw.split_parts, "parts"), c.text(raw.split_time, "time")};
    if (split.parts.empty()) c.fail(kFileNoParts);
    job.split = std::move(split);
  }
  if (raw.pushed_kind != Kind::Absent) {
    if (raw.pushed_kind != Kind::Object) c.fail(fill_message(kFileNotObject, {quoted("pushed")}));
    JobPushed pushed{c.text(raw.pushed_shop, "shop"), c.text(raw.pushed_order, "order"),
                     c.text(raw.pushed_time, "time")};
    if (pushed.order.empty()) c.fail(kFileNoOrder);
    job.pushed = std::move(pushed);
  }
  c.require(raw.rows_kind, "rows");
  if (raw.rows_kind != Kind::List) c.fail(fill_message(kFileNotList, {quoted("rows")}));
  const std::size_t extra_count = job.extra_columns.size();
  std::unordered_map<std::uint32_t, std::size_t> row_of_capcode;
  row_of_capcode.reserve(raw.rows.size());
  for (std::size_t i = 0; i < raw.rows.size(); ++i) {
    const std::size_t number = i + 1;
    const JobRow& row = raw.rows[i];
    if (row.extra.size() != extra_count) {
      refuse(fill_message(kFileRow, {std::to_string(number), fill_message(kFileExtra, {std::to_string(row.extra.size()),
                                                                                       std::to_string(extra_count)})}));
    }
    const auto [at, fresh] = row_of_capcode.emplace(*row.capcodes[0], number);
    if (!fresh) {
      refuse(fill_message(kFileTwice,
                          {std::to_string(at->second), std::to_string(number), std::to_string(*row.capcodes[0])}));
    }
  }
  if (!raw.row_refusal.empty()) refuse(raw.row_refusal);
  job.rows = std::move(raw.rows);
  return job;
}

// What one quick look over the bytes tells. About how many rows the file holds: each row is
// one object, so no more than its opening braces. Whether a byte from 0x1A to 0x1F stands
// anywhere, which JSON allows nowhere but the reader's block scan of text (RapidJSON 1.1) lets
// through. And the longest stretch of blank space, which JSON allows but which no program
// writes: megabytes of it are damage.
struct FirstLook {
  std::size_t braces = 0;
  bool stray_control = false;
  std::size_t blank = 0;     // the longest stretch of whole blocks of blank space, in bytes
  std::size_t blank_at = 0;  // where it starts
};

FirstLook first_look(std::string_view bytes) {
  FirstLook look;
  unsigned char stray = 0;
  const auto look_at = [&](unsigned char b) {
    stray |= static_cast<unsigned char>(b - 0x1A) < 6;
    return b == '{';
  };
  const auto blank = [](unsigned char b) { return b == ' ' || b == '\n' || b == '\r' || b == '\t'; };
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t i = 0;
  std::size_t run_at = 0;
  // Blocks of a fixed size, which the compiler turns into vector instructions: a large order's
  // file is looked over in a few milliseconds.
  constexpr std::size_t kBlock = 64;
  for (; i + kBlock <= bytes.size(); i += kBlock) {
    unsigned char braces = 0;
    unsigned char all_blank = 1;
    for (std::size_t j = 0; j < kBlock; ++j) {
      braces += look_at(p[i + j]);
      all_blank &= blank(p[i + j]);
    }
    look.braces += braces;
    if (!all_blank) {
      run_at = i + kBlock;
    } else if (i + kBlock - run_at > look.blank) {
      look.blank = i + kBlock - run_at;
      look.blank_at = run_at;
    }
  }
  for (; i < bytes.size(); ++i) look.braces += look_at(p[i]);
  look.stray_control = stray != 0;
  // The stretch as it starts, not as its first whole block does.
  while (look.blank > 0 && look.blank_at > 0 && blank(p[look.blank_at - 1])) {
    --look.blank_at;
    ++look.blank;
  }
  return look;
}

// The rows worth making room for before the first is read: no more than the file can hold, at
// the size of the smallest row there is ({"capcodes":[8,null,null,null],"line":1,"state":"to
// do"}), and no more than a large order has, so that a file of a million braces claims little.
std::size_t rows_to_reserve(const FirstLook& look, std::size_t size) {
  constexpr std::size_t kSmallestRow = 56;
  constexpr std::size_t kLargeOrder = std::size_t{1} << 17;
  return std::min({look.braces, size / kSmallestRow, kLargeOrder});
}

// A stretch of blank space that no program writes, found before the file is read: one megabyte.
constexpr std::size_t kMostBlank = std::size_t{1} << 20;

std::string blank_refusal(const FirstLook& look) {
  return fill_message(kFileBlank, {std::to_string((look.blank + 500000) / 1000000), std::to_string(look.blank_at)});
}

// RapidJSON's description of a syntax error, as part of a sentence: "missing a name for object
// member"; the program's own texts, which the window translates.
std::string syntax_error_text(rapidjson::ParseErrorCode code) {
  using namespace rapidjson;
  switch (code) {
    case kParseErrorDocumentEmpty: return kJsonEmpty;
    case kParseErrorDocumentRootNotSingular: return kJsonNotSingular;
    case kParseErrorValueInvalid: return kJsonValueInvalid;
    case kParseErrorObjectMissName: return kJsonMissName;
    case kParseErrorObjectMissColon: return kJsonMissColon;
    case kParseErrorObjectMissCommaOrCurlyBracket: return kJsonMissCommaOrCurly;
    case kParseErrorArrayMissCommaOrSquareBracket: return kJsonMissCommaOrSquare;
    case kParseErrorStringUnicodeEscapeInvalidHex: return kJsonBadHex;
    case kParseErrorStringUnicodeSurrogateInvalid: return kJsonBadSurrogate;
    case kParseErrorStringEscapeInvalid: return kJsonBadEscape;
    case kParseErrorStringMissQuotationMark: return kJsonMissQuote;
    case kParseErrorStringInvalidEncoding: return kJsonBadEncoding;
    case kParseErrorNumberTooBig: return kJsonNumberTooBig;
    case kParseErrorNumberMissFraction: return kJsonMissFraction;
    case kParseErrorNumberMissExponent: return kJsonMissExponent;
    case kParseErrorTermination: return kJsonTermination;
    case kParseErrorUnspecificSyntaxError: return kJsonUnspecific;
    default: break;
  }
  // A code of a later RapidJSON: its own words.
  std::string text = GetParseError_En(code);
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

template <typename Stream>
JobRead parse_or_refuse(Stream& in, std::size_t expected_rows) {
  RawJob raw;
  Collector collector(raw, expected_rows);
  rapidjson::Reader reader;
  // Iterative: a file nested deeply by damage cannot exhaust the stack.
  const rapidjson::ParseResult result = reader.Parse<rapidjson::kParseIterativeFlag>(in, collector);
  if (collector.too_many_rows()) return {std::nullopt, fill_message(kFileTooManyRows, {std::to_string(kMostRows)})};
  if (collector.not_utf8()) return {std::nullopt, fill_message(kFileNotUtf8, {std::to_string(in.Tell())})};
  if (result.IsError()) {
    return {std::nullopt,
            fill_message(kFileNotJson, {syntax_error_text(result.Code()), std::to_string(result.Offset())})};
  }
  if (raw.kind != Kind::Object) return {std::nullopt, kFileNotJsonObject};
  try {
    return {job_of(raw), {}};
  } catch (const Refusal& refusal) { return {std::nullopt, refusal.text}; }
}

// What the memory cannot hold is refused too, never half-read: the reader's own bounds keep a
// damaged file from getting there, so only a file too large for this PC does.
template <typename Stream>
JobRead parse_from(Stream& in, std::size_t expected_rows) {
  try {
    return parse_or_refuse(in, expected_rows);
  } catch (const std::bad_alloc&) { return {std::nullopt, kFileTooLarge}; }
}

}  // namespace

JobRead parse_job(std::string_view bytes) {
  const FirstLook look = first_look(bytes);
  if (look.blank >= kMostBlank) return {std::nullopt, blank_refusal(look)};
  rapidjson::MemoryStream in(bytes.data(), bytes.size());
  return parse_from(in, rows_to_reserve(look, bytes.size()));
}

JobRead parse_padded_job(std::string_view bytes) {
  const FirstLook look = first_look(bytes);
  if (look.blank >= kMostBlank) return {std::nullopt, blank_refusal(look)};
  if (look.stray_control) {
    rapidjson::MemoryStream in(bytes.data(), bytes.size());
    return parse_from(in, rows_to_reserve(look, bytes.size()));
  }
  // The reader stops at the NUL; its text scanning runs on aligned blocks of 16 bytes.
  static_assert(kJobPadding >= 16);
  rapidjson::StringStream in(bytes.data());
  return parse_from(in, rows_to_reserve(look, bytes.size()));
}

}  // namespace ktx37
