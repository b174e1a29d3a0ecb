// The job window on an order of the shop: the shop known (KTX37_SHOP, else the address the
// operator typed, kept without a password), its orders listed with their totals, the one chosen
// shown as the shop has it and read again every second and a half, so that the other benches'
// presses show; a lost shop told once and tried again quietly on each tick. Each press claims
// the next row in the shop as this bench.

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTimer>

#include "job/job_messages.h"
#include "job/shop/shop_address.h"
#include "job/shop/shop_messages.h"
#include "job/shop/shop_orders.h"
#include "job/shop/shop_press.h"
#include "table/qt/translated_text.h"
#include "ui/job/job_rows_model.h"
#include "ui/job/job_window.h"
#include "ui/job/job_window_messages.h"
#include "ui/job/order_chooser.h"

namespace ktx37 {

namespace {
constexpr const char* kShopKey = "job/shop";
constexpr const char* kProgram = "ktx37prog";
// Often enough that another bench's press shows within two seconds.
constexpr int kRefreshMs = 1500;
// A shop that does not answer holds the window no longer than this (the address may say otherwise).
constexpr int kConnectSeconds = 3;

QSettings window_settings() { return QSettings(QStringLiteral("ktx37"), QStringLiteral("ktx37prog")); }
}  // namespace

void JobWindow::build_shop_commands() {
  cmdOpenShop->setVisible(!shop_address().isEmpty());
  connect(cmdOpenShop, &QPushButton::clicked, this, [this] { open_from_shop(); });
  // Typing the shop's address is rare: the window's context menu has it.
  auto* address = new QAction(tr("Shop &Address..."), this);
  address->setObjectName(QStringLiteral("actShopAddress"));
  connect(address, &QAction::triggered, this, [this] { ask_shop_address(); });
  addAction(address);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  shop_timer_ = new QTimer(this);
  shop_timer_->setInterval(kRefreshMs);
  connect(shop_timer_, &QTimer::timeout, this, [this] { refresh_shop(); });
}

QString JobWindow::shop_address() {
  const QString variable = qEnvironmentVariable(kShopVariable);
  if (!variable.isEmpty()) return variable;
  return window_settings().value(QString::fromLatin1(kShopKey)).toString();
}

void JobWindow::ask_shop_address() {
  bool ok = false;
  const QString typed = QInputDialog::getText(this, tr("Shop Address"), tr("The shop's &database (libpq address):"),
                                              QLineEdit::Normal, shop_address(), &ok);
  if (ok) set_shop_address(typed.trimmed());
}

bool JobWindow::set_shop_address(const QString& address) {
  const std::string text = address.toStdString();
  if (!text.empty()) {
    if (const std::string problem = shop_address_problem(text); !problem.empty()) {
      parts_.messenger->tell(problem, MsgIcon::Exclamation);
      return false;
    }
    // A password kept in the settings would be readable by anyone who reads them.
    if (!shop_secrets(text).empty()) {
      parts_.messenger->tell(kMsgShopPassword, MsgIcon::Exclamation);
      return false;
    }
  }
  window_settings().setValue(QString::fromLatin1(kShopKey), address);
  cmdOpenShop->setVisible(!shop_address().isEmpty());
  return true;
}

void JobWindow::tell_shop_failure(const std::string& text) {
  if (shop_failure_told_) return;
  shop_failure_told_ = true;
  // The message box waits for the operator: no refresh meanwhile.
  const bool ticking = shop_timer_->isActive();
  shop_timer_->stop();
  parts_.messenger->tell(text, MsgIcon::Exclamation);
  if (ticking && shop_) shop_timer_->start();
}

bool JobWindow::connect_shop() {
  const std::string address = shop_address().toStdString();
  if (shop_ && shop_address_ == address) return true;
  close_shop();
  try {
    shop_ = std::make_unique<Shop>(address, kProgram, kConnectSeconds);
    shop_address_ = address;
    return true;
  } catch (const pg::Error& e) {
    parts_.messenger->tell(shop_failure_text(e), MsgIcon::Exclamation);
  } catch (const ShopError& e) { parts_.messenger->tell(e.what(), MsgIcon::Exclamation); }
  return false;
}

void JobWindow::close_shop() {
  if (shop_timer_) shop_timer_->stop();
  bench_.reset();
  shop_.reset();
  shop_address_.clear();
  benches_.clear();
  bench_held_ = false;
  shop_failure_told_ = false;
}

void JobWindow::open_from_shop() {
  if (busy_ || shop_address().isEmpty()) return;
  // The order in view stays while the operator chooses.
  const bool had_order = shop_order_open();
  if (!had_order && !connect_shop()) return;
  std::vector<OrderSummary> orders;
  try {
    orders = list_orders(shop_->db());
  } catch (const pg::Error& e) {
    parts_.messenger->tell(shop_failure_text(e), MsgIcon::Exclamation);
    return;
  }
  if (orders.empty()) {
    parts_.messenger->tell(kMsgNoOrders);
    return;
  }
  QtOrderChooser dialog(this);
  OrderChooser& chooser = parts_.orders ? *parts_.orders : dialog;
  if (const std::optional<std::string> name = chooser.choose(orders)) open_shop_order(*name);
}

bool JobWindow::open_shop_order(const std::string& name) {
  if (busy_) return false;
  finish_labels();
  lock_.reset();
  job_.reset();
  path_.clear();
  show_job();
  if (!connect_shop()) return false;
  try {
    std::optional<ShopOrder> order = load_order(shop_->db(), name);
    if (!order) throw ShopError(fill_message(kShopNoOrder, {name}));
    // The bench is named by the board that the first press finds.
    bench_ = std::make_unique<ShopBench>(shop_->db(), name, bench_name(parts_.host));
    job_ = std::move(order->job);
    benches_ = std::move(order->benches);
  } catch (const pg::Error& e) {
    parts_.messenger->tell(shop_failure_text(e), MsgIcon::Exclamation);
    close_shop();
    return false;
  } catch (const ShopError& e) {
    parts_.messenger->tell(e.what(), MsgIcon::Exclamation);
    close_shop();
    return false;
  }
  show_problems({});
  lblInUse->hide();
  lblResult->clear();
  show_job();
  shop_timer_->start();
  return true;
}

void JobWindow::refresh_shop() {
  // A press holds the shop's connection; it shows the order itself when it ends.
  if (busy_ || !shop_order_open()) return;
  try {
    pg::Connection& db = shop_->db();
    if (db.lost()) {
      db.reconnect();
      // The bench's name is held for as long as a connection lasts.
      if (bench_held_) bench_held_ = bench_->hold();
    }
    std::optional<ShopOrder> order = load_order(db, job_->name);
    if (!order) throw ShopError(fill_message(kShopNoOrder, {job_->name}));
    shop_failure_told_ = false;
    const bool same_rows = order->job.rows.size() == job_->rows.size();
    const auto next_before = next_row();
    *job_ = std::move(order->job);
    benches_ = std::move(order->benches);
    // The same rows again keep the table's scroll and selection.
    if (same_rows)
      model_->rows_changed();
    else
      model_->show_job(job(), &benches_);
    // The operator may be looking at other rows: the table moves only when the next row does.
    show_next(!same_rows || next_row() != next_before);
    show_totals();
  } catch (const pg::Error& e) { tell_shop_failure(shop_failure_text(e)); } catch (const ShopError& e) {
    tell_shop_failure(e.what());
  }
}

bool JobWindow::find_shop_board(BoardLink& link, const SerialPort& port) {
  if (!link.where_board()) {
    show_result(false, tr("FAIL: %1").arg(translated_text("Message", kMsgNoBoard)));
    return false;
  }
  // Two windows on one PC with a board each are two benches: a board whose bench another run
  // holds is passed over.
  const int first = port.selected();
  std::string elsewhere;
  for (int number = first; number <= kPortCount; ++number) {
    if (number != first && link.probe_port(number).outcome != ProbeOutcome::Answered) continue;
    const std::string bench = bench_name(parts_.host, port.details(number).device);
    if (bench_->hold_as(bench, bench_held_)) {
      bench_held_ = true;
      link.keep_to(number);
      return true;
    }
    if (elsewhere.empty()) elsewhere = bench;
  }
  parts_.messenger->tell(fill_message(kMsgBenchElsewhere, {elsewhere}), MsgIcon::Exclamation);
  return false;
}

void JobWindow::press_shop(PressContext context, const SerialPort& port) {
  ShopPressResult result;
  try {
    if (!find_shop_board(context.link, port)) return;
    // The labels file of a shop order is named after the bench.
    context.labels = label_sink();
    ShopPress press(shop_->db(), *bench_, job_->name, std::move(context));
    // The row claimed shows as the next one while its pager is programmed.
    press.on_claimed([this](const ShopRow& row) {
      lblNext->setText(
          tr("Next: row %1").arg(row.number) +
          (row.row.name.empty() ? QString() : QStringLiteral("  %1").arg(QString::fromStdString(row.row.name))));
    });
    result = press.press();
  } catch (const pg::Error& e) {
    // Told whenever a press fails; the refreshes after it tell it no more.
    shop_failure_told_ = true;
    show_result(false, tr("FAIL: %1").arg(translated_text("Message", shop_failure_text(e))));
    parts_.messenger->tell(shop_failure_text(e), MsgIcon::Exclamation);
    return;
  } catch (const ShopError& e) {
    parts_.messenger->tell(e.what(), MsgIcon::Exclamation);
    return;
  }
  using Outcome = ShopPressResult::Outcome;
  switch (result.outcome) {
    case Outcome::Pass: show_result(true, tr("PASS")); break;
    case Outcome::Fail: {
      QString text = tr("FAIL: %1").arg(translated_text("Message", result.reason));
      if (!result.keep_pager.empty()) text += QLatin1Char('\n') + translated_text("Message", result.keep_pager);
      show_result(false, text);
      break;
    }
    case Outcome::HeldElsewhere: parts_.messenger->tell(held_elsewhere_text(result.elsewhere)); break;
    case Outcome::Refused: parts_.messenger->tell(result.reason, MsgIcon::Exclamation); break;
    case Outcome::NothingLeft: break;
  }
  if (!result.voided.empty()) parts_.messenger->tell(result.voided, MsgIcon::Exclamation);
}

}  // namespace ktx37
