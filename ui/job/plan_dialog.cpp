/*
 * Builds a three-row form for the first capcode, the step and the count, with OK and Cancel, and
 * reads the three values back as a Plan. ask runs the dialog modally and returns that plan only
 * when the operator accepts. Each field gets an accessible name taken from its caption.
 */
#include "ui/job/plan_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QSpinBox>

#include "pager/capcode.h"
#include "ui/screen_reader.h"

namespace ktx37 {

namespace {
// The upper bound of the Count spin box.
constexpr int kMaxCount = 100000;

// A row of the form, its caption naming its field for screen readers too.
void add_row(QFormLayout* form, const QString& caption, QWidget* field) {
  form->addRow(caption, field);
  // The '&' only marks the keyboard mnemonic, so it is stripped before the caption becomes the
  // accessible name: "&First capcode:" gives the name from "First capcode:".
  field->setAccessibleName(name_of_caption(QString(caption).remove(QLatin1Char('&'))));
}
}  // namespace

PlanDialog::PlanDialog(QWidget* parent, std::uint32_t first_capcode) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPlan"));
  setWindowTitle(tr("New Job From A Plan"));
  auto* form = new QFormLayout(this);

  spnFirst = new QSpinBox(this);
  spnFirst->setObjectName(QStringLiteral("spnFirst"));
  // Limits the first capcode to 0..kCapcodeMax. QSpinBox::setValue clamps a first_capcode outside
  // that range to its nearer end.
  spnFirst->setRange(0, static_cast<int>(kCapcodeMax));
  spnFirst->setValue(static_cast<int>(first_capcode));
  add_row(form, tr("&First capcode:"), spnFirst);

  cboStep = new QComboBox(this);
  cboStep->setObjectName(QStringLiteral("cboStep"));
  // The step box is editable, so any value from 1 to kCapcodeMax can be typed. The list offers
  // only 1 and 8, and index 1 starts it on 8.
  cboStep->setEditable(true);
  cboStep->addItems({QStringLiteral("1"), QStringLiteral("8")});
  cboStep->setCurrentIndex(1);
  cboStep->setValidator(new QIntValidator(1, static_cast<int>(kCapcodeMax), cboStep));
  cboStep->setToolTip(tr("8 keeps every pager in the same frame"));
  add_row(form, tr("&Step:"), cboStep);

  spnCount = new QSpinBox(this);
  spnCount->setObjectName(QStringLiteral("spnCount"));
  spnCount->setRange(1, kMaxCount);
  spnCount->setValue(10);
  add_row(form, tr("&Count:"), spnCount);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The step is read from the combo's text rather than its index, so a typed value counts as well as
// a listed one.
Plan PlanDialog::plan() const { return {spnFirst->value(), cboStep->currentText().toLongLong(), spnCount->value()}; }

std::optional<Plan> PlanDialog::ask(QWidget* parent, std::uint32_t first_capcode) {
  PlanDialog dialog(parent, first_capcode);
  // The dialog lives on this stack frame; its values are read after exec returns and before it is
  // destroyed.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.plan();
}

}  // namespace ktx37
