// The band switch, the frequency box with its checks, the spacing lists and the veto that a
// refused frequency puts on the next command.

#include <QAction>
#include <QFile>
#include <QTest>

#include "form_fixture.h"
#include "table/table.h"

namespace ktx37::test {

namespace {
// Reads one bit of the table through get_bits with a width of 1 and turns any nonzero result into
// true.
bool bit(const Table& t, int addr, int b) { return get_bits(t, addr, b, 1) != 0; }
// Copies count table bytes, starting at from, into plain ints so that QCOMPARE can match them
// against a brace list and print both sides when they differ.
std::vector<int> bytes(const Table& t, int from, int count) { return {t.begin() + from, t.begin() + from + count}; }
// The refusal text is compared verbatim, odd spacing included, so it has to match the form's
// message character for character.
const QString kBand3Bounds = QStringLiteral("Frequency setting error(13700000 < = Frequency < =17500000 )");
}  // namespace

class BandFreqTest : public QObject {
  Q_OBJECT

 private slots:
  // Switching to band 4 shows that band's default text, rewrites the step byte, the band mark and
  // the frequency words, and leaves the flash box as it was; switching back to band 3 has to
  // restore the whole table.
  void band3To4To3LeavesEveryOtherByteAlone() {
    FormFixture f;
    f.start();
    // The snapshot is taken before any switch, so the checks after the return to band 3 compare
    // against the untouched start table.
    const Table before = f.tbl();
    const bool flash_shown = f.shown(f.chk(1));
    f.list("cboDefault")->setCurrentIndex(4);
    // Bit 6 of byte 32 is clear in band 4 and is set again once band 3 is back.
    QVERIFY(!bit(f.tbl(), 32, 6));
    QCOMPARE(f.box("txtFreq")->text(), QStringLiteral("15300000"));  // gp_freq
    QCOMPARE(int(f.tbl()[3]), 0x04);                                 // "5KHz" encodes a 2.5 kHz step
    QCOMPARE(bytes(f.tbl(), 55, 7), (std::vector<int>{0x28, 0x33, 0x68, 0x00, 0x17, 0x17, 0x88}));
    QCOMPARE(f.shown(f.chk(1)), flash_shown);
    QVERIFY(f.list("Combo1")->isVisible());
    // Both lists share one parent, so their positions in its children list show that Combo1 was
    // added after cboChannel.
    const QObjectList& row = f.list("Combo1")->parentWidget()->children();
    QVERIFY(row.indexOf(f.list("Combo1")) > row.indexOf(f.list("cboChannel")));

    f.list("cboDefault")->setCurrentIndex(3);
    QVERIFY(bit(f.tbl(), 32, 6));
    // Byte 3 (step), byte 32 (band mark) and bytes 48 to 61 (frequency digits and words) are
    // written by the switch and skipped here; every other byte must not change even in band 4's
    // round trip.
    for (int i = 0; i < 256; ++i) {
      if (i == 3 || i == 32 || (i >= 48 && i <= 61)) continue;
      QCOMPARE(f.tbl()[i], before[i]);
    }
    QCOMPARE(f.tbl(), before);  // and the band-3 words come back as they were
    // A band switch alone raises no message box.
    QVERIFY(f.messenger.said.empty());
  }

  // A frequency accepted in band 4 is kept in gp_freq and comes back when band 4 is chosen again,
  // even after band 0 has shown its own default and hidden both spacing lists.
  void rememberTheLastBand4Frequency() {
    FormFixture f;
    f.start();
    f.list("cboDefault")->setCurrentIndex(4);
    f.type(f.box("txtFreq"), QStringLiteral("15301000"));
    // Leaving the box runs the check that stores the typed text in the state.
    f.leave();
    QCOMPARE(f.state().freq.gp_freq, std::string("15301000"));
    f.list("cboDefault")->setCurrentIndex(0);
    QCOMPARE(f.box("txtFreq")->text(), QStringLiteral("93101250"));
    QVERIFY(!f.list("Combo1")->isVisible() && !f.list("cboChannel")->isVisible());
    f.list("cboDefault")->setCurrentIndex(4);
    QCOMPARE(f.box("txtFreq")->text(), QStringLiteral("15301000"));
  }

