// The table controls: every operator's act goes to the window's model (form/form_model.h),
// and the widgets then mirror what the model shows.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "table/qt/translated_text.h"
#include "ui/form1.h"
#include "ui/program_text.h"

namespace ktx37 {

namespace {
void show_list(QComboBox* list, int index) {
  const QSignalBlocker quiet(list);
  list->setCurrentIndex(index);
}

// A box takes the model's text only when the model has filled it since the last mirror: what
// the operator is typing stays until then.
void show_text(QLineEdit* box, const TextBox& model, unsigned& filled) {
  // filled_ counts are kept per box by the window (freq_filled_, addr_filled_, len_filled_). For
  // example, if the model says 4 and the cached count is 3, the text is copied and the cache
  // becomes 4. If both say 4, the box is left untouched.
  if (model.filled == filled) return;
  filled = model.filled;
  show_program_text(box, QString::fromStdString(model.text));
}

void show_label(QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); }
}  // namespace

void Form1::connect_binding() {
  // The index = index and box = box init-captures are needed because structured bindings cannot be
  // captured by name before C++20. Each check box and list sends its change through act_step to
  // one model setter.
  for (const auto& [index, box] : bound_.chk)
    connect(box, &QCheckBox::toggled, this,
            [this, index = index, box = box](bool on) { act_step(box, [&] { model_.set_check(index, on); }); });
  for (const auto& [index, list] : bound_.cbo)
    connect(list, &QComboBox::currentIndexChanged, this, [this, index = index, list = list](int pos) {
      act_step(list, [&] { model_.set_bound_list(index, pos); });
    });
  connect(code_.cboORC, &QComboBox::currentIndexChanged, this,
          [this](int pos) { act_step(code_.cboORC, [&] { model_.set_orc(pos); }); });
  connect(code_.cboSLC, &QComboBox::currentIndexChanged, this,
          [this](int pos) { act_step(code_.cboSLC, [&] { model_.set_slc(pos); }); });
  connect(code_.cboBaud, &QComboBox::currentIndexChanged, this,
          [this](int pos) { act_step(code_.cboBaud, [&] { model_.set_baud(pos); }); });
}

void Form1::note_freq_text() { model_.freq_text_now(code_.txtFreq->text().toStdString()); }

// Widgets only follow the model here. Each widget's signals are blocked while it is set, so
// mirroring never comes back in as an operator act or an undo step.
void Form1::mirror() {
  const FormControls& c = model_.controls();
  for (const auto& [index, shown] : c.chkCtl) {
    QCheckBox* box = bound_.chk.at(index);
    const QSignalBlocker quiet(box);
    box->setChecked(shown.checked);
    box->setEnabled(shown.enabled);
    box->setVisible(shown.visible);
  }
  // Using at() throws std::out_of_range if the model reports a check box or list index that bound_
  // does not hold.
  for (const auto& [index, position] : c.cboCtl) show_list(bound_.cbo.at(index), position);
  show_list(code_.cboORC, c.cboORC);
  show_list(code_.cboSLC, c.cboSLC);
  show_list(code_.cboBaud, c.cboBaud);
  // The band, channel and Combo1 positions come from state_.freq rather than from the model's
  // controls.
  show_list(code_.cboDefault, state_.freq.band);

  show_text(code_.txtFreq, c.txtFreq, freq_filled_);
  show_label(code_.lblPLLR, c.pll.pllr_label);
  show_label(code_.lblPLLN, c.pll.plln_label);
  show_label(code_.lblINCD, c.pll.incd_label);
  show_label(code_.lblMUTL, c.pll.mutl_label);
  code_.lblCHANNEL->setText(translated_text("Field", c.pll.channel_label));  // "1,25 kHz" in German
  show_list(code_.cboChannel, state_.freq.channel_index);
  show_list(code_.Combo1, state_.freq.combo1_index);
  // The two spacing lists share one place. Both visibility flags are applied, then Combo1_in_front
  // decides which of them is raised on top.
  code_.cboChannel->setVisible(c.cboChannel_shown);
  code_.Combo1->setVisible(c.Combo1_shown);
  (c.Combo1_in_front ? code_.Combo1 : code_.cboChannel)->raise();

  // The address and music loops run over the widget arrays' sizes and index the model's arrays by
  // the same slot.
  for (std::size_t slot = 0; slot < code_.txtAddr.size(); ++slot)
    show_text(code_.txtAddr[slot], c.txtAddr[slot], addr_filled_[slot]);
  for (std::size_t n = 0; n < music_.cboMusicType.size(); ++n) {
    show_list(music_.cboMusicType[n], c.cboMusicType[n].index);
    music_.cboMusicType[n]->setEnabled(c.cboMusicType[n].enabled);
  }
  // Unlike the text, the enabled state is applied on every mirror, whatever the fill count says.
  for (std::size_t box = 0; box < music_.txtMusicLen.size(); ++box) {
    show_text(music_.txtMusicLen[box], c.txtMusicLen[box], len_filled_[box]);
    music_.txtMusicLen[box]->setEnabled(c.txtMusicLen[box].enabled);
  }
}

}  // namespace ktx37
