// Edit > Undo and Redo: each kind of change of the window's table undone and redone gives back
// the table (and the band and mutl that Save writes) byte for byte; one step per committed
// change; the keys; the clean state; undo never touches a file.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>

#include "form_fixture.h"
#include "pager/capcode.h"
#include "table/start_table.h"

namespace ktx37::test {

namespace {
// What Save would write now: the table, its band and mutl.
std::vector<std::uint8_t> saved_form(const FormFixture& f) {
  return file_bytes(f.tbl(), f.state().freq.band, f.state().freq.mutl);
}

QAction* action(FormFixture& f, const char* name) { return f.find<QAction>(QString::fromLatin1(name)); }

using Change = std::function<void(FormFixture&)>;

void pick(QComboBox* list, int index) {
  list->setCurrentIndex(index);
  QCoreApplication::processEvents();
}

Table another_pager() {
  Table tbl = start_tbl();
  put_capcode(tbl, 0, 2000008);
  tbl[0x58] = 0x50;  // Vibrate and Flash
  return tbl;
}
}  // namespace

class UndoTest : public QObject {
  Q_OBJECT

 private slots:
  void eachChangeIsUndoneAndRedoneByteForByte_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("step");
    QTest::newRow("a check box") << Change([](FormFixture& f) { f.chk(102)->click(); }) << "Undo Capcode #1: Flash";
    QTest::newRow("a status list") << Change([](FormFixture& f) { pick(f.list("cboORC"), 1); }) << "Undo Out of Range";
    QTest::newRow("the band, with its PLL words")
        << Change([](FormFixture& f) { pick(f.list("cboDefault"), 1); }) << "Undo Range Of Frequency";
    QTest::newRow("the frequency typed") << Change([](FormFixture& f) {
      f.type(f.box("txtFreq"), "15312500");
      f.leave();
    }) << "Undo Frequency Of Pager";
    QTest::newRow("a capcode typed") << Change([](FormFixture& f) {
      f.type(f.addr(0), "1234575");
      f.leave();
    }) << "Undo Capcode 1st";
    QTest::newRow("the 2nd capcode from the 1st")
        << Change([](FormFixture& f) { f.find<QCheckBox>("chkAutoCalcG")->click(); }) << "Undo From 1st Capcode";
    QTest::newRow("a music type") << Change([](FormFixture& f) { pick(f.music(3), 5); })
                                  << "Undo Capcode #2: Music Type";
    QTest::newRow("a length typed") << Change([](FormFixture& f) {
      f.type(f.len(4), "010");
      f.leave();
    }) << "Undo Capcode #1: Music Time";
    QTest::newRow("a pager read") << Change([](FormFixture& f) { f.form().take_read_table(another_pager()); })
                                  << "Undo Read";
    QTest::newRow("a file opened") << Change([](FormFixture& f) {
      write_bytes(f.path("other.tbl"), file_bytes(another_pager(), 1, 3));
      f.chooser.open_paths = {f.path("other.tbl")};
      f.form().open_table();
    }) << "Undo Open";
    // A series write increases both capcodes as the programming dialog does, then its press ends.
    QTest::newRow("a series step's increase") << Change([](FormFixture& f) {
      PagerHost& host = f.form();
      for (int slot : {0, 1}) {
        const std::int64_t next = read_capcode(host.working_table(), slot) + 8;
        host.set_capcode_text(slot, std::to_string(next));
        put_capcode(host.working_table(), slot, next);
      }
      QCoreApplication::processEvents();
    }) << "Undo Auto Increase";
    QTest::newRow("the calculator") << Change([](FormFixture& f) {
      QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("3"));
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
      });
      f.find<QPushButton>("Command1")->click();
    }) << "Undo Capcode 1st";
  }
  void eachChangeIsUndoneAndRedoneByteForByte() {
    QFETCH(Change, change);
    QFETCH(QString, step);
    FormFixture f;
    f.start();
    const auto before = saved_form(f);
    const QStringList boxes_before = {f.box("txtFreq")->text(), f.addr(0)->text(), f.addr(1)->text()};
    change(f);
    const auto after = saved_form(f);
    QVERIFY(after != before);
    QCOMPARE(f.form().undo_stack().count(), 1);
    QCOMPARE(action(f, "mnuUndo")->text(), step);

    action(f, "mnuUndo")->trigger();
    QCOMPARE(saved_form(f), before);
    QCOMPARE((QStringList{f.box("txtFreq")->text(), f.addr(0)->text(), f.addr(1)->text()}), boxes_before);
    QVERIFY(!action(f, "mnuUndo")->isEnabled());
    QCOMPARE(action(f, "mnuRedo")->text(), QString(step).replace("Undo", "Redo"));

    action(f, "mnuRedo")->trigger();
    QCOMPARE(saved_form(f), after);
    QVERIFY(f.messenger.said.empty());
  }

  // Typing is one step however many keys it takes; a box left unchanged is none.
  void oneStepPerCommittedChange() {
    FormFixture f;
    f.start();
    const Table start = f.tbl();
    const QString third = f.addr(2)->text();
    f.type(f.addr(2), "0001016");
    f.leave();
    f.focus(f.addr(3));  // left as it was: the box shows the table again
    f.leave();
    f.chk(100)->click();
    QCOMPARE(f.form().undo_stack().count(), 2);
    action(f, "mnuUndo")->trigger();
    action(f, "mnuUndo")->trigger();
    QCOMPARE(f.tbl(), start);
    QCOMPARE(f.addr(2)->text(), third);
  }

  // Ctrl+Z undoes, also from a box being typed in (what was typed is the step it undoes);
  // Ctrl+Y and Ctrl+Shift+Z redo. The menu shortcuts that were there before keep working.
  void theKeysUndoAndRedo() {
    FormFixture f;
    f.start();
    const Table start = f.tbl();
    f.type(f.addr(0), "1000");
    const Table typed = f.tbl();
    QVERIFY(typed != start);
    QTest::keyClick(f.addr(0), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.tbl(), start);
    QTest::keyClick(&f.form(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f.tbl(), typed);
    QTest::keyClick(&f.form(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&f.form(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.tbl(), typed);
    QTest::keyClick(f.background(), Qt::Key_F3);
    QCOMPARE(f.runs, std::vector<PagerMode>{PagerMode::Read});
  }

  // A refused entry is told once and undoes nothing: the operator corrects the box first.
  void undoAfterARefusedEntryIsToldOnce() {
    FormFixture f;
    f.start();
    f.chk(101)->click();
    const Table clicked = f.tbl();
    f.type(f.box("txtFreq"), "99999999");
    QTest::keyClick(f.box("txtFreq"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.messenger.said.size(), std::size_t(1));
    QCOMPARE(f.tbl(), clicked);
    QCOMPARE(f.form().undo_stack().count(), 1);
  }

  // Save and Open mark the clean state; undo reaches it again. Undo never touches a file: the
  // saved file stays, and Save then writes the table that the window shows.
  void saveMarksTheCleanStateAndWritesWhatIsShown() {
    FormFixture f;
    f.start();
    QVERIFY(f.form().undo_stack().isClean());
    f.chk(101)->click();
    QVERIFY(!f.form().undo_stack().isClean());
    f.chooser.save_paths = {f.path("shop.tbl")};
    f.form().save_table_as();
    QVERIFY(f.form().undo_stack().isClean());
    const auto saved = read_bytes(f.path("shop.tbl"));
    action(f, "mnuUndo")->trigger();
    QVERIFY(!f.form().undo_stack().isClean());
    QCOMPARE(read_bytes(f.path("shop.tbl")), saved);
    f.form().save_table();
    QCOMPARE(read_bytes(f.path("shop.tbl")), saved_form(f));
    QVERIFY(read_bytes(f.path("shop.tbl")) != saved);
    action(f, "mnuRedo")->trigger();
    QVERIFY(!f.form().undo_stack().isClean());
  }

  // Undo keeps the mode the operator is in: in Write Mode the controls stay disabled.
  void undoKeepsTheMode() {
    FormFixture f;
    f.start();
    const Table start = f.tbl();
    f.chk(11)->click();  // 2nd capcode enabled: its alert row is enabled
    f.find<QAbstractButton>("WriteOpt")->click();
    action(f, "mnuUndo")->trigger();
    QCOMPARE(f.tbl(), start);
    QVERIFY(f.form().write_mode());
    for (int index : {11, 100, 110}) QVERIFY(!f.chk(index)->isEnabled());
    QVERIFY(!f.music(2)->isEnabled());
    f.find<QAbstractButton>("ModifyOpt")->click();
    action(f, "mnuRedo")->trigger();
    QVERIFY(f.chk(11)->isChecked() && f.chk(110)->isEnabled());
  }
};

}  // namespace ktx37::test

QTEST_MAIN(ktx37::test::UndoTest)
#include "undo_test.moc"
