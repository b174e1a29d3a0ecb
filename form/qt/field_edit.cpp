/*
 * Sets named table fields from JSON values through the FormModel, as the operator would through
 * the window. fields_of_document flattens a JSON object into dotted names. set_fields sorts them
 * so that band, spacing and frequency come first, then hands each to an Editor. The Editor maps
 * the field's kind onto the matching FormModel setter or edit-box entry and skips values already
 * shown. The first refusal ends the run and comes back prefixed with its field name; refusals from
 * the form model reuse the last message the WindowRun recorded.
 */
#include "form/qt/field_edit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <algorithm>
#include <span>

#include "form/qt/show_format.h"
#include "pager/alerts.h"
#include "pager/capcode.h"
#include "table/bands.h"
#include "table/fields.h"
#include "table/numeric.h"
#include "table/status_fields.h"

namespace ktx37 {

namespace {

// The length is passed explicitly, so the view needs no terminator.
QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// A value as the edit boxes would hold it: "15300000", "1234567", "Tone 3".
QString as_text(const QJsonValue& v) {
  if (v.isString()) return v.toString();
  if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  if (v.isDouble()) {
    const double d = v.toDouble();
    // Whole numbers print without a fraction (15300000.0 gives "15300000"); others take the
    // shortest exact form (6.25 gives "6.25").
    if (d == static_cast<double>(v.toInteger())) return QString::number(v.toInteger());
    return QString::number(d, 'f', -1);
  }
  // Null, arrays and objects give an empty text.
  return {};
}

std::optional<bool> as_bool(const QJsonValue& v) {
  if (v.isBool()) return v.toBool();
  const QString t = as_text(v).trimmed().toLower();
  // Matched after trimming and lower-casing, so " Yes " is true; any other text, empty included,
  // gives nullopt.
  if (t == "true" || t == "yes" || t == "on" || t == "1") return true;
  if (t == "false" || t == "no" || t == "off" || t == "0") return false;
  return std::nullopt;
}

// The list position of a text (blanks around it do not count: " 512 bps" is "512 bps").
std::optional<int> item_of(std::span<const char* const> items, const QString& text) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (QString::fromLatin1(items[i]).trimmed() == text.trimmed()) return static_cast<int>(i);
  return std::nullopt;
}

QString list_of(std::span<const char* const> items) {
  QStringList quoted;
  for (const char* item : items) quoted << '"' + QString::fromLatin1(item) + '"';
  return quoted.join(", ");
}

bool same(const QJsonValue& shown, const QJsonValue& wanted) {
  if (shown == wanted) return true;
  return !shown.isNull() && !wanted.isNull() && as_text(shown) == as_text(wanted);
}

// Band, spacing and frequency first, as the band switch rewrites the frequency and the spacing
// sets its raster; then the field map's order.
int order_of(const QString& name) {
  static const QStringList kFirst = {"band", "band_name", "step_khz", "frequency", "frequency_hz"};
  // For example, "frequency" ranks 3. Field keys rank after the five names in map order, and
  // unknown names rank last; the stable sort keeps their given order.
  if (const qsizetype i = kFirst.indexOf(name); i >= 0) return static_cast<int>(i);
  for (std::size_t i = 0; i < std::size(kFields); ++i)
    if (latin1(kFields[i].key) == name) return static_cast<int>(kFirst.size() + i);
  return static_cast<int>(kFirst.size() + std::size(kFields));
}

class Editor {
 public:
  explicit Editor(WindowRun& run) : run_(run), form_(run.form()) {}

  // nullopt when taken; otherwise the refusal.
  std::optional<QString> set(const QString& name, const QJsonValue& value) {
    if (name == "format") {
      // "format" is only checked against the format this program writes and is never stored.
      if (value == QJsonValue(kShowJsonFormat)) return std::nullopt;
      return QString("this program writes format %1").arg(kShowJsonFormat);
    }
    if (name == "frequency_hz") return set_frequency_hz(value);
    const Field* f = find_field(name.toStdString());
    if (!f) return QStringLiteral("no such field");
    const TableView shown = view_of(run_);
    // An unchanged value is skipped, so it runs no handler and asks no question.
    if (same(field_json(shown, *f), value)) return std::nullopt;
    return set_field(*f, value);
  }

 private:
  std::optional<QString> set_frequency_hz(const QJsonValue& value) {
    const TableView shown = view_of(run_);
    const QJsonValue now = QJsonObject(view_json(shown))["frequency_hz"];
    if (same(now, value)) return std::nullopt;
    const auto hz = parse_decimal(as_text(value).toStdString());
    // The value must be a whole multiple of 10 Hz: 153000005 is refused, while 153000000 is
    // entered as "15300000", the frequency in tens of hertz.
    if (!hz || *hz != static_cast<double>(static_cast<long long>(*hz)) || static_cast<long long>(*hz) % 10 != 0)
      return QStringLiteral("the frequency is set in whole steps of 10 Hz");
    return entered(form_.enter_freq(std::to_string(static_cast<long long>(*hz) / 10)));
  }

