// The job window on an order of the shop: the command shown only where a shop is known, an
// address with a password never kept, an order opened with its rows, benches and totals, another
// bench's press shown at the next refresh, a lost shop told once and shown again once back, and a
// press that programs the next row on the simulated board and leaves it done in the shop. Against
// a PostgreSQL server of the test's own (a run that cannot start it fails).

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "files/qt/local_path.h"
#include "files/qt/system_folders.h"
#include "form_fixture.h"
#include "job/shop/shop.h"
#include "job/shop/shop_bench.h"
#include "job/shop/shop_orders.h"
#include "job/shop/shop_schema.h"
#include "production/written_capcodes.h"
#include "tests/job/shop/local_postgres.h"
#include "tests/ui/board_side.h"
#include "ui/job/job_rows_model.h"
#include "ui/job/job_window.h"
#include "ui/job/order_chooser.h"

namespace ktx37::test {

namespace {

constexpr const char* kTime = "2026-12-13T11:00:00+01:00";

class NoneWritten : public WrittenCapcodes {
 public:
  std::optional<std::string> written_on(std::uint32_t) const override { return std::nullopt; }
};

// Chooses the order `name`, keeping the list it was shown.
class NamedOrder : public OrderChooser {
 public:
  std::optional<std::string> choose(const std::vector<OrderSummary>& orders) override {
    shown = orders;
    return name;
  }
  std::optional<std::string> name;
  std::vector<OrderSummary> shown;
};

// An order of `count` pagers from capcode `first` in steps of 8 on a blank pager's table.
Job order(const std::string& name, int count, std::uint32_t first = 3000) {
  Job job;
  job.name = name;
  job.created = "2026-12-13T09:00:00+01:00";
  job.source = "list orders/" + name + ".csv";
  job.template_table = blank_table();
  for (int i = 0; i < count; ++i) {
    JobRow row;
    row.line = i + 2;
    row.name = "Pager " + std::to_string(i + 1);
    row.capcodes[0] = first + 8 * static_cast<std::uint32_t>(i);
    job.rows.push_back(row);
  }
  return job;
}

QString text_of(QWidget& window, const char* name) {
  auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text() : QString("(no %1)").arg(name);
}

// The pages of a PDF as poppler's pdfinfo counts them.
int pdf_pages(const QString& pdf) {
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  if (!info.waitForFinished(-1)) return -1;
  const auto pages = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(info.readAllStandardOutput());
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QString cell(JobWindow& window, int row, int column) {
  return window.findChild<QTableView*>("grdRows")->model()->index(row, column).data().toString();
}

}  // namespace

class ShopWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    qputenv(platform::kUserDataVariable, QDir::toNativeSeparators(data_.path()).toLocal8Bit());
    end_abandoned_servers();
    try {
      server_ = std::make_unique<LocalPostgres>();
    } catch (const std::exception& e) { QFAIL(qPrintable(QString("The tests' PostgreSQL server: ") + e.what())); }
  }
  void cleanupTestCase() { server_.reset(); }

  // A fresh shop for each test, named by KTX37_SHOP.
  void init() {
    QSettings(QStringLiteral("ktx37"), QStringLiteral("ktx37prog")).clear();
    address_ = server_->address(server_->create_database());
    db_ = std::make_unique<pg::Connection>(address_, "ktx37 tests");
    init_shop(*db_);
    qputenv(kShopVariable, QByteArray::fromStdString(address_));
    messenger_.clear();
  }
  void cleanup() { db_.reset(); }

