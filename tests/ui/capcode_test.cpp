// The capcode boxes key by key, "From 1st Capcode", the automatic increase settings and the
// calculator dialog.

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "form_fixture.h"
#include "pager/capcode.h"
#include "ui/calc_dialog.h"

namespace ktx37::test {

namespace {
// This text is compared verbatim in several tests; the checks below show that 0 through 8 are
// still accepted whatever it says.
const QString kRange = QStringLiteral("Please insert a number between 9 to 2097151");
}

class CapcodeTest : public QObject {
  Q_OBJECT

 private slots:
  // Focusing a capcode box empties it for typing; leaving it redraws the capcode read from the
  // table, which is 1234567 for slot 1.
  void aBoxEmptiesOnFocusAndShowsTheTableWhenLeft() {
    FormFixture f;
    f.start();
    f.focus(f.addr(1));
    QVERIFY(f.addr(1)->text().isEmpty());
    f.leave();
    QCOMPARE(f.addr(1)->text(), QStringLiteral("1234567"));
    QCOMPARE(read_capcode(f.tbl(), 1), 1234567u);
  }

  // Each key writes the partial number to the table at once: 4, then 43, 432 and 4321.
  void theTableFollowsEveryKey() {
    FormFixture f;
    f.start();
    f.focus(f.addr(0));
    const std::uint32_t expected[] = {4, 43, 432, 4321};
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(f.addr(0), QLatin1Char("4321"[i]).toLatin1());
      QCOMPARE(read_capcode(f.tbl(), 0), expected[i]);
    }
    QCOMPARE(f.addr(0)->text(), QStringLiteral("4321"));  // as typed until the box is left
    f.leave();
    // Leaving the box pads the number to seven digits.
    QCOMPARE(f.addr(0)->text(), QStringLiteral("0004321"));
    // Bit 7 of byte 8 is slot 0's enable bit and survives the rewrite of the number.
    QVERIFY(f.tbl()[8] & 0x80);  // the enable bit stays
    QVERIFY(f.messenger.said.empty());
  }

