// The four capcode boxes, "From 1st Capcode", the automatic increase settings and the calculator.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "pager/capcode.h"
#include "ui/background.h"
#include "ui/calc_dialog.h"
#include "ui/edit_hooks.h"
#include "ui/form1.h"
#include "table/messenger.h"

namespace ktx37 {

void Form1::connect_capcodes() {
  for (int slot = 0; slot < static_cast<int>(code_.txtAddr.size()); ++slot) {
    QLineEdit* box = code_.txtAddr[slot];
    EditHandlers handlers;
    handlers.got_focus = [box] { box->clear(); };
    handlers.key_up = [this, slot] { capcode_key_up(slot); };
    handlers.lost_focus = [this] { capcode_lost_focus(); };
    attach_edit_handlers(box, picTabBack_, std::move(handlers));
  }
  connect(code_.chkAutoCalcG, &QCheckBox::toggled, this, [this](bool on) {
    if (on) capcode_lost_focus();
  });
  connect(code_.optAuto1, &QCheckBox::toggled, this, [this](bool on) { state_.auto_inc1 = on; });
  connect(code_.optAuto2, &QCheckBox::toggled, this, [this](bool on) { state_.auto_inc2 = on; });
  connect(code_.cboIncrease, &QComboBox::currentIndexChanged, this,
          [this](int index) { state_.add_val = index == 0 ? 1 : 8; });
  connect(code_.Command1, &QPushButton::clicked, this, [this] { show_calculator(); });
}

// read_capcode: the four boxes from the table, seven digits each.
void Form1::read_capcode() {
  for (int slot = 0; slot < static_cast<int>(code_.txtAddr.size()); ++slot)
    code_.txtAddr[slot]->setText(QString::fromStdString(ktx37::capcode_text(ktx37::read_capcode(state_.cur_tbl, slot))));
}

// Every key release checks the box and stores it at once, so the table follows the typing.
void Form1::capcode_key_up(int slot) {
  QLineEdit* box = code_.txtAddr[slot];
  const bool derive = slot == 0 && code_.chkAutoCalcG->isChecked();
  const CapcodeVerdict verdict = check_capcode_entry(box->text().toStdString(), slot, derive);
  switch (verdict.check) {
    case CapcodeCheck::Empty:  // also a lone sign: a number still being typed
      return;
    case CapcodeCheck::Accepted:
      put_capcode(state_.cur_tbl, slot, verdict.value);
      return;
    case CapcodeCheck::NotNumeric:
    case CapcodeCheck::OutOfRange:
      messenger_.tell(verdict.message, MsgIcon::Exclamation);
      read_capcode();
      box->setFocus();
      return;
  }
}

// Any capcode box that loses the focus (and ticking "From 1st Capcode"): the boxes are refilled
// from the table, and the 2nd capcode follows the 1st when derived.
void Form1::capcode_lost_focus() {
  read_capcode();
  if (!code_.chkAutoCalcG->isChecked()) return;
  derive_2nd();
  read_capcode();
}

// "From 1st Capcode": the 2nd capcode from the 1st. A result beyond the capcode range is
// refused and the 2nd capcode stays as it is.
void Form1::derive_2nd() {
  const std::int64_t second = derive_2nd_capcode(ktx37::read_capcode(state_.cur_tbl, 0));
  if (second < 0 || second > kCapcodeMax) {
    messenger_.tell(kMsgCapcodeRange, MsgIcon::Exclamation);
    return;
  }
  put_capcode(state_.cur_tbl, 1, second);
}

void Form1::show_calculator() {
  CalcDialog calculator(messenger_, code_.txtAddr[0]->text(), state_.add_val, this);
  if (calculator.exec() != QDialog::Accepted) return;
  // The box keeps the result as shown until the next refresh; "From 1st Capcode" is not applied.
  code_.txtAddr[0]->setText(calculator.applied_text());
  put_capcode(state_.cur_tbl, 0, calculator.applied_value());
}

}  // namespace ktx37
