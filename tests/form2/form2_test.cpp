// The programming dialog over fake ports and a fake clock: it runs its command when it
// becomes active and closes itself, stays open for series writing, and refuses to close
// while a run is in progress.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>
#include <functional>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "files/qt/system_folders.h"
#include "link/line_trace.h"
#include "link/program_session.h"
#include "link/qt/qt_link_kit.h"
#include "pager/capcode.h"
#include "production/qt/user_files.h"
#ifndef _WIN32
#include "sim/pty_board.h"  // pseudo-terminals exist only on Unix
#endif
#include "tests/link/fake_link.h"
#include "ui/form2/form2.h"
#include "ui/form2/pager_command.h"
#include "version.h"

namespace ktx37::test {

namespace {

// Records each tell with its icon and answers OK and Yes to every question, so no run stops for a
// box; every guarded question is declined.
class FakeMessenger : public Messenger {
 public:
  void tell(const std::string& text, MsgIcon icon, const std::string& = {}) override {
    told.append({QString::fromStdString(text), icon});
  }
  bool ask_ok_cancel(const std::string&, MsgIcon) override { return true; }
  bool ask_yes_no(const std::string&, MsgIcon) override { return true; }
  bool ask_guarded(const std::string&, Risk) override { return false; }
  QStringList texts() const {
    QStringList t;
    for (const auto& [text, icon] : told) t << text;
    return t;
  }
  // The boxes in the order they were told, which the tests compare as lists.
  QList<QPair<QString, MsgIcon>> told;
};

// A fake link with a simulated board on port 1, handed out once per dialog.
struct FakeBoardSide {
  // The board is shared, so a test can read side.board's EEPROM after the dialog's kit is gone.
  explicit FakeBoardSide(const Table& pager) : board(std::make_shared<SimBoard>(pager)) {}

  // Each call builds a new clock, port and pump. The board is attached on port 1 only while
  // present is true, so present = false gives a link where nothing answers.
  LinkFactory factory() {
    return [this] {
      auto clock = std::make_unique<FakeClock>();
      auto port = std::make_unique<FakePort>(*clock);
      if (present) {
        FakeLine line = board_line(board);
        // aFailedCopyReadWritesNothing sets 1 so that only the probe is answered.
        line.hangup_after = hangup_after;
        port->attach(1, std::move(line));
      }
      auto pump = std::make_unique<FakePump>(*clock, *port);
      // on_events is read when the pump fires, not when the factory is taken, so a test may set it
      // afterwards.
      pump->on_events = [this] {
        if (on_events) on_events();
      };
      return LinkKit{std::move(port), std::move(clock), std::move(pump)};
    };
  }

  std::shared_ptr<SimBoard> board;
  bool present = true;
  int hangup_after = -1;
  std::function<void()> on_events;
};

// Runs `step` on the modal dialog once it is up.
void when_dialog_up(std::function<void(Form2&)> step) {
  // A zero-delay single shot fires once the event loop turns, which happens inside the modal
  // dialog's exec, so activeModalWidget is the dialog by then. A failing QVERIFY returns only from
  // this lambda.
  QTimer::singleShot(0, [step] {
    auto* dialog = dynamic_cast<Form2*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    step(*dialog);
  });
}

}  // namespace

// QTest runs each private slot as one test function.
class Form2Test : public QObject {
  Q_OBJECT