  // The letter is caught when its key is released, not when the box is left; the box falls back to
  // the table's frequency and keeps the focus.
  void refusesALetterAtItsKeyRelease() {
    FormFixture f;
    f.start();
    f.type(f.box("txtFreq"), QStringLiteral("1530a"));
    QCOMPARE(f.messenger.texts(), QStringList{QStringLiteral("Please insert a decimal numeric!")});
    QCOMPARE(f.messenger.said[0].icon, MsgIcon::Exclamation);
    QCOMPARE(f.box("txtFreq")->text(), QStringLiteral("15300000"));
    QVERIFY(f.box("txtFreq")->hasFocus());
  }

  // An empty box is no error: leaving it shows the table's frequency again, raises no message,
  // sets no veto and writes nothing.
  void anEmptyBoxGetsTheTablesFrequencyBack() {
    FormFixture f;
    f.start();
    const Table before = f.tbl();
    f.type(f.box("txtFreq"), QString());
    f.leave();
    QVERIFY(f.messenger.said.empty());
    QCOMPARE(f.box("txtFreq")->text(), QStringLiteral("15300000"));
    QVERIFY(!f.state().freq_invalid);
    QCOMPARE(f.tbl(), before);
  }

  // Return checks the box at once and hands the focus to the background; bytes 48 to 54 take one
  // decimal digit each, so 15312500 gives 1, 5, 3, 1, 2, 5, 0.
  void enterValidatesAtOnce() {
    FormFixture f;
    f.start();
    f.type(f.box("txtFreq"), QStringLiteral("15312500"));
    QTest::keyClick(f.box("txtFreq"), Qt::Key_Return);
    QVERIFY(f.background()->hasFocus());
    QCOMPARE(bytes(f.tbl(), 48, 7), (std::vector<int>{1, 5, 3, 1, 2, 5, 0}));
    QCOMPARE(f.box("txtFreq")->text(), QStringLiteral("15312500"));
  }

