// The job window of Pager > "Program A List...": new jobs from a plan over the main window's
// table or from a list, the press of the next pager against a simulated board, the result and
// totals, resuming where a job stopped, and a job that another program holds.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

#include "files/qt/local_path.h"
#include "files/qt/system_folders.h"
#include "form_fixture.h"
#include "job/job_file.h"
#include "pager/capcode.h"
#include "production/written_capcodes.h"
#include "tests/link/fake_link.h"
#include "tests/ui/board_side.h"
#include "ui/job/job_rows_model.h"
#include "ui/job/job_window.h"
#include "ui/job/plan_dialog.h"
#include "ui/language.h"
#include "ui/message_templates.h"
#include "ui/qt_messenger.h"

namespace ktx37::test {

namespace {

// Stands in for the record lookup. A capcode counts as written on the date stored for it in dates,
// and any capcode not listed counts as never written.
class FakeWritten : public WrittenCapcodes {
 public:
  std::optional<std::string> written_on(std::uint32_t capcode) const override {
    const auto it = dates.find(capcode);
    return it == dates.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  // Keyed by capcode; tests fill it before opening a window.
  std::map<std::uint32_t, std::string> dates;
};

// A job window over a temporary folder, its dialogs answered by script.
struct WindowRig {
  // The record file lies in the rig's own temporary folder, so each rig starts with an empty
  // record. Its messages go to the scripted messenger.
  WindowRig() { record = std::make_unique<ProgrammingRecord>(local_path(dir.filePath("record.csv")), messenger); }
  // Each call builds a fresh window from the same rig parts, so a later window sees the job files
  // and locks left by an earlier one. The template defaults to a blank table.
  std::unique_ptr<JobWindow> open(const Table& tmpl = blank_table()) {
    JobWindowParts parts;
    // With boxes set, the window shows real message boxes and the scripted messenger records none
    // of them.
    parts.messenger = boxes ? static_cast<Messenger*>(boxes) : &messenger;
    parts.lists = &lists;
    parts.jobs = &jobs;
    // Each link the window makes talks to the simulated board, so programmed pagers end up in
    // board.board.
    parts.make_link = board.factory();
    // With record_lookup set no lookup is passed, and the window reads the record instead.
    parts.written = record_lookup ? nullptr : &written;
    parts.record = record.get();
    // The operator, bench and start time this window claims when it takes a job lock.
    parts.me = {"operator", "bench1", "2026-12-13T09:00:00+01:00"};
    // The window has no parent and belongs to the returned pointer. Tests end a window by leaving
    // a nested scope, which frees its job for the next window.
    auto window = std::make_unique<JobWindow>(nullptr, std::move(parts), tmpl);
    window->show();
    return window;
  }
  QString path(const QString& name) const { return dir.filePath(name); }

