#pragma once
// What a screen reader says of the window's controls: a name where the caption beside a control
// does not reach it (an edit box, a list) or does not say which one it is (the "Vibrate" of
// each alert), a description where the name leaves out what the control does, and a focus
// order that follows the page, row by row and left to right within each group.

#include <QString>

class QWidget;

namespace ktx37 {

void tell_screen_readers(QWidget* control, const QString& name, const QString& description = QString());

// A caption as a name: without the colon that a label puts after it, and without doubled blanks.
QString name_of_caption(const QString& caption);

// "Capcode #1: Vibrate": the control of one alert, named with its row.
QString name_in_row(const QString& row_label, const QString& caption);

// Orders the focus of the controls inside each group of `page` (its direct containers and
// itself) as the page reads: by rows from the top, and from the left within a row.
void focus_follows_the_page(QWidget* page);

}  // namespace ktx37