  void withoutAShopTheCommandIsHiddenAndATypedAddressIsKeptWithoutAPassword() {
    qunsetenv(kShopVariable);
    auto window = open();
    auto* command = window->findChild<QPushButton*>("cmdOpenShop");
    QVERIFY(command && command->isHidden());

    // An address with a password is refused and not kept.
    QVERIFY(!window->set_shop_address("postgresql://bench:s3cret@shop-server/ktx37"));
    QVERIFY(command->isHidden());
    QVERIFY(JobWindow::shop_address().isEmpty());
    QCOMPARE(messenger_.said.size(), std::size_t(1));
    QVERIFY(messenger_.said[0].text.contains(".pgpass"));
    QVERIFY(!messenger_.said[0].text.contains("s3cret"));

    QVERIFY(window->set_shop_address(QString::fromStdString(address_)));
    QVERIFY(!command->isHidden());
    // Kept for the next window.
    auto again = open();
    QVERIFY(!again->findChild<QPushButton*>("cmdOpenShop")->isHidden());
    QCOMPARE(JobWindow::shop_address(), QString::fromStdString(address_));
  }

  void anOrderOpensWithItsRowsBenchesAndTotals() {
    Job job = order("ward3", 3);
    job.rows[0].state = RowState::Done;
    job.rows[0].attempts = 1;
    job.rows[0].time = kTime;
    job.rows[0].port = "/dev/ttyUSB0";
    job.rows[0].image = row_image(job, 0);
    job.rows[1].reason = "Write Error !";
    QVERIFY(push_order(*db_, job, {"bench-1", false, false, {}}).pushed);
    QVERIFY(push_order(*db_, order("ward1", 2, 5000), {"bench-1", false, false, {}}).pushed);

    auto window = open();
    QVERIFY(!window->findChild<QPushButton*>("cmdOpenShop")->isHidden());
    chooser_.name = "ward3";
    window->open_from_shop();

    QCOMPARE(chooser_.shown.size(), std::size_t(2));
    QCOMPARE(order_summary_text(chooser_.shown[1]), QString("ward3 — open: done 1, failed 1, under way 0, to do 1"));
    QVERIFY(window->shop_order_open());
    QVERIFY(!window->read_only());
    QCOMPARE(window->job()->rows.size(), std::size_t(3));
    QCOMPARE(cell(*window, 0, JobRowsModel::Bench), QString("bench-1"));
    QCOMPARE(cell(*window, 2, JobRowsModel::Bench), QString());
    QCOMPARE(cell(*window, 1, JobRowsModel::State), QString("failed: Write Error !"));
    QCOMPARE(text_of(*window, "lblTotals"), QString("Done 1   Failed 1   Under way 0   To do 1"));
    QVERIFY(text_of(*window, "lblJob").startsWith("Order ward3"));
    QVERIFY(messenger_.said.empty());
  }

  void anotherBenchsPressShowsAtTheNextRefresh() {
    QVERIFY(push_order(*db_, order("ward3", 3), {"office", false, false, {}}).pushed);
    auto window = open_order("ward3");
    // A row the operator looks at stays selected while nothing changes.
    auto* rows = window->findChild<QTableView*>("grdRows");
    rows->selectRow(2);
    window->refresh_shop();
    QCOMPARE(rows->selectionModel()->selectedRows().value(0).row(), 2);

    ShopBench other(*db_, "ward3", "bench-b");
    const Claim claim = other.claim({kTime, "/dev/ttyUSB0", blank_table()});
    QCOMPARE(claim.outcome, Claim::Outcome::Claimed);
    window->refresh_shop();
    QCOMPARE(text_of(*window, "lblTotals"), QString("Done 0   Failed 0   Under way 1   To do 2"));
    // Another bench's row is not this bench's next.
    QVERIFY2(text_of(*window, "lblNext").startsWith("Next: row 2"), qPrintable(text_of(*window, "lblNext")));
    QCOMPARE(cell(*window, 0, JobRowsModel::Bench), QString("bench-b"));
    QCOMPARE(cell(*window, 0, JobRowsModel::State), QString("under way"));

    QVERIFY(other.finish(claim.row->number, kTime));
    window->refresh_shop();
    QCOMPARE(text_of(*window, "lblTotals"), QString("Done 1   Failed 0   Under way 0   To do 2"));
    QCOMPARE(cell(*window, 0, JobRowsModel::State), QString("done"));
  }

