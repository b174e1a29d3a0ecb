// Modify Mode and Write Mode, the Space key, the pager commands and their keys, the page
// buttons, and the table a pager read hands over.

#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include "form_fixture.h"
#include "pager/capcode.h"
#include "synth/pll.h"
#include "table/start_table.h"

namespace ktx37::test {

namespace {
// How light the middle of a radio button's indicator is drawn (0 black to 255 white).
int indicator_lightness(QRadioButton* button) {
  // initFrom copies the button's state into the option, so the style returns the indicator
  // rectangle that matches how this button is painted; the grab renders the button as it is drawn
  // now, and QColor::lightness of the pixel at that rectangle's centre gives 0 for black up to 255
  // for white.
  QStyleOptionButton option;
  option.initFrom(button);
  const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
  const QImage image = button->grab().toImage();
  return image.pixelColor(indicator.center()).lightness();
}

// A control counts as mode-switched when the first three letters of its object name are opt, txt,
// cbo or chk. For example, "txtFreq" and "chkAutoCalcG" count, while "Combo1", "EMoptCode" and
// "WriteOpt" do not, so a renamed control can join or leave the set.
bool mode_switched(const QWidget* w) {
  const QString prefix = w->objectName().left(3);
  return prefix == "opt" || prefix == "txt" || prefix == "cbo" || prefix == "chk";
}
}  // namespace

class ModesTest : public QObject {
  Q_OBJECT

 private slots:
  // Every prefixed control must be disabled in Write mode, and they are also counted. Adding,
  // removing or renaming a control therefore changes the count checked below.
  void writeModeDisablesTheEditingControlsByName() {
    FormFixture f;
    f.start();
    f.find<QRadioButton>("WriteOpt")->click();
    QVERIFY(f.form().write_mode());
    int switched = 0;
    for (QWidget* w : f.form().controls().controls()) {
      if (!mode_switched(w)) continue;
      ++switched;
      QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    }
    QCOMPARE(switched, 67);  // optAuto 2, txt 15, cbo 15, chkCtl 34, chkAutoCalcG
    // None of these names matches mode_switched. They must stay enabled in Write mode so the page,
    // the spacing list and the mode itself can still be changed.
    for (const char* name : {"Combo1", "Command1", "EMoptCode", "EMoptPhrase", "ModifyOpt", "WriteOpt"})
      QVERIFY2(f.find<QWidget>(name)->isEnabled(), name);
  }

  // The teal mode buttons, as drawn: only the selected mode's indicator is lit (a light dot);
  // the other's stays dark like the teal around it, at every window size.
  void onlyTheSelectedModeShowsALitIndicator_data() {
    QTest::addColumn<QSize>("client");
    QTest::newRow("small") << QSize(400, 320);
    QTest::newRow("design") << QSize(640, 500);
    QTest::newRow("maximised") << QSize(1280, 980);
    QTest::newRow("wide") << QSize(2560, 1000);
  }
  void onlyTheSelectedModeShowsALitIndicator() {
    QFETCH(QSize, client);
    FormFixture f;
    f.start();
    f.form().resize_controls(client);
    auto* modify = f.find<QRadioButton>("ModifyOpt");
    auto* write = f.find<QRadioButton>("WriteOpt");
    // Each button is selected in turn, Write first and then Modify, so both directions of the
    // switch are drawn and sampled. The gap between 100 and 200 makes a mid-grey indicator fail
    // both checks.
    for (QRadioButton* selected : {write, modify}) {
      selected->click();
      QRadioButton* other = selected == write ? modify : write;
      QVERIFY2(indicator_lightness(selected) >= 200, qPrintable(selected->objectName()));
      QVERIFY2(indicator_lightness(other) <= 100, qPrintable(other->objectName()));
    }
  }

  // Going into Write mode and back out checks that Modify mode re-enables what Write mode
  // disabled, not only the state at start.
  void modifyModeEnablesEveryEditingControl() {
    FormFixture f;
    f.start();
    f.find<QRadioButton>("WriteOpt")->click();
    f.find<QRadioButton>("ModifyOpt")->click();
    for (QWidget* w : f.form().controls().controls())
      if (mode_switched(w)) QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(f.chk(10)->isEnabled());
    QVERIFY(f.chk(131)->isEnabled());
  }

