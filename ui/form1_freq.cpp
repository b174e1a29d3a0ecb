// The band list, the frequency box with its check and the two channel-spacing lists.

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/background.h"
#include "ui/edit_hooks.h"
#include "ui/form1.h"

namespace ktx37 {

void Form1::connect_frequency() {
  connect(code_.cboDefault, &QComboBox::currentIndexChanged, this,
          [this](int band) { act_step(code_.cboDefault, [&] { model_.select_band(band); }); });
  connect(code_.cboChannel, &QComboBox::currentIndexChanged, this,
          [this](int i) { act_step(code_.cboChannel, [&] { model_.select_channel(i); }); });
  connect(code_.Combo1, &QComboBox::currentIndexChanged, this,
          [this](int i) { act_step(code_.Combo1, [&] { model_.select_combo1(i); }); });
  // A refused frequency keeps the focus in the box, whichever act checked it.
  model_.on_freq_refused([this] { code_.txtFreq->setFocus(); });

  EditHandlers freq;
  freq.lost_focus = [this] {
    act_step(code_.txtFreq, [&] { model_.enter_freq(code_.txtFreq->text().toStdString()); });
  };
  // Only a key that types or edits clears a refusal: a lone Ctrl or a menu shortcut leaves the
  // veto for the command that comes next.
  freq.key_press = [this](const QKeyEvent& key) {
    if (types_or_edits(key)) model_.freq_key_typed();
  };
  freq.key_up = [this] {
    if (model_.freq_key_up(code_.txtFreq->text().toStdString())) return;
    mirror();
    code_.txtFreq->setFocus();
  };
  attach_edit_handlers(code_.txtFreq, picTabBack_, std::move(freq));
}

}  // namespace ktx37
