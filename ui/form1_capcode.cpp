// The four capcode boxes, "From 1st Capcode", the automatic increase settings and the calculator.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "pager/capcode.h"
#include "table/messenger.h"
#include "ui/background.h"
#include "ui/calc_dialog.h"
#include "ui/edit_hooks.h"
#include "ui/form1.h"

namespace ktx37 {

void Form1::connect_capcodes() {
  for (int slot = 0; slot < static_cast<int>(code_.txtAddr.size()); ++slot) {
    QLineEdit* box = code_.txtAddr[slot];
    EditHandlers handlers;
    handlers.got_focus = [box] { box->clear(); };
    handlers.key_up = [this, slot, box] {
      const bool derive = slot == 0 && code_.chkAutoCalcG->isChecked();
      if (model_.capcode_key_up(slot, box->text().toStdString(), derive)) return;
      mirror();
      box->setFocus();
    };
    handlers.lost_focus = [this, slot] { capcode_lost_focus(slot); };
    attach_edit_handlers(box, picTabBack_, std::move(handlers));
  }
  connect(code_.chkAutoCalcG, &QCheckBox::toggled, this, [this](bool on) {
    if (on) act_step(code_.chkAutoCalcG, [&] { model_.from_first_ticked(); });
  });
  connect(code_.optAuto1, &QCheckBox::toggled, this, [this](bool on) { state_.auto_inc1 = on; });
  connect(code_.optAuto2, &QCheckBox::toggled, this, [this](bool on) { state_.auto_inc2 = on; });
  connect(code_.cboIncrease, &QComboBox::currentIndexChanged, this,
          [this](int index) { state_.add_val = index == 0 ? 1 : 8; });
  connect(code_.Command1, &QPushButton::clicked, this, [this] { show_calculator(); });
}

// Any capcode box that loses the focus: the boxes are refilled from the table, and the 2nd
// capcode follows the 1st when derived. A refusal waits for the click that moved the focus.
// What was typed since the box got the focus is one step.
void Form1::capcode_lost_focus(int slot) {
  const ClickSafeMessenger::Hold hold(model_messenger_);
  act([&] { model_.capcode_left(code_.chkAutoCalcG->isChecked()); });
  record_step(capcode_step_name(slot));
}

void Form1::show_calculator() {
  CalcDialog calculator(messenger_, code_.txtAddr[0]->text(), state_.add_val, this);
  if (calculator.exec() != QDialog::Accepted) return;
  // The box keeps the result as shown until the next refresh; "From 1st Capcode" is not applied.
  model_.show_capcode_text(0, calculator.applied_text().toStdString());
  put_capcode(state_.cur_tbl, 0, calculator.applied_value());
  mirror();
  record_step(capcode_step_name(0));
}

}  // namespace ktx37