  QTemporaryDir dir;
  ScriptedMessenger messenger;
  // Separate choosers, so a test queues the list to open and the job name to save independently.
  // Save names carry no extension; "ward" becomes ward.ktxjob.
  ScriptedChooser lists;
  ScriptedChooser jobs;
  BoardSide board;
  FakeWritten written;
  bool record_lookup = false;  // the window reads the record instead of `written`
  Messenger* boxes = nullptr;  // set: the window's message boxes instead of `messenger`
  std::unique_ptr<ProgrammingRecord> record;
};

// What the operator does to each message box as it comes up, in turn; the boxes seen, by text.
struct BoxOperator {
  // A zero-interval timer keeps firing inside the nested event loop of each modal box. Each new
  // active QMessageBox gets one action.
  explicit BoxOperator(std::vector<std::function<void(QMessageBox&)>> in_turn) : acts(std::move(in_turn)) {
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Skips non-box modals and the box already handled. QPointer turns null once that box is
      // deleted.
      if (!box || box == last) return;
      last = box;
      seen << box->text();
      // Boxes beyond the scripted actions are rejected, but their text is still recorded in seen.
      if (acts.empty()) {
        box->reject();
        return;
      }
      // The action is copied and taken off the list before it runs, so the next box gets the next
      // one.
      const auto act = acts.front();
      acts.erase(acts.begin());
      act(*box);
    });
    timer.start();
  }
  std::vector<std::function<void(QMessageBox&)>> acts;
  QStringList seen;
  // Polling lasts exactly as long as the operator object; it ends when the operator goes out of
  // scope.
  QTimer timer;
  QPointer<QMessageBox> last;
};

// The key goes to the box itself, so the box's own default and escape buttons decide what it does.
void press_key(QMessageBox& box, Qt::Key key) { QTest::keyClick(&box, key); }

// Answers the plan dialog once it is up.
void when_plan_dialog_up(int first, const QString& step, int count) {
  // Deferred by a zero timer because the button click that opens the dialog blocks in its modal
  // loop; the timer fires inside that loop. The step is set by text, not by index.
  QTimer::singleShot(0, [=] {
    auto* dialog = dynamic_cast<PlanDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    dialog->findChild<QSpinBox*>("spnFirst")->setValue(first);
    auto* steps = dialog->findChild<QComboBox*>("cboStep");
    steps->setCurrentText(step);
    dialog->findChild<QSpinBox*>("spnCount")->setValue(count);
    dialog->accept();
  });
}

// A missing widget aborts the whole run with its name, instead of failing later on a null pointer.
template <class T>
T* child(QWidget& window, const char* name) {
  T* found = window.findChild<T*>(QString::fromLatin1(name));
  if (!found) qFatal("no %s", name);
  return found;
}

QString text_of(QWidget& window, const char* name) { return child<QLabel>(window, name)->text(); }

// Capcode in slot 0, the rest of the table left blank.
Table template_with_capcode(std::uint32_t capcode) {
  Table tbl = blank_table();
  put_capcode(tbl, 0, capcode);
  return tbl;
}

// Writes the bytes as given, without any text encoding.
void write_text(const QString& path, const QByteArray& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text);
}

}  // namespace

class JobWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Settings and the user-data folder point at temporary folders for the whole run, so the
  // machine's own settings and data neither leak in nor change.
  void initTestCase() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    qputenv(platform::kUserDataVariable, QDir::toNativeSeparators(data_.path()).toLocal8Bit());
  }
  // Cleared before each test, so nothing remembered by one test carries into the next.
  void init() { QSettings(QStringLiteral("ktx37"), QStringLiteral("ktx37prog")).clear(); }

  // The item must have no shortcut and must come last in the Pager menu, right after mnuRecord.
  void theMenuItemOpensTheJobWindowAfterTheOtherItems() {
    FormFixture f;
    f.start();
    auto* item = f.find<QAction>("mnuProgramList");
    QVERIFY(item);
    QCOMPARE(item->text(), QString("Program A List..."));
    QVERIFY(item->shortcut().isEmpty());
    const QList<QAction*> items = f.find<QMenu>("mnuPager")->actions();
    QCOMPARE(items.last(), item);
    QCOMPARE(items.at(items.size() - 2)->objectName(), QString("mnuRecord"));

    WindowRig rig;
    bool shown = false;
    // The list runner is replaced so the item opens a rig window over the main window's table.
    // Visibility is checked inside, while that window still exists.
    f.form().set_list_runner([&] {
      auto window = rig.open(f.tbl());
      shown = window->isVisible() && window->windowTitle() == "Program A List";
    });
    item->trigger();
    QVERIFY(shown);
  }

  // A plan of first 5000, step 8 and count 3 gives 5000, 5008 and 5016. Only slot 0 steps; slot 1
  // keeps the template's 2000000.
  void aPlanJobTakesTheCurrentTableAndStepsTheFirstCapcode() {
    WindowRig rig;
    Table tmpl = template_with_capcode(1000);
    put_capcode(tmpl, 1, 2000000);
    auto window = rig.open(tmpl);
    // Saved as ward.ktxjob.
    rig.jobs.save_paths = {rig.path("ward")};
    when_plan_dialog_up(5000, "8", 3);
    // The click returns only after the dialog is answered and the job is saved.
    child<QPushButton>(*window, "cmdNewPlan")->click();

    const JobRead saved = read_job_file(local_path(rig.path("ward.ktxjob")));
    QVERIFY2(saved.job, saved.error.c_str());
    QVERIFY(saved.job->template_table == tmpl);
    QCOMPARE(saved.job->rows.size(), std::size_t(3));
    QCOMPARE(*saved.job->rows[2].capcodes[0], 5016u);
    QCOMPARE(read_capcode(row_image(*saved.job, 2), 1), 2000000u);  // the template's 2nd stays
    QVERIFY(window->job());
    QVERIFY(!window->read_only());
    QCOMPARE(child<QTableView>(*window, "grdRows")->model()->rowCount(), 3);
    // Capcodes show as seven zero-padded digits: 5000 as 0005000.
    QVERIFY(text_of(*window, "lblNext").contains("0005000"));
    QCOMPARE(text_of(*window, "lblTotals"), QString("Done 0   Failed 0   To do 3"));
  }

  void aListWithProblemsListsEveryOneAndMakesNoJob() {
    WindowRig rig;
    auto window = rig.open();
    write_text(rig.path("order.csv"), "capcode,name\n1000,A\n12a,B\n1000,C\n");
    rig.lists.open_paths = {rig.path("order.csv")};
    rig.jobs.save_paths = {rig.path("order")};
    child<QPushButton>(*window, "cmdNewList")->click();

    auto* problems = child<QListWidget>(*window, "lstProblems");
    QVERIFY(!problems->isHidden());
    QStringList lines;
    for (int i = 0; i < problems->count(); ++i) lines << problems->item(i)->text();
    QVERIFY2(lines.filter("Line 3").size() == 1, qPrintable(lines.join('|')));
    QVERIFY2(!lines.filter("Line 4").isEmpty(), qPrintable(lines.join('|')));
    QVERIFY(!QFile::exists(rig.path("order.ktxjob")));
    // The problems stop the job before the save dialog, so shown stays 0.
    QCOMPARE(rig.jobs.shown, 0);  // not even asked where to save
    QVERIFY(!window->job());
  }

  // The plan dialog takes a step as typed: the window refuses it as ktx37ctl does.
  void aPlanWithAStepBeyondTheLastCapcodeMakesNoJob() {
    WindowRig rig;
    auto window = rig.open();
    rig.jobs.save_paths = {rig.path("ward")};
    // The window rejects this step with exactly one problem line.
    when_plan_dialog_up(1000, "9999999", 2);
    child<QPushButton>(*window, "cmdNewPlan")->click();

    auto* problems = child<QListWidget>(*window, "lstProblems");
    QCOMPARE(problems->count(), 1);
    QCOMPARE(problems->item(0)->text(), QString("the step 9999999 is more than 2097151"));
    QVERIFY(!QFile::exists(rig.path("ward.ktxjob")));
    QVERIFY(!window->job());
  }

  // A reused capcode and an idle-codeword capcode each need the operator's Yes.
  void problemsThatNeedConfirmationAreAsked_data() {
    // In the reused rows, 1000 has a date in written.dates. In the idle rows, the question about
    // the capcode mentions idle. The answer decides whether the job file is made.
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("made");
    QTest::newRow("reused, yes") << QByteArray("capcode\n1000\n1008\n") << true << "1000" << true;
    QTest::newRow("reused, no") << QByteArray("capcode\n1000\n1008\n") << false << "1000" << false;
    QTest::newRow("idle, yes") << QByteArray("capcode\n2007664\n") << true << "idle" << true;
    QTest::newRow("idle, no") << QByteArray("capcode\n2007664\n") << false << "idle" << false;
  }
  void problemsThatNeedConfirmationAreAsked() {
    QFETCH(QByteArray, list);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    QFETCH(bool, made);
    WindowRig rig;
    rig.written.dates[1000] = "2026-11-02";
    auto window = rig.open();
    write_text(rig.path("order.csv"), list);
    rig.lists.open_paths = {rig.path("order.csv")};
    rig.jobs.save_paths = {rig.path("order")};
    // One queued answer; the first thing said must be the yes/no question.
    rig.messenger.answers = {answer};
    child<QPushButton>(*window, "cmdNewList")->click();

    QCOMPARE(rig.messenger.said.front().kind, Said::YesNo);
    QVERIFY2(rig.messenger.said.front().text.contains(question), qPrintable(rig.messenger.said.front().text));
    QCOMPARE(QFile::exists(rig.path("order.ktxjob")), made);
  }

  // Pagers programmed from the main window count: the record is read when the job is made.
  void aCapcodeTheRecordShowsWrittenIsAsked() {
    WindowRig rig;
    // The date comes only from the record file, since the rig passes no lookup.
    rig.record_lookup = true;
    auto window = rig.open();
    // A successful write of capcode 1008, which the plan 1000, 8, 3 also yields.
    rig.record->add({LocalTime{2026, 11, 2, 10, 0, 0, 3600}, "ktx37prog", "write", "/dev/ttyUSB0", kOutcomeOk,
                     template_with_capcode(1008), ""});
    rig.jobs.save_paths = {rig.path("ward")};
    // After the No, two messages are recorded, the question first, and no job file is written.
    rig.messenger.answers = {false};
    when_plan_dialog_up(1000, "8", 3);
    child<QPushButton>(*window, "cmdNewPlan")->click();

    QCOMPARE(rig.messenger.said.size(), std::size_t(2));
    QCOMPARE(rig.messenger.said[0].kind, Said::YesNo);
    QVERIFY2(rig.messenger.said[0].text.contains("2026-11-02"), qPrintable(rig.messenger.said[0].text));
    QVERIFY(!QFile::exists(rig.path("ward.ktxjob")));
  }

  void enterProgramsTheNextRowAndShowsPass() {
    WindowRig rig;
    auto window = rig.open(template_with_capcode(1000));
    rig.jobs.save_paths = {rig.path("ward")};
    when_plan_dialog_up(3000, "8", 3);
    child<QPushButton>(*window, "cmdNewPlan")->click();
    QVERIFY(window->job());

    // Return on the rows grid programs the next row.
    QTest::keyClick(child<QTableView>(*window, "grdRows"), Qt::Key_Return);

    QCOMPARE(window->job()->rows[0].state, RowState::Done);
    // The board now holds the row's image, not just its capcode.
    QVERIFY(rig.board.board->eeprom() == row_image(*window->job(), 0));
    QCOMPARE(text_of(*window, "lblResult"), QString("PASS"));
    // PASS is shown in green.
    QCOMPARE(child<QLabel>(*window, "lblResult")->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0x00));
    QCOMPARE(text_of(*window, "lblTotals"), QString("Done 1   Failed 0   To do 2"));
    // The next row's capcode: 3000 + 8.
    QVERIFY(text_of(*window, "lblNext").contains("0003008"));
    auto* model = child<QTableView>(*window, "grdRows")->model();
    QCOMPARE(model->index(0, JobRowsModel::State).data().toString(), QString("done"));
    // Each cell's background comes from row_colour for its row.
    QCOMPARE(model->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), row_colour(window->job()->rows[0]));
    // Saved as it changed.
    QCOMPARE(read_job_file(local_path(rig.path("ward.ktxjob"))).job->rows[0].state, RowState::Done);
  }

  void aFailingBoardLeavesTheRowToDoWithItsReason() {
    WindowRig rig;
    auto window = rig.open(template_with_capcode(1000));
    rig.jobs.save_paths = {rig.path("ward")};
    when_plan_dialog_up(3000, "8", 2);
    child<QPushButton>(*window, "cmdNewPlan")->click();
    // No board answers, so the press fails.
    rig.board.present = false;

    // Return on the window itself starts the press as well.
    QTest::keyClick(window.get(), Qt::Key_Return);

    const JobRow& row = window->job()->rows[0];
    QCOMPARE(row.state, RowState::ToDo);
    QVERIFY(!row.reason.empty());
    const QString result = text_of(*window, "lblResult");
    QVERIFY2(result.startsWith("FAIL") && result.contains(QString::fromStdString(row.reason)), qPrintable(result));
    QCOMPARE(child<QLabel>(*window, "lblResult")->palette().color(QPalette::WindowText), QColor(0xC0, 0x00, 0x00));
    QCOMPARE(text_of(*window, "lblTotals"), QString("Done 0   Failed 1   To do 1"));
    // The next row is still the failed one.
    QVERIFY(text_of(*window, "lblNext").contains("0003000"));  // the same row again

    // With the board back, the same row succeeds.
    rig.board.present = true;
    QTest::keyClick(window.get(), Qt::Key_Return);
    QCOMPARE(window->job()->rows[0].state, RowState::Done);
  }

  void reopeningTheLastJobContinuesAtTheNextRow() {
    WindowRig rig;
    {
      auto window = rig.open(template_with_capcode(1000));
      rig.jobs.save_paths = {rig.path("ward")};
      // Step 1, so the next capcode after 3000 is 3001.
      when_plan_dialog_up(3000, "1", 3);
      child<QPushButton>(*window, "cmdNewPlan")->click();
      QTest::keyClick(window.get(), Qt::Key_Return);
      QCOMPARE(window->job()->rows[0].state, RowState::Done);
    }
    // This window's template is blank; the capcodes come from the job it reopens.
    auto window = rig.open();
    window->open_last_job();
    QVERIFY(window->job());
    QVERIFY(!window->read_only());  // the first window's lock went with it
    QVERIFY(text_of(*window, "lblNext").contains("0003001"));
    // Replaces row 0's pager on the board. Otherwise the press would find a pager already
    // programmed by this job.
    rig.board.board->put_pager(blank_table());  // the next pager
    QTest::keyClick(window.get(), Qt::Key_Return);
    QCOMPARE(window->job()->rows[1].state, RowState::Done);
    QVERIFY(rig.board.board->eeprom() == row_image(*window->job(), 1));
  }

  void aJobHeldByAnotherProgramIsShownReadOnly() {
    WindowRig rig;
    {
      auto window = rig.open(template_with_capcode(1000));
      rig.jobs.save_paths = {rig.path("ward")};
      when_plan_dialog_up(3000, "8", 2);
      child<QPushButton>(*window, "cmdNewPlan")->click();
    }
    // The lock is taken under another identity after the first window has gone.
    const LockAttempt other =
        take_job_lock(local_path(rig.path("ward.ktxjob")), {"alice", "bench2", "2026-12-13T08:15:00+01:00"});
    QVERIFY(other.lock);
    auto window = rig.open();
    // Opening still succeeds while another holds the lock; the job is only read-only.
    QVERIFY(window->open_job_file(local_path(rig.path("ward.ktxjob"))));
    QVERIFY(window->read_only());
    QVERIFY2(text_of(*window, "lblInUse").contains("in use by alice on bench2 since 2026-12-13T08:15:00+01:00"),
             qPrintable(text_of(*window, "lblInUse")));
    QCOMPARE(child<QTableView>(*window, "grdRows")->model()->rowCount(), 2);
    QCOMPARE(text_of(*window, "lblTotals"), QString("Done 0   Failed 0   To do 2"));
    QVERIFY(!child<QPushButton>(*window, "cmdProgram")->isEnabled());
    // Return does nothing while read-only: the row stays to do and the board stays blank.
    QTest::keyClick(window.get(), Qt::Key_Return);
    QCOMPARE(window->job()->rows[0].state, RowState::ToDo);
    QVERIFY(rig.board.board->eeprom() == blank_table());
  }

  // The pager of row 1 put back for row 2, in the window's own message boxes: the Enter that
  // programs each pager, pressed once more out of habit, answers No, as Escape does; only a
  // click on Yes writes it, and then row 1 is to do again and its label void.
  void aHabitualEnterNeverConfirmsAPagerPutBack() {
    WindowRig rig;
    // Real message boxes, answered by a BoxOperator.
    QtMessenger boxes;
    rig.boxes = &boxes;
    auto window = rig.open(template_with_capcode(1000));
    rig.jobs.save_paths = {rig.path("ward")};
    when_plan_dialog_up(3000, "8", 2);
    child<QPushButton>(*window, "cmdNewPlan")->click();
    QTest::keyClick(window.get(), Qt::Key_Return);
    QCOMPARE(window->job()->rows[0].state, RowState::Done);
    // Row 1's pager stays on the board for the next press.
    const Table row_1_pager = rig.board.board->eeprom();

    // Return, keypad Enter and Escape each get their own operator, so each sees just one box. Each
    // must leave the pager and row 1 unchanged.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      BoxOperator op({[key](QMessageBox& box) { press_key(box, key); }});
      QTest::keyClick(window.get(), Qt::Key_Return);
      QCOMPARE(op.seen.size(), 1);
      QVERIFY2(op.seen[0].startsWith("This pager was programmed as row 1"), qPrintable(op.seen[0]));
      QVERIFY(rig.board.board->eeprom() == row_1_pager);
      QCOMPARE(window->job()->rows[0].state, RowState::Done);
    }

    // Yes to the question, then accept the notice about the void label.
    BoxOperator op(
        {[](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, [](QMessageBox& box) { box.accept(); }});
    QTest::keyClick(window.get(), Qt::Key_Return);
    QVERIFY(rig.board.board->eeprom() == row_image(*window->job(), 1));
    const JobRow& row_1 = window->job()->rows[0];
    // Row 1 goes back to to do, with a failure reason. Row 2 is done, so the totals read one done
    // and one failed, and the next row is row 1 again.
    QCOMPARE(row_1.state, RowState::ToDo);
    QCOMPARE(op.seen.size(), 2);
    QVERIFY2(op.seen[1].startsWith("The label of row 1 (0003000) is void: its pager was programmed again as row 2"),
             qPrintable(op.seen[1]));
    auto* model = child<QTableView>(*window, "grdRows")->model();
    QCOMPARE(model->index(0, JobRowsModel::State).data().toString(), QString::fromStdString("failed: " + row_1.reason));
    QCOMPARE(text_of(*window, "lblTotals"), QString("Done 1   Failed 1   To do 0"));
    QVERIFY(text_of(*window, "lblNext").contains("0003000"));
  }

