#pragma once
// Makes the main window's controls: each gets its name, its design place and its place in the
// window's control order.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "ui/control_list.h"

namespace ktx37 {

template <class W>
W* add_control(ControlList& list, QWidget* parent, const QString& name, const Twips& at) {
  auto* w = new W(parent);
  w->setObjectName(name);
  list.add(w, at);
  return w;
}

inline QLabel* add_label(ControlList& list, QWidget* parent, const QString& name, const QString& text,
                         const Twips& at) {
  auto* l = add_control<QLabel>(list, parent, name, at);
  l->setText(text);
  return l;
}

inline QCheckBox* add_check(ControlList& list, QWidget* parent, const QString& name, const QString& text,
                            const Twips& at) {
  auto* c = add_control<QCheckBox>(list, parent, name, at);
  c->setText(text);
  return c;
}

// A drop-down list with fixed items and, as at design, no item selected.
inline QComboBox* add_list(ControlList& list, QWidget* parent, const QString& name, const QStringList& items,
                           const Twips& at) {
  auto* c = add_control<QComboBox>(list, parent, name, at);
  c->addItems(items);
  c->setCurrentIndex(-1);
  return c;
}

inline QLineEdit* add_box(ControlList& list, QWidget* parent, const QString& name, int max_length,
                          const Twips& at) {
  auto* b = add_control<QLineEdit>(list, parent, name, at);
  b->setMaxLength(max_length);
  return b;
}

// A group frame; "&&" in a caption shows as one "&".
inline QGroupBox* add_frame(ControlList& list, QWidget* parent, const QString& name, const QString& title,
                            const Twips& at) {
  auto* g = add_control<QGroupBox>(list, parent, name, at);
  g->setTitle(title);
  return g;
}

inline QString indexed(const char* array, int index) {
  return QString::fromLatin1(array) + QLatin1Char('_') + QString::number(index);
}

}  // namespace ktx37
