#pragma once
// The choice of an order of the shop, behind an interface so that tests can choose one.

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "job/shop/shop_orders.h"

namespace ktx37 {

class OrderChooser {
 public:
  virtual ~OrderChooser() = default;
  // The name of the order chosen from `orders`; nullopt when the operator cancelled.
  virtual std::optional<std::string> choose(const std::vector<OrderSummary>& orders) = 0;
};

// "ward3 — open: done 2, failed 1, under way 0, to do 2"
QString order_summary_text(const OrderSummary& order);

// The orders in a list dialog over `parent`.
class QtOrderChooser : public OrderChooser {
 public:
  explicit QtOrderChooser(QWidget* parent) : parent_(parent) {}
  std::optional<std::string> choose(const std::vector<OrderSummary>& orders) override;

 private:
  QWidget* parent_;
};

}  // namespace ktx37
