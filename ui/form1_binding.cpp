// The bound check boxes and lists, the status and baud lists, the alert-row rules and init_ctl.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "table/binding.h"
#include "table/fields.h"
#include "table/status_fields.h"
#include "ui/form1.h"
#include "table/messenger.h"

namespace ktx37 {

namespace {
constexpr const char* kAskVibrateThenBeep = "The Vibrate Then Beep will be disable ! Are you sure ?";
constexpr const char* kAskToneOne = "The Music Type will change to Tone 1 ! Are you sure ?";

std::optional<Binding> binding_of(const QWidget* control) {
  return parse_binding(control->property(kTagProperty).toString().toStdString());
}
}  // namespace

QCheckBox* Form1::chk(int index) const { return bound_.chk.at(index); }

void Form1::connect_binding() {
  // Handlers run whenever the value changes, by a click or by code (init_ctl, the row rules).
  for (const auto& [index, box] : bound_.chk)
    connect(box, &QCheckBox::toggled, this, [this, index = index] { on_check_click(index); });
  for (const auto& [index, list] : bound_.cbo)
    connect(list, &QComboBox::currentIndexChanged, this, [this, index = index] { on_bound_list_click(index); });
  connect(code_.cboORC, &QComboBox::currentIndexChanged, this, [this](int pos) { write_orc(state_.cur_tbl, pos); });
  connect(code_.cboSLC, &QComboBox::currentIndexChanged, this, [this](int pos) { write_slc(state_.cur_tbl, pos); });
  connect(code_.cboBaud, &QComboBox::currentIndexChanged, this, [this](int pos) { write_baud(state_.cur_tbl, pos); });
}

void Form1::init_ctl() {
  const Table& tbl = state_.cur_tbl;
  // The bound controls, in the window's order; each assignment that changes a value runs its handler.
  for (const Field& f : kFields) {
    if (!is_bound(f)) continue;
    const bool is_check = f.control.array == Ctl::chkCtl;
    QWidget* control = is_check ? static_cast<QWidget*>(bound_.chk.at(f.control.index)) : bound_.cbo.at(f.control.index);
    const auto b = binding_of(control);
    if (!b) continue;
    const int value = get_bits(tbl, b->addr, b->bit, b->width);
    if (b->kind == BindKind::Check) static_cast<QCheckBox*>(control)->setChecked(value != 0);
    else static_cast<QComboBox*>(control)->setCurrentIndex(value);
  }
  code_.cboSLC->setCurrentIndex(read_slc(state_.cur_tbl));
  code_.cboORC->setCurrentIndex(read_orc(state_.cur_tbl));
  read_freq();
  read_capcode();
  code_.cboBaud->setCurrentIndex(read_baud(state_.cur_tbl));
  read_music_type();
  read_music_len();
  state_.loading = false;
  state_.freq_invalid = false;
}

void Form1::on_bound_list_click(int index) {
  QComboBox* list = bound_.cbo.at(index);
  const auto b = binding_of(list);
  if (!b || list->currentIndex() < 0) return;
  set_bits(state_.cur_tbl, b->addr, b->bit, list->currentIndex(), b->width);
}

// The Click of chkCtl(index). Clearing a box from here runs this handler for that box first
// (re-entry), as a click would.
void Form1::on_check_click(int index) {
  // 1. Vibrate Then Beep excludes Vibrate and Beep; Tone Of Fun follows the beep.
  for (int r = 0; r < kCapcodeSlots; ++r) {
    const AlertControls& row = capcode_alert_controls(r);
    if (chk(row.vibrate_then_beep)->isChecked() && index == row.vibrate_then_beep) {
      chk(row.vibrate)->setChecked(false);
      chk(row.beep)->setChecked(false);
    }
    chk(row.tone_of_fun)->setVisible(chk(row.beep)->isChecked() || chk(row.vibrate_then_beep)->isChecked());
  }
  // 2. Vibrate or Beep ticked against a ticked Vibrate Then Beep.
  for (int r = 0; r < kCapcodeSlots; ++r) {
    const AlertControls& row = capcode_alert_controls(r);
    if (!chk(row.vibrate_then_beep)->isChecked()) continue;
    for (int box : {row.vibrate, row.beep}) {
      if (!chk(box)->isChecked() || index != box) continue;
      if (messenger_.ask_ok_cancel(kAskVibrateThenBeep)) chk(row.vibrate_then_beep)->setChecked(false);
      else chk(box)->setChecked(false);
    }
  }
  // 3. The box's bit, as the box stands now.
  if (const auto b = binding_of(chk(index)))
    set_bits(state_.cur_tbl, b->addr, b->bit, chk(index)->isChecked() ? 1 : 0, b->width);
  // 4. A capcode enable switches its alert row.
  for (int r = 0; r < kCapcodeSlots; ++r) {
    const AlertControls& row = capcode_alert_controls(r);
    if (index != row.enable) continue;
    const bool on = chk(index)->isChecked();
    music_.cboMusicType[row.music_list]->setEnabled(on && !chk(row.tone_of_fun)->isChecked());
    music_.txtMusicLen[row.time_box]->setEnabled(on);
    for (int box : {row.vibrate, row.beep, row.flash, row.vibrate_then_beep, row.tone_of_fun}) chk(box)->setEnabled(on);
  }
  // 5. Tone Of Fun fixes the row's music type to "Tone 1".
  for (int r = 0; r < kCapcodeSlots; ++r) {
    const AlertControls& row = capcode_alert_controls(r);
    if (index != row.tone_of_fun) continue;
    QComboBox* music = music_.cboMusicType[row.music_list];
    if (!chk(index)->isChecked()) {
      music->setEnabled(true);
    } else if (messenger_.ask_ok_cancel(kAskToneOne)) {
      music->setCurrentIndex(0);
      music->setEnabled(false);
      on_music_type_click(row.music_list);
    } else {
      chk(index)->setChecked(false);
    }
  }
}

}  // namespace ktx37
