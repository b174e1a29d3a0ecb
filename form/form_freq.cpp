// The band list, the frequency box with its check, the two channel-spacing lists and the PLL row.

#include "form/form_model.h"
#include "synth/freq_entry.h"
#include "table/bands.h"
#include "table/fields.h"

namespace ktx37 {

namespace {
// "Flash" of the out-of-range alert, shown or hidden by the band-4 spacing.
int flash_out_of_range() { return field("alerts.out_of_range.flash").control.index; }
}  // namespace

void FormModel::select_band(int band) {
  if (state_.freq.band == band) return;
  apply_band(band);
}

// The band switch: the Click of cboDefault.
void FormModel::apply_band(int band) {
  state_.freq.band = band;
  if (state_.loading) {
    state_.loading = false;
    return;
  }
  ctl_.cboChannel_shown = band == kBand3 || (band == kBand4 && ctl_.cboChannel_shown);
  ctl_.Combo1_shown = band == kBand4 || (band == kBand3 && ctl_.Combo1_shown);
  if (band == kBand3 || band == kBand4) ctl_.Combo1_in_front = band == kBand4;
  const std::string text = switch_band(state_.cur_tbl, state_.freq, band, ctl_.txtFreq.text);
  if (band < 0 || band >= kBandCount) {  // nothing selected: switch_band has only set the band mark
    init_ctl();
    return;
  }
  if (band == kBand3) chk(flash_out_of_range()).visible = true;  // switch_band applied "1.25KHz"
  set_text(ctl_.txtFreq, text);
  validate_freq();
  init_ctl();
}

// The check of txtFreq when it loses the focus; false when it refused the text.
bool FormModel::validate_freq() {
  const FreqVerdict verdict = validate_frequency(state_.cur_tbl, state_.freq, ctl_.txtFreq.text);
  switch (verdict.check) {
    case FreqCheck::Accepted: read_freq(); return true;
    case FreqCheck::Empty:
      state_.freq_invalid = false;
      read_freq();
      return true;
    case FreqCheck::NotNumeric:
    case FreqCheck::OutOfBand:
    case FreqCheck::SpacingError:
      messenger_.tell(verdict.message, MsgIcon::Exclamation);
      state_.freq_invalid = true;
      if (focus_freq_) focus_freq_();
      return false;
  }
  return true;
}

bool FormModel::enter_freq(const std::string& text) {
  freq_text_now(text);  // as typed: a refused text stays in the box
  return validate_freq();
}

bool FormModel::freq_key_up(const std::string& text) {
  if (!freq_text_refused(text)) return true;
  messenger_.tell(kMsgNotDecimal, MsgIcon::Exclamation);
  read_freq();
  return false;
}

// read_freq: the frequency box, the PLL row and the channel row from the table.
void FormModel::read_freq() {
  ctl_.pll = read_pll(state_.cur_tbl, state_.freq, state_.tbl_loaded);
  set_text(ctl_.txtFreq, ctl_.pll.freq_text);

  const int band = state_.freq.band;
  if (!state_.tbl_loaded || (band != kBand3 && band != kBand4)) return;
  // After a pager read or a file open the spacing list follows the decoded step: read_pll has
  // chosen the entry; the list shows it while loading.
  ctl_.cboChannel_shown = true;
  ctl_.Combo1_shown = band == kBand4;
  ctl_.Combo1_in_front = band == kBand4;
  state_.loading = false;
}

void FormModel::select_channel(int index) {
  if (state_.freq.channel_index == index && index >= 0) return;
  state_.freq.channel_index = index;
  if (state_.loading || index < 0) return;
  ktx37::select_channel(state_.cur_tbl, state_.freq, index, ctl_.txtFreq.text);
  chk(flash_out_of_range()).visible = true;
}

void FormModel::select_combo1(int index) {
  if (state_.freq.combo1_index == index && index >= 0) return;
  state_.freq.combo1_index = index;
  if (state_.loading || index < 0) return;
  chk(flash_out_of_range()).visible = ktx37::select_combo1(state_.cur_tbl, state_.freq, index);
  validate_freq();
}

}  // namespace ktx37