  std::optional<QString> set_field(const Field& f, const QJsonValue& value) {
    const QString text = as_text(value);
    switch (f.kind) {
      case FieldKind::Model:
      case FieldKind::Mutl:
      case FieldKind::Decodable:
      case FieldKind::PllR:
      case FieldKind::PllN:
      // These kinds are derived from the table and offer no setter.
      case FieldKind::Incd: return QStringLiteral("follows from the table and cannot be set");
      case FieldKind::Band:
      case FieldKind::BandName: return set_band(value);
      case FieldKind::Step: return set_step(value);
      case FieldKind::Frequency: return entered(form_.enter_freq(text.toStdString()));
      case FieldKind::Baud: {
        // A bare rate selects the position whose baud_rate prints the same number; otherwise the
        // list texts are tried.
        for (int p = 0; p < static_cast<int>(f.items.size()); ++p)
          if (text == QString::number(baud_rate(p))) return done([&] { form_.set_baud(p); });
        return from_list(f, text, [&](int p) { form_.set_baud(p); });
      }
      case FieldKind::Check: {
        const auto on = as_bool(value);
        if (!on) return QStringLiteral("is true or false");
        form_.set_check(f.control.index, *on);
        return std::nullopt;
      }
      case FieldKind::BoundList: return from_list(f, text, [&](int p) { form_.set_bound_list(f.control.index, p); });
      case FieldKind::OutOfRange: return from_list(f, text, [&](int p) { form_.set_orc(p); });
      case FieldKind::SequentialLock: return from_list(f, text, [&](int p) { form_.set_slc(p); });
      case FieldKind::Capcode: {
        const int slot = f.control.index;
        const QString number = text.trimmed();
        // capcode_key_up would take an empty text or a lone sign as a number still being typed, so
        // they are refused here instead.
        if (number.isEmpty() || number == "+" || number == "-") return QString::fromLatin1(kMsgNotNumeric);
        // The key release stores the capcode; the box left then refills all boxes without deriving
        // the 2nd.
        if (!form_.capcode_key_up(slot, number.toStdString(), false)) return last_said();
        form_.capcode_left(false);
        return std::nullopt;
      }
      case FieldKind::MusicType: return set_music_type(f, text);
      case FieldKind::FlashLength:
      case FieldKind::MusicTime:
        // An empty text would pass enter_length as Empty without storing anything, so it is
        // refused here.
        if (text.trimmed().isEmpty()) return QString::fromLatin1(kMsgNotDecimal);
        return entered(form_.enter_length(f.control.index, text.toStdString()));
    }
    return QStringLiteral("cannot be set");
  }

  std::optional<QString> set_band(const QJsonValue& value) {
    std::optional<int> band;
    // toInt(-1) yields -1 for a fractional number, which the range check then refuses; an integral
    // number out of range skips the name loop and is refused too.
    if (value.isDouble()) band = value.toInt(-1);
    const QString text = as_text(value).trimmed();
    for (int b = 0; b < kBandCount && !band; ++b)
      if (text == QString::number(b) || text == QString::fromLatin1(band_text(b))) band = b;
    if (!band || *band < 0 || *band >= kBandCount) {
      QStringList bands;
      for (int b = 0; b < kBandCount; ++b) bands << QString("%1 \"%2\"").arg(b).arg(band_text(b));
      return "no such band; the bands are " + bands.join(", ");
    }
    form_.select_band(*band);
    return std::nullopt;
  }

  // The spacing list of the band: "1.25KHz" or "6.25KHz" in band 3; "5KHz" (a 2.5 kHz step),
  // "6.25KHz" or "Auto" in band 4. Given by the step that show prints or by the list's text.
  std::optional<QString> set_step(const QJsonValue& value) {
    struct Entry {
      int band;
      const char* text;
      double step;
      int index;
    };
    static const Entry kEntries[] = {{kBand3, "1.25KHz", 1.25, 0},
                                     {kBand3, "6.25KHz", 6.25, 1},
                                     {kBand4, "5KHz", 2.5, 0},
                                     {kBand4, "6.25KHz", 6.25, 1},
                                     {kBand4, "Auto", 12.5, 2}};
    // The band in effect now; a band from the same document has already been applied, since band
    // sorts first.
    const int band = run_.state().freq.band;
    const QString text = as_text(value).trimmed();
    for (const Entry& e : kEntries) {
      // An entry matches by its list text, by a JSON number equal to its step, or by that step's
      // printed text: 12.5 or "Auto" selects index 2 in band 4.
      if (e.band != band ||
          (text != e.text && !(value.isDouble() && value.toDouble() == e.step) && text != QString::number(e.step)))
        continue;
      if (band == kBand3)
        form_.select_channel(e.index);
      else
        form_.select_combo1(e.index);
      // A spacing change can rerun the frequency check; when that refuses, freq_invalid is set and
      // the last message is returned.
      return run_.state().freq_invalid ? last_said() : std::nullopt;
    }
    if (band != kBand3 && band != kBand4) return QStringLiteral("the band offers no channel spacing list");
    return band == kBand3 ? QStringLiteral("is 1.25 or 6.25 in band 3")
                          : QStringLiteral("is 2.5, 6.25 or 12.5 (Auto) in band 4");
  }

