/*
 * Lays out the frmCaculate dialog in twips and connects its three buttons. Calculate passes the
 * address text, the count text and the step to calculate_capcode. It then either reports the
 * verdict's message and focuses the box that was blamed, or shows the result text. Apply checks
 * the result with apply_result, and only a value it accepts is stored before accept. Messages go
 * through the Messenger held by reference, which must outlive the dialog.
 */
#include "ui/calc_dialog.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "pager/capcode.h"
#include "table/messenger.h"
#include "ui/control_list.h"
#include "ui/program_text.h"

namespace ktx37 {

namespace {
constexpr const char* kAddressTip =
    QT_TRANSLATE_NOOP("CalcDialog", "Please input 1st Capcode( 7 Dec digits between 8 and 2097151 )");

// Translates the text in CalcDialog's context and places the label at its twip rectangle.
QLabel* label(QWidget* parent, const char* name, const char* text, Twips at) {
  auto* l = new QLabel(CalcDialog::tr(text), parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(to_pixels(at));
  return l;
}

// The maximum length caps how many characters can be typed: 7 for a capcode, 5 for the count.
QLineEdit* box(QWidget* parent, const char* name, int max_length, Twips at) {
  auto* b = new QLineEdit(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setMaxLength(max_length);
  b->setFont(QFont(QStringLiteral("Courier New"), 9));
  b->setGeometry(to_pixels(at));
  return b;
}

QPushButton* button(QWidget* parent, const char* name, const char* text, Twips at) {
  auto* b = new QPushButton(CalcDialog::tr(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  // Not auto-default, so Enter in a box does not press whichever button last had the focus.
  b->setAutoDefault(false);
  b->setGeometry(to_pixels(at));
  return b;
}
}  // namespace

CalcDialog::CalcDialog(Messenger& messenger, const QString& first_capcode, int add_val, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      messenger_(messenger),
      add_val_(add_val) {
  setObjectName(QStringLiteral("frmCaculate"));
  setWindowTitle(tr("Caculate Auto Increase %1").arg(add_val));
  setFixedSize(to_pixels({0, 0, 6330, 2370}).size());

  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  frame->setGeometry(to_pixels({180, 150, 5940, 1455}));

  // Each box is named by the label before it (its buddy), for screen readers.
  auto* address = label(frame, "Label1", QT_TR_NOOP("1st Decimal Address"), {200, 270, 2000, 255});
  address->setToolTip(tr(kAddressTip));
  txt_addr_ = box(frame, "txtAddr", 7, {2235, 217, 1032, 330});
  txt_addr_->setAccessibleDescription(tr(kAddressTip));
  address->setBuddy(txt_addr_);
  auto* count = label(frame, "Label2", QT_TR_NOOP("Increase No."), {3450, 285, 1200, 255});
  txt_count_ = box(frame, "Text1", 5, {4665, 232, 750, 330});
  txt_count_->setText(QStringLiteral("0"));
  count->setBuddy(txt_count_);
  auto* result = label(frame, "Label3", QT_TR_NOOP("Result Address"), {200, 870, 2000, 255});
  result->setToolTip(tr(kAddressTip));
  txt_result_ = box(frame, "txtResult", 7, {2235, 825, 1032, 330});
  result->setBuddy(txt_result_);
  // The result is written only by the code, from the constructor and from Calculate.
  txt_result_->setReadOnly(true);
  auto* calc = button(frame, "Command1", QT_TR_NOOP("Calculate"), {3705, 810, 1710, 360});
  QFont bold = calc->font();
  bold.setBold(true);
  calc->setFont(bold);

  auto* apply_button = button(this, "Command2", QT_TR_NOOP("Apply"), {1860, 1770, 975, 345});
  auto* cancel_button = button(this, "Command3", QT_TR_NOOP("Cancel"), {3510, 1785, 975, 345});

  // The result box starts with the given capcode, so Apply before any Calculate hands back that
  // capcode, if apply_result accepts it.
  txt_addr_->setText(first_capcode);
  show_program_text(txt_result_, first_capcode);

  connect(calc, &QPushButton::clicked, this, [this] { calculate(); });
  connect(apply_button, &QPushButton::clicked, this, [this] { apply(); });
  // Cancel calls done directly, because reject is overridden to do nothing.
  connect(cancel_button, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void CalcDialog::calculate() {
  const CalcVerdict v = calculate_capcode(txt_addr_->text().toStdString(), txt_count_->text().toStdString(), add_val_);
  if (!v.ok) {
    messenger_.tell(v.message, MsgIcon::Exclamation);
    (v.bad_box == 1 ? txt_count_ : txt_addr_)->setFocus();
    return;
  }
  show_program_text(txt_result_, QString::fromStdString(v.result_text));
}

void CalcDialog::apply() {
  const auto value = apply_result(txt_result_->text().toStdString());
  if (!value) {
    messenger_.tell(kMsgResultRange, MsgIcon::Exclamation);
    txt_addr_->setFocus();
    return;
  }
  // The text and value are stored only after apply_result has accepted the text, so the caller
  // never reads a rejected result.
  applied_text_ = txt_result_->text();
  applied_value_ = *value;
  accept();
}

}  // namespace ktx37