  void aLostShopIsToldOnceAndShownAgainOnceBack() {
    QVERIFY(push_order(*db_, order("ward3", 2), {"office", false, false, {}}).pushed);
    auto window = open_order("ward3");
    db_.reset();
    server_->stop_immediately();
    window->refresh_shop();
    window->refresh_shop();
    QCOMPARE(messenger_.said.size(), std::size_t(1));
    QVERIFY2(messenger_.said[0].text.startsWith("The shop database cannot be reached: "),
             qPrintable(messenger_.said[0].text));

    server_->start();
    db_ = std::make_unique<pg::Connection>(address_, "ktx37 tests");
    ShopBench other(*db_, "ward3", "bench-b");
    const Claim claim = other.claim({kTime, "/dev/ttyUSB0", blank_table()});
    QVERIFY(other.finish(claim.row->number, kTime));
    window->refresh_shop();
    QCOMPARE(messenger_.said.size(), std::size_t(1));
    QCOMPARE(text_of(*window, "lblTotals"), QString("Done 1   Failed 0   Under way 0   To do 1"));
  }

  void twoWindowsOfOnePcWithABoardEachAreTwoBenches() {
    const Job job = order("ward3", 4);
    QVERIFY(push_order(*db_, job, {"office", false, false, {}}).pushed);
    // Both windows find both boards; a window keeps to the board it found first.
    BoardSide other;
    const LinkFactory both = [this, &other] {
      LinkKit kit = board_.factory()();
      static_cast<FakePort&>(*kit.port).attach(2, board_line(other.board));
      return kit;
    };
    auto first = open_order("ward3", both);
    auto second = open_order("ward3", both);
    const auto press = [](JobWindow& window) {
      QTest::keyClick(window.findChild<QTableView*>("grdRows"), Qt::Key_Return);
      return text_of(window, "lblResult");
    };
    QCOMPARE(press(*first), QString("PASS"));
    QCOMPARE(press(*second), QString("PASS"));
    board_.board->put_pager(blank_table());
    QCOMPARE(press(*first), QString("PASS"));

    const std::optional<ShopOrder> held = load_order(*db_, "ward3");
    QVERIFY(held);
    QCOMPARE(held->benches, (std::vector<std::string>{"bench-w:fake1", "bench-w:fake2", "bench-w:fake1", ""}));
    QVERIFY(board_.board->eeprom() == row_image(job, 2));
    QVERIFY(other.board->eeprom() == row_image(job, 1));
    QVERIFY2(messenger_.said.empty(), qPrintable(messenger_.texts().join('|')));

    // With the one board held by the first window, the second window's press changes nothing.
    const LinkFactory one = board_.factory();
    auto third = open_order("ward3", one);
    QTest::keyClick(third->findChild<QTableView*>("grdRows"), Qt::Key_Return);
    QCOMPARE(messenger_.texts(), QStringList{"Bench bench-w:fake1 runs already elsewhere: one run for each bench."});
    const JobRow last = load_order(*db_, "ward3")->job.rows[3];
    QCOMPARE(last.state, RowState::ToDo);
    QCOMPARE(last.attempts, 0);
  }

  void aPressProgramsTheNextRowAndTheShopHasItDone() {
    const Job job = order("ward3", 2);
    QVERIFY(push_order(*db_, job, {"office", false, false, {}}).pushed);
    auto window = open_order("ward3");

    QTest::keyClick(window->findChild<QTableView*>("grdRows"), Qt::Key_Return);

    QCOMPARE(text_of(*window, "lblResult"), QString("PASS"));
    QVERIFY(board_.board->eeprom() == row_image(job, 0));
    const std::optional<ShopOrder> held = load_order(*db_, "ward3");
    QVERIFY(held);
    QCOMPARE(held->job.rows[0].state, RowState::Done);
    QCOMPARE(held->benches[0], std::string("bench-w:fake1"));
    QCOMPARE(held->job.rows[1].state, RowState::ToDo);
    QCOMPARE(text_of(*window, "lblTotals"), QString("Done 1   Failed 0   Under way 0   To do 1"));
    QVERIFY(text_of(*window, "lblNext").contains("0003008"));
    QVERIFY2(messenger_.said.empty(), qPrintable(messenger_.texts().join('|')));
  }