  std::optional<QString> set_music_type(const Field& f, const QString& text) {
    const int list = f.control.index;
    const auto& items = music_items(list);
    // Music items match on the exact text, without the trimming that item_of applies.
    const auto item = std::find_if(items.begin(), items.end(), [&](const MusicItem& i) { return text == i.text; });
    if (item == items.end()) {
      QStringList names;
      for (const MusicItem& i : items) names << '"' + QString::fromLatin1(i.text) + '"';
      return "is one of " + names.join(", ");
    }
    for (int r = 0; r < kCapcodeSlots; ++r) {
      const AlertControls& row = capcode_alert_controls(r);
      // A ticked Tone Of Fun holds the row's list on its first item, so any other choice is
      // refused.
      if (row.music_list == list && form_.controls().chkCtl.at(row.tone_of_fun).checked)
        return QStringLiteral("stays \"Tone 1\" while \"Tone Of Fun. Bit\" is ticked");
    }
    form_.set_music_type(list, static_cast<int>(item - items.begin()));
    return std::nullopt;
  }

  template <class Choose>
  std::optional<QString> from_list(const Field& f, const QString& text, Choose choose) {
    const auto position = item_of(f.items, text);
    if (!position) return "is one of " + list_of(f.items);
    choose(*position);
    return std::nullopt;
  }

  template <class Act>
  std::optional<QString> done(Act act) {
    act();
    return std::nullopt;
  }

  std::optional<QString> entered(bool accepted) { return accepted ? std::nullopt : last_said(); }

  std::optional<QString> last_said() {
    // When no message was recorded, a plain "refused" stands in.
    if (run_.said().empty()) return QStringLiteral("refused");
    return QString::fromStdString(run_.said().back());
  }

  WindowRun& run_;
  FormModel& form_;
};

void flatten(const QJsonValue& node, const QString& name, std::vector<FieldValue>& out) {
  if (node.isObject()) {
    const QJsonObject o = node.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
      // Only a top-level "warnings" member is skipped; deeper ones are flattened like any other.
      if (name.isEmpty() && it.key() == "warnings") continue;
      flatten(it.value(), name.isEmpty() ? it.key() : name + '.' + it.key(), out);
    }
  } else if (node.isArray()) {
    const QJsonArray a = node.toArray();
    // Array elements are numbered from 1: "a" becomes "a.1", "a.2" and so on.
    for (qsizetype i = 0; i < a.size(); ++i) flatten(a[i], name + '.' + QString::number(i + 1), out);
  } else {
    // Every leaf, nulls included, becomes one name and value.
    out.emplace_back(name, node);
  }
}

}  // namespace

QJsonValue value_of_text(const QString& text) {
  // Wrapping the text in brackets lets a bare scalar parse: "12" gives 12 and "true" gives true.
  // Text that is not exactly one JSON value, such as "Tone 3" or "1,2", stays a string.
  const QJsonDocument doc = QJsonDocument::fromJson(("[" + text + "]").toUtf8());
  if (doc.isArray() && doc.array().size() == 1) return doc.array().first();
  return text;
}

std::vector<FieldValue> fields_of_document(const QJsonObject& document) {
  std::vector<FieldValue> out;
  flatten(document, QString(), out);
  return out;
}

std::optional<QString> set_fields(WindowRun& run, std::vector<FieldValue> values, bool& changed) {
  std::stable_sort(values.begin(), values.end(),
                   [](const FieldValue& a, const FieldValue& b) { return order_of(a.first) < order_of(b.first); });
  // A copy, so that the state after the edits can be compared with it.
  const FormState before = run.state();
  Editor editor(run);
  for (const auto& [name, value] : values)
    if (const auto refusal = editor.set(name, value)) return name + ": " + *refusal;
  const FormState& after = run.state();
  // Only the table, the band and mutl count as a change; a control that moved without touching
  // them does not.
  changed =
      after.cur_tbl != before.cur_tbl || after.freq.band != before.freq.band || after.freq.mutl != before.freq.mutl;
  return std::nullopt;
}

}  // namespace ktx37
