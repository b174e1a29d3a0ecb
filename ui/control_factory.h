#pragma once
// Makes the main window's controls: each gets its name, its design place and its place in the
// window's control order.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "table/fields.h"
#include "table/qt/translated_text.h"
#include "ui/bound_widgets.h"
#include "ui/control_list.h"

namespace ktx37 {

template <class W>
W* add_control(ControlList& list, QWidget* parent, const QString& name, const Twips& at) {
  auto* w = new W(parent);
  w->setObjectName(name);
  list.add(w, at);
  return w;
}

// The same, then `setup` gives the control its caption, items or limit.
template <class W, class Setup>
W* add_control(ControlList& list, QWidget* parent, const QString& name, const Twips& at, Setup setup) {
  W* w = add_control<W>(list, parent, name, at);
  setup(*w);
  return w;
}

inline QLabel* add_label(ControlList& list, QWidget* parent, const QString& name, const QString& text,
                         const Twips& at) {
  return add_control<QLabel>(list, parent, name, at, [&](QLabel& l) { l.setText(text); });
}

inline QCheckBox* add_check(ControlList& list, QWidget* parent, const QString& name, const QString& text,
                            const Twips& at) {
  return add_control<QCheckBox>(list, parent, name, at, [&](QCheckBox& c) { c.setText(text); });
}

// A drop-down list with fixed items and, as at design, no item selected.
inline QComboBox* add_list(ControlList& list, QWidget* parent, const QString& name, const QStringList& items,
                           const Twips& at) {
  return add_control<QComboBox>(list, parent, name, at, [&](QComboBox& c) {
    c.addItems(items);
    c.setCurrentIndex(-1);
  });
}

inline QLineEdit* add_box(ControlList& list, QWidget* parent, const QString& name, int max_length, const Twips& at) {
  return add_control<QLineEdit>(list, parent, name, at, [&](QLineEdit& b) { b.setMaxLength(max_length); });
}

// A group frame; "&&" in a caption shows as one "&".
inline QGroupBox* add_frame(ControlList& list, QWidget* parent, const QString& name, const QString& title,
                            const Twips& at) {
  return add_control<QGroupBox>(list, parent, name, at, [&](QGroupBox& g) { g.setTitle(title); });
}

inline QString indexed(const char* array, int index) {
  return QString::fromLatin1(array) + QLatin1Char('_') + QString::number(index);
}

// The object name of a control of the field map ("chkCtl_100", "cboDefault").
inline QString object_name(ControlId id) { return QString::fromStdString(control_object_name(id)); }
// A caption or list item of the table's fields in the window's language.
inline QString field_text(std::string_view english) { return translated_text("Field", english); }
inline QStringList field_texts(std::span<const char* const> english) {
  QStringList texts;
  for (const char* text : english) texts << field_text(text);
  return texts;
}
// The caption of the field that a control shows, as the page writes it.
inline QString caption_of(ControlId id) { return field_text(field(id).caption); }

// A member of the control array chkCtl or cboCtl: it carries the binding Tag of its field and
// joins the array.
template <class W>
W* join_bound_array(W* control, ControlId id, std::map<int, W*>& members) {
  control->setProperty(kTagProperty, QString::fromStdString(binding_tag(field(id))));
  members[id.index] = control;
  return control;
}

// chkCtl(index) with the caption of its field.
inline QCheckBox* add_bound_check(ControlList& list, QWidget* parent, BoundWidgets& bound, int index, const Twips& at) {
  const ControlId id{Ctl::chkCtl, index};
  return join_bound_array(add_check(list, parent, object_name(id), caption_of(id), at), id, bound.chk);
}

inline QComboBox* add_bound_list(ControlList& list, QWidget* parent, BoundWidgets& bound, int index,
                                 const QStringList& items, const Twips& at) {
  const ControlId id{Ctl::cboCtl, index};
  return join_bound_array(add_list(list, parent, object_name(id), items, at), id, bound.cbo);
}

}  // namespace ktx37
