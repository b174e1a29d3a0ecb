#pragma once
// Texts that the program itself puts into an edit box are shown whole: a box's maximum length
// limits what the operator types, never what the table or a calculation gives (a decoded
// fractional frequency, a calculator result of eight digits). A cut text would be taken back
// as a different number.

#include <QLineEdit>
#include <QString>

namespace ktx37 {

void show_program_text(QLineEdit* box, const QString& text);

}  // namespace ktx37
