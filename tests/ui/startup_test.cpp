// Start-up: the start table, band 3 and every control filled from it; default.tbl; the About box.

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "form_fixture.h"
#include "synth/pll.h"
#include "table/start_table.h"

namespace ktx37::test {

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void startsFromTheStartTableInBand3() {
    FormFixture f;
    f.start();
    Table expected = start_tbl();
    const std::uint8_t reencoded[] = {0x50, 0x03, 0x36, 0x80, 0x97, 0x82, 0xF1};
    for (int i = 0; i < 7; ++i) expected[55 + i] = reencoded[i];
    QCOMPARE(f.tbl(), expected);
    QCOMPARE(f.box("txtFreq")->text(), QStringLiteral("15300000"));
    QCOMPARE(f.list("cboDefault")->currentText(), QStringLiteral("137-175MHz"));
    QCOMPARE(f.list("cboChannel")->currentText(), QStringLiteral("1.25KHz"));
    QCOMPARE(int(f.state().freq.mutl), 1);
    QCOMPARE(f.label("lblMUTL")->text(), QStringLiteral("1"));
    QCOMPARE(f.label("lblPLLR")->text(), QStringLiteral("82F1"));
    QCOMPARE(f.label("lblINCD")->text(), QStringLiteral("50"));
    QCOMPARE(f.label("lblCHANNEL")->text(), QStringLiteral("1.25KHz"));
    QCOMPARE(f.list("cboIncrease")->currentText(), QStringLiteral("8"));
    QCOMPARE(f.state().add_val, 8);
    QVERIFY(!f.state().loading && !f.state().tbl_loaded && !f.state().freq_invalid);
    QVERIFY(f.messenger.said.empty());
  }

  void opensInModifyModeOnCodeAndFeatures() {
    FormFixture f;
    f.start();
    QVERIFY(f.find<QWidget>("ModifyOpt")->property("checked").toBool());
    QVERIFY(!f.form().write_mode());
    QVERIFY(!f.form().music_page_in_front());
    QVERIFY(f.find<QWidget>("picSet1")->isVisible());
    QVERIFY(!f.find<QWidget>("EMoptCode")->isVisible());
    QVERIFY(f.find<QWidget>("EMoptPhrase")->isVisible());
    QVERIFY(f.find<QWidget>("Label3")->isVisible());
    // Both spacing lists shown in band 3, cboChannel in front of Combo1.
    QComboBox* channel = f.list("cboChannel");
    QComboBox* combo1 = f.list("Combo1");
    QVERIFY(channel->isVisible() && combo1->isVisible());
    const QObjectList& row = channel->parentWidget()->children();
    QVERIFY(row.indexOf(channel) > row.indexOf(combo1));
    QCOMPARE(f.form().windowTitle(), QStringLiteral("Quillmarsh KTX37 Pager Programmer V3.88"));
    QCOMPARE(f.state().tbl_path, f.path("default.tbl"));
  }

  void fillsEveryControlFromTheStartTable() {
    FormFixture f;
    f.start();
    QVERIFY(f.chk(10)->isChecked());
    for (int i : {11, 12, 13}) QVERIFY(!f.chk(i)->isChecked());
    QVERIFY(f.chk(5)->isChecked());
    QCOMPARE(f.list("cboCtl_1")->currentText(), QStringLiteral("120 sec"));
    QCOMPARE(f.list("cboCtl_6")->currentText(), QStringLiteral("Normal"));
    QCOMPARE(f.list("cboORC")->currentText(), QStringLiteral("5 min"));
    QCOMPARE(f.list("cboSLC")->currentText(), QStringLiteral("Disable"));
    QCOMPARE(f.list("cboBaud")->currentText(), QStringLiteral("1200 bps"));
    for (int i : {27, 28, 29, 30, 31, 32, 0, 1, 2, 100, 101, 102})
      QVERIFY2(f.chk(i)->isChecked(), qPrintable(QString::number(i)));
    QVERIFY(!f.chk(103)->isChecked());
    // "Tone Of Fun. Bit" shows where the row's Beep is ticked: capcodes 1 and 3.
    QVERIFY(f.shown(f.chk(104)));
    QVERIFY(!f.shown(f.chk(114)));
    QVERIFY(f.shown(f.chk(124)));
    QVERIFY(!f.shown(f.chk(134)));
    for (int slot = 0; slot < 4; ++slot) QCOMPARE(f.addr(slot)->text(), QStringLiteral("1234567"));
    const char* lengths[10] = {"10", "03", "002", "008", "008", "008", "008", "008", "03", "002"};
    for (int box = 0; box < 10; ++box) QCOMPARE(f.len(box)->text(), QString::fromLatin1(lengths[box]));
    const char* tunes[7] = {"Tone 1", "Tone 6", "Tone 1", "Tone 2", "Tone 3", "Tone 4", "Tone 1"};
    for (int n = 0; n < 7; ++n) QCOMPARE(f.music(n)->currentText(), QString::fromLatin1(tunes[n]));
  }

