#include "job/labels/labels_pdf_file.h"

#include <QByteArrayView>
#include <QCryptographicHash>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "job/labels/pdf_file.h"

namespace ktx37 {

namespace {

using pdf::Value;
using Kind = Value::Kind;
using Offsets = std::vector<std::pair<int, std::size_t>>;  // object number -> where it starts

// A page tree deeper than a label file can grow (32^8 pages) is none of ours.
constexpr int kDeepestTree = 8;

// The marks in a trailer: the job, the label size, and the labels that its update added.
constexpr std::string_view kJobKey = "KTX37Job";
constexpr std::string_view kSizeKey = "KTX37LabelSize";
constexpr std::string_view kLabelsKey = "KTX37Labels";
// On a page: its drawing leaves the graphics state as it found it, so a label can be drawn after
// it. A page of this program's is so; one that QPdfWriter drew leaves its own scale in force.
constexpr std::string_view kBalancedKey = "KTX37Balanced";

Value true_value() {
  Value v;
  v.kind = Kind::Bool;
  v.text = "true";
  return v;
}

void write_object(std::string& out, Offsets& at, std::size_t base, int number, const Value& value,
                  std::optional<std::string_view> stream = std::nullopt) {
  at.emplace_back(number, base + out.size());
  out += std::to_string(number) + " 0 obj\n";
  pdf::write_value(out, value);
  if (stream) {
    out += "\nstream\n";
    out.append(*stream);
    out += "\nendstream";
  }
  out += "\nendobj\n";
}

// A cross-reference table of the objects in `at`: one subsection per run of numbers.
void write_xref(std::string& out, Offsets at) {
  std::sort(at.begin(), at.end());
  out += "xref\n";
  for (std::size_t i = 0; i < at.size();) {
    std::size_t j = i + 1;
    while (j < at.size() && at[j].first == at[j - 1].first + 1) ++j;
    out += std::to_string(at[i].first) + ' ' + std::to_string(j - i) + '\n';
    for (; i < j; ++i) {
      char entry[24];
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", at[i].second);
      out += entry;
    }
  }
}

Value labels_value(const LabelsHeld& held) {
  Value list = Value::array();
  for (const auto& [row, capcodes] : held) {
    list.items.push_back(Value::integer(row));
    list.items.push_back(Value::literal(capcodes));
  }
  return list;
}

void add_marks(Value& trailer, const std::string& job, const std::string& size, const LabelsHeld& held) {
  trailer.set(kJobKey, Value::literal(job));
  trailer.set(kSizeKey, Value::literal(size));
  trailer.set(kLabelsKey, labels_value(held));
}

// The labels a trailer names; false when its list is damaged.
bool read_labels(const Value& list, LabelsHeld& held) {
  if (!list.is(Kind::Array) || list.items.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < list.items.size(); i += 2) {
    const auto row = list.items[i].whole();
    const auto capcodes = list.items[i + 1].string_bytes();
    if (!row || !capcodes) return false;
    held.emplace(static_cast<int>(*row), *capcodes);  // the newest trailer's is kept
  }
  return true;
}

Value reference(int number) { return Value::reference({number, 0}); }

Value& kids_of(Value& node) { return *node.find("Kids"); }

// Whether the value names another object.
bool refers(const Value& v) {
  return v.is(Kind::Reference) || std::any_of(v.items.begin(), v.items.end(), refers) ||
         std::any_of(v.entries.begin(), v.entries.end(), [](const auto& entry) { return refers(entry.second); });
}

// The digest of an object's value and stream as written: two objects that refer to no other are
// the same object when their digests are.
std::string digest(const Value& value, std::string_view stream) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(QByteArrayView(pdf::text_of(value)));
  hash.addData(QByteArrayView("\0stream\0", 8));
  hash.addData(QByteArrayView(stream.data(), static_cast<qsizetype>(stream.size())));
  return hash.result().toStdString();
}

// An object of the drawing's file as the labels file gets it: a stream's length written out.
std::optional<pdf::PdfFile::Object> object_to_copy(const pdf::PdfFile& drawing, int number) {
  std::optional<pdf::PdfFile::Object> object = drawing.object(number);
  if (object && object->has_stream)
    object->value.set("Length", Value::integer(static_cast<long long>(object->stream.size())));
  return object;
}

// The value with every reference to an object of the drawing's file replaced by the number it
// gets in the labels file: that of an object the labels file holds already (`written`), else a
// new one, and the object is queued to be copied.
class Importer {
 public:
  Importer(std::function<int()> take, std::function<std::optional<int>(int)> written)
      : take_(std::move(take)), written_(std::move(written)) {}
  Value rewrite(Value v) {
    if (v.is(Kind::Reference)) {
      const auto [it, fresh] = numbers_.try_emplace(v.ref.number, 0);
      if (fresh) {
        if (const std::optional<int> there = written_(v.ref.number)) {
          it->second = *there;
        } else {
          it->second = take_();
          queue_.push_back(v.ref.number);
        }
      }
      return reference(it->second);
    }
    for (Value& item : v.items) item = rewrite(std::move(item));
    for (auto& entry : v.entries) entry.second = rewrite(std::move(entry.second));
    return v;
  }
  // The next object to copy: its number in the drawing's file and in the labels file.
  std::optional<std::pair<int, int>> next() {
    if (done_ == queue_.size()) return std::nullopt;
    const int from = queue_[done_++];
    return std::pair{from, numbers_.at(from)};
  }