#ifdef KTX37_WITH_TRANSLATIONS
  // In a German window the press's question, the void label and the row's reason show whole in
  // German: the question joined to the text of the row that had the pager as well.
  void aPagerPutBackIsToldInTheWindowsLanguage() {
    add_program_templates();
    // Switched to German for this test only.
    QVERIFY(use_language(QStringLiteral("de"), {QStringLiteral(KTX37_TRANSLATIONS_DIR)}));
    // Restores English on every exit, failed checks included, so later tests see English.
    const auto english = qScopeGuard([] { use_language(QStringLiteral("en")); });
    WindowRig rig;
    QtMessenger boxes;
    rig.boxes = &boxes;
    auto window = rig.open(template_with_capcode(1000));
    rig.jobs.save_paths = {rig.path("ward")};
    when_plan_dialog_up(3000, "8", 2);
    child<QPushButton>(*window, "cmdNewPlan")->click();
    QTest::keyClick(window.get(), Qt::Key_Return);
    QCOMPARE(window->job()->rows[0].state, RowState::Done);

    BoxOperator op(
        {[](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, [](QMessageBox& box) { box.accept(); }});
    QTest::keyClick(window.get(), Qt::Key_Return);
    QCOMPARE(op.seen.size(), 2);
    // The date and minute of the new programming, as the notices print it.
    const QString when = QStringLiteral("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}");
    const QString shown[] = {
        op.seen[0],
        op.seen[1],
        child<QTableView>(*window, "grdRows")->model()->index(0, JobRowsModel::State).data().toString(),
    };
    // Parentheses, dots and the question mark are escaped. The first pattern lets the date part be
    // absent.
    const QString german[] = {
        QStringLiteral("Dieser Pager wurde (am [0-9-]{10} )?um [0-9]{2}:[0-9]{2} als Zeile 1 programmiert\n\n"
                       "Trotzdem programmieren\\?"),
        QStringLiteral("Das Etikett von Zeile 1 \\(0003000\\) ist ungültig: ihr Pager wurde als Zeile 2 neu "
                       "programmiert \\(%1\\)\\.")
            .arg(when),
        QStringLiteral("fehlgeschlagen: ihr Pager wurde als Zeile 2 neu programmiert \\(%1\\)").arg(when),
    };
    // Anchored, so each text must match as a whole.
    for (std::size_t i = 0; i < std::size(shown); ++i)
      QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(german[i])).match(shown[i]).hasMatch(),
               qPrintable(shown[i]));
  }