  // Modify mode is the starting mode. Space toggles the focused checkbox from checked to unchecked
  // and runs no pager command, so the run list stays empty.
  void spaceInModifyModeReachesTheControl() {
    FormFixture f;
    f.start();
    f.focus(f.chk(5));
    QTest::keyClick(f.chk(5), Qt::Key_Space);
    QVERIFY(!f.chk(5)->isChecked());
    QVERIFY(f.runs.empty());
  }

  // In Write mode the same key starts exactly one write instead. The focused list's popup does not
  // open, and the state records Write as the last pager mode.
  void spaceInWriteModeWritesAndReachesNoControl() {
    FormFixture f;
    f.start();
    f.find<QRadioButton>("WriteOpt")->click();
    QComboBox* combo1 = f.list("Combo1");
    f.focus(combo1);
    QTest::keyClick(combo1, Qt::Key_Space);
    QCOMPARE(f.runs, std::vector<PagerMode>{PagerMode::Write});
    QVERIFY(!combo1->view()->isVisible());
    QCOMPARE(f.state().pgm_mode, PagerMode::Write);
  }

  // The three actions are triggered first, then F3, F4 and F9 are pressed. The run list is cleared
  // in between, so the second comparison counts only the key presses, in order.
  void menuCommandsAndTheirKeysRunThePager() {
    FormFixture f;
    f.start();
    for (const char* name : {"mnuRead", "mnuWrite", "mnuVerify"}) f.find<QAction>(name)->trigger();
    QCOMPARE(f.runs, (std::vector<PagerMode>{PagerMode::Read, PagerMode::Write, PagerMode::Verify}));
    f.runs.clear();
    for (Qt::Key key : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F9}) QTest::keyClick(&f.form(), key);
    QCOMPARE(f.runs, (std::vector<PagerMode>{PagerMode::Read, PagerMode::Write, PagerMode::Verify}));
  }