 private slots:
  void designState();
  void readClosesItselfAndHandsTheTableOver();
  void progressBarEndsFull();
  void progressBarIsPurpleInEveryStyle();
  void seriesWritingWaitsForTheButtons();
  void escapeDoesNotCloseTheSeriesDialogTheCloseBoxDoes();
  void closingIsRefusedWhileARunIsInProgress();
  void startupProbeWithoutBoardOnlyWarns();
#ifndef _WIN32
  void verifyOverAPseudoTerminal();
#endif
  void keepACopyReadsThePagerFirstAndTheRecordNamesIt();
  void aFailedCopyReadWritesNothing();
  void everyDialogAndTheStartupProbeAddToTheLineTrace();
  void aTraceFileThatCannotBeOpenedIsToldInABox();
  void theRecordIsNoTraceFile();
};

// A dialog built without a command shows its designed state: PB1 runs 0 to 256 at 0, Label1 is
// empty, bold and 18 point, and the series-writing labels and buttons are hidden.
void Form2Test::designState() {
  FakeBoardSide side(blank_table());
  FakeMessenger messenger;
  // factory()() calls the factory at once, handing the dialog its kit.
  Form2 dialog(nullptr, messenger, side.factory()());
  QCOMPARE(dialog.windowTitle(), QString("Pager Program"));
  QCOMPARE(dialog.size(), QSize(347, 265));
  auto* bar = dialog.findChild<QProgressBar*>("PB1");
  QVERIFY(bar);
  QCOMPARE(bar->maximum(), 256);
  QCOMPARE(bar->value(), 0);
  QCOMPARE(bar->geometry(), QRect(39, 113, 272, 21));
  auto* label = dialog.findChild<QLabel*>("Label1");
  QVERIFY(label && label->text().isEmpty() && label->font().bold() && label->font().pointSize() == 18);
  for (const char* name : {"lblAuto1", "lblAuto2"}) {
    auto* auto_label = dialog.findChild<QLabel*>(name);
    QVERIFY(auto_label && auto_label->isHidden());
  }
  QCOMPARE(dialog.findChild<QLabel*>("lblAuto1")->text(), QString(" 1st capcode : "));
  QCOMPARE(dialog.findChild<QLabel*>("lblAuto2")->text(), QString(" 2nd capcode : "));
  QCOMPARE(dialog.findChild<QPushButton*>("cmdWrite")->text(), QString("Write"));
  QCOMPARE(dialog.findChild<QPushButton*>("cmdExit")->text(), QString("Exit"));
  QVERIFY(dialog.findChild<QPushButton*>("cmdWrite")->isHidden());
  QVERIFY(dialog.findChild<QPushButton*>("cmdExit")->isHidden());
}

// Read mode shows the dialog modally. By the time run_pager_command returns, the dialog has closed
// itself, the host has taken one table equal to the board's, and no box was shown.
void Form2Test::readClosesItselfAndHandsTheTableOver() {
  FakeBoardSide side(patterned_table());
  FakeMessenger messenger;
  FakeHost host(blank_table());
  QWidget main_window;
  run_pager_command(&main_window, PagerMode::Read, host, messenger, side.factory());
  QCOMPARE(host.reads_taken, 1);
  QVERIFY(host.table == patterned_table());
  QVERIFY(messenger.told.isEmpty());
  QVERIFY(!QApplication::activeModalWidget());
}

// After a verify run, PB1's maximum is 255 instead of the designed 256, the bar ends at that
// maximum, and Label1 keeps the run's caption.
void Form2Test::progressBarEndsFull() {
  FakeBoardSide side(patterned_table());
  FakeMessenger messenger;
  FakeHost host(patterned_table());
  Form2 dialog(nullptr, messenger, side.factory()());
  // The command is set before exec, and the run starts once the dialog becomes active inside exec.
  dialog.set_command(PagerMode::Verify, host);
  dialog.exec();
  QCOMPARE(dialog.outcome(), std::optional<RunOutcome>(RunOutcome::Done));
  auto* bar = dialog.findChild<QProgressBar*>("PB1");
  QCOMPARE(bar->maximum(), 255);
  QCOMPARE(bar->value(), bar->maximum());
  QCOMPARE(dialog.findChild<QLabel*>("Label1")->text(), QString("Verifying Now....."));
  QCOMPARE(messenger.texts(), QStringList{"Verify Success!"});
}

// The read run's purple, whichever style the system gives the window (Windows' own progress
// bars ignore colours).
void Form2Test::progressBarIsPurpleInEveryStyle() {
  // setStyle is application-wide, so the old style is restored for the tests that follow. At value
  // 128, the pixel at a quarter of the width is filled and the one at nine tenths is empty. Purple
  // means red and blue each exceed green by more than 40.
  const QString before = QApplication::style()->name();
  for (const QString& key : QStyleFactory::keys()) {
    QApplication::setStyle(key);
    FakeBoardSide side(blank_table());
    FakeMessenger messenger;
    Form2 dialog(nullptr, messenger, side.factory()());
    auto* bar = dialog.findChild<QProgressBar*>("PB1");
    bar->setValue(128);
    const QImage shot = bar->grab().toImage();
    const QColor filled = shot.pixelColor(shot.width() / 4, shot.height() / 2);
    const QColor empty = shot.pixelColor(shot.width() * 9 / 10, shot.height() / 2);
    const auto purple = [](const QColor& c) { return c.red() > c.green() + 40 && c.blue() > c.green() + 40; };
    QVERIFY2(purple(filled), qPrintable(key + ": " + filled.name()));
    QVERIFY2(!purple(empty), qPrintable(key + ": " + empty.name()));
  }
  QApplication::setStyle(before);
}

// With both increments on and step 8, the board ends with capcode 1000 in slot 0, the host's boxes
// end at 1008 and 2001, and the captions read the capcodes zero-padded to seven digits.
void Form2Test::seriesWritingWaitsForTheButtons() {
  FakeBoardSide side(blank_table());
  FakeMessenger messenger;
  Table working = patterned_table();
  put_capcode(working, 0, 1000);
  put_capcode(working, 1, 2000);
  FakeHost host(working);
  host.inc1 = host.inc2 = true;
  host.step = 8;

  QStringList first_captions;
  bool stayed_open = false;
  // The step runs inside the dialog's loop after run_pager_command below shows it, and QTRY_VERIFY
  // spins events until the first run ends in SeriesWriting.
  when_dialog_up([&](Form2& dialog) {
    QTRY_VERIFY(dialog.outcome().has_value());
    QCOMPARE(*dialog.outcome(), RunOutcome::SeriesWriting);
    auto* write = dialog.findChild<QPushButton*>("cmdWrite");
    auto* exit = dialog.findChild<QPushButton*>("cmdExit");
    QVERIFY(write->isVisible() && exit->isVisible());
    QVERIFY(dialog.findChild<QLabel*>("lblAuto1")->isVisible());
    QTest::mouseClick(write, Qt::LeftButton);
    first_captions << dialog.findChild<QLabel*>("lblAuto1")->text() << dialog.findChild<QLabel*>("lblAuto2")->text();
    QVERIFY(write->isEnabled() && exit->isEnabled());
    stayed_open = dialog.isVisible();
    // Exit ends the modal loop, which lets run_pager_command return.
    QTest::mouseClick(exit, Qt::LeftButton);
  });
  run_pager_command(nullptr, PagerMode::Write, host, messenger, side.factory());

  QVERIFY(stayed_open);
  QCOMPARE(first_captions, (QStringList{" 1st capcode : 0001000", " 2nd capcode : 0002000"}));
  QCOMPARE(read_capcode(side.board->eeprom(), 0), 1000u);
  QCOMPARE(host.boxes[0], std::string("1008"));
  QCOMPARE(host.boxes[1], std::string("2001"));
  QVERIFY(messenger.told.isEmpty());
}

// Escape, sent to the focused Write button and to the dialog, leaves the series dialog open.
// close() still ends it, and no modal widget remains afterwards.
void Form2Test::escapeDoesNotCloseTheSeriesDialogTheCloseBoxDoes() {
  FakeBoardSide side(blank_table());
  FakeMessenger messenger;
  FakeHost host(patterned_table());
  host.inc1 = true;
  bool open_after_escape = false;
  when_dialog_up([&](Form2& dialog) {
    QTRY_VERIFY(dialog.outcome().has_value());
    auto* write = dialog.findChild<QPushButton*>("cmdWrite");
    write->setFocus();
    QTest::keyClick(write, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    open_after_escape = dialog.isVisible();
    dialog.close();  // the close box still closes it
  });
  run_pager_command(nullptr, PagerMode::Write, host, messenger, side.factory());
  QVERIFY(open_after_escape);
  QVERIFY(!QApplication::activeModalWidget());
}

void Form2Test::closingIsRefusedWhileARunIsInProgress() {
  FakeBoardSide side(patterned_table());
  FakeMessenger messenger;
  FakeHost host(patterned_table());
  int refused = 0;
  // Fires from the fake pump while the run is in progress. Each time the dialog is busy, close()
  // and reject() are both tried, and a dialog still visible counts as one refusal.
  side.on_events = [&] {
    auto* dialog = dynamic_cast<Form2*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->busy()) return;
    dialog->close();
    dialog->reject();
    refused += dialog->isVisible() ? 1 : 0;
  };
  run_pager_command(nullptr, PagerMode::Verify, host, messenger, side.factory());
  QVERIFY(refused > 0);
  QCOMPARE(messenger.texts(), QStringList{"Verify Success!"});  // the run went to its end
}

// Without a board the probe returns false with one exclamation box. A probe with a board then
// returns true and adds no box.
void Form2Test::startupProbeWithoutBoardOnlyWarns() {
  FakeBoardSide side(blank_table());
  side.present = false;
  FakeMessenger messenger;
  QVERIFY(!probe_board_at_startup(nullptr, messenger, side.factory()));
  QCOMPARE(messenger.told.size(), 1);
  QCOMPARE(messenger.told[0].first, QString("The Board is not responding!"));
  QCOMPARE(messenger.told[0].second, MsgIcon::Exclamation);

  FakeBoardSide with_board(blank_table());
  QVERIFY(probe_board_at_startup(nullptr, messenger, with_board.factory()));
  QCOMPARE(messenger.told.size(), 1);
}

#ifndef _WIN32
void Form2Test::verifyOverAPseudoTerminal() {
  // The real port, clock and event pump inside the dialog's own event loop.
  PtyBoard board(patterned_table(), {});
  board.start();
  FakeMessenger messenger;
  FakeHost host(patterned_table());
  const std::string device = board.device();
  // The factory captures the device path by value, and the real port, clock and pump are made on
  // it.
  run_pager_command(nullptr, PagerMode::Verify, host, messenger, [device] { return make_qt_link_kit({device}); });
  QCOMPARE(messenger.texts(), QStringList{"Verify Success!"});
}
#endif

namespace {
// The record's lines after its header.
QStringList record_lines() {
  // Splits on CRLF, drops empty lines and removes the header; a record that cannot be opened gives
  // an empty list.
  QFile file(record_file_name());
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
  if (!lines.isEmpty()) lines.removeFirst();
  return lines;
}

QStringList copies() {
  // File names in the backups folder, sorted by name.
  return QDir(QString::fromStdString(backups_folder().string())).entryList(QDir::Files, QDir::Name);
}
}  // namespace

// Pointing kUserDataVariable at a fresh temporary folder makes the record and backups start empty.
// With the copy flag true, the pager is read before the write. The one copy holds 258 bytes whose
// first 256 are the board's old table, and the record's line names write, OK and 4242 and ends
// with the copy's path.
void Form2Test::keepACopyReadsThePagerFirstAndTheRecordNamesIt() {
  QTemporaryDir data;
  qputenv(platform::kUserDataVariable, QDir::toNativeSeparators(data.path()).toLocal8Bit());
  FakeBoardSide side(patterned_table());
  FakeMessenger messenger;
  Table wanted = patterned_table();
  put_capcode(wanted, 0, 4242);
  FakeHost host(wanted);
  ProgrammingRecord record(record_file(), messenger);
  run_pager_command(nullptr, PagerMode::Write, host, messenger, record, true, side.factory());

  QCOMPARE(messenger.texts(), QStringList{"Verify Success!"});
  QVERIFY(side.board->eeprom() == wanted);
  const QStringList kept = copies();
  QCOMPARE(kept.size(), 1);
  const QString copy = QString::fromStdString((backups_folder() / kept[0].toStdString()).string());
  QFile copy_file(copy);
  QVERIFY(copy_file.open(QIODevice::ReadOnly));
  const QByteArray bytes = copy_file.readAll();
  QCOMPARE(bytes.size(), 258);
  const Table held = patterned_table();
  QVERIFY(bytes.left(256) == QByteArray(reinterpret_cast<const char*>(held.data()), 256));
  const QStringList lines = record_lines();
  QCOMPARE(lines.size(), 1);
  QVERIFY2(lines[0].contains(",ktx37prog,write,") && lines[0].contains(",OK,4242,") && lines[0].endsWith(copy),
           qPrintable(lines[0]));

  // Without the copy: no read before the write, and no copy named.
  run_pager_command(nullptr, PagerMode::Write, host, messenger, record, false, side.factory());
  // Without the copy, no file is added, and the new record line ends with an empty copy field.
  QCOMPARE(copies().size(), 1);
  QCOMPARE(record_lines().size(), 2);
  QVERIFY(record_lines()[1].endsWith(","));
}

// hangup_after 1 makes the read for the copy fail, so the write never starts. The box says Read
// Error !, the EEPROM is unchanged, no copy exists, and the record still logs the failed write
// with that text.
void Form2Test::aFailedCopyReadWritesNothing() {
  QTemporaryDir data;
  qputenv(platform::kUserDataVariable, QDir::toNativeSeparators(data.path()).toLocal8Bit());
  FakeBoardSide side(patterned_table());
  side.hangup_after = 1;  // the probe is answered, then the line is gone
  FakeMessenger messenger;
  FakeHost host(blank_table());
  ProgrammingRecord record(record_file(), messenger);
  run_pager_command(nullptr, PagerMode::Write, host, messenger, record, true, side.factory());

  QCOMPARE(messenger.texts(), QStringList{"Read Error !"});
  QVERIFY(side.board->eeprom() == patterned_table());
  QVERIFY(copies().isEmpty());
  const QStringList lines = record_lines();
  QCOMPARE(lines.size(), 1);
  QVERIFY2(lines[0].contains(",write,") && lines[0].contains(",Read Error !,"), qPrintable(lines[0]));
}

void Form2Test::everyDialogAndTheStartupProbeAddToTheLineTrace() {
  QTemporaryDir data;
  qputenv(platform::kUserDataVariable, QDir::toNativeSeparators(data.path()).toLocal8Bit());
  std::string written;
  // One trace is shared by the probe and two dialogs. Its writer collects the text into written
  // and returns an empty string, which trace_file_append also returns for a line it appended; the
  // second callback fails the test if it is ever called.
  LineTrace trace(
      "trace.txt",
      [&written](std::string_view text) {
        written += text;
        return std::string();
      },
      [](const std::string&) { QFAIL("the trace file opens"); });
  FakeMessenger messenger;
  FakeBoardSide no_board(blank_table());
  no_board.present = false;
  QVERIFY(!probe_board_at_startup(nullptr, messenger, no_board.factory(), &trace));
  FakeBoardSide side(patterned_table());
  FakeHost host(blank_table());
  run_pager_command(nullptr, PagerMode::Read, host, messenger, side.factory(), &trace);
  ProgrammingRecord record(record_file(), messenger);
  run_pager_command(nullptr, PagerMode::Verify, host, messenger, record, false, side.factory(), &trace);

  const QStringList lines = QString::fromStdString(written).split('\n', Qt::SkipEmptyParts);
  QStringList commands;
  QStringList outcomes;
  for (const QString& line : lines) {
    // A run's header line starts with "ktx37prog <version> " and its third word is the command; an
    // outcome line carries the text after "  outcome  ".
    if (line.startsWith(QString("ktx37prog ") + KTX37_VERSION + ' ')) commands << line.section(' ', 2, 2);
    if (line.contains("  outcome  ")) outcomes << line.section("  outcome  ", 1);
  }
  QCOMPARE(commands, (QStringList{"probe", "read", "verify"}));
  QCOMPARE(outcomes, (QStringList{"probe failed: \"The Board is not responding!\"", "read ok",
                                  "verify ok: \"Verify Success!\""}));
  // Four 128-byte read replies at 0x00 or 0x80 with good checksums: the read and the verify each
  // take the 256-byte table in two halves.
  QCOMPARE(lines
               .filter(QRegularExpression("  port 1  received  143 bytes  .*  read reply address 0x[08]0 count 128, "
                                          "checksum ok$"))
               .size(),
           4);
  // The operator and the record see what they saw without the trace.
  QCOMPARE(messenger.texts(), (QStringList{"The Board is not responding!", "Verify Success!"}));
  // Only the verify run was given the record, so it holds one line.
  QCOMPARE(record_lines().size(), 1);
}

// Unset, window_trace gives no trace and no box. Set to a folder, it gives an inactive trace and
// one exclamation box. The box text is checked around the system's reason by building
// trace_refused_message with "|" as the reason and splitting there.
void Form2Test::aTraceFileThatCannotBeOpenedIsToldInABox() {
  QTemporaryDir folder;
  FakeMessenger messenger;
  qunsetenv(kTraceVariable);
  QVERIFY(!window_trace(messenger));
  qputenv(kTraceVariable, folder.path().toLocal8Bit());  // a folder is no file to append to
  const auto trace = window_trace(messenger);
  qunsetenv(kTraceVariable);
  QVERIFY(trace && !trace->active());
  QCOMPARE(messenger.told.size(), 1);
  // The system's own reason: "Is a directory" on Linux, "Access denied" on Windows.
  const QStringList around = QString::fromStdString(trace_refused_message(folder.path().toStdString(), "|")).split('|');
  QVERIFY2(messenger.told[0].first.startsWith(around[0]) && messenger.told[0].first.endsWith(around[1]),
           qPrintable(messenger.told[0].first));
  QCOMPARE(messenger.told[0].second, MsgIcon::Exclamation);

  FakeBoardSide side(patterned_table());
  FakeHost host(patterned_table());
  // An inactive trace doesn't stop the run; only Verify Success! is added.
  run_pager_command(nullptr, PagerMode::Verify, host, messenger, side.factory(), trace.get());
  QCOMPARE(messenger.texts().size(), 2);
  QCOMPARE(messenger.texts().last(), QString("Verify Success!"));
}

// KTX37_TRACE naming the programming record, by a name of its own, is refused once in a box, and
// the record gets only its own lines.
void Form2Test::theRecordIsNoTraceFile() {
  QTemporaryDir data;
  qputenv(platform::kUserDataVariable, QDir::toNativeSeparators(data.path()).toLocal8Bit());
  FakeMessenger messenger;
  ProgrammingRecord record(record_file(), messenger);
  FakeBoardSide side(patterned_table());
  FakeHost host(patterned_table());
  // This run creates the record. A name for a file that doesn't exist yet is appended to rather
  // than refused, so the record must exist first.
  run_pager_command(nullptr, PagerMode::Verify, host, messenger, record, false, side.factory(), nullptr);
  QCOMPARE(record_lines().size(), 1);

  // The "/./" gives the record's path a different spelling, which is still refused because the
  // file itself is compared.
  const QString other_name = data.path() + "/./ktx37/" + QString::fromLatin1(kRecordFileName);
  qputenv(kTraceVariable, other_name.toLocal8Bit());
  const auto trace = window_trace(messenger);
  qunsetenv(kTraceVariable);
  QVERIFY(trace && !trace->active());
  QCOMPARE(messenger.texts().last(),
           QString::fromStdString(trace_refused_message(other_name.toStdString(), "it is the programming record")));
  const qsizetype told = messenger.texts().size();
  run_pager_command(nullptr, PagerMode::Verify, host, messenger, record, false, side.factory(), trace.get());
  QCOMPARE(messenger.texts().size(), told + 1);  // "Verify Success!" alone
  // The record gains only this run's line, since the refused trace wrote nothing into it.
  QCOMPARE(record_lines().size(), 2);
}

}  // namespace ktx37::test

// QTEST_MAIN creates the QApplication and runs the slots, and the moc include supplies Form2Test's
// meta-object.
QTEST_MAIN(ktx37::test::Form2Test)
#include "form2_test.moc"
