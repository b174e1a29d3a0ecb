// The bound check boxes and lists, the alert-row rules with their questions, the status lists,
// the music types and the length boxes.

#include <QTest>

#include "form_fixture.h"
#include "table/table.h"

namespace ktx37::test {

namespace {
// One bit of a table entry as a bool.
bool bit(const Table& t, int addr, int b) { return get_bits(t, addr, b, 1) != 0; }
// Compared word for word with what the messenger recorded, so spelling and spacing count.
const QString kAskVtb = QStringLiteral("The Vibrate Then Beep will be disable ! Are you sure ?");
const QString kAskTone1 = QStringLiteral("The Music Type will change to Tone 1 ! Are you sure ?");
}  // namespace

class AlertsTest : public QObject {
  Q_OBJECT

 private slots:
  // In capcode 1's row, 100 is Vibrate (bit 6 of 0x58), 101 Beep (bit 5) and 103 Vibrate Then Beep
  // (bit 7). Ticking 103 clears the other two without asking.
  void vibrateThenBeepClearsVibrateAndBeep() {
    FormFixture f;
    f.start();
    f.chk(103)->click();
    QVERIFY(!f.chk(100)->isChecked() && !f.chk(101)->isChecked());
    QVERIFY(!bit(f.tbl(), 0x58, 6) && !bit(f.tbl(), 0x58, 5) && bit(f.tbl(), 0x58, 7));
    QVERIFY(f.shown(f.chk(104)));
    QVERIFY(f.messenger.said.empty());
  }

  void vibrateAgainstVibrateThenBeepAsks_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("ok");
    QTest::newRow("vibrate ok") << 100 << true;
    QTest::newRow("vibrate cancel") << 100 << false;
    QTest::newRow("beep ok") << 101 << true;
    QTest::newRow("beep cancel") << 101 << false;
  }
  void vibrateAgainstVibrateThenBeepAsks() {
    QFETCH(int, box);
    QFETCH(bool, ok);
    FormFixture f;
    f.start();
    f.chk(103)->click();
    // The answer is queued before the click that raises the question.
    f.messenger.answers = {ok};
    f.chk(box)->click();
    QCOMPARE(f.messenger.texts(), QStringList{kAskVtb});
    QCOMPARE(int(f.messenger.said[0].kind), int(Said::OkCancel));
    // Vibrate is bit 6 and Beep is bit 5 of 0x58. OK ticks the box and clears Vibrate Then Beep;
    // Cancel leaves both as they were.
    const int box_bit = box == 100 ? 6 : 5;
    QCOMPARE(f.chk(box)->isChecked(), ok);
    QCOMPARE(f.chk(103)->isChecked(), !ok);
    QCOMPARE(bit(f.tbl(), 0x58, box_bit), ok);
    QCOMPARE(bit(f.tbl(), 0x58, 7), !ok);
  }

  // Tone Of Fun (104) is shown only while Beep (101) is ticked. Beep starts ticked, so the first
  // click hides it.
  void toneOfFunFollowsTheBeep() {
    FormFixture f;
    f.start();
    QVERIFY(f.shown(f.chk(104)));
    f.chk(101)->click();  // Beep off, Vibrate Then Beep clear
    QVERIFY(!f.shown(f.chk(104)));
    f.chk(101)->click();
    QVERIFY(f.shown(f.chk(104)));
  }

