// The band list, the frequency box with its check, the two channel-spacing lists and the PLL row.

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "synth/freq_entry.h"
#include "synth/pll.h"
#include "table/bands.h"
#include "table/fields.h"
#include "ui/background.h"
#include "ui/edit_hooks.h"
#include "ui/form1.h"
#include "table/messenger.h"
#include "ui/program_text.h"

namespace ktx37 {

namespace {
// "Flash" of the out-of-range alert, shown or hidden by the band-4 spacing.
int flash_out_of_range() { return field("alerts.out_of_range.flash").control.index; }
}  // namespace

void Form1::connect_frequency() {
  connect(code_.cboDefault, &QComboBox::currentIndexChanged, this, [this](int band) { apply_band(band); });
  connect(code_.cboChannel, &QComboBox::currentIndexChanged, this, [this](int i) { on_channel_click(i); });
  connect(code_.Combo1, &QComboBox::currentIndexChanged, this, [this](int i) { on_combo1_click(i); });

  EditHandlers freq;
  freq.lost_focus = [this] { validate_freq(); };
  // Only a key that types or edits clears a refusal: a lone Ctrl or a menu shortcut leaves the
  // veto for the command that comes next.
  freq.key_press = [this](const QKeyEvent& key) {
    if (types_or_edits(key)) state_.freq_invalid = false;
  };
  freq.key_up = [this] {
    if (!freq_text_refused(code_.txtFreq->text().toStdString())) return;
    messenger_.tell(kMsgNotDecimal, MsgIcon::Exclamation);
    read_freq();
    code_.txtFreq->setFocus();
  };
  attach_edit_handlers(code_.txtFreq, picTabBack_, std::move(freq));
}

void Form1::show_spacing_list(bool combo1) {
  QComboBox* list = combo1 ? code_.Combo1 : code_.cboChannel;
  list->raise();
  list->show();
}

// The band switch: the Click of cboDefault.
void Form1::apply_band(int band) {
  state_.freq.band = band;
  if (state_.loading) {
    state_.loading = false;
    return;
  }
  if (band == kBand3) {
    show_spacing_list(false);
  } else if (band == kBand4) {
    show_spacing_list(true);
  } else {
    code_.cboChannel->hide();
    code_.Combo1->hide();
  }
  const std::string text = switch_band(state_.cur_tbl, state_.freq, band, code_.txtFreq->text().toStdString());
  if (band < 0) {  // nothing selected: switch_band has only set the band mark
    init_ctl();
    return;
  }
  if (band == kBand3) {
    // switch_band has applied "1.25KHz" as its Click does; the list only shows it.
    const QSignalBlocker quiet(code_.cboChannel);
    code_.cboChannel->setCurrentIndex(state_.freq.channel_index);
    chk(flash_out_of_range())->show();
  }
  show_program_text(code_.txtFreq, QString::fromStdString(text));
  validate_freq();
  init_ctl();
}

// The check of txtFreq when it loses the focus.
void Form1::validate_freq() {
  const FreqVerdict verdict = validate_frequency(state_.cur_tbl, state_.freq, code_.txtFreq->text().toStdString());
  switch (verdict.check) {
    case FreqCheck::Accepted:
      read_freq();
      return;
    case FreqCheck::Empty:
      state_.freq_invalid = false;
      read_freq();
      return;
    case FreqCheck::NotNumeric:
    case FreqCheck::OutOfBand:
    case FreqCheck::SpacingError:
      messenger_.tell(verdict.message, MsgIcon::Exclamation);
      state_.freq_invalid = true;
      code_.txtFreq->setFocus();
      return;
  }
}

// read_freq: the frequency box, the PLL row and the channel row from the table.
void Form1::read_freq() {
  const PllView view = read_pll(state_.cur_tbl, state_.freq, state_.tbl_loaded);
  code_.lblPLLR->setText(QString::fromStdString(view.pllr_label));
  code_.lblPLLN->setText(QString::fromStdString(view.plln_label));
  code_.lblINCD->setText(QString::fromStdString(view.incd_label));
  code_.lblMUTL->setText(QString::fromStdString(view.mutl_label));
  code_.lblCHANNEL->setText(QString::fromStdString(view.channel_label));
  show_program_text(code_.txtFreq, QString::fromStdString(view.freq_text));

  const int band = state_.freq.band;
  if (!state_.tbl_loaded || (band != kBand3 && band != kBand4)) return;
  // After a pager read or a file open the spacing list follows the decoded step.
  code_.cboChannel->show();
  code_.Combo1->show();
  state_.loading = true;
  if (band == kBand3) {
    code_.cboChannel->setCurrentIndex(state_.freq.channel_index);
    code_.cboChannel->raise();
    code_.Combo1->hide();
  } else {
    code_.Combo1->setCurrentIndex(state_.freq.combo1_index);
    code_.Combo1->raise();
  }
  state_.loading = false;
}

void Form1::on_channel_click(int index) {
  state_.freq.channel_index = index;
  if (state_.loading || index < 0) return;
  select_channel(state_.cur_tbl, state_.freq, index, code_.txtFreq->text().toStdString());
  chk(flash_out_of_range())->show();
}

void Form1::on_combo1_click(int index) {
  state_.freq.combo1_index = index;
  if (state_.loading || index < 0) return;
  chk(flash_out_of_range())->setVisible(select_combo1(state_.cur_tbl, state_.freq, index));
  validate_freq();
}

void Form1::select_band(int band) { code_.cboDefault->setCurrentIndex(band); }

void Form1::select_detected_band() {
  if (const auto match = detect_band(state_.cur_tbl)) {
    state_.freq.mutl = match->mutl;
    select_band(match->band);
  }
}

}  // namespace ktx37