 private:
  std::function<int()> take_;
  std::function<std::optional<int>(int)> written_;
  std::map<int, int> numbers_;
  std::vector<int> queue_;
  std::size_t done_ = 0;
};

// A page tree node's dictionary with /Kids as a list of its own, or nullopt when it is none.
std::optional<Value> tree_node(const pdf::PdfFile& file, int number) {
  std::optional<pdf::PdfFile::Object> object = file.object(number);
  if (!object || !object->value.is(Kind::Dictionary)) return std::nullopt;
  Value node = std::move(object->value);
  const Value* kids = node.find("Kids");
  const Value* count = node.find("Count");
  if (!kids || !count || !count->whole()) return std::nullopt;
  std::optional<Value> list = file.resolved(*kids);
  if (!list || !list->is(Kind::Array)) return std::nullopt;
  node.set("Kids", std::move(*list));
  return node;
}

bool has_type(const Value& dict, std::string_view type) {
  const Value* t = dict.find("Type");
  return t && t->is(Kind::Name) && t->text == type;
}

}  // namespace

std::optional<LabelsPdfFile> LabelsPdfFile::read(std::string_view bytes, std::string& error) {
  std::optional<pdf::PdfFile> file = pdf::PdfFile::read(bytes, error);
  if (!file) return std::nullopt;
  const Value& newest = file->trailer();
  const Value* job = newest.find(kJobKey);
  const Value* size = newest.find(kSizeKey);
  const auto not_ours = [&] {
    error = "it is not a labels PDF that this program can add to";
    return std::nullopt;
  };
  if (!job || !size || !job->string_bytes() || !size->string_bytes()) return not_ours();
  LabelsPdfFile labels;
  labels.job_ = *job->string_bytes();
  labels.size_ = *size->string_bytes();
  for (const Value& trailer : file->trailers())
    if (const Value* list = trailer.find(kLabelsKey); list && !read_labels(*list, labels.held_)) return not_ours();

  const Value* root = newest.find("Root");
  if (!root || !root->is(Kind::Reference)) return not_ours();
  std::optional<pdf::PdfFile::Object> catalog = file->object(root->ref.number);
  if (!catalog || !catalog->value.is(Kind::Dictionary)) return not_ours();
  labels.catalog_ = {root->ref.number, std::move(catalog->value)};
  const Value* pages = labels.catalog_.dict.find("Pages");
  if (!pages || !pages->is(Kind::Reference)) return not_ours();

  // Down the last kids to the newest page.
  for (int number = pages->ref.number, depth = 0;; ++depth) {
    std::optional<Value> node = tree_node(*file, number);
    if (!node || depth > kDeepestTree) return not_ours();
    labels.path_.push_back({number, std::move(*node)});
    const Value& kids = kids_of(labels.path_.back().dict);
    if (kids.items.empty()) break;
    const Value& last = kids.items.back();
    if (!last.is(Kind::Reference)) return not_ours();
    std::optional<pdf::PdfFile::Object> kid = file->object(last.ref.number);
    if (!kid || !kid->value.is(Kind::Dictionary)) return not_ours();
    if (has_type(kid->value, "Pages")) {
      number = last.ref.number;
      continue;
    }
    // The page a sheet's next label may go on: its resources written out, to be added to.
    Value page = std::move(kid->value);
    std::optional<Value> resources =
        page.find("Resources") ? file->resolved(*page.find("Resources")) : std::optional<Value>(Value::dictionary());
    if (!resources || !resources->is(Kind::Dictionary)) return not_ours();
    if (const Value* xobjects = resources->find("XObject")) {
      std::optional<Value> resolved = file->resolved(*xobjects);
      if (!resolved || !resolved->is(Kind::Dictionary)) return not_ours();
      resources->set("XObject", std::move(*resolved));
    }
    page.set("Resources", std::move(*resources));
    labels.last_page_ = Node{last.ref.number, std::move(page)};
    break;
  }
  labels.end_ = file->end();
  labels.last_xref_ = file->last_xref();
  labels.next_number_ = file->next_number();
  labels.trailer_ = newest;
  return labels;
}

