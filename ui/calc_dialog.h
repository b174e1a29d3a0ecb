#pragma once
// frmCaculate: works out the 1st capcode a number of automatic increases ahead. Apply hands
// the result back to the main window; Cancel changes nothing.

#include <QCoreApplication>
#include <QDialog>
#include <cstdint>

class QLineEdit;

namespace ktx37 {

class Messenger;

class CalcDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(CalcDialog)

 public:
  // first_capcode: the text of the main window's 1st capcode box; add_val: the increase step.
  CalcDialog(Messenger& messenger, const QString& first_capcode, int add_val, QWidget* parent = nullptr);

  // After Apply: the result text as shown and its value.
  QString applied_text() const { return applied_text_; }
  std::int64_t applied_value() const { return applied_value_; }

  // Apply and Cancel are the only ways out: Esc and the window manager's close do nothing.
  void reject() override {}

 private:
  void calculate();
  void apply();

  Messenger& messenger_;
  int add_val_;
  QLineEdit* txt_addr_;
  QLineEdit* txt_count_;
  QLineEdit* txt_result_;
  QString applied_text_;
  std::int64_t applied_value_ = 0;
};

}  // namespace ktx37