  // Both bounds are accepted and the value one unit beyond each is refused, so the check includes
  // both ends.
  void checksTheBand3Bounds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("lowest") << "13700000" << true;
    QTest::newRow("one unit below") << "13699999" << false;
    QTest::newRow("highest") << "17500000" << true;
    QTest::newRow("one unit above") << "17500001" << false;
  }
  void checksTheBand3Bounds() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    FormFixture f;
    f.start();
    const Table before = f.tbl();
    f.type(f.box("txtFreq"), text);
    f.leave();
    QCOMPARE(f.state().freq_invalid, !accepted);
    if (accepted) {
      QVERIFY(f.messenger.said.empty());
      QCOMPARE(f.box("txtFreq")->text(), text);
      // Byte 48 holds the leading digit of the accepted text, for example 1 for 13700000.
      QCOMPARE(int(f.tbl()[48]), text.left(1).toInt());
    } else {
      QCOMPARE(f.messenger.texts(), QStringList{kBand3Bounds});
      QCOMPARE(f.box("txtFreq")->text(), text);  // stays as typed
      QVERIFY(f.box("txtFreq")->hasFocus());
      // A refused value writes nothing to the table.
      QCOMPARE(f.tbl(), before);
    }
  }

  // Each row's last digits fit only some steps: 45401000 is a multiple of 1000 but not of 1250,
  // 45400625 only of 625, and 45400100 of none; 45400000 fits both 1250 and 1000 yet expects
  // 12.5KHz, so 12.5 wins when both fit.
  void band1ChoosesItsStepFromTheFrequency_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("channel");
    QTest::newRow("12.5") << "45400000"
                          << "12.5KHz";
    QTest::newRow("10") << "45401000"
                        << "10KHz";
    QTest::newRow("6.25") << "45400625"
                          << "6.25KHz";
    QTest::newRow("none") << "45400100"
                          << "";
  }
  void band1ChoosesItsStepFromTheFrequency() {
    QFETCH(QString, text);
    QFETCH(QString, channel);
    FormFixture f;
    f.start();
    f.list("cboDefault")->setCurrentIndex(1);
    f.type(f.box("txtFreq"), text);
    f.leave();
    if (channel.isEmpty()) {
      QCOMPARE(f.messenger.texts(), QStringList{QStringLiteral("Channel Spacing Error!")});
    } else {
      QVERIFY(f.messenger.said.empty());
      QCOMPARE(f.label("lblCHANNEL")->text(), channel);
    }
  }

  // In band 4, "Auto" clears the band mark and hides the flash box while "6.25KHz" sets and shows
  // both; band 3's own list sets the mark as well.
  void spacingListsSetTheBandMarkAndTheFlashBox() {
    FormFixture f;
    f.start();
    f.list("cboDefault")->setCurrentIndex(4);
    f.list("Combo1")->setCurrentIndex(2);  // "Auto"
    QVERIFY(!bit(f.tbl(), 32, 6));
    QVERIFY(!f.shown(f.chk(1)));
    f.list("Combo1")->setCurrentIndex(1);  // "6.25KHz"
    QVERIFY(bit(f.tbl(), 32, 6));
    QVERIFY(f.shown(f.chk(1)));
    f.list("Combo1")->setCurrentIndex(2);
    f.list("cboDefault")->setCurrentIndex(3);
    QVERIFY(f.shown(f.chk(1)));  // the band switch applies "1.25KHz" as its click does
    f.list("cboChannel")->setCurrentIndex(1);
    QVERIFY(bit(f.tbl(), 32, 6));
    QVERIFY(f.shown(f.chk(1)));
  }

  // Under band 4's default "5KHz", 15300250 is off the raster and is refused, while "Auto" accepts
  // the same text with a 2.5 kHz step without changing the box.
  void band4FiveKhzNeedsAFiveKhzRasterWhereAutoTakesTwoAndAHalf() {
    FormFixture f;
    f.start();
    f.list("cboDefault")->setCurrentIndex(4);
    f.type(f.box("txtFreq"), QStringLiteral("15300250"));
    f.leave();
    QCOMPARE(f.messenger.texts(), QStringList{QStringLiteral("Channel Spacing Error!")});
    f.messenger.clear();
    f.list("Combo1")->setCurrentIndex(2);  // Auto validates the text in the box again
    QVERIFY(f.messenger.said.empty());
    QCOMPARE(f.label("lblCHANNEL")->text(), QStringLiteral("2.5KHz"));
    QCOMPARE(f.box("txtFreq")->text(), QStringLiteral("15300250"));
  }

  // Choosing a spacing encodes whatever text is in the box straight into the table without the
  // frequency check, so 15300125 lands as the digits 1, 5, 3, 0, 0, 1, 2 in bytes 48 to 54.
  void channelSpacingEncodesWithoutValidating() {
    FormFixture f;
    f.start();
    f.box("txtFreq")->setText(QStringLiteral("15300125"));
    f.list("cboChannel")->setCurrentIndex(1);  // "6.25KHz"
    QCOMPARE(bytes(f.tbl(), 56, 3), (std::vector<int>{0x00, 0xA4, 0x80}));
    QCOMPARE(bytes(f.tbl(), 48, 7), (std::vector<int>{1, 5, 3, 0, 0, 1, 2}));
    QCOMPARE(f.box("txtFreq")->text(), QStringLiteral("15300125"));  // until the next refresh
    f.list("cboDefault")->setCurrentIndex(0);
    f.list("cboDefault")->setCurrentIndex(3);
    // The text encoded that way raises no message when a band switch later refreshes the form.
    QVERIFY(f.messenger.said.empty());
  }

  // Each Write refuses the box again while the focus moves, drops that one command and clears the
  // veto; nothing runs until a valid frequency is typed, after which Write runs exactly once.
  void aRefusedFrequencyVetoesTheNextPagerCommand() {
    FormFixture f;
    f.start();
    f.type(f.box("txtFreq"), QStringLiteral("99999999"));
    auto* write = f.find<QAction>("mnuWrite");
    for (int attempt = 0; attempt < 2; ++attempt) {
      f.messenger.clear();
      write->trigger();  // the focus move checks the box again, and the command gives up
      QCOMPARE(f.messenger.texts(), QStringList{kBand3Bounds});
      QVERIFY(f.runs.empty());
      QVERIFY(!f.state().freq_invalid);
    }
    f.type(f.box("txtFreq"), QStringLiteral("15300000"));
    write->trigger();
    QCOMPARE(f.runs, std::vector<PagerMode>{PagerMode::Write});
  }

  void aRefusedFrequencyVetoesOpenAndSaveAsOnce() {
    // Each command gets a fresh fixture; the first trigger after the refusal only clears the veto
    // and shows no chooser, the second shows it once, and with no path queued it is cancelled.
    for (const char* command : {"mnuOpen", "mnuSA"}) {
      FormFixture f;
      f.start();
      f.type(f.box("txtFreq"), QStringLiteral("99999999"));
      f.leave();
      QVERIFY(f.state().freq_invalid);
      f.find<QAction>(command)->trigger();
      QCOMPARE(f.chooser.shown, 0);
      QVERIFY(!f.state().freq_invalid);
      f.find<QAction>(command)->trigger();  // the next one runs (and is cancelled here)
      QCOMPARE(f.chooser.shown, 1);
    }
  }

  // After a refusal the box keeps the focus; a file shortcut pressed there only clears the veto,
  // and a lone modifier is no key that types or edits in the box.
  void fileShortcutsAfterARefusalOnlyClearTheVeto_data() {
    // The key is stored as an int and cast back to Qt::Key when the shortcut is pressed.
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+O") << int(Qt::Key_O);
    QTest::newRow("Ctrl+S") << int(Qt::Key_S);
    QTest::newRow("Ctrl+A") << int(Qt::Key_A);
  }
  void fileShortcutsAfterARefusalOnlyClearTheVeto() {
    QFETCH(int, key);
    FormFixture f;
    f.start();
    f.type(f.box("txtFreq"), QStringLiteral("18000000"));
    QTest::keyClick(f.box("txtFreq"), Qt::Key_Return);
    QCOMPARE(f.messenger.texts(), QStringList{kBand3Bounds});
    QVERIFY(f.box("txtFreq")->hasFocus());
    // Pressing Control alone must leave the veto set, since it neither types nor edits.
    QTest::keyClick(f.box("txtFreq"), Qt::Key_Control);
    QVERIFY(f.state().freq_invalid);
    // The shortcut clears the veto but adds no message and opens no chooser, and no default.tbl
    // appears, so even Ctrl+S saved nothing.
    QTest::keyClick(f.box("txtFreq"), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(f.messenger.texts(), QStringList{kBand3Bounds});
    QCOMPARE(f.chooser.shown, 0);
    QVERIFY(!QFile::exists(f.path("default.tbl")));
    QVERIFY(!f.state().freq_invalid);
  }

  // Any editing key in the box, here Backspace, withdraws the veto.
  void aKeyInTheBoxClearsTheVeto() {
    FormFixture f;
    f.start();
    f.type(f.box("txtFreq"), QStringLiteral("99999999"));
    f.leave();
    QVERIFY(f.state().freq_invalid);
    QTest::keyClick(f.box("txtFreq"), Qt::Key_Backspace);
    QVERIFY(!f.state().freq_invalid);
  }
};

}  // namespace ktx37::test

// QTEST_MAIN builds the application and runs each private slot, feeding every *_data row to the
// slot of the same name.
QTEST_MAIN(ktx37::test::BandFreqTest)
#include "band_freq_test.moc"