std::optional<std::string> LabelsPdfFile::marked(std::string_view pdf, const std::string& job, const std::string& size,
                                                 const LabelsHeld& held, std::string& error) {
  std::optional<pdf::PdfFile> file = pdf::PdfFile::read(pdf, error);
  if (!file) return std::nullopt;
  // The trailer follows the table and is written anew; nothing refers to where it stands.
  const std::size_t trailer_at = pdf.rfind("trailer");
  if (trailer_at == std::string_view::npos || trailer_at < file->last_xref()) {
    error = "its trailer cannot be found";
    return std::nullopt;
  }
  Value trailer = file->trailer();
  add_marks(trailer, job, size, held);
  return std::string(pdf.substr(0, trailer_at)) + "trailer\n" + pdf::text_of(trailer) + "\nstartxref\n" +
         std::to_string(file->last_xref()) + "\n%%EOF\n";
}

bool LabelsPdfFile::add_to_tree(int page, Value& page_dict, std::string& out, Offsets& at) {
  // The deepest node on the way down that has room; where none has, a new root above the old.
  int room = static_cast<int>(path_.size()) - 1;
  while (room >= 0 && kids_of(path_[static_cast<std::size_t>(room)].dict).items.size() >= kKidsPerNode) --room;
  // A tree that read() would refuse once it grew (only a file made to look like ours is so deep).
  if (room < 0 && path_.size() > static_cast<std::size_t>(kDeepestTree)) return false;
  std::vector<Node> written_aside;  // nodes that leave the way down but changed
  if (room < 0) {
    Node root{take_number(), Value::dictionary()};
    root.dict.set("Type", Value::name("Pages"));
    root.dict.set("Kids", Value::array({reference(path_.front().number)}));
    root.dict.set("Count", *path_.front().dict.find("Count"));
    path_.front().dict.set("Parent", reference(root.number));
    written_aside.push_back(path_.front());
    path_.insert(path_.begin(), std::move(root));
    catalog_.dict.set("Pages", reference(path_.front().number));
    room = 0;
  }
  // New nodes from there down, so that every page stays as deep as the others.
  for (std::size_t depth = static_cast<std::size_t>(room) + 1; depth < path_.size(); ++depth) {
    Node node{take_number(), Value::dictionary()};
    node.dict.set("Type", Value::name("Pages"));
    node.dict.set("Parent", reference(path_[depth - 1].number));
    node.dict.set("Kids", Value::array());
    node.dict.set("Count", Value::integer(0));
    kids_of(path_[depth - 1].dict).items.push_back(reference(node.number));
    path_[depth] = std::move(node);
  }
  kids_of(path_.back().dict).items.push_back(reference(page));
  page_dict.set("Parent", reference(path_.back().number));
  // The page first, then what leads to it: a reader that finds only part of the update (a power
  // cut while it was written) finds nothing that points at what is missing.
  write_object(out, at, end_, page, page_dict);
  for (const Node& aside : written_aside) write_object(out, at, end_, aside.number, aside.dict);
  for (auto node = path_.rbegin(); node != path_.rend(); ++node) {
    Value* count = node->dict.find("Count");
    *count = Value::integer(count->whole().value_or(0) + 1);
    write_object(out, at, end_, node->number, node->dict);
  }
  if (!written_aside.empty()) write_object(out, at, end_, catalog_.number, catalog_.dict);
  return true;
}

