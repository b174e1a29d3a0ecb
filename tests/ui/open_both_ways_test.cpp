// Open of one table file in the real window and in ktx37ctl's run of the window's rules gives the
// same table, band, mutl, questions and every shown value.

#include <QTest>

#include "form/table_view.h"
#include "form_fixture.h"
#include "synth/pll.h"
#include "table/fields.h"

// Registering the byte vector as a metatype lets a QTest data column carry raw file bytes.
Q_DECLARE_METATYPE(std::vector<std::uint8_t>)

namespace ktx37::test {

namespace {
Table started() { return started_window().table; }

std::vector<std::uint8_t> file_of(Table t, int band, int mutl) { return file_bytes(t, band, mutl); }

QString text_of(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

class OpenBothWaysTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row starts from a fresh started table, so edits do not carry over between rows. The band
  // given to file_of can differ from the band the table itself holds, as in the band 0 table
  // written into a band 3 file.
  void openGivesWhatTheWindowShows_data() {
    QTest::addColumn<std::vector<std::uint8_t>>("bytes");
    Table t = started();
    QTest::newRow("ordinary") << file_of(t, 3, 1);

    t = started();
    t[0x58] = 0x90;  // Vibrate Then Beep and Flash; Open adds Vibrate and Beep
    QTest::newRow("vibrate then beep, capcode 1") << file_of(t, 3, 1);

    t = started();
    t[0x0C] |= 0x80;
    t[0x5A] = 0xE0;  // Vibrate Then Beep with Vibrate and Beep in an enabled row
    QTest::newRow("vibrate then beep, capcode 2") << file_of(t, 3, 1);

    t = started();
    t[0x58] |= 0x08;
    t[0x50] = 38;  // "Tone 3" under a set Tone Of Fun. Bit
    QTest::newRow("tone of fun") << file_of(t, 3, 1);

    t = started();
    SetFreqPLL(t, 4, 6.25f, 1, 15000000);
    QTest::newRow("band 4") << file_of(t, 4, 1);

    t = started();
    SetFreqPLL(t, 0, 12.5f, 5, 93101250);
    QTest::newRow("band 0 table in a band 3 file") << file_of(t, 3, 1);

    t = started();
    t[60] = 0;
    t[61] = 0;
    QTest::newRow("undecodable") << file_of(t, 3, 1);

    t = started();
    t[0x54] = 40;  // a code that no item of a capcode list carries
    QTest::newRow("unknown music code") << file_of(t, 3, 1);
  }

  // The same bytes take two paths. They are parsed and opened directly for the command-line view,
  // and they are also written to disk and opened through the window with the chooser primed to
  // return that path. Every field the view reports is then compared with the window.
  void openGivesWhatTheWindowShows() {
    QFETCH(std::vector<std::uint8_t>, bytes);
    const ReadResult read = parse_table_file(bytes);
    // Only a parsed file yields a view worth comparing, so any status other than Ok ends the row
    // here.
    QCOMPARE(int(read.status), int(ReadStatus::Ok));
    const TableView cli = open_table(read.file);

    FormFixture f;
    f.start();
    write_bytes(f.path("t.tbl"), bytes);
    f.chooser.open_paths = {f.path("t.tbl")};
    f.form().open_table();

    QVERIFY(f.tbl() == cli.table);
    QCOMPARE(f.state().freq.band, cli.state.band);
    QCOMPARE(int(f.state().freq.mutl), int(cli.state.mutl));
    QStringList warnings;
    for (const auto& w : cli.warnings) warnings << text_of(w);
    // The window's messages must match the view's warnings one for one and in the same order.
    QCOMPARE(f.messenger.texts(), warnings);

    const FormControls& c = cli.controls;
    // Only the checkboxes the view lists are compared, each on its checked, enabled and shown
    // state.
    for (const auto& [index, box] : c.chkCtl) {
      const QString name = QStringLiteral("chkCtl(%1)").arg(index);
      QVERIFY2(f.chk(index)->isChecked() == box.checked, qPrintable(name));
      QVERIFY2(f.chk(index)->isEnabled() == box.enabled, qPrintable(name));
      QVERIFY2(f.shown(f.chk(index)) == box.visible, qPrintable(name));
    }
    for (const auto& [index, position] : c.cboCtl)
      QCOMPARE(f.list(qPrintable(QStringLiteral("cboCtl_%1").arg(index)))->currentIndex(), position);
    QCOMPARE(f.list("cboORC")->currentIndex(), c.cboORC);
    QCOMPARE(f.list("cboSLC")->currentIndex(), c.cboSLC);
    QCOMPARE(f.list("cboBaud")->currentIndex(), c.cboBaud);
    // The band list's index is compared with the band number itself.
    QCOMPARE(f.list("cboDefault")->currentIndex(), cli.state.band);
    QCOMPARE(f.list("cboChannel")->currentIndex(), cli.state.channel_index);
    QCOMPARE(f.list("Combo1")->currentIndex(), cli.state.combo1_index);
    QCOMPARE(f.shown(f.list("cboChannel")), c.cboChannel_shown);
    QCOMPARE(f.shown(f.list("Combo1")), c.Combo1_shown);
    QCOMPARE(f.box("txtFreq")->text(), text_of(c.txtFreq.text));
    for (int slot = 0; slot < 4; ++slot) QCOMPARE(f.addr(slot)->text(), text_of(c.txtAddr[slot].text));
    for (int n = 0; n < kMusicListCount; ++n) {
      QCOMPARE(f.music(n)->currentIndex(), c.cboMusicType[n].index);
      QCOMPARE(f.music(n)->isEnabled(), c.cboMusicType[n].enabled);
    }
    for (int box = 0; box < kLengthBoxCount; ++box) {
      QCOMPARE(f.len(box)->text(), text_of(c.txtMusicLen[box].text));
      QCOMPARE(f.len(box)->isEnabled(), c.txtMusicLen[box].enabled);
    }
    QCOMPARE(f.label("lblPLLR")->text(), text_of(c.pll.pllr_label));
    QCOMPARE(f.label("lblPLLN")->text(), text_of(c.pll.plln_label));
    QCOMPARE(f.label("lblINCD")->text(), text_of(c.pll.incd_label));
    QCOMPARE(f.label("lblMUTL")->text(), text_of(c.pll.mutl_label));
    QCOMPARE(f.label("lblCHANNEL")->text(), text_of(c.pll.channel_label));
  }
};

}  // namespace ktx37::test

QTEST_MAIN(ktx37::test::OpenBothWaysTest)
#include "open_both_ways_test.moc"
