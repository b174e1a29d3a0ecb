/*
 * Builds the control state, puts a table into the working state and fills every control from it.
 * start, open and take_read_table each load state_.cur_tbl, settle the band and end in init_ctl,
 * which sets each bound control through its setter so that handlers run and rewrite the table from
 * what is shown. The loading flag silences the band and channel handlers during a load. tbl_loaded
 * makes read_freq follow the decoded spacing. restore replaces controls and state from a snapshot
 * without running any handler.
 */
#include "form/form_model.h"

#include "table/bands.h"
#include "table/fields.h"
#include "table/start_table.h"
#include "table/status_fields.h"

namespace ktx37 {

FormModel::FormModel(FormState& state, Messenger& messenger) : state_(state), messenger_(messenger) {
  // The controls as the window is built.
  for (const Field& f : kFields) {
    // Each check field starts unticked, enabled and visible; each bound list starts at -1, so the
    // first fill always counts as a change and stores its position.
    if (f.kind == FieldKind::Check) ctl_.chkCtl[f.control.index] = {};
    if (f.kind == FieldKind::BoundList) ctl_.cboCtl[f.control.index] = -1;
  }
  ctl_.txtFreq.text = kStartFreqText;
  for (int r = 0; r < kCapcodeSlots; ++r) {
    const AlertControls& row = capcode_alert_controls(r);
    // Tone Of Fun stays hidden until on_check_click shows it for a ticked Beep or Vibrate Then
    // Beep.
    chk(row.tone_of_fun).visible = false;
    if (r == 0) {
      chk(row.enable).enabled = false;  // changeable only after Write Mode -> Modify Mode
      continue;
    }
    // Rows after the first start disabled; ticking their capcode enable switches them on in
    // on_check_click.
    for (int box : {row.vibrate, row.beep, row.flash, row.vibrate_then_beep, row.tone_of_fun}) chk(box).enabled = false;
    ctl_.cboMusicType[row.music_list].enabled = false;
    ctl_.txtMusicLen[row.time_box].enabled = false;
  }
}

void FormModel::start() {
  // While loading, select_combo1 and select_channel only record index 0 and leave the table alone.
  state_.loading = true;
  select_combo1(0);
  select_channel(0);
  state_.loading = false;
  // With tbl_loaded false, read_freq does not force the spacing lists during the start fill.
  state_.tbl_loaded = false;
  // init_tables: the start table, and band 3, whose band switch fills every control.
  state_.cur_tbl = start_tbl();
  state_.freq.gp_freq = kStartFreqText;
  // loading is already false, so the band switch runs in full and ends in init_ctl.
  select_band(kBand3);
}

void FormModel::settle_spacing_lists() {
  const int band = state_.freq.band;
  const bool spacing = band == kBand3 || band == kBand4;
  ctl_.cboChannel_shown = spacing;
  ctl_.Combo1_shown = spacing;
}

void FormModel::open(const TableFile& file) {
  state_.cur_tbl = file.table;
  const FileBand stored = file_band(file);
  if (stored.band) {
    state_.loading = true;
    select_band(*stored.band);
    state_.loading = false;
  }
  if (stored.mutl) state_.freq.mutl = *stored.mutl;
  // loading is false here, so a detected band that differs runs a full switch.
  select_detected_band();
  // tbl_loaded is true only for this fill, so read_freq shows the decoded spacing and not the
  // lists' previous choice.
  state_.tbl_loaded = true;
  set_open_alert_bits(state_.cur_tbl);
  init_ctl();
  state_.tbl_loaded = false;
}

void FormModel::take_read_table(const Table& tbl) {
  state_.cur_tbl = tbl;
  // loading stays set through band detection, so a differing band is only recorded; init_ctl
  // clears loading at its end if no switch did.
  state_.loading = true;
  select_detected_band();
  state_.tbl_loaded = true;
  init_ctl();
  state_.tbl_loaded = false;
}

void FormModel::select_detected_band() {
  if (const auto match = detect_band(state_.cur_tbl)) {
    state_.freq.mutl = match->mutl;
    select_band(match->band);
  }
}

void FormModel::init_ctl() {
  // The bound controls in the field map's order; each change runs its handler.
  for (const Field& f : kFields) {
    if (!is_bound(f)) continue;
    const int value = get_bits(state_.cur_tbl, f.addr, f.bit, f.width);
    if (f.kind == FieldKind::Check)
      set_check(f.control.index, value != 0);
    else
      set_bound_list(f.control.index, value);
  }
  set_slc(read_slc(state_.cur_tbl));
  set_orc(read_orc(state_.cur_tbl));
  read_freq();
  read_capcode();
  set_baud(read_baud(state_.cur_tbl));
  read_music_type();
  read_music_len();
  state_.loading = false;
  state_.freq_invalid = false;
}

void FormModel::set_bound_list(int index, int position) {
  // at() throws for an index that the constructor did not create from the field map.
  int& shown = ctl_.cboCtl.at(index);
  if (shown == position) return;
  shown = position;
  const Field& f = field(ControlId{Ctl::cboCtl, index});
  // Position -1 (no item) changes the shown list but leaves the table bits.
  if (position >= 0) set_bits(state_.cur_tbl, f.addr, f.bit, position, f.width);
}

void FormModel::set_orc(int position) {
  if (ctl_.cboORC == position) return;
  ctl_.cboORC = position;
  write_orc(state_.cur_tbl, position);
}

void FormModel::set_slc(int position) {
  if (ctl_.cboSLC == position) return;
  ctl_.cboSLC = position;
  write_slc(state_.cur_tbl, position);
}

void FormModel::set_baud(int position) {
  if (ctl_.cboBaud == position) return;
  ctl_.cboBaud = position;
  write_baud(state_.cur_tbl, position);
}

void FormModel::set_text(TextBox& box, std::string text) {
  box.text = std::move(text);
  ++box.filled;
}

void FormModel::restore(const Snapshot& snapshot) {
  FormControls shown = snapshot.controls;
  // Each count is moved past the current one, so the window copies every restored text even if the
  // snapshot's count equals today's.
  shown.txtFreq.filled = ctl_.txtFreq.filled + 1;
  for (std::size_t i = 0; i < shown.txtAddr.size(); ++i) shown.txtAddr[i].filled = ctl_.txtAddr[i].filled + 1;
  for (std::size_t i = 0; i < shown.txtMusicLen.size(); ++i)
    shown.txtMusicLen[i].filled = ctl_.txtMusicLen[i].filled + 1;
  ctl_ = std::move(shown);
  state_ = snapshot.state;
  state_.loading = false;
  state_.tbl_loaded = false;
  state_.freq_invalid = false;
  derive_refused_for_ = snapshot.derive_refused_for;
}

void FormModel::enable_rule_controls(bool enabled) {
  // This reaches every check box, including the first row's enable that the constructor disabled.
  for (auto& [index, box] : ctl_.chkCtl) box.enabled = enabled;
  for (ListBox& list : ctl_.cboMusicType) list.enabled = enabled;
  for (TextBox& box : ctl_.txtMusicLen) box.enabled = enabled;
}

}  // namespace ktx37