  // An order of the shop has no job file to keep its labels beside: this window's run of it
  // starts a file of its own, never one that is there, and says once where.
  void aShopOrdersLabelsGoIntoANewFileOfThisWindowsRun() {
    const Job job = order("ward3", 3);
    QVERIFY(push_order(*db_, job, {"office", false, false, {}}).pushed);
    // A run that started in the same second has its file.
    const QString taken = labels_dir_.filePath("ward3-bench-w-fake1-2026-12-13_11-00-00-labels.pdf");
    QFile earlier(taken);
    QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
    earlier.close();
    auto window = open_order("ward3");
    window->findChild<QCheckBox*>("chkLabels")->setChecked(true);

    for (int pager = 0; pager < 2; ++pager) {
      board_.board->put_pager(blank_table());
      QTest::keyClick(window->findChild<QTableView*>("grdRows"), Qt::Key_Return);
      QCOMPARE(text_of(*window, "lblResult"), QString("PASS"));
    }
    const QString pdf = labels_dir_.filePath("ward3-bench-w-fake1-2026-12-13_11-00-00-2-labels.pdf");
    QCOMPARE(messenger_.texts(),
             QStringList{"The labels of order ward3 go into " + QDir::toNativeSeparators(pdf) + "."});
    QCOMPARE(pdf_pages(pdf), 2);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier"));
    const std::optional<ShopOrder> held = load_order(*db_, "ward3");
    QVERIFY(held && held->job.rows[0].labelled && held->job.rows[1].labelled);
  }

 private:
  std::unique_ptr<JobWindow> open(const LinkFactory& make_link = {}) {
    JobWindowParts parts;
    parts.messenger = &messenger_;
    parts.lists = &files_;
    parts.jobs = &files_;
    parts.make_link = make_link ? make_link : board_.factory();
    parts.written = &written_;
    parts.record = record_.get();
    parts.me = {"operator", "bench1", "2026-12-13T09:00:00+01:00"};
    parts.orders = &chooser_;
    parts.now = [] { return LocalTime{2026, 12, 13, 11, 0, 0, 3600}; };
    parts.labels_folder = local_path(labels_dir_.path());
    parts.host = "bench-w";
    auto window = std::make_unique<JobWindow>(nullptr, std::move(parts), blank_table());
    window->show();
    return window;
  }
  std::unique_ptr<JobWindow> open_order(const std::string& name, const LinkFactory& make_link = {}) {
    auto window = open(make_link);
    if (!window->open_shop_order(name)) qFatal("order %s not opened", name.c_str());
    return window;
  }

  QTemporaryDir settings_;
  QTemporaryDir data_;
  QTemporaryDir files_dir_;
  QTemporaryDir labels_dir_;
  std::unique_ptr<LocalPostgres> server_;
  std::string address_;
  std::unique_ptr<pg::Connection> db_;
  ScriptedMessenger messenger_;
  ScriptedChooser files_;
  NamedOrder chooser_;
  BoardSide board_;
  NoneWritten written_;
  std::unique_ptr<ProgrammingRecord> record_ =
      std::make_unique<ProgrammingRecord>(local_path(files_dir_.filePath("record.csv")), messenger_);
};

}  // namespace ktx37::test

QTEST_MAIN(ktx37::test::ShopWindowTest)
#include "shop_window_test.moc"