  void keepsTheDesignStateOfDisabledControls() {
    FormFixture f;
    f.start();
    QVERIFY(!f.chk(10)->isEnabled());
    for (int r = 1; r < 4; ++r) {
      for (int i = 0; i < 5; ++i) QVERIFY(!f.chk(100 + 10 * r + i)->isEnabled());
      QVERIFY(!f.music(2 + r)->isEnabled());
      QVERIFY(!f.len(4 + r)->isEnabled());
    }
    for (int i = 0; i < 4; ++i) QVERIFY(f.chk(100 + i)->isEnabled());
    QVERIFY(f.music(2)->isEnabled());
  }

  void probesTheBoardAfterTheStartTableAndBeforeTheStep() {
    FormFixture f;
    int probes = 0;
    std::uint8_t incd_at_probe = 0;
    int step_list_at_probe = 99;
    f.probe = [&] {
      ++probes;
      incd_at_probe = f.tbl()[55];
      step_list_at_probe = f.list("cboIncrease")->currentIndex();
    };
    f.start();
    QCOMPARE(probes, 1);
    QCOMPARE(int(incd_at_probe), 0x50);
    QCOMPARE(step_list_at_probe, -1);
  }

  void hasTheMenusWithTheirShortcuts() {
    FormFixture f;
    f.start();
    const struct {
      const char* name;
      const char* caption;
      QKeySequence key;
    } items[] = {
        {"mnuOpen", "Open", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mnuSave", "Save ", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnuSA", "Save As...", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"mnuExit", "Exit", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"mnuRead", "Read", QKeySequence(Qt::Key_F3)},
        {"mnuWrite", "Write", QKeySequence(Qt::Key_F4)},
        {"mnuVerify", "Verify", QKeySequence(Qt::Key_F9)},
        {"mnuAbout", "About", QKeySequence()},
    };
    for (const auto& item : items) {
      auto* action = f.find<QAction>(QString::fromLatin1(item.name));
      QVERIFY2(action, item.name);
      QCOMPARE(action->text(), QString::fromLatin1(item.caption));
      QCOMPARE(action->shortcut(), item.key);
    }
  }

  void loadsDefaultTblOfBand0AndHidesBothSpacingLists() {
    FormFixture f;
    Table band0 = start_tbl();
    SetFreqPLL(band0, 0, 12.5f, 5, 93101250);
    write_bytes(f.path("default.tbl"), file_bytes(band0, 0, 5));
    f.start();
    QCOMPARE(f.list("cboDefault")->currentIndex(), 0);
    QCOMPARE(int(f.state().freq.mutl), 5);
    QCOMPARE(f.box("txtFreq")->text(), QStringLiteral("93101250"));
    QVERIFY(!f.list("cboChannel")->isVisible());
    QVERIFY(!f.list("Combo1")->isVisible());
    QCOMPARE(f.form().windowTitle(),
             QStringLiteral("Quillmarsh KTX37 Pager Programmer V3.88 - [%1]").arg(f.shown("default.tbl")));
    QVERIFY(f.messenger.said.empty());
  }

  void refusesABadDefaultTblAndKeepsTheStartTable() {
    FormFixture f;
    Table bad = start_tbl();
    bad[224] = 'k';
    bad[0x08] = 0x00;
    write_bytes(f.path("default.tbl"), file_bytes(bad, 3, 1));
    f.start();
    QCOMPARE(
        f.messenger.texts(),
        QStringList{
            QStringLiteral("The [%1] is not correct format, the file will discard !").arg(f.shown("default.tbl"))});
    QCOMPARE(f.messenger.said[0].icon, MsgIcon::None);
    QCOMPARE(int(f.tbl()[0x08]), 0x92);
    QCOMPARE(f.form().windowTitle(), QStringLiteral("Quillmarsh KTX37 Pager Programmer V3.88"));
  }

