// The alert-row rules of the four capcode alerts, and the music types and lengths of all seven.

#include "form/form_model.h"
#include "table/fields.h"
#include "table/translatable.h"

namespace ktx37 {

namespace {
constexpr const char* kAskVibrateThenBeep =
    KTX37_TRANSLATABLE("Message", "The Vibrate Then Beep will be disable ! Are you sure ?");
constexpr const char* kAskToneOne =
    KTX37_TRANSLATABLE("Message", "The Music Type will change to Tone 1 ! Are you sure ?");
}  // namespace

void FormModel::set_check(int index, bool checked) {
  CheckBox& box = chk(index);
  if (box.checked == checked) return;
  box.checked = checked;
  on_check_click(index);
}

// The Click of chkCtl(index). Clearing a box from here runs this handler for that box first
// (re-entry), as a click would. For row r: V, B, F, VTB and TF are its five boxes, E its
// capcode's enable, M its music list and T its music-time box.
void FormModel::on_check_click(int index) {
  // 1. Vibrate Then Beep excludes Vibrate and Beep; Tone Of Fun follows the beep.
  for (int r = 0; r < kCapcodeSlots; ++r) {
    const AlertControls& row = capcode_alert_controls(r);
    if (chk(row.vibrate_then_beep).checked && index == row.vibrate_then_beep) {
      set_check(row.vibrate, false);
      set_check(row.beep, false);
    }
    chk(row.tone_of_fun).visible = chk(row.beep).checked || chk(row.vibrate_then_beep).checked;
  }
  // 2. Vibrate or Beep ticked against a ticked Vibrate Then Beep.
  for (int r = 0; r < kCapcodeSlots; ++r) {
    const AlertControls& row = capcode_alert_controls(r);
    if (!chk(row.vibrate_then_beep).checked) continue;
    for (int box : {row.vibrate, row.beep}) {
      if (!chk(box).checked || index != box) continue;
      if (messenger_.ask_ok_cancel(kAskVibrateThenBeep))
        set_check(row.vibrate_then_beep, false);
      else
        set_check(box, false);
    }
  }
  // 3. The box's bit, as the box stands now.
  const Field& f = field(ControlId{Ctl::chkCtl, index});
  if (f.addr >= 0) set_bits(state_.cur_tbl, f.addr, f.bit, chk(index).checked ? 1 : 0, f.width);
  // 4. A capcode enable switches its alert row.
  for (int r = 0; r < kCapcodeSlots; ++r) {
    const AlertControls& row = capcode_alert_controls(r);
    if (index != row.enable) continue;
    const bool on = chk(index).checked;
    ctl_.cboMusicType[row.music_list].enabled = on && !chk(row.tone_of_fun).checked;
    ctl_.txtMusicLen[row.time_box].enabled = on;
    for (int box : {row.vibrate, row.beep, row.flash, row.vibrate_then_beep, row.tone_of_fun}) chk(box).enabled = on;
  }
  // 5. Tone Of Fun fixes the row's music type to "Tone 1".
  for (int r = 0; r < kCapcodeSlots; ++r) {
    const AlertControls& row = capcode_alert_controls(r);
    if (index != row.tone_of_fun) continue;
    ListBox& music = ctl_.cboMusicType[row.music_list];
    if (!chk(index).checked) {
      music.enabled = true;
    } else if (messenger_.ask_ok_cancel(kAskToneOne)) {
      set_music_type(row.music_list, 0);
      music.enabled = false;
      on_music_type_click(row.music_list);
    } else {
      set_check(index, false);
    }
  }
}

void FormModel::set_music_type(int list, int item) {
  ListBox& music = ctl_.cboMusicType[list];
  if (music.index == item) return;
  music.index = item;
  on_music_type_click(list);
}

void FormModel::on_music_type_click(int list) {
  const int item = ctl_.cboMusicType[list].index;
  if (item < 0) return;
  state_.cur_tbl[music_address(list)] = music_items(list)[item].code;
}

// read_MusicType: each list selects the item whose code is its byte. A byte that no item
// carries leaves the list without a selection and the byte as it is.
void FormModel::read_music_type() {
  for (int n = 0; n < kMusicListCount; ++n)
    set_music_type(n, music_item_for_code(n, state_.cur_tbl[music_address(n)]).value_or(-1));
}

// read_MusicLen: all ten boxes from their bytes, in the fill order.
void FormModel::read_music_len() {
  for (int box : length_fill_order())
    set_text(ctl_.txtMusicLen[box], length_text(box, state_.cur_tbl[length_address(box)]));
}

bool FormModel::enter_length(int box, const std::string& text) {
  const LengthVerdict verdict = check_length(box, text);
  switch (verdict.check) {
    case LengthCheck::Empty: break;
    case LengthCheck::Accepted: state_.cur_tbl[length_address(box)] = verdict.byte; break;
    case LengthCheck::NotNumeric:
    case LengthCheck::OutOfRange:
      messenger_.tell(verdict.message, MsgIcon::Exclamation);
      read_music_len();
      return false;
  }
  read_music_len();
  return true;
}

}  // namespace ktx37