  // Seven digits are always shown; 2097151, the highest capcode, already has seven and stays
  // unchanged.
  void smallCapcodesShowWithLeadingZeros_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0") << "0"
                       << "0000000";
    QTest::newRow("8") << "8"
                       << "0000008";
    QTest::newRow("highest") << "2097151"
                             << "2097151";
  }
  void smallCapcodesShowWithLeadingZeros() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    FormFixture f;
    f.start();
    f.type(f.addr(2), typed);
    f.leave();
    QCOMPARE(f.addr(2)->text(), shown);
    QVERIFY(f.messenger.said.empty());
  }

  // The key that pushes the number past 2097151 is rejected on its own: the value typed before it,
  // 209715, stays in the table and shows padded as 0209715, and the box keeps the focus.
  void refusesACapcodeAboveTheRangeAtItsLastKey() {
    FormFixture f;
    f.start();
    f.type(f.addr(0), QStringLiteral("2097152"));
    QCOMPARE(f.messenger.texts(), QStringList{kRange});
    QCOMPARE(f.messenger.said[0].icon, MsgIcon::Exclamation);
    QCOMPARE(f.addr(0)->text(), QStringLiteral("0209715"));
    QVERIFY(f.addr(0)->hasFocus());
    QCOMPARE(read_capcode(f.tbl(), 0), 209715u);
  }

  // The letter stops entry at 12; a pasted "-5" is checked only when a key is released, which
  // gives the range message and leaves 12 in the table.
  void refusesLettersAndNegativeNumbers() {
    FormFixture f;
    f.start();
    f.type(f.addr(0), QStringLiteral("12a"));
    QCOMPARE(f.messenger.texts(), QStringList{QStringLiteral("Please insert a numeric!")});
    QCOMPARE(f.addr(0)->text(), QStringLiteral("0000012"));
    f.messenger.clear();
    f.addr(0)->setText(QStringLiteral("-5"));  // pasted
    QTest::keyRelease(f.addr(0), Qt::Key_5);
    QCOMPARE(f.messenger.texts(), QStringList{kRange});
    QCOMPARE(read_capcode(f.tbl(), 0), 12u);
  }

  // The minus sign alone writes nothing, so when "-5" is refused the box falls back to the table's
  // 1234567 instead of a partial entry.
  void typingANegativeCapcodeIsRefusedAsOutOfRange() {
    FormFixture f;
    f.start();
    f.type(f.addr(1), QStringLiteral("-5"));  // the sign alone is no entry yet
    QCOMPARE(f.messenger.texts(), QStringList{kRange});
    QCOMPARE(f.addr(1)->text(), QStringLiteral("1234567"));
    QVERIFY(f.addr(1)->hasFocus());
    QCOMPARE(read_capcode(f.tbl(), 1), 1234567u);
  }

  // Slot 1 is disabled in the start table; its number is still written, and 0x1F in byte 12 is
  // 2097151 shifted right by 16 with bit 7 still clear, while byte 15 next to it keeps its value.
  void aDisabledCapcodeStillTakesItsNumberButNotItsEnableBit() {
    FormFixture f;
    f.start();
    const std::uint8_t spare = f.tbl()[15];
    f.type(f.addr(1), QStringLiteral("2097151"));
    f.leave();
    QCOMPARE(read_capcode(f.tbl(), 1), 2097151u);
    QCOMPARE(int(f.tbl()[12]), 0x1F);
    QCOMPARE(f.tbl()[15], spare);
  }

  // Ticking "From 1st Capcode" rewrites slot 2 at once without setting its enable bit; a 1st
  // capcode of 8 then gives 1000016, which is 8 + 1000000 + 8.
  void fromFirstCapcodeDerivesTheSecond() {
    FormFixture f;
    f.start();
    f.find<QCheckBox>("chkAutoCalcG")->click();
    QCOMPARE(f.addr(1)->text(), QStringLiteral("0234575"));
    QVERIFY(!(f.tbl()[12] & 0x80));
    f.type(f.addr(0), QStringLiteral("8"));
    f.leave();
    QCOMPARE(read_capcode(f.tbl(), 1), 1000016u);
    // Unticking does nothing; a hand-typed 2nd capcode is replaced at the next focus loss.
    f.find<QCheckBox>("chkAutoCalcG")->click();
    QCOMPARE(read_capcode(f.tbl(), 1), 1000016u);
  }

  // At the last key the derived 2nd capcode would pass the range, so that key is rejected; the 1st
  // stays 109715, and on leaving the box the 2nd becomes 109715 + 1000008 = 1109723.
  void refusesAFirstCapcodeWhoseSecondWouldOverflow() {
    FormFixture f;
    f.start();
    f.find<QCheckBox>("chkAutoCalcG")->click();
    f.type(f.addr(0), QStringLiteral("1097150"));  // 1097150 + 1000000 + 8 > 2097151
    QCOMPARE(f.messenger.texts(), QStringList{kRange});
    QCOMPARE(read_capcode(f.tbl(), 0), 109715u);
    f.messenger.clear();
    f.leave();
    QCOMPARE(read_capcode(f.tbl(), 1), 1109723u);
  }

  // A 1st capcode that cannot derive, loaded from a table before ticking, gives the range message
  // at the tick and leaves the 2nd at 1234567.
  void neverDerivesASecondCapcodeBeyondTheRange() {
    FormFixture f;
    f.start();
    Table t = f.tbl();
    put_capcode(t, 0, 1097150);
    f.form().take_read_table(t);
    f.find<QCheckBox>("chkAutoCalcG")->click();
    QCOMPARE(f.messenger.texts(), QStringList{kRange});
    QCOMPARE(read_capcode(f.tbl(), 1), 1234567u);
  }

  // A 1st capcode whose 2nd would pass the range: "From 1st Capcode" says so once per 1st
  // capcode, not at every move of the focus, and only after the click that moved the focus out
  // of a capcode box has acted (a message box opened while the button is down takes the click).
  void aFirstCapcodeThatCannotDeriveIsToldOnceAfterTheClick() {
    FormFixture f;
    f.start();
    f.find<QCheckBox>("chkAutoCalcG")->click();
    auto load_first = [&f](std::uint32_t first) {
      Table t = f.tbl();
      put_capcode(t, 0, first);
      f.form().take_read_table(t);
    };
    const std::uint32_t second = read_capcode(f.tbl(), 1);
    load_first(1097150);
    // Loading the table alone says nothing; the message waits for a focus change or a tick.
    QVERIFY(f.messenger.said.empty());

    // The operator clicks "Music and Tone" while the 3rd capcode box has the focus.
    f.focus(f.addr(2));
    auto* music = f.find<QPushButton>("EMoptPhrase");
    QWindow* window = f.form().windowHandle();
    const QPoint at = music->mapTo(&f.form(), music->rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    // Nothing may be shown while the button is held, or the message box would take the click.
    QVERIFY(f.messenger.said.empty());
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    // The message runs only after the click, once the pending events are processed, so the Music
    // page is already in front when it appears.
    QCoreApplication::processEvents();
    QVERIFY(f.form().music_page_in_front());
    QCOMPARE(f.messenger.texts(), QStringList{kRange});

    f.messenger.clear();
    f.find<QPushButton>("EMoptCode")->click();
    // Later moves of the focus through other boxes do not repeat the message for the same 1st
    // capcode, and the 2nd stays unchanged.
    for (int slot : {0, 1, 3}) {
      f.focus(f.addr(slot));
      f.leave();
    }
    QVERIFY(f.messenger.said.empty());
    QCOMPARE(read_capcode(f.tbl(), 1), second);

    load_first(1097151);  // another 1st capcode, told again
    f.focus(f.addr(3));
    f.leave();
    QCOMPARE(f.messenger.texts(), QStringList{kRange});

    f.messenger.clear();  // ticking "From 1st Capcode" again asks afresh
    f.find<QCheckBox>("chkAutoCalcG")->click();
    f.find<QCheckBox>("chkAutoCalcG")->click();
    QCOMPARE(f.messenger.texts(), QStringList{kRange});
  }

  // The host reports both automatic increases off and a step of 8 at start; index 0 of cboIncrease
  // gives a step of 1 and index 1 a step of 8, and capcode text set through the host reads back as
  // given.
  void autoIncreaseSettingsReachTheHost() {
    FormFixture f;
    f.start();
    PagerHost& host = f.form();
    QVERIFY(!host.auto_inc1() && !host.auto_inc2());
    QCOMPARE(host.add_val(), 8);
    f.find<QCheckBox>("optAuto1")->click();
    f.find<QCheckBox>("optAuto2")->click();
    f.list("cboIncrease")->setCurrentIndex(0);
    QVERIFY(host.auto_inc1() && host.auto_inc2());
    QCOMPARE(host.add_val(), 1);
    f.list("cboIncrease")->setCurrentIndex(1);
    QCOMPARE(host.add_val(), 8);
    host.set_capcode_text(0, "131");
    QCOMPARE(host.capcode_text(0), std::string("131"));
  }

  // The step appears in the caption; the result is start + count × step, so a count of 0 leaves
  // 1234567 and a count of 10 gives 1234567 + 10 × 8 = 1234647, which Apply returns as both text
  // and value.
  void calculatorWorksOutAndApplies() {
    ScriptedMessenger messenger;
    CalcDialog dialog(messenger, QStringLiteral("1234567"), 8);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Caculate Auto Increase 8"));
    auto* count = dialog.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* result = dialog.findChild<QLineEdit*>(QStringLiteral("txtResult"));
    auto* calculate = dialog.findChild<QPushButton*>(QStringLiteral("Command1"));
    QCOMPARE(result->text(), QStringLiteral("1234567"));
    QCOMPARE(count->text(), QStringLiteral("0"));
    calculate->click();
    QCOMPARE(result->text(), QStringLiteral("1234567"));
    count->setText(QStringLiteral("10"));
    calculate->click();
    QCOMPARE(result->text(), QStringLiteral("1234647"));
    dialog.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.applied_text(), QStringLiteral("1234647"));
    QCOMPARE(dialog.applied_value(), 1234647);
    QVERIFY(messenger.said.empty());
  }

  // "12a" and a count of "x" are refused as not numeric, while -100 with a count of 0 calculates
  // but cannot be applied; the dialog stays open after that refusal and after Escape, and closes
  // as rejected only through Cancel.
  void calculatorRefusesWhatItCannotUse() {
    ScriptedMessenger messenger;
    CalcDialog dialog(messenger, QStringLiteral("12a"), 1);
    dialog.show();
    auto* count = dialog.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* calculate = dialog.findChild<QPushButton*>(QStringLiteral("Command1"));
    calculate->click();
    QCOMPARE(messenger.texts(), QStringList{QStringLiteral("Please insert a numeric!")});
    dialog.findChild<QLineEdit*>(QStringLiteral("txtAddr"))->setText(QStringLiteral("-100"));
    count->setText(QStringLiteral("x"));
    messenger.clear();
    calculate->click();
    QCOMPARE(messenger.texts(), QStringList{QStringLiteral("Please insert a numeric!")});
    count->setText(QStringLiteral("0"));
    calculate->click();
    messenger.clear();
    dialog.findChild<QPushButton*>(QStringLiteral("Command2"))->click();  // Apply of -100
    QCOMPARE(messenger.texts(), QStringList{QStringLiteral("Result Address must be a number between 9 to 2097151")});
    QVERIFY(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);  // only Apply and Cancel close it
    QVERIFY(dialog.isVisible());
    dialog.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  // 9999999 + 99999 × 8 = 10799991 is shown with all eight digits, and Apply refuses it because it
  // is above 2097151.
  void calculatorShowsALongResultWholeAndRefusesIt() {
    ScriptedMessenger messenger;
    CalcDialog dialog(messenger, QStringLiteral("9999999"), 8);
    dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("99999"));
    dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("txtResult"))->text(), QStringLiteral("10799991"));
    dialog.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QCOMPARE(messenger.texts(), QStringList{QStringLiteral("Result Address must be a number between 9 to 2097151")});
    QVERIFY(dialog.result() != int(QDialog::Accepted));
  }

  void calculateButtonAppliesToTheFirstCapcode() {
    FormFixture f;
    f.start();
    f.list("cboIncrease")->setCurrentIndex(0);  // step 1
    QString caption;
    // The button blocks while its modal dialog runs, so this zero-delay timer fires inside the
    // dialog's event loop to fill in the count and press Calculate and Apply.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog);
      caption = dialog->windowTitle();
      dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("33"));
      dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
      dialog->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
    f.find<QPushButton>("Command1")->click();
    QCOMPARE(caption, QStringLiteral("Caculate Auto Increase 1"));
    // With a step of 1, 1234567 + 33 = 1234600 goes into slot 1's box and table, and its enable
    // bit stays set.
    QCOMPARE(f.addr(0)->text(), QStringLiteral("1234600"));
    QCOMPARE(read_capcode(f.tbl(), 0), 1234600u);
    QVERIFY(f.tbl()[8] & 0x80);
  }
};

}  // namespace ktx37::test

// QTEST_MAIN builds the application and runs each private slot, feeding every *_data row to the
// slot of the same name.
QTEST_MAIN(ktx37::test::CapcodeTest)
#include "capcode_test.moc"
