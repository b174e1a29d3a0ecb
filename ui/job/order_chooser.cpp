/*
 * Turns each shop order into one line of text, shows those lines in a non-editable list dialog,
 * and maps the chosen line back to its order's name by its position in the list. The summary line,
 * the state words and the dialog's captions all use the "JobWindow" translation context, so they
 * are translated together.
 */
#include "ui/job/order_chooser.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace ktx37 {

namespace {

// The order's state in the operator's language: the shop keeps it in English.
QString state_text(const std::string& state) {
  // QT_TRANSLATE_NOOP only marks these two states for the translation tools; the loop below
  // translates one at run time, and any other state is shown exactly as the shop sent it.
  static constexpr const char* kStates[] = {QT_TRANSLATE_NOOP("JobWindow", "open"),
                                            QT_TRANSLATE_NOOP("JobWindow", "pulled")};
  for (const char* known : kStates)
    if (state == known) return QCoreApplication::translate("JobWindow", known);
  return QString::fromStdString(state);
}

}  // namespace

QString order_summary_text(const OrderSummary& order) {
  return QCoreApplication::translate("JobWindow", "%1 — %2: done %3, failed %4, under way %5, to do %6")
      .arg(QString::fromStdString(order.name), state_text(order.state))
      .arg(order.done)
      .arg(order.failed)
      .arg(order.under_way)
      .arg(order.to_do);
}

std::optional<std::string> QtOrderChooser::choose(const std::vector<OrderSummary>& orders) {
  QStringList items;
  for (const OrderSummary& order : orders) items << order_summary_text(order);
  bool ok = false;
  const QString chosen =
      QInputDialog::getItem(parent_, QCoreApplication::translate("JobWindow", "Open From Shop"),
                            QCoreApplication::translate("JobWindow", "&Order:"), items, 0, false, &ok);
  if (!ok) return std::nullopt;
  // The items were built in the same order as orders, so the index of the chosen text is the index
  // of its order; if two orders give the same text, indexOf returns the first of them.
  const auto at = items.indexOf(chosen);
  if (at < 0) return std::nullopt;
  return orders[static_cast<std::size_t>(at)].name;
}

}  // namespace ktx37