  // An installed program: its folder takes no file, so default.tbl is the user's own in the
  // per-user data folder, started from a shipped one while the user has none.
  void anInstalledProgramKeepsTheUsersOwnDefaultTbl() {
    FormFixture f;
    const QString user = f.path("user/ktx37/default.tbl");
    const QString shipped = f.path("share/ktx37/default.tbl");
    f.places = DefaultTablePlaces{f.path("bin"), false, f.path("user/ktx37"), {shipped}};
    Table band0 = start_tbl();
    SetFreqPLL(band0, 0, 12.5f, 5, 93101250);
    QVERIFY(QDir().mkpath(f.path("share/ktx37")));
    write_bytes(shipped, file_bytes(band0, 0, 5));
    const QString caption = QStringLiteral("Quillmarsh KTX37 Pager Programmer V3.88 - [%1]");

    // The shipped table, shown as the user's file, which Save then makes.
    f.start();
    QCOMPARE(f.box("txtFreq")->text(), QStringLiteral("93101250"));
    QCOMPARE(f.state().tbl_path, user);
    QCOMPARE(f.form().windowTitle(), caption.arg(QDir::toNativeSeparators(user)));
    // Dialogs start in Documents until the user's folder exists, then there.
    f.find<QAction>("mnuSA")->trigger();
    QCOMPARE(f.chooser.last_start_dir, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    f.find<QAction>("mnuSave")->trigger();
    QCOMPARE(read_bytes(user), read_bytes(shipped));
    f.find<QAction>("mnuOpen")->trigger();
    QCOMPARE(f.chooser.last_start_dir, f.path("user/ktx37"));
    QCOMPARE(read_bytes(shipped), file_bytes(band0, 0, 5));

    // The next run starts from the user's own.
    f.type(f.addr(3), QStringLiteral("4711"));
    f.leave();
    f.find<QAction>("mnuSave")->trigger();
    f.start();
    QCOMPARE(f.addr(3)->text(), QStringLiteral("0004711"));
    QCOMPARE(f.form().windowTitle(), caption.arg(QDir::toNativeSeparators(user)));
    QVERIFY(f.messenger.said.empty());
  }

  void aWritableProgramFolderKeepsDefaultTblBesideTheProgram() {
    FormFixture f;
    const QString user = f.path("user/ktx37/default.tbl");
    QVERIFY(QDir().mkpath(f.path("user/ktx37")));
    write_bytes(user, file_bytes(start_tbl(), 3, 1));
    QVERIFY(QDir().mkpath(f.path("bin")));
    f.places = DefaultTablePlaces{f.path("bin"), true, f.path("user/ktx37"), {}};
    f.start();
    QCOMPARE(f.state().tbl_path, f.path("bin/default.tbl"));
    QCOMPARE(f.form().windowTitle(), QStringLiteral("Quillmarsh KTX37 Pager Programmer V3.88"));
    f.find<QAction>("mnuSave")->trigger();
    QCOMPARE(read_bytes(f.path("bin/default.tbl")).size(), std::size_t(258));
  }

  void aboutBoxClosesWithEnterAndEscape() {
    FormFixture f;
    f.start();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      QString caption;
      QStringList texts;
      bool ok_is_default = false;
      QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(about);
        caption = about->windowTitle();
        for (QLabel* l : about->findChildren<QLabel*>()) texts << l->text();
        auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        ok_is_default = ok && ok->isDefault();
        QTest::keyClick(about, key);
      });
      f.find<QAction>("mnuAbout")->trigger();
      QCOMPARE(caption, QStringLiteral("About "));
      QVERIFY(texts.contains(QStringLiteral("KTX37 Pager Programmer")));
      QVERIFY(texts.join(' ').contains(QStringLiteral("V3.88")));
      QVERIFY(ok_is_default);
      QVERIFY(!QApplication::activeModalWidget());
    }
  }
};

}  // namespace ktx37::test

QTEST_MAIN(ktx37::test::StartupTest)
#include "startup_test.moc"