std::optional<std::string> LabelsPdfFile::update(int row, const std::string& capcodes, std::string_view page_pdf,
                                                 int per_page, std::string& error) {
  // The drawing: one page, its content stream and its resources.
  std::optional<pdf::PdfFile> drawing = pdf::PdfFile::read(page_pdf, error);
  if (!drawing) return std::nullopt;
  const auto fail = [&](const char* why) {
    error = std::string("the drawing of the label cannot be read (") + why + ")";
    return std::nullopt;
  };
  const Value* root = drawing->trailer().find("Root");
  const std::optional<Value> catalog = root ? drawing->resolved(*root) : std::nullopt;
  const Value* pages = catalog ? catalog->find("Pages") : nullptr;
  const std::optional<Value> tree = pages ? drawing->resolved(*pages) : std::nullopt;
  const Value* kids = tree ? tree->find("Kids") : nullptr;
  if (!kids || !kids->is(Kind::Array) || kids->items.size() != 1 || !kids->items[0].is(Kind::Reference))
    return fail("no page");
  const std::optional<Value> page = drawing->resolved(kids->items[0]);
  const Value* media = page ? page->find("MediaBox") : nullptr;
  const Value* contents = page ? page->find("Contents") : nullptr;
  if (!media || !contents || !contents->is(Kind::Reference)) return fail("no page box or contents");
  const std::optional<pdf::PdfFile::Object> content = drawing->object(contents->ref.number);
  if (!content || !content->has_stream) return fail("no content stream");
  const Value* resources = page->find("Resources");
  const std::optional<Value> page_resources = resources ? drawing->resolved(*resources) : Value::dictionary();
  if (!page_resources) return fail("no resources");

  std::string out;
  Offsets at;
  // Objects that refer to no other (a font's glyphs, its character map) are written once a run:
  // a label whose font holds the same glyphs refers to those of a label before.
  std::map<std::string, int> shared;
  const auto written = [&](int from) -> std::optional<int> {
    const std::optional<pdf::PdfFile::Object> object = object_to_copy(*drawing, from);
    if (!object || refers(object->value)) return std::nullopt;
    const auto there = shared_.find(digest(object->value, object->stream));
    if (there == shared_.end()) return std::nullopt;
    return there->second;
  };
  Importer importer([this] { return take_number(); }, written);
  const Value box = importer.rewrite(*media);
  // The drawing as a form XObject: its content stream with the page's box and resources.
  Value form = content->value;
  form.remove("Length");
  form = importer.rewrite(std::move(form));
  form.set("Type", Value::name("XObject"));
  form.set("Subtype", Value::name("Form"));
  form.set("BBox", box);
  form.set("Resources", importer.rewrite(*page_resources));
  form.set("Length", Value::integer(static_cast<long long>(content->stream.size())));
  const int form_number = take_number();
  // The objects it uses (fonts, graphics states), with their streams' lengths written out.
  while (const auto next = importer.next()) {
    std::optional<pdf::PdfFile::Object> object = object_to_copy(*drawing, next->first);
    if (!object) return fail("an object it uses is missing");
    if (!refers(object->value)) shared.emplace(digest(object->value, object->stream), next->second);
    const Value value = importer.rewrite(std::move(object->value));
    write_object(out, at, end_, next->second, value,
                 object->has_stream ? std::optional<std::string_view>(object->stream) : std::nullopt);
  }
  write_object(out, at, end_, form_number, form, content->stream);

  const std::string form_name = "KtxLabel" + std::to_string(row);
  const std::string draw = "q /" + form_name + " Do Q\n";
  Value draw_dict = Value::dictionary();
  draw_dict.set("Length", Value::integer(static_cast<long long>(draw.size())));
  const int draw_number = take_number();
  write_object(out, at, end_, draw_number, draw_dict, draw);

  const bool on_last_sheet = last_page_ && held_.size() % static_cast<std::size_t>(std::max(per_page, 1)) != 0;
  if (on_last_sheet) {
    // The sheet's next place: its page gets one more form and one more content stream.
    Node& sheet = *last_page_;
    Value& sheet_resources = *sheet.dict.find("Resources");
    if (!sheet_resources.find("XObject")) sheet_resources.set("XObject", Value::dictionary());
    sheet_resources.find("XObject")->set(form_name, reference(form_number));
    Value drawn = Value::array();
    if (const Value* old = sheet.dict.find("Contents"))
      drawn.items = old->is(Kind::Array) ? old->items : std::vector<Value>{*old};
    if (!sheet.dict.find(kBalancedKey)) {
      // A drawing that is not this program's goes between q and Q.
      for (const char* op : {"q\n", "Q\n"}) {
        Value dict = Value::dictionary();
        dict.set("Length", Value::integer(2));
        const int number = take_number();
        write_object(out, at, end_, number, dict, op);
        if (*op == 'q')
          drawn.items.insert(drawn.items.begin(), reference(number));
        else
          drawn.items.push_back(reference(number));
      }
      sheet.dict.set(kBalancedKey, true_value());
    }
    drawn.items.push_back(reference(draw_number));
    sheet.dict.set("Contents", std::move(drawn));
    write_object(out, at, end_, sheet.number, sheet.dict);
  } else {
    Node fresh{take_number(), Value::dictionary()};
    fresh.dict.set("Type", Value::name("Page"));
    fresh.dict.set("MediaBox", box);
    Value xobjects = Value::dictionary();
    xobjects.set(form_name, reference(form_number));
    Value fresh_resources = Value::dictionary();
    fresh_resources.set("XObject", std::move(xobjects));
    fresh.dict.set("Resources", std::move(fresh_resources));
    fresh.dict.set("Contents", reference(draw_number));
    fresh.dict.set(kBalancedKey, true_value());
    if (!add_to_tree(fresh.number, fresh.dict, out, at)) {
      error = "its page tree cannot grow deeper";
      return std::nullopt;
    }
    last_page_ = std::move(fresh);
  }

  Value trailer = Value::dictionary();
  trailer.set("Size", Value::integer(next_number_));
  trailer.set("Root", reference(catalog_.number));
  if (const Value* info = trailer_.find("Info")) trailer.set("Info", *info);
  if (const Value* id = trailer_.find("ID")) trailer.set("ID", *id);
  trailer.set("Prev", Value::integer(static_cast<long long>(last_xref_)));
  add_marks(trailer, job_, size_, {{row, capcodes}});
  const std::size_t xref = end_ + out.size();
  write_xref(out, std::move(at));
  out += "trailer\n" + pdf::text_of(trailer) + "\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";

  end_ += out.size();
  last_xref_ = xref;
  held_[row] = capcodes;
  trailer_ = std::move(trailer);
  shared_.merge(shared);
  return out;
}

}  // namespace ktx37
