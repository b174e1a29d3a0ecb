/*
 * Turns a table view into the two outputs of `show`. field_json reads one field's value by its
 * kind, from the table bytes, the band state or the PLL labels. view_json nests every field's
 * value under its dotted key through with_value, then adds the format number, the frequency in
 * hertz and the warnings. view_text builds aligned lines for people from the same values: labels
 * padded to 28 columns, one line per capcode slot, and the alert rows laid out as a table with
 * fixed column widths.
 */
#include "form/qt/show_format.h"

#include <QJsonArray>
#include <QStringList>

#include "pager/alerts.h"
#include "pager/capcode.h"
#include "table/bands.h"
#include "table/fields.h"
#include "table/start_table.h"
#include "table/status_fields.h"

namespace ktx37 {

namespace {
QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// True when any bit of the field's span is set, so a field wider than one bit counts as on for any
// nonzero value.
bool bit(const Table& t, const Field& f) { return get_bits(t, f.addr, f.bit, f.width) != 0; }

QString model_text(const Table& t, const Field& f) {
  QByteArray bytes(reinterpret_cast<const char*>(t.data() + f.addr), kModelFieldLen);
  return QString::fromLatin1(bytes);
}

// Control characters would garble a terminal; people see them as dots.
QString printable(QString text) {
  // Each non-printable character is replaced in place, so the text keeps its length.
  for (QChar& c : text)
    if (!c.isPrint()) c = u'.';
  return text;
}

// The byte at the field's address is a code for the list of this alert row (f.control.index);
// nullopt when the code is no item of that list.
std::optional<int> music_item(const Table& t, const Field& f) {
  return music_item_for_code(f.control.index, t[f.addr]);
}
}  // namespace

// One case per FieldKind. Values that cannot be read become JSON null rather than a made-up value:
// frequency and step when the PLL is not decodable, baud when baud_rate gives 0, music type when
// the code is no list item.
QJsonValue field_json(const TableView& v, const Field& f) {
  const Table& t = v.table;
  switch (f.kind) {
    case FieldKind::Model: return model_text(t, f);
    case FieldKind::Band: return v.state.band;
    case FieldKind::BandName: return QString::fromLatin1(band_text(v.state.band));
    case FieldKind::Mutl: return v.state.mutl;
    case FieldKind::Decodable: return v.pll.decodable;
    case FieldKind::Frequency:
      return v.pll.decodable ? QJsonValue(QString::fromStdString(v.pll.freq_text)) : QJsonValue(QJsonValue::Null);
    case FieldKind::Step:
      // The step as the label writes it, without single-precision noise.
      return v.pll.decodable ? QJsonValue(QString::fromStdString(format_step(v.pll.step_khz)).toDouble())
                             : QJsonValue(QJsonValue::Null);
    case FieldKind::PllR: return QString::fromStdString(v.pll.pllr_label);
    case FieldKind::PllN: return QString::fromStdString(v.pll.plln_label);
    case FieldKind::Incd: return QString::fromStdString(v.pll.incd_label);
    case FieldKind::Baud: {
      const int baud = baud_rate(read_baud(t));
      return baud ? QJsonValue(baud) : QJsonValue(QJsonValue::Null);
    }
    case FieldKind::Check: return bit(t, f);
    // The bits read index f.items directly, so items needs an entry for every value the field's
    // width can hold.
    case FieldKind::BoundList: return f.items[get_bits(t, f.addr, f.bit, f.width)];
    case FieldKind::OutOfRange: return f.items[static_cast<std::size_t>(read_orc(t))];
    case FieldKind::SequentialLock: return f.items[static_cast<std::size_t>(read_slc(t))];
    // Widened to qint64 so that the JSON number carries the whole capcode.
    case FieldKind::Capcode: return static_cast<qint64>(read_capcode(t, f.control.index));
    case FieldKind::MusicType: {
      const auto item = music_item(t, f);
      if (!item) return QJsonValue::Null;
      return QString::fromLatin1(music_items(f.control.index)[*item].text);
    }
    // Both length kinds share length_text, which is chosen by the row index and the stored byte.
    case FieldKind::FlashLength:
    case FieldKind::MusicTime: return QString::fromStdString(length_text(f.control.index, t[f.addr]));
  }
  return QJsonValue::Null;
}

namespace {

// Puts the value at a dotted name: "alerts.capcode1.beep" nests objects, a number counts the
// entries of an array from 1 ("capcodes.2.enabled").
QJsonValue with_value(QJsonValue node, const QStringList& path, qsizetype at, const QJsonValue& value) {
  // The recursion ends once every part of the name is used; the value then replaces whatever node
  // was there.
  if (at == path.size()) return value;
  bool numeric = false;
  // A part that parses as an integer is an array entry. On an empty root, "capcodes.2.enabled"
  // makes the key "capcodes" and pads its array with empty objects to two entries. Entry index 1
  // then gets {"enabled": value}.
  const int entry = path[at].toInt(&numeric);
  if (numeric) {
    QJsonArray array = node.toArray();
    while (array.size() < entry) array.append(QJsonObject());
    array[entry - 1] = with_value(array[entry - 1], path, at + 1, value);
    return array;
  }
  // toObject gives an empty object for a node that is not an object, so a name part starts a fresh
  // object there.
  QJsonObject object = node.toObject();
  object[path[at]] = with_value(object[path[at]], path, at + 1, value);
  return object;
}

const Field& by_key(const char* key) { return field(key); }

// A caption as a line label: without the page's closing colon.
QString line_label(const Field& f) {
  QString caption = latin1(f.caption);
  // Only one trailing colon is cut.
  if (caption.endsWith(':')) caption.chop(1);
  return caption;
}

// The colon is added before padding. leftJustified does not cut by default, so a label longer than
// the width pushes its value right.
QString pad(const QString& label, int width = 28) { return (label + ':').leftJustified(width); }
QString yes_no(bool on) { return on ? QStringLiteral("yes") : QStringLiteral("no"); }
// Through QVariant a JSON null becomes empty text and a number its decimal text.
QString text_of(const TableView& v, const char* key) { return field_json(v, by_key(key)).toVariant().toString(); }
}  // namespace

QJsonObject view_json(const TableView& v) {
  QJsonValue root = QJsonObject();
  // Fields are added in kFields order; each call rebuilds the path from the root, so fields
  // sharing a prefix land in the same nested object.
  for (const Field& f : kFields) root = with_value(root, latin1(f.key).split('.'), 0, field_json(v, f));
  QJsonObject o = root.toObject();
  // These keys are written after the fields, so they replace any field value stored under the same
  // top-level name.
  o["format"] = kShowJsonFormat;
  const auto hz = frequency_hz(v.pll);
  o[kFrequencyHzKey] = hz ? QJsonValue(static_cast<qint64>(*hz)) : QJsonValue(QJsonValue::Null);

  QJsonArray warnings;
  for (const auto& w : v.warnings) warnings.append(QString::fromStdString(w));
  o["warnings"] = warnings;
  return o;
}

QString view_text(const TableView& v) {
  const Table& t = v.table;
  QStringList lines;
  auto line = [&](const QString& label, const QString& value) { lines << pad(label) + value; };
  auto field_line = [&](const char* key, const QString& value) { line(line_label(by_key(key)), value); };

  field_line("model", printable(text_of(v, "model")));
  field_line("band", QString::fromLatin1(band_text(v.state.band)) + QString(" (band %1)").arg(v.state.band));
  // The frequency text is in units of 10 Hz, as its suffix says; "?" when the PLL cannot be
  // decoded.
  field_line("frequency", v.pll.decodable ? QString::fromStdString(v.pll.freq_text) + " x 10 Hz" : "?");
  field_line("step_khz", QString::fromStdString(v.pll.channel_label));
  field_line("pll.r", QString::fromStdString(v.pll.pllr_label));
  field_line("pll.n", QString::fromStdString(v.pll.plln_label));
  field_line("pll.incd", QString::fromStdString(v.pll.incd_label));
  field_line("mutl", QString::fromStdString(v.pll.mutl_label));
  // read_baud gives a negative index when the table holds no baud item; otherwise that item's text
  // is shown, trimmed.
  const int baud = read_baud(t);
  field_line("baud",
             baud >= 0 ? QString::fromLatin1(field("baud").items[static_cast<std::size_t>(baud)]).trimmed() : "(none)");
  field_line("polarity", text_of(v, "polarity"));
  for (int slot = 0; slot < kCapcodeSlots; ++slot) {
    const QString n = QString::number(slot + 1);
    const Field& capcode = field(("capcodes." + n + ".capcode").toStdString());
    const Field& enabled = field(("capcodes." + n + ".enabled").toStdString());
    // One line per slot, under the capcode field's label, with the slot's enabled bit shown beside
    // the capcode.
    line(line_label(capcode),
         QString::fromStdString(capcode_text(read_capcode(t, slot))) + (bit(t, enabled) ? "  enabled" : "  disabled"));
  }
  field_line("status.air_command_power_off", yes_no(field_json(v, by_key("status.air_command_power_off")).toBool()));
  field_line("status.low_battery_alert_gap", text_of(v, "status.low_battery_alert_gap"));
  field_line("status.out_of_range", text_of(v, "status.out_of_range"));
  field_line("status.sequential_lock_gap", text_of(v, "status.sequential_lock_gap"));

  lines << "";
  // A negative field width in arg left-aligns the text within that width. The widths here match
  // those of each row below, so the columns line up; the last column is unpadded.
  const QString head = QString("%1%2%3%4%5%6%7%8%9")
                           .arg("Alert", -14)
                           .arg("Vibrate", -9)
                           .arg("Beep", -6)
                           .arg("Flash", -7)
                           .arg("V.Then B.", -11)
                           .arg("Tone Fun", -10)
                           .arg("Music Type", -12)
                           .arg("Music Time", -12)
                           .arg("Flash Length");
  lines << head.trimmed();
  for (const AlertRow& row : kAlertRows) {
    // nullptr where this alert row has no field of that name.
    auto part = [&](std::string_view name) { return find_field(alert_key(row.key, name)); };
    auto mark = [&](std::string_view name) {
      const Field* f = part(name);
      return f ? yes_no(bit(t, *f)) : QStringLiteral("-");
    };
    // music_type and music_time are dereferenced without a check, so every alert row must have
    // both fields.
    const Field& music = *part("music_type");
    const auto item = music_item(t, music);
    // A code with no list item is shown by its raw number.
    const QString music_text = item ? QString::fromLatin1(music_items(music.control.index)[*item].text)
                                    : QString("(code %1)").arg(t[music.addr]);
    const Field* flash_length = part("flash_length");
    const QString flash_len = flash_length ? field_json(v, *flash_length).toString() + " s" : "-";
    // The page's row label without its colon, blanks made single: "Battery  Low:" -> "Battery Low".
    QString caption = latin1(row.label).simplified();
    if (caption.endsWith(':')) caption.chop(1);
    const QString text = QString("%1%2%3%4%5%6%7%8%9")
                             .arg(caption, -14)
                             .arg(mark("vibrate"), -9)
                             .arg(mark("beep"), -6)
                             .arg(mark("flash"), -7)
                             .arg(mark("vibrate_then_beep"), -11)
                             .arg(mark("tone_of_function_bit"), -10)
                             .arg(music_text, -12)
                             .arg(field_json(v, *part("music_time")).toString() + " s", -12)
                             .arg(flash_len);
    // trimmed drops the padding left after the last column.
    lines << text.trimmed();
  }
  // Every line, the last included, ends with a newline.
  return lines.join('\n') + '\n';
}

}  // namespace ktx37
