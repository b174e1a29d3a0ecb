/*
 * Turns a decoded TableView into what the show command prints. view_json builds a JSON object for
 * scripts and view_text builds a column-aligned report for people. Both read the same table bytes
 * through the helpers in the anonymous namespace. Both also walk kAlerts, whose rows give each
 * alert's flag byte address, music list and length boxes, so the two outputs list the same alerts.
 * Capcode rows add two flag bits that the other rows lack.
 */
#include "cli/show_format.h"

#include <QJsonArray>
#include <QStringList>

#include <array>

#include "pager/alerts.h"
#include "pager/capcode.h"
#include "table/bands.h"
#include "table/start_table.h"
#include "table/status_fields.h"

namespace ktx37 {

namespace {
// Ordinal labels indexed by capcode slot 0 to 3, giving text rows such as "1st Decimal Address".
constexpr std::array<const char*, 4> kCapcodeNames = {"1st", "2nd", "3rd", "4th"};

// One alert: its flag byte (bit 6 Vibrate, 5 Beep, 4 Flash; capcode rows also bit 7 Vibrate
// Then Beep and bit 3 Tone Of Fun. Bit), its music list and its length boxes.
struct AlertRow {
  // Name of the alert's member in the JSON "alerts" object.
  const char* key;
  // Alert column text in the human table; it fits the 14-character column.
  const char* caption;
  // Table address of the flag byte, not the flags themselves: bit(t, flags, 6) reads Vibrate from
  // that byte.
  int flags;
  // Music list number: music_address gives the byte that holds the chosen code, and music_items
  // gives the list's captions.
  int music_list;
  // Length box number that length_of reads for the music time.
  int time_box;
  int flash_box;  // -1: none
  // True for the four capcode rows, which alone report bits 7 and 3.
  bool capcode_row;
};
// Row order sets the order of the text table's rows.
constexpr std::array<AlertRow, 7> kAlerts = {{
    {"power_on", "Power On", 0x44, 0, 2, 1, false},
    {"out_of_range", "Out Of Range", 0x60, 6, 9, 8, false},
    {"capcode1", "Capcode #1", 0x58, 2, 4, 0, true},
    {"capcode2", "Capcode #2", 0x5A, 3, 5, 0, true},
    {"capcode3", "Capcode #3", 0x5C, 4, 6, 0, true},
    {"capcode4", "Capcode #4", 0x5E, 5, 7, 0, true},
    {"battery_low", "Battery Low", 0x45, 1, 3, 0, false},
}};

// One flag as a bool: get_bits with a width of 1 at bit b of the byte at addr, so any nonzero
// result counts as set.
bool bit(const Table& t, int addr, int b) { return get_bits(t, addr, b, 1) != 0; }

QString model_text(const Table& t) {
  // Takes exactly kModelFieldLen raw bytes, NULs included, so padding bytes stay in the text
  // rather than ending it; Latin-1 maps each byte to one character.
  QByteArray bytes(reinterpret_cast<const char*>(t.data() + kModelFieldAddr), kModelFieldLen);
  return QString::fromLatin1(bytes);
}

// Control characters would garble a terminal; people see them as dots.
QString printable(QString text) {
  // Works in place on the copy taken by value; a NUL padding byte in the model, for example,
  // becomes '.'.
  for (QChar& c : text)
    if (!c.isPrint()) c = u'.';
  return text;
}

QJsonValue music_type(const Table& t, const AlertRow& row) {
  // The stored byte is a code, not an index: music_item_for_code looks it up in the row's list and
  // yields the item's index when found.
  const auto item = music_item_for_code(row.music_list, t[music_address(row.music_list)]);
  // An unknown code gives JSON null; view_text then shows the raw code instead.
  if (!item) return QJsonValue::Null;
  return QString::fromLatin1(music_items(row.music_list)[*item].text);
}

// Length text of a box, from the one byte at length_address(box); the text report adds " s"
// itself.
QString length_of(const Table& t, int box) { return QString::fromStdString(length_text(box, t[length_address(box)])); }

QJsonValue step_value(const TableView& v) {
  // The step as the label writes it, without single-precision noise.
  return v.pll.decodable ? QJsonValue(QString::fromStdString(format_step(v.pll.step_khz)).toDouble())
                         : QJsonValue(QJsonValue::Null);
}

// Label plus colon, left-justified with spaces to 28 characters; a longer label is not cut, it
// just pushes the value right. For example, "Channel" gives "Channel:" and 20 spaces.
QString pad(const QString& label, int width = 28) { return (label + ':').leftJustified(width); }
QString yes_no(bool on) { return on ? QStringLiteral("yes") : QStringLiteral("no"); }
}  // namespace

// Fields follow the text report, but numbers stay numbers and undecodable values become null
// instead of "?".
QJsonObject view_json(const TableView& v) {
  const Table& t = v.table;
  QJsonObject o;
  o["model"] = model_text(t);
  o["band"] = v.state.band;
  o["band_name"] = QString::fromLatin1(band_text(v.state.band));
  o["mutl"] = v.state.mutl;
  o["decodable"] = v.pll.decodable;
  // The frequency text is only meaningful when the PLL decoded; otherwise the field is null.
  o["frequency"] = v.pll.decodable ? QJsonValue(QString::fromStdString(v.pll.freq_text)) : QJsonValue::Null;
  o["step_khz"] = step_value(v);
  o["pll"] = QJsonObject{{"r", QString::fromStdString(v.pll.pllr_label)},
                         {"n", QString::fromStdString(v.pll.plln_label)},
                         {"incd", QString::fromStdString(v.pll.incd_label)}};
  // baud_rate turns the stored index into a rate; a rate of 0 is written as null rather than as 0.
  const int baud = baud_rate(read_baud(t));
  o["baud"] = baud ? QJsonValue(baud) : QJsonValue(QJsonValue::Null);
  // Bit 7 of byte 0x1E is 0 or 1 and indexes one of the kPolarityItems captions.
  o["polarity"] = kPolarityItems[get_bits(t, 0x1E, 7, 1)];

  QJsonArray capcodes;
  // Slot n's enable flag is bit 7 of byte 8 + 4n; slot 2, for example, reads byte 16.
  for (int slot = 0; slot < 4; ++slot)
    capcodes.append(QJsonObject{{"capcode", static_cast<qint64>(read_capcode(t, slot))},
                                {"enabled", bit(t, 8 + 4 * slot, 7)}});
  o["capcodes"] = capcodes;

  // The low battery gap is a 2-bit field at bit 2 of byte 0x24, so its index runs from 0 to 3.
  o["status"] = QJsonObject{{"air_command_power_off", bit(t, 0x20, 3)},
                            {"low_battery_alert_gap", kLowBatteryItems[get_bits(t, 0x24, 2, 2)]},
                            {"out_of_range", kOrcItems[read_orc(t)]},
                            {"sequential_lock_gap", kSlcItems[read_slc(t)]}};

  QJsonObject alerts;
  for (const AlertRow& row : kAlerts) {
    QJsonObject a{{"vibrate", bit(t, row.flags, 6)},
                  {"beep", bit(t, row.flags, 5)},
                  {"flash", bit(t, row.flags, 4)},
                  {"music_type", music_type(t, row)},
                  {"music_time", length_of(t, row.time_box)}};
    // Only rows with a flash box of 0 or more get the key, so scripts must treat flash_length as
    // optional.
    if (row.flash_box >= 0) a["flash_length"] = length_of(t, row.flash_box);
    // Bits 7 and 3 are written for capcode rows only; the other rows lack these keys entirely.
    if (row.capcode_row) {
      a["vibrate_then_beep"] = bit(t, row.flags, 7);
      a["tone_of_function_bit"] = bit(t, row.flags, 3);
    }
    alerts[row.key] = a;
  }
  o["alerts"] = alerts;

  QJsonArray warnings;
  // Band switch messages gathered by open_table, kept in the order they were raised.
  for (const auto& w : v.warnings) warnings.append(QString::fromStdString(w));
  o["warnings"] = warnings;
  return o;
}

// Two blocks joined by a blank line: label-and-value lines built by pad, then a fixed-width alert
// table whose columns match its header.
QString view_text(const TableView& v) {
  const Table& t = v.table;
  QStringList lines;
  auto line = [&](const QString& label, const QString& value) { lines << pad(label) + value; };

  // Only the text report replaces non-printing characters; view_json keeps the raw model text.
  line("Model", printable(model_text(t)));
  line("Range Of Frequency", QString::fromLatin1(band_text(v.state.band)) + QString(" (band %1)").arg(v.state.band));
  // Undecodable PLL settings print "?" where view_json writes null.
  line("Frequency Of Pager", v.pll.decodable ? QString::fromStdString(v.pll.freq_text) + " x 10 Hz" : "?");
  line("Channel", QString::fromStdString(v.pll.channel_label));
  line("PLL-R(BASE)", QString::fromStdString(v.pll.pllr_label));
  line("PLL-N(RFHX)", QString::fromStdString(v.pll.plln_label));
  line("INCD", QString::fromStdString(v.pll.incd_label));
  line("MUTL", QString::fromStdString(v.pll.mutl_label));
  const int baud = read_baud(t);
  // Here read_baud is an index into kBaudItems; a negative index means none is set, and trimmed
  // drops any spaces around the item.
  line("POCSAG Signal Baud Rate", baud >= 0 ? QString::fromLatin1(kBaudItems[baud]).trimmed() : "(none)");
  line("Pager Signal Polarity", kPolarityItems[get_bits(t, 0x1E, 7, 1)]);
  for (int slot = 0; slot < 4; ++slot)
    line(QString("%1 Decimal Address").arg(kCapcodeNames[slot]),
         QString::fromStdString(capcode_text(read_capcode(t, slot))) +
             (bit(t, 8 + 4 * slot, 7) ? "  enabled" : "  disabled"));
  line("Air Command For Power OFF", yes_no(bit(t, 0x20, 3)));
  line("Low Battery Alter Gap", kLowBatteryItems[get_bits(t, 0x24, 2, 2)]);
  line("Out of Range", kOrcItems[read_orc(t)]);
  line("Sequential Lock Gap", kSlcItems[read_slc(t)]);

  lines << "";
  // A negative field width in arg pads on the right, left-aligning each column; these widths must
  // match those of the rows below or the columns drift.
  const QString head = QString("%1%2%3%4%5%6%7%8%9")
                           .arg("Alert", -14).arg("Vibrate", -9).arg("Beep", -6).arg("Flash", -7)
                           .arg("V.Then B.", -11).arg("Tone Fun", -10).arg("Music Type", -12)
                           .arg("Music Time", -12).arg("Flash Length");
  lines << head.trimmed();
  for (const AlertRow& row : kAlerts) {
    const QJsonValue music = music_type(t, row);
    // An unknown music code is shown raw, e.g. "(code 9)", so the stored byte can still be read
    // off.
    const QString music_text =
        music.isNull() ? QString("(code %1)").arg(t[music_address(row.music_list)]) : music.toString();
    // Non-capcode rows show "-" for the two bits they do not carry.
    const QString mark_vtb = row.capcode_row ? yes_no(bit(t, row.flags, 7)) : "-";
    const QString mark_tone = row.capcode_row ? yes_no(bit(t, row.flags, 3)) : "-";
    const QString flash_len = row.flash_box >= 0 ? length_of(t, row.flash_box) + " s" : "-";
    const QString text = QString("%1%2%3%4%5%6%7%8%9")
                             .arg(row.caption, -14).arg(yes_no(bit(t, row.flags, 6)), -9)
                             .arg(yes_no(bit(t, row.flags, 5)), -6).arg(yes_no(bit(t, row.flags, 4)), -7)
                             .arg(mark_vtb, -11).arg(mark_tone, -10).arg(music_text, -12)
                             .arg(length_of(t, row.time_box) + " s", -12).arg(flash_len);
    lines << text.trimmed();
  }
  // Ends with a newline, so the caller can print the text as it stands.
  return lines.join('\n') + '\n';
}

}  // namespace ktx37