  void toneOfFunSetsTone1_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
  }
  // Capcode 3's Tone Of Fun is bit 3 of 0x5C, and its music code is at 0x54. OK switches music
  // list 4 to Tone 1 (code 36) and disables it. Cancel leaves the box clear and the code at 38.
  // Unticking later re-enables the list.
  void toneOfFunSetsTone1() {
    QFETCH(bool, ok);
    FormFixture f;
    f.start();
    f.chk(12)->click();  // capcode 3 on: its row is enabled; its Beep shows Tone Of Fun
    f.messenger.answers = {ok};
    f.chk(124)->click();
    QCOMPARE(f.messenger.texts(), QStringList{kAskTone1});
    QCOMPARE(f.chk(124)->isChecked(), ok);
    QCOMPARE(bit(f.tbl(), 0x5C, 3), ok);
    QCOMPARE(f.music(4)->currentText(), ok ? QStringLiteral("Tone 1") : QStringLiteral("Tone 3"));
    QCOMPARE(int(f.tbl()[0x54]), ok ? 36 : 38);
    QCOMPARE(f.music(4)->isEnabled(), !ok);
    if (ok) {
      f.chk(124)->click();
      QVERIFY(f.music(4)->isEnabled());
      QVERIFY(!bit(f.tbl(), 0x5C, 3));
    }
  }

  // Capcode 2's enable, bit 7 of 0x0C, starts off. Each click toggles the bit together with the
  // row's five boxes, music list 3 and length box 5.
  void capcodeEnableSwitchesItsRow() {
    FormFixture f;
    f.start();
    const int row[] = {110, 111, 112, 113, 114};
    f.chk(11)->click();
    QVERIFY(bit(f.tbl(), 0x0C, 7));
    for (int i : row) QVERIFY(f.chk(i)->isEnabled());
    QVERIFY(f.music(3)->isEnabled() && f.len(5)->isEnabled());
    f.chk(11)->click();
    QVERIFY(!bit(f.tbl(), 0x0C, 7));
    for (int i : row) QVERIFY(!f.chk(i)->isEnabled());
    QVERIFY(!f.music(3)->isEnabled() && !f.len(5)->isEnabled());
  }

  void enablingARowWithToneOfFunKeepsItsMusicListDisabled() {
    FormFixture f;
    f.start();
    Table t = f.tbl();
    t[0x5A] = 0x28;  // capcode 2: Beep and Tone Of Fun, code of "Tone 1"
    t[0x52] = 36;
    // The row is disabled when this table is read, so enabling it afterwards must still respect
    // the ticked Tone Of Fun.
    f.form().take_read_table(t);
    f.chk(11)->click();
    QVERIFY(f.chk(114)->isChecked());
    QVERIFY(f.chk(111)->isEnabled());
    QVERIFY(!f.music(3)->isEnabled());
  }

  void fillingASetToneOfFunBitAsks_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
  }
  // The question comes during take_read_table. OK replaces code 37 with 36 and disables the list.
  // Cancel clears bit 3 and keeps 37.
  void fillingASetToneOfFunBitAsks() {
    QFETCH(bool, ok);
    FormFixture f;
    f.start();
    Table t = f.tbl();
    t[0x58] |= 0x08;
    t[0x50] = 37;  // "Tone 2"
    f.messenger.answers = {ok};
    f.form().take_read_table(t);
    QCOMPARE(f.messenger.texts(), QStringList{kAskTone1});
    QCOMPARE(bit(f.tbl(), 0x58, 3), ok);
    QCOMPARE(int(f.tbl()[0x50]), ok ? 36 : 37);
    QCOMPARE(f.music(2)->currentText(), ok ? QStringLiteral("Tone 1") : QStringLiteral("Tone 2"));
    QCOMPARE(f.music(2)->isEnabled(), !ok);
  }

  // A table without Vibrate Then Beep together with Vibrate or Beep fills without a question,
  // whatever the capcode row showed before: every previous state of the row's five boxes x every
  // such row, by a pager Read and by Open (which ticks Vibrate and Beep of capcode 1 itself).
  void anOrdinaryTableFillsWithoutAQuestion_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("open");
    for (int row = 0; row < 4; ++row)
      for (bool open : {false, true})
        QTest::newRow(qPrintable(QStringLiteral("capcode %1 %2").arg(row + 1).arg(open ? "open" : "read")))
            << row << open;
  }
  void anOrdinaryTableFillsWithoutAQuestion() {
    QFETCH(int, row);
    QFETCH(bool, open);
    // The capcode rows' alert bytes are two apart: 0x58, 0x5A, 0x5C and 0x5E.
    const int addr = 0x58 + 2 * row;
    FormFixture f;
    f.start();
    const Table start = f.tbl();
    // These bytes mix bits 7, 6, 5 and 4, but never bit 7 together with bit 6 or 5, and never bit
    // 3.
    const std::uint8_t ordinary[] = {0x00, 0x10, 0x20, 0x40, 0x60, 0x70, 0x80, 0x90};
    for (int before = 0; before < 32; ++before) {
      for (std::uint8_t byte : ordinary) {
        if (open && row == 0 && (byte & 0x80)) continue;  // Open adds Vibrate and Beep: no longer ordinary
        Table shown = start;
        // before << 3 walks all 32 patterns of bits 3-7, that is, the row's five boxes.
        shown[addr] = static_cast<std::uint8_t>(before << 3);
        f.form().take_read_table(shown);  // the window's previous state, questions answered OK
        f.messenger.clear();

        Table t = start;
        t[addr] = byte;
        Table expected = t;
        // The table goes through a file and the chooser. Open also sets bits 5 and 6 of 0x58.
        if (open) {
          expected[0x58] |= 0x60;
          write_bytes(f.path("t.tbl"), file_bytes(t, 3, 1));
          f.chooser.open_paths = {f.path("t.tbl")};
          f.form().open_table();
        } else {
          f.form().take_read_table(t);
        }
        const QString where = QStringLiteral("before %1 table %2").arg(before << 3, 2, 16).arg(byte, 2, 16);
        // No question may appear, and the table must end exactly as read, apart from Open's bits.
        QVERIFY2(f.messenger.said.empty(), qPrintable(where + ": " + f.messenger.texts().join('|')));
        QVERIFY2(f.tbl() == expected, qPrintable(where));
      }
    }
  }

  void outOfRangeDisableKeepsItsTime() {
    FormFixture f;
    f.start();
    const std::uint8_t timers = f.tbl()[0x24];
    // The same split as the status helpers, driven through the lists: index 0 clears only bit 0 of
    // 0x20, and index n stores code n-1 in the timer bits.
    f.list("cboORC")->setCurrentIndex(0);
    QVERIFY(!bit(f.tbl(), 0x20, 0));
    QCOMPARE(f.tbl()[0x24], timers);
    f.list("cboORC")->setCurrentIndex(2);  // "120 sec"
    QVERIFY(bit(f.tbl(), 0x20, 0));
    QCOMPARE(int(get_bits(f.tbl(), 0x24, 4, 2)), 1);
    f.list("cboSLC")->setCurrentIndex(4);  // "240 sec"
    QVERIFY(bit(f.tbl(), 0x20, 1));
    QCOMPARE(int(get_bits(f.tbl(), 0x24, 0, 2)), 3);
  }

  void boundListsWriteTheirFields() {
    FormFixture f;
    f.start();
    // Each bound list writes only its own bits: index 3 stores 3 in bits 2-3 of 0x24, and baud
    // index 1 stores code 2. Check box 5 starts ticked, so the click clears bit 3 of 0x20.
    f.list("cboCtl_1")->setCurrentIndex(3);  // "60 min"
    QCOMPARE(int(get_bits(f.tbl(), 0x24, 2, 2)), 3);
    f.list("cboCtl_6")->setCurrentIndex(1);  // "Invert"
    QVERIFY(bit(f.tbl(), 0x1E, 7));
    f.list("cboBaud")->setCurrentIndex(1);  // " 512 bps"
    QCOMPARE(int(get_bits(f.tbl(), 0x1F, 4, 2)), 2);
    QCOMPARE(f.list("cboBaud")->itemText(1), QStringLiteral(" 512 bps"));
    f.chk(5)->click();
    QVERIFY(!bit(f.tbl(), 0x20, 3));
  }

  void aBaudCodeOf0LeavesTheListEmpty() {
    FormFixture f;
    f.start();
    Table t = f.tbl();
    // Baud code 0 leaves the list with no item, and the fill must not rewrite byte 0x1F.
    set_bits(t, 0x1F, 4, 0, 2);
    f.form().take_read_table(t);
    QCOMPARE(f.list("cboBaud")->currentIndex(), -1);
    QCOMPARE(f.tbl()[0x1F], t[0x1F]);
  }

  void musicTypesStoreTheirCodes() {
    FormFixture f;
    f.start();
    // Capcode lists 2-5 hold 24 items, and lists 0, 1 and 6 hold 25. Picking an item writes its
    // code to that list's byte.
    QCOMPARE(f.music(0)->count(), 25);
    QCOMPARE(f.music(1)->count(), 25);
    for (int n = 2; n < 6; ++n) QCOMPARE(f.music(n)->count(), 24);
    QCOMPARE(f.music(6)->count(), 25);
    const struct {
      int list;
      const char* item;
      int addr;
      int code;
    } choices[] = {
        {2, "Tone 5", 0x50, 25}, {0, "Silent", 0x42, 49}, {1, "Batlow", 0x4E, 40}, {6, "Music 16", 0x62, 21}};
    for (const auto& c : choices) {
      f.music(c.list)->setCurrentIndex(f.music(c.list)->findText(QString::fromLatin1(c.item)));
      QCOMPARE(int(f.tbl()[c.addr]), c.code);
    }
  }

  void anUnknownMusicCodeShowsNoItemAndStays() {
    FormFixture f;
    f.start();
    Table t = f.tbl();
    // 40 is a code from list 1, unknown to a capcode list. The list shows no item, the byte keeps
    // 40 and the other fields are still filled.
    t[0x50] = 40;  // "Batlow" is not in a capcode's list
    f.form().take_read_table(t);
    QCOMPARE(f.music(2)->currentIndex(), -1);
    QCOMPARE(int(f.tbl()[0x50]), 40);
    QCOMPARE(f.addr(0)->text(), QStringLiteral("1234567"));  // the rest is filled all the same
  }

  void lengthBoxesStoreOnLeaving_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("shown");
    // Flash boxes store the value times 4 and show two digits. Music boxes store it times 2 and
    // show three digits. 999 stores 255. For example, 63 gives 252, 127 gives 254, music 1.5 gives
    // 3 shown as "001", and flash 2.5 gives 10 shown as "02".
    const QString flash = QStringLiteral("Please insert a number between 00 to 63 or 999 to continue.");
    const QString music = QStringLiteral("Please insert a number between 000 to 127 or 999 to continue.");
    QTest::newRow("continuous") << 2 << "999"
                                << "" << 255 << "999";
    QTest::newRow("flash 63") << 1 << "63"
                              << "" << 252 << "63";
    QTest::newRow("flash 64") << 1 << "64" << flash << -1 << "";
    QTest::newRow("music 127") << 9 << "127"
                               << "" << 254 << "127";
    QTest::newRow("music 128") << 9 << "128" << music << -1 << "";
    QTest::newRow("music 1.5") << 4 << "1.5"
                               << "" << 3 << "001";
    QTest::newRow("flash 2.5") << 8 << "2.5"
                               << "" << 10 << "02";
    QTest::newRow("flash 0") << 0 << "0"
                             << "" << 0 << "00";
    QTest::newRow("music 0") << 3 << "0"
                             << "" << 0 << "000";
    QTest::newRow("negative") << 2 << "-1" << music << -1 << "";
    QTest::newRow("letters") << 2 << "1a"
                             << "Please insert a decimal numeric!" << -1 << "";
  }
  void lengthBoxesStoreOnLeaving() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, byte);
    QFETCH(QString, shown);
    // The byte each length box writes, indexed like f.len.
    static const int kAddr[10] = {0x40, 0x41, 0x43, 0x4F, 0x51, 0x53, 0x55, 0x57, 0x61, 0x63};
    FormFixture f;
    f.start();
    QTest::mouseClick(f.find<QWidget>("EMoptPhrase"), Qt::LeftButton);
    const Table before = f.tbl();
    f.type(f.len(box), typed);
    QVERIFY(f.messenger.said.empty());  // nothing is checked before the box is left
    // Checking happens on leaving the box. A refusal keeps the table as it was, refocuses the box
    // and empties it.
    f.leave();
    if (message.isEmpty()) {
      QVERIFY(f.messenger.said.empty());
      QCOMPARE(int(f.tbl()[kAddr[box]]), byte);
      QCOMPARE(f.len(box)->text(), shown);
    } else {
      QCOMPARE(f.messenger.texts(), QStringList{message});
      QCOMPARE(f.messenger.said[0].icon, MsgIcon::Exclamation);
      QCOMPARE(f.tbl(), before);
      QVERIFY(f.len(box)->hasFocus());
      QVERIFY(f.len(box)->text().isEmpty());  // emptied for a new entry
    }
  }

  void lengthBoxEmptiesOnFocusAndKeepsItsValueWhenLeftEmpty() {
    FormFixture f;
    f.start();
    QTest::mouseClick(f.find<QWidget>("EMoptPhrase"), Qt::LeftButton);
    // Focus empties the box. Leaving it empty restores "10" and keeps byte 40, which is 10 times
    // 4.
    f.focus(f.len(0));
    QVERIFY(f.len(0)->text().isEmpty());
    f.leave();
    QCOMPARE(f.len(0)->text(), QStringLiteral("10"));
    QCOMPARE(int(f.tbl()[0x40]), 40);
  }

  void anOddMusicTimeShowsRoundedDownAndEnterStores() {
    FormFixture f;
    f.start();
    Table t = f.tbl();
    // 5 is 2.5 in the music box's times-2 scale and shows rounded down as "002". Typing 2 and
    // pressing Return stores 4 and moves focus to the background.
    t[0x51] = 5;
    f.form().take_read_table(t);
    QTest::mouseClick(f.find<QWidget>("EMoptPhrase"), Qt::LeftButton);
    QCOMPARE(f.len(4)->text(), QStringLiteral("002"));
    f.type(f.len(4), QStringLiteral("2"));
    QTest::keyClick(f.len(4), Qt::Key_Return);
    QVERIFY(f.background()->hasFocus());
    QCOMPARE(int(f.tbl()[0x51]), 4);
  }
};

}  // namespace ktx37::test

// QTEST_MAIN supplies main for this test class. The .moc include is needed because a Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(ktx37::test::AlertsTest)
#include "alerts_test.moc"
