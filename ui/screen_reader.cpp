/*
 * Sets the names and descriptions that screen readers announce, and chains tab focus in reading
 * order. The page and each of its direct children that takes no tab focus form a group; within a
 * group, the tab-focusable direct children are sorted into rows by vertical centre, each row left
 * to right, and then linked with setTabOrder.
 */
#include "ui/screen_reader.h"

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace ktx37 {

namespace {
// Controls whose middles lie closer than this (pixels at the design size) share a row.
constexpr int kRowTolerance = 10;

// TabFocus is a bit shared by TabFocus, StrongFocus and WheelFocus, so all three count.
bool takes_tab_focus(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; }

// The controls of one group in reading order.
std::vector<QWidget*> reading_order(std::vector<QWidget*> controls) {
  // The stable sort keeps creation order among controls with equal centres.
  std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
    return a->geometry().center().y() < b->geometry().center().y();
  });
  std::vector<QWidget*> ordered;
  for (std::size_t first = 0; first < controls.size();) {
    std::size_t end = first + 1;
    const int row_middle = controls[first]->geometry().center().y();
    while (end < controls.size() && controls[end]->geometry().center().y() - row_middle <= kRowTolerance) ++end;
    std::vector<QWidget*> row(controls.begin() + static_cast<std::ptrdiff_t>(first),
                              controls.begin() + static_cast<std::ptrdiff_t>(end));
    std::stable_sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    ordered.insert(ordered.end(), row.begin(), row.end());
    first = end;
  }
  return ordered;
}

void order_group(QWidget* group) {
  std::vector<QWidget*> controls;
  for (QWidget* child : group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (takes_tab_focus(child)) controls.push_back(child);
  const std::vector<QWidget*> ordered = reading_order(controls);
  // Each control is linked to the next; a group with fewer than two controls is left as it is.
  for (std::size_t i = 1; i < ordered.size(); ++i) QWidget::setTabOrder(ordered[i - 1], ordered[i]);
}
}  // namespace

void tell_screen_readers(QWidget* control, const QString& name, const QString& description) {
  control->setAccessibleName(name);
  // An empty description leaves any earlier description in place.
  if (!description.isEmpty()) control->setAccessibleDescription(description);
}

QString name_of_caption(const QString& caption) {
  QString name = caption.simplified();
  while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0x00A0))) name.chop(1);
  return name.trimmed();
}

QString name_in_row(const QString& row_label, const QString& caption) {
  // The pattern is translatable, so a language can change the separator or the order of row and
  // control.
  return QCoreApplication::translate("Form1", "%1: %2").arg(name_of_caption(row_label), name_of_caption(caption));
}

void focus_follows_the_page(QWidget* page) {
  order_group(page);
  for (QWidget* group : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!takes_tab_focus(group)) order_group(group);
}

}  // namespace ktx37