  // chooser.shown counts file dialogs. It rises to 1 and then to 2 even though both shortcuts are
  // pressed inside an edit box.
  void menuShortcutsWinOverTheEditBoxes() {
    FormFixture f;
    f.start();
    f.focus(f.box("txtFreq"));
    QTest::keyClick(f.box("txtFreq"), Qt::Key_A, Qt::ControlModifier);  // Save As, not "select all"
    QCOMPARE(f.chooser.shown, 1);
    QTest::keyClick(f.box("txtFreq"), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(f.chooser.shown, 2);
  }

  void pageButtonsShowTheOtherPage() {
    FormFixture f;
    f.start();
    f.focus(f.addr(3));
    // Focus sits in address box 3 when the button is clicked, so the click must make the box lose
    // focus before the page changes. Afterwards the visible button is the one leading back to the
    // first page.
    QTest::mouseClick(f.find<QPushButton>("EMoptPhrase"), Qt::LeftButton);
    QVERIFY(f.form().music_page_in_front());
    QVERIFY(f.find<QWidget>("picSet3")->isVisible());
    QVERIFY(f.find<QWidget>("EMoptCode")->isVisible());
    QVERIFY(!f.find<QWidget>("EMoptPhrase")->isVisible());
    QVERIFY(f.label("Label5")->isVisible());
    QCOMPARE(f.addr(3)->text(), QStringLiteral("1234567"));  // the box was left before the switch
    QTest::mouseClick(f.find<QPushButton>("EMoptCode"), Qt::LeftButton);
    QVERIFY(!f.form().music_page_in_front());
    QVERIFY(f.find<QWidget>("picSet1")->isVisible());
    QVERIFY(!f.find<QWidget>("EMoptCode")->isVisible());
    QVERIFY(f.find<QWidget>("EMoptPhrase")->isVisible());
  }

  void exitEndsAtOnceWithoutAskingOrSaving() {
    FormFixture f;
    f.start();
    f.type(f.addr(0), QStringLiteral("42"));
    f.leave();
    // The trigger is queued so it runs inside the event loop started below, which Exit is expected
    // to end.
    QTimer::singleShot(0, f.find<QAction>("mnuExit"), &QAction::trigger);
    QTimer guard;  // ends the loop only if Exit did not
    guard.setSingleShot(true);
    // Exit code 1 tells the guard's timeout apart from a real Exit, which must make exec return 0.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(f.messenger.said.empty());
    // The typed "42" was never saved: no message was shown and the fixture folder holds no file.
    QVERIFY(QDir(f.dir.path()).entryList(QDir::Files).isEmpty());
  }

  void aReadTableKeepsItsOwnFrequencyAndBand() {
    FormFixture f;
    f.start();
    Table t = start_tbl();
    // Band 0, step 12.5, mutl 5 and frequency 93201250 are written into the table, then bit 7 of
    // byte 0x0C is set. The window must show that bit as chkCtl(11) checked.
    SetFreqPLL(t, 0, 12.5f, 5, 93201250);
    t[0x0C] |= 0x80;
    f.form().take_read_table(t);
    QCOMPARE(f.list("cboDefault")->currentIndex(), 0);
    QCOMPARE(int(f.state().freq.mutl), 5);
    QCOMPARE(f.box("txtFreq")->text(), QStringLiteral("93201250"));  // no band switch
    // The table handed over must be kept byte for byte.
    QCOMPARE(f.tbl(), t);
    QVERIFY(f.chk(11)->isChecked());
    // Both flags must be clear once the hand-over ends.
    QVERIFY(!f.state().tbl_loaded && !f.state().loading);
  }

  void aTableThatCannotBeDecodedStillShowsTheRest() {
    FormFixture f;
    f.start();
    Table t = start_tbl();
    t[60] = 0;
    t[61] = 0;  // band 3 with an R word of 0: no step
    // Capcode 777 in slot 3 shows zero-padded to seven digits as "0000777", even though the step
    // cannot be decoded and the channel label falls back to "?KHz".
    put_capcode(t, 3, 777);
    f.form().take_read_table(t);
    QCOMPARE(f.list("cboDefault")->currentIndex(), 3);
    QCOMPARE(f.label("lblCHANNEL")->text(), QStringLiteral("?KHz"));
    QCOMPARE(f.addr(3)->text(), QStringLiteral("0000777"));
    QCOMPARE(f.tbl(), t);
  }

  void aReadTableSetsTheSpacingListFromItsStep() {
    FormFixture f;
    f.start();
    Table band4 = start_tbl();
    // A band 4 table selects "Auto" in Combo1 and shows both spacing lists. Combo1 comes after
    // cboChannel among its parent's children, so Qt paints it on top.
    SetFreqPLL(band4, 4, 12.5f, 1, 15300000);
    f.form().take_read_table(band4);
    QCOMPARE(f.list("cboDefault")->currentIndex(), 4);
    QCOMPARE(f.list("Combo1")->currentText(), QStringLiteral("Auto"));
    QVERIFY(f.list("Combo1")->isVisible() && f.list("cboChannel")->isVisible());
    const QObjectList& row = f.list("Combo1")->parentWidget()->children();
    QVERIFY(row.indexOf(f.list("Combo1")) > row.indexOf(f.list("cboChannel")));
    QCOMPARE(f.tbl(), band4);

    Table band3 = start_tbl();
    // A band 3 table with a 6.25 step selects "6.25KHz" and hides Combo1. Neither hand-over may
    // produce a message.
    SetFreqPLL(band3, 3, 6.25f, 1, 15300000);
    f.form().take_read_table(band3);
    QCOMPARE(f.list("cboChannel")->currentText(), QStringLiteral("6.25KHz"));
    QVERIFY(f.list("cboChannel")->isVisible() && !f.list("Combo1")->isVisible());
    QCOMPARE(f.tbl(), band3);
    QVERIFY(f.messenger.said.empty());
  }
};

}  // namespace ktx37::test

QTEST_MAIN(ktx37::test::ModesTest)
#include "modes_test.moc"
