#pragma once
// The plan of a new job: first capcode, step (1, 8 to keep one frame, or another) and count.

#include <QCoreApplication>
#include <QDialog>
#include <optional>

#include "job/order_checks.h"

class QComboBox;
class QSpinBox;

namespace ktx37 {

class PlanDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(PlanDialog)

 public:
  // Starts from the template's 1st capcode, step 8.
  PlanDialog(QWidget* parent, std::uint32_t first_capcode);
  Plan plan() const;

  // The plan the operator confirmed, or nullopt when cancelled.
  static std::optional<Plan> ask(QWidget* parent, std::uint32_t first_capcode);

 private:
  QSpinBox* spnFirst = nullptr;
  QComboBox* cboStep = nullptr;
  QSpinBox* spnCount = nullptr;
};

}  // namespace ktx37
