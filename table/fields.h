#pragma once
// The map of the working table's fields: for every value that the main window shows, where it
// lives in the table, what kind of value it is, its name, its caption and the control that shows
// it. The binding Tags, both pages, the window's rules and ktx37ctl read it; no address of a
// field is written anywhere else.
//
// Names are the keys of `ktx37ctl show --json` joined by dots, list entries counted from 1:
// "capcodes.1.capcode" is the 1st capcode, "alerts.capcode1.music_type" the tune of its alert.
// A command that changes a field by name finds it with find_field(name), reaches its control
// through `control` and applies the window's rules to it:
//
//   const Field* f = find_field("alerts.capcode2.vibrate");  // chkCtl(110), byte 0x5A bit 6

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "table/start_table.h"
#include "table/status_fields.h"
#include "table/translatable.h"

namespace ktx37 {

// The main window's controls that show a field or take part in its rules, named as the window
// names them. Arrays (chkCtl, cboCtl, txtAddr, cboMusicType, txtMusicLen) use the index; the
// others index 0.
enum class Ctl : std::uint8_t {
  None,
  chkCtl,
  cboCtl,
  cboDefault,
  txtFreq,
  cboBaud,
  txtAddr,
  chkAutoCalcG,
  cboORC,
  cboSLC,
  optAuto1,
  optAuto2,
  cboIncrease,
  cboChannel,
  Combo1,
  cboMusicType,
  txtMusicLen,
  lblPLLR,
  lblPLLN,
  lblINCD,
  lblMUTL,
  lblCHANNEL,
};

struct ControlId {
  Ctl array = Ctl::None;
  int index = 0;
  friend constexpr auto operator<=>(const ControlId&, const ControlId&) = default;
};

// "chkCtl", "cboDefault" ...; "" for None.
std::string_view control_array_name(Ctl array);
// Whether the control is one of a control array (its object name then carries the index).
bool is_control_array(Ctl array);
// The window's object name: "chkCtl_100", "cboDefault".
std::string control_object_name(ControlId id);
// The control of an object name; nullopt for names that name none of these controls.
std::optional<ControlId> control_of_object_name(std::string_view name);

enum class FieldKind : std::uint8_t {
  Check,           // chkCtl: one bit, ticked = 1
  BoundList,       // cboCtl: the list position is the field's value
  OutOfRange,      // cboORC: position 0 clears the on bit; k >= 1 sets it, the time field = k - 1
  SequentialLock,  // cboSLC: as cboORC
  Baud,            // cboBaud: field = position + 1 (0: no item)
  Capcode,         // txtAddr: 23 bits in the three bytes from addr, below the enable bit 7
  MusicType,       // cboMusicType: the byte holds the code of the chosen item
  FlashLength,     // txtMusicLen: quarter seconds, 255 continuous
  MusicTime,       // txtMusicLen: half seconds, 255 continuous
  Band,            // cboDefault: the selected band (window state)
  BandName,        // cboDefault: the text of the selected band
  Frequency,       // txtFreq: the frequency that the PLL words give
  Step,            // lblCHANNEL: the channel step that the R word gives
  PllR,            // lblPLLR
  PllN,            // lblPLLN
  Incd,            // lblINCD
  Mutl,            // lblMUTL: the band's frequency multiplier (window state)
  Decodable,       // whether the PLL words can be decoded at all
  Model,           // the model identification field, ten characters from addr
};

struct Field {
  std::string_view key;
  FieldKind kind;
  ControlId control;
  std::string_view caption;  // the control's caption, or the label beside it, as the page shows it
  int addr = -1;             // -1: no single place in the table (window state, the PLL words)
  int bit = 0;
  int width = 0;     // bits; 0 where the kind says how many bytes
  int on_addr = -1;  // OutOfRange, SequentialLock: the bit that switches the list on
  int on_bit = 0;
  std::span<const char* const> items{};  // fixed list items, in list order
};

// True for the fields that a binding Tag ties to a control (chkCtl, cboCtl).
constexpr bool is_bound(const Field& f) { return f.kind == FieldKind::Check || f.kind == FieldKind::BoundList; }

namespace field_map {
using enum Ctl;
using enum FieldKind;
constexpr ControlId chk(int i) { return {chkCtl, i}; }
constexpr ControlId music(int n) { return {cboMusicType, n}; }
constexpr ControlId len(int box) { return {txtMusicLen, box}; }

// The bound fields come in the order in which init_ctl fills their controls.
inline constexpr Field kFields[] = {
    {"model", Model, {}, KTX37_TRANSLATABLE("Field", "Model"), kModelFieldAddr},
    {"band", Band, {cboDefault}, KTX37_TRANSLATABLE("Field", "Range Of Frequency")},
    {"band_name", BandName, {cboDefault}, KTX37_TRANSLATABLE("Field", "Range Of Frequency")},
    {"mutl", Mutl, {lblMUTL}, KTX37_TRANSLATABLE("Field", "MUTL:")},
    {"decodable", Decodable, {}, ""},
    {"frequency", Frequency, {txtFreq}, KTX37_TRANSLATABLE("Field", "Frequency Of Pager")},
    {"step_khz", Step, {lblCHANNEL}, KTX37_TRANSLATABLE("Field", "Channel:")},
    {"pll.r", PllR, {lblPLLR}, KTX37_TRANSLATABLE("Field", "PLL-R(BASE):")},
    {"pll.n", PllN, {lblPLLN}, KTX37_TRANSLATABLE("Field", "PLL-N(RFHX):")},
    {"pll.incd", Incd, {lblINCD}, KTX37_TRANSLATABLE("Field", "INCD:")},
    {"baud", Baud, {cboBaud}, KTX37_TRANSLATABLE("Field", "POCSAG Signal Baud Rate"), 0x1F, 4, 2, -1, 0, kBaudItems},

    {"capcodes.1.capcode", Capcode, {txtAddr, 0}, KTX37_TRANSLATABLE("Field", "1st Decimal Address"), 0x08},
    {"capcodes.1.enabled", Check, chk(10), KTX37_TRANSLATABLE("Field", "1st Capcode Enable"), 0x08, 7, 1},
    {"capcodes.2.capcode", Capcode, {txtAddr, 1}, KTX37_TRANSLATABLE("Field", "2nd Decimal Address"), 0x0C},
    {"capcodes.2.enabled", Check, chk(11), KTX37_TRANSLATABLE("Field", "2nd Capcode Enable"), 0x0C, 7, 1},
    {"capcodes.3.capcode", Capcode, {txtAddr, 2}, KTX37_TRANSLATABLE("Field", "3rd Decimal Address"), 0x10},
    {"capcodes.3.enabled", Check, chk(12), KTX37_TRANSLATABLE("Field", "3rd Capcode Enable"), 0x10, 7, 1},
    {"capcodes.4.capcode", Capcode, {txtAddr, 3}, KTX37_TRANSLATABLE("Field", "4th Decimal Address"), 0x14},
    {"capcodes.4.enabled", Check, chk(13), KTX37_TRANSLATABLE("Field", "4th Capcode Enable"), 0x14, 7, 1},

    {"status.air_command_power_off", Check, chk(5), KTX37_TRANSLATABLE("Field", "Air Command For Power OFF"), 0x20, 3,
     1},
    {"status.low_battery_alert_gap",
     BoundList,
     {cboCtl, 1},
     KTX37_TRANSLATABLE("Field", "Low Battery Alter Gap"),
     0x24,
     2,
     2,
     -1,
     0,
     kLowBatteryItems},
    {"status.out_of_range",
     OutOfRange,
     {cboORC},
     KTX37_TRANSLATABLE("Field", "Out of Range"),
     0x24,
     4,
     2,
     0x20,
     0,
     kOrcItems},
    {"status.sequential_lock_gap",
     SequentialLock,
     {cboSLC},
     KTX37_TRANSLATABLE("Field", "Sequential Lock Gap"),
     0x24,
     0,
     2,
     0x20,
     1,
     kSlcItems},
    {"polarity",
     BoundList,
     {cboCtl, 6},
     KTX37_TRANSLATABLE("Field", "Pager Signal Polarity"),
     0x1E,
     7,
     1,
     -1,
     0,
     kPolarityItems},

    {"alerts.power_on.vibrate", Check, chk(27), KTX37_TRANSLATABLE("Field", "Vibrate"), 0x44, 6, 1},
    {"alerts.power_on.beep", Check, chk(28), KTX37_TRANSLATABLE("Field", "Beep"), 0x44, 5, 1},
    {"alerts.power_on.flash", Check, chk(29), KTX37_TRANSLATABLE("Field", "Flash"), 0x44, 4, 1},
    {"alerts.power_on.music_type", MusicType, music(0), KTX37_TRANSLATABLE("Field", "Music Type"), 0x42},
    {"alerts.power_on.music_time", MusicTime, len(2), KTX37_TRANSLATABLE("Field", "Music Time"), 0x43},
    {"alerts.power_on.flash_length", FlashLength, len(1), KTX37_TRANSLATABLE("Field", "Flash Length"), 0x41},

    {"alerts.out_of_range.vibrate", Check, chk(0), KTX37_TRANSLATABLE("Field", "Vibrate"), 0x60, 6, 1},
    {"alerts.out_of_range.beep", Check, chk(2), KTX37_TRANSLATABLE("Field", "Beep"), 0x60, 5, 1},
    {"alerts.out_of_range.flash", Check, chk(1), KTX37_TRANSLATABLE("Field", "Flash"), 0x60, 4, 1},
    {"alerts.out_of_range.music_type", MusicType, music(6), KTX37_TRANSLATABLE("Field", "Music Type"), 0x62},
    {"alerts.out_of_range.music_time", MusicTime, len(9), KTX37_TRANSLATABLE("Field", "Music Time"), 0x63},
    {"alerts.out_of_range.flash_length", FlashLength, len(8), KTX37_TRANSLATABLE("Field", "Flash Length"), 0x61},

    // The capcode alerts and the battery-low alert share one flash length, txtMusicLen(0).
    // "Vibrate Then Beep" is filled before "Vibrate" and "Beep": a table that does not hold it
    // together with either then fills without raising the alert-row rules, whatever the row
    // showed before.
    {"alerts.capcode1.vibrate_then_beep", Check, chk(103), KTX37_TRANSLATABLE("Field", "Vibrate Then Beep"), 0x58, 7,
     1},
    {"alerts.capcode1.vibrate", Check, chk(100), KTX37_TRANSLATABLE("Field", "Vibrate"), 0x58, 6, 1},
    {"alerts.capcode1.beep", Check, chk(101), KTX37_TRANSLATABLE("Field", "Beep"), 0x58, 5, 1},
    {"alerts.capcode1.flash", Check, chk(102), KTX37_TRANSLATABLE("Field", "Flash"), 0x58, 4, 1},
    {"alerts.capcode1.tone_of_function_bit", Check, chk(104), KTX37_TRANSLATABLE("Field", "Tone Of Fun. Bit"), 0x58, 3,
     1},
    {"alerts.capcode1.music_type", MusicType, music(2), KTX37_TRANSLATABLE("Field", "Music Type"), 0x50},
    {"alerts.capcode1.music_time", MusicTime, len(4), KTX37_TRANSLATABLE("Field", "Music Time"), 0x51},
    {"alerts.capcode1.flash_length", FlashLength, len(0), KTX37_TRANSLATABLE("Field", "Flash Length"), 0x40},

    {"alerts.capcode2.vibrate_then_beep", Check, chk(113), KTX37_TRANSLATABLE("Field", "Vibrate Then Beep"), 0x5A, 7,
     1},
    {"alerts.capcode2.vibrate", Check, chk(110), KTX37_TRANSLATABLE("Field", "Vibrate"), 0x5A, 6, 1},
    {"alerts.capcode2.beep", Check, chk(111), KTX37_TRANSLATABLE("Field", "Beep"), 0x5A, 5, 1},
    {"alerts.capcode2.flash", Check, chk(112), KTX37_TRANSLATABLE("Field", "Flash"), 0x5A, 4, 1},
    {"alerts.capcode2.tone_of_function_bit", Check, chk(114), KTX37_TRANSLATABLE("Field", "Tone Of Fun. Bit"), 0x5A, 3,
     1},
    {"alerts.capcode2.music_type", MusicType, music(3), KTX37_TRANSLATABLE("Field", "Music Type"), 0x52},
    {"alerts.capcode2.music_time", MusicTime, len(5), KTX37_TRANSLATABLE("Field", "Music Time"), 0x53},
    {"alerts.capcode2.flash_length", FlashLength, len(0), KTX37_TRANSLATABLE("Field", "Flash Length"), 0x40},

    {"alerts.capcode3.vibrate_then_beep", Check, chk(123), KTX37_TRANSLATABLE("Field", "Vibrate Then Beep"), 0x5C, 7,
     1},
    {"alerts.capcode3.vibrate", Check, chk(120), KTX37_TRANSLATABLE("Field", "Vibrate"), 0x5C, 6, 1},
    {"alerts.capcode3.beep", Check, chk(121), KTX37_TRANSLATABLE("Field", "Beep"), 0x5C, 5, 1},
    {"alerts.capcode3.flash", Check, chk(122), KTX37_TRANSLATABLE("Field", "Flash"), 0x5C, 4, 1},
    {"alerts.capcode3.tone_of_function_bit", Check, chk(124), KTX37_TRANSLATABLE("Field", "Tone Of Fun. Bit"), 0x5C, 3,
     1},
    {"alerts.capcode3.music_type", MusicType, music(4), KTX37_TRANSLATABLE("Field", "Music Type"), 0x54},
    {"alerts.capcode3.music_time", MusicTime, len(6), KTX37_TRANSLATABLE("Field", "Music Time"), 0x55},
    {"alerts.capcode3.flash_length", FlashLength, len(0), KTX37_TRANSLATABLE("Field", "Flash Length"), 0x40},

    {"alerts.capcode4.vibrate_then_beep", Check, chk(133), KTX37_TRANSLATABLE("Field", "Vibrate Then Beep"), 0x5E, 7,
     1},
    {"alerts.capcode4.vibrate", Check, chk(130), KTX37_TRANSLATABLE("Field", "Vibrate"), 0x5E, 6, 1},
    {"alerts.capcode4.beep", Check, chk(131), KTX37_TRANSLATABLE("Field", "Beep"), 0x5E, 5, 1},
    {"alerts.capcode4.flash", Check, chk(132), KTX37_TRANSLATABLE("Field", "Flash"), 0x5E, 4, 1},
    {"alerts.capcode4.tone_of_function_bit", Check, chk(134), KTX37_TRANSLATABLE("Field", "Tone Of Fun. Bit"), 0x5E, 3,
     1},
    {"alerts.capcode4.music_type", MusicType, music(5), KTX37_TRANSLATABLE("Field", "Music Type"), 0x56},
    {"alerts.capcode4.music_time", MusicTime, len(7), KTX37_TRANSLATABLE("Field", "Music Time"), 0x57},
    {"alerts.capcode4.flash_length", FlashLength, len(0), KTX37_TRANSLATABLE("Field", "Flash Length"), 0x40},

    {"alerts.battery_low.vibrate", Check, chk(30), KTX37_TRANSLATABLE("Field", "Vibrate"), 0x45, 6, 1},
    {"alerts.battery_low.beep", Check, chk(31), KTX37_TRANSLATABLE("Field", "Beep"), 0x45, 5, 1},
    {"alerts.battery_low.flash", Check, chk(32), KTX37_TRANSLATABLE("Field", "Flash"), 0x45, 4, 1},
    {"alerts.battery_low.music_type", MusicType, music(1), KTX37_TRANSLATABLE("Field", "Music Type"), 0x4E},
    {"alerts.battery_low.music_time", MusicTime, len(3), KTX37_TRANSLATABLE("Field", "Music Time"), 0x4F},
    {"alerts.battery_low.flash_length", FlashLength, len(0), KTX37_TRANSLATABLE("Field", "Flash Length"), 0x40},
};

// The seven alerts, in the order in which ktx37ctl lists them, with the row label that the page
// "Music and Tone" shows before each. The capcode alerts carry their slot (0 to 3).
struct AlertRow {
  std::string_view key;    // "power_on": the fields are "alerts.power_on.vibrate" ...
  std::string_view label;  // "Power On:"
  int capcode_slot = -1;
};
inline constexpr AlertRow kAlertRows[] = {
    {"power_on", KTX37_TRANSLATABLE("Field", "Power On:")},
    {"out_of_range", KTX37_TRANSLATABLE("Field", "Out Of Range")},
    {"capcode1", KTX37_TRANSLATABLE("Field", "Capcode #1:"), 0},
    {"capcode2", KTX37_TRANSLATABLE("Field", "Capcode #2:"), 1},
    {"capcode3", KTX37_TRANSLATABLE("Field", "Capcode #3:"), 2},
    {"capcode4", KTX37_TRANSLATABLE("Field", "Capcode #4:"), 3},
    {"battery_low", KTX37_TRANSLATABLE("Field", "Battery  Low:")},
};
}  // namespace field_map

using field_map::AlertRow;
using field_map::kAlertRows;
using field_map::kFields;

inline constexpr int kCapcodeSlots = 4;

constexpr const Field* find_field(std::string_view key) {
  for (const Field& f : kFields)
    if (f.key == key) return &f;
  return nullptr;
}

// The first field that the control shows; nullptr for none.
constexpr const Field* field_of(ControlId control) {
  for (const Field& f : kFields)
    if (f.control == control) return &f;
  return nullptr;
}

// The field, for names and controls that the program itself writes (a missing one stops a
// debug build; otherwise an empty field that no table address belongs to).
const Field& field(std::string_view key);
const Field& field(ControlId control);

// "alerts.capcode1.vibrate" for ("capcode1", "vibrate").
std::string alert_key(std::string_view row, std::string_view part);

// The controls of one alert as the page and the alert-row rules use them: chkCtl indices, the
// cboMusicType and txtMusicLen indices, and for a capcode alert its two extra boxes and its
// capcode's enable.
struct AlertControls {
  int vibrate, beep, flash;
  int vibrate_then_beep = -1;
  int tone_of_fun = -1;
  int music_list;
  int time_box;
  int flash_box;
  int enable = -1;
};
const AlertControls& alert_controls(const AlertRow& row);
const AlertControls& capcode_alert_controls(int slot);
// The alert of a key ("power_on"); nullptr for none.
const AlertRow* find_alert_row(std::string_view key);

// The binding Tag that a bound field's control carries: "&H58,6,1,chk", "&H24,2,2,cbo".
std::string binding_tag(const Field& f);

}  // namespace ktx37