#endif

  // A pager whose capcode the programming record shows as written (another order's) is asked
  // about, and not written without a Yes.
  void aPagerOfAnotherOrderIsAskedAbout() {
    WindowRig rig;
    // Capcode 5000 has a date in the lookup, though this job's capcodes start at 3000.
    rig.written.dates[5000] = "2026-11-02";
    auto window = rig.open(template_with_capcode(1000));
    rig.jobs.save_paths = {rig.path("ward")};
    when_plan_dialog_up(3000, "8", 2);
    child<QPushButton>(*window, "cmdNewPlan")->click();
    rig.board.board->put_pager(template_with_capcode(5000));
    // Cleared so only the press's own question is counted. No answer is queued, and a guarded
    // question then gets false.
    rig.messenger.clear();

    QTest::keyClick(window.get(), Qt::Key_Return);
    QCOMPARE(rig.messenger.said.size(), std::size_t(1));
    QCOMPARE(rig.messenger.said[0].kind, Said::Guarded);
    QVERIFY2(
        rig.messenger.said[0].text.contains("capcode 0005000") && rig.messenger.said[0].text.contains("2026-11-02"),
        qPrintable(rig.messenger.said[0].text));
    // Without a Yes the pager is left as it was.
    QVERIFY(rig.board.board->eeprom() == template_with_capcode(5000));
    QVERIFY(text_of(*window, "lblResult").startsWith("FAIL"));
    // The long reason wraps; the window grows, so that the whole of it shows and none of it
    // lies over the rows.
    const auto* result = child<QLabel>(*window, "lblResult");
    // The result label, after the window grows, must not overlap the grid.
    QVERIFY(!result->geometry().intersects(child<QTableView>(*window, "grdRows")->geometry()));
    // The label is at least as tall as its wrapped text needs.
    QVERIFY(result->height() >= result->heightForWidth(result->width()));
  }

  // While its pager is written the row shows as under way: the model tells the view at once,
  // and the link lets the window paint while it waits on the board.
  void theRowBeingProgrammedShowsUnderWay() {
    WindowRig rig;
    auto window = rig.open(template_with_capcode(1000));
    rig.jobs.save_paths = {rig.path("ward")};
    when_plan_dialog_up(3000, "8", 2);
    child<QPushButton>(*window, "cmdNewPlan")->click();
    auto* rows = child<QTableView>(*window, "grdRows");
    auto* model = rows->model();
    // Records every dataChanged the model emits during the press.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    bool shown_under_way = false;
    // Runs while the link waits on the board, which is the only time the row is under way.
    rig.board.on_events = [&] {
      if (window->job()->rows[0].state != RowState::UnderWay) return;
      // Told to the view, and not hidden under the selection's colour.
      shown_under_way = shown_under_way || (!changed.isEmpty() && changed.last().at(0).toModelIndex().row() == 0 &&
                                            model->index(0, JobRowsModel::State).data().toString() == "under way" &&
                                            !rows->selectionModel()->isRowSelected(0, {}));
    };
    QTest::keyClick(window.get(), Qt::Key_Return);
    // Removed before the checks, so no later event runs a callback that uses locals of this test.
    rig.board.on_events = nullptr;
    QVERIFY(shown_under_way);
    QCOMPARE(window->job()->rows[0].state, RowState::Done);
  }

  // "Open Job..." on the job that the window holds opens it again and keeps its lock.
  void openingTheJobItHoldsKeepsItsLock() {
    WindowRig rig;
    auto window = rig.open(template_with_capcode(1000));
    rig.jobs.save_paths = {rig.path("ward")};
    when_plan_dialog_up(3000, "8", 2);
    child<QPushButton>(*window, "cmdNewPlan")->click();
    QVERIFY(!window->read_only());
    // The same file the window already holds.
    rig.jobs.open_paths = {rig.path("ward.ktxjob")};
    child<QPushButton>(*window, "cmdOpenJob")->click();
    QVERIFY(window->job());
    QVERIFY(!window->read_only());
    QVERIFY(child<QLabel>(*window, "lblInUse")->isHidden());
    QVERIFY(child<QPushButton>(*window, "cmdProgram")->isEnabled());
    const LockAttempt other =
        take_job_lock(local_path(rig.path("ward.ktxjob")), {"alice", "bench2", "2026-12-13T08:15:00+01:00"});
    // The window still holds the lock, so another identity cannot take it.
    QVERIFY(!other.lock);
  }

  // The window reopens the job it had last; once that job was split, its parts are programmed
  // instead, and once it was pushed, the shop's order is: it is shown, and nothing is pressed.
  void aJobThatWasSplitOrPushedIsShownButNotProgrammed() {
    const struct {
      std::function<void(Job&)> mark;
      QString told;
    } cases[] = {
        {[](Job& job) {
           // Records the job as split into two parts, with the time of the split.
           job.split = JobSplit{{"ward-1.ktxjob", "ward-2.ktxjob"}, "2026-12-13T10:42:07+01:00"};
         },
         "This job was split into ward-1.ktxjob and ward-2.ktxjob on 2026-12-13 at 10:42: program its parts."},
        {[](Job& job) {
           // Records the job as pushed to a shop order, with the time of the push.
           job.pushed = JobPushed{"postgresql://bench@shop/ktx37", "ward", "2026-12-14T01:50:07+01:00"};
         },
         "This job was pushed as order ward in the shop postgresql://bench@shop/ktx37 on 2026-12-14 at 01:50: "
         "program the order from the shop."},
    };
    for (const auto& c : cases) {
      WindowRig rig;
      {
        auto window = rig.open(template_with_capcode(1000));
        rig.jobs.save_paths = {rig.path("ward")};
        when_plan_dialog_up(3000, "8", 4);
        child<QPushButton>(*window, "cmdNewPlan")->click();
      }
      // The plan's job is read back, marked and saved again before any window reopens it.
      JobRead read = read_job_file(local_path(rig.path("ward.ktxjob")));
      QVERIFY(read.job);
      c.mark(*read.job);
      // An empty string means the save succeeded.
      QCOMPARE(save_job_file(local_path(rig.path("ward.ktxjob")), *read.job), std::string());

      auto window = rig.open();
      window->open_last_job();
      QVERIFY(window->job());
      // A split or pushed job opens read-only, with its explanation in lblInUse.
      QVERIFY(window->read_only());
      QCOMPARE(text_of(*window, "lblInUse"), c.told);
      QVERIFY(!child<QPushButton>(*window, "cmdProgram")->isEnabled());
      // Return presses nothing: the row stays to do and the board stays blank.
      QTest::keyClick(window.get(), Qt::Key_Return);
      QCOMPARE(window->job()->rows[0].state, RowState::ToDo);
      QVERIFY(rig.board.board->eeprom() == blank_table());
    }
  }

  void whileAPressRunsTheWindowStaysAndItsOtherCommandsAreOff() {
    WindowRig rig;
    auto window = rig.open(template_with_capcode(1000));
    rig.jobs.save_paths = {rig.path("ward")};
    when_plan_dialog_up(3000, "8", 2);
    child<QPushButton>(*window, "cmdNewPlan")->click();
    int waits = 0;
    bool closed = false, commands_on = false;
    // Runs during the press: it tries both close() and Escape, and records whether any command is
    // enabled.
    rig.board.on_events = [&] {
      ++waits;
      closed = closed || window->close();
      QTest::keyClick(window.get(), Qt::Key_Escape);
      closed = closed || !window->isVisible();
      for (const char* name : {"cmdNewList", "cmdNewPlan", "cmdOpenJob", "cmdClose"})
        commands_on = commands_on || child<QPushButton>(*window, name)->isEnabled();
      commands_on = commands_on || child<QCheckBox>(*window, "chkLabels")->isEnabled();
    };
    QTest::keyClick(window.get(), Qt::Key_Return);
    rig.board.on_events = nullptr;
    QVERIFY(waits > 0);
    QVERIFY(!closed);
    QVERIFY(!commands_on);
    // The press still completes, and afterwards Close is enabled again.
    QCOMPARE(window->job()->rows[0].state, RowState::Done);
    QVERIFY(child<QPushButton>(*window, "cmdClose")->isEnabled());
  }

  void escapeClosesTheIdleWindow() {
    WindowRig rig;
    auto window = rig.open();
    // With no press running, Escape closes the window.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
  }

 private:
  // Both folders live as long as the test object, so they cover every test in the run.
  QTemporaryDir settings_;
  QTemporaryDir data_;
};

}  // namespace ktx37::test

// Creates the QApplication that the widgets need and runs every slot in turn.
QTEST_MAIN(ktx37::test::JobWindowTest)
#include "job_window_test.moc"
