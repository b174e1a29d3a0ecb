// Open, Save and Save As with their dialogs and questions, default.tbl, and the caption.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "form_fixture.h"
#include "pager/capcode.h"
#include "synth/pll.h"
#include "table/start_table.h"

namespace ktx37::test {

namespace {
// The plain caption; with_path adds the table's path in brackets with native separators, so the
// comparisons also hold on Windows.
const QString kCaption = QStringLiteral("Quillmarsh KTX37 Pager Programmer V3.88");
QString with_path(const QString& path) {
  return kCaption + QStringLiteral(" - [") + QDir::toNativeSeparators(path) + "]";
}
// Triggers the menu action found by its object name, as a menu click would.
void run(FormFixture& f, const char* action) { f.find<QAction>(action)->trigger(); }
}  // namespace

class FilesTest : public QObject {
  Q_OBJECT

 private slots:
  // The saved file must equal file_bytes(saved, 3, 1); after reopening, the form shows band index
  // 3 and mutl 1, matching those two arguments.
  void saveAsThenOpenGivesTheSameTable() {
    FormFixture f;
    f.start();
    const Table saved = f.tbl();
    f.chooser.save_paths = {f.path("a.tbl")};
    run(f, "mnuSA");
    QCOMPARE(f.chooser.last_start_dir, f.dir.path());
    const auto bytes = read_bytes(f.path("a.tbl"));
    QCOMPARE(bytes, file_bytes(saved, 3, 1));
    QCOMPARE(f.form().windowTitle(), with_path(f.path("a.tbl")));
    QCOMPARE(f.state().tbl_path, f.path("a.tbl"));

    // Capcode 1 is changed before reopening, so getting 1234567 back shows that Open replaced the
    // table.
    f.type(f.addr(0), QStringLiteral("77"));
    f.leave();
    f.chooser.open_paths = {f.path("a.tbl")};
    run(f, "mnuOpen");
    QCOMPARE(f.tbl(), saved);
    QCOMPARE(f.addr(0)->text(), QStringLiteral("1234567"));
    QCOMPARE(f.list("cboDefault")->currentIndex(), 3);
    QCOMPARE(int(f.state().freq.mutl), 1);
    QVERIFY(f.messenger.said.empty());
  }

  void openTicksVibrateAndBeepOfCapcode1() {
    FormFixture f;
    f.start();
    Table t = f.tbl();
    // Clearing the top three bits of 0x58 and setting 0x5A to 0x10 in the file shows which
    // settings Open forces on: bits 5 and 6 of 0x58 return as 0x60, ticking boxes 100 and 101 but
    // not 103.
    t[0x58] &= 0x1F;
    t[0x5A] = 0x10;
    write_bytes(f.path("quiet.tbl"), file_bytes(t, 3, 1));
    f.chooser.open_paths = {f.path("quiet.tbl")};
    run(f, "mnuOpen");
    QCOMPARE(int(f.tbl()[0x58] & 0xE0), 0x60);
    QVERIFY(f.chk(100)->isChecked() && f.chk(101)->isChecked() && !f.chk(103)->isChecked());
    QVERIFY(!f.chk(111)->isChecked());  // the rest comes from the file
  }

  // A missing path gives the message and shows the chooser again; the second path is then opened
  // and named in the caption.
  void openAsksAgainForAFileThatDoesNotExist() {
    FormFixture f;
    f.start();
    write_bytes(f.path("b.tbl"), file_bytes(f.tbl(), 3, 1));
    f.chooser.open_paths = {f.path("missing.tbl"), f.path("b.tbl")};
    run(f, "mnuOpen");
    QCOMPARE(f.chooser.shown, 2);
    QCOMPARE(f.messenger.texts(), QStringList{QStringLiteral("This file is not exit!")});
    QCOMPARE(f.messenger.said[0].icon, MsgIcon::Exclamation);
    QCOMPARE(f.form().windowTitle(), with_path(f.path("b.tbl")));
  }

  // Byte 0xE0 no longer matches what a valid file carries, so the file is refused; table, caption
  // and path stay as before, and the next Save writes default.tbl while the refused file stays
  // untouched.
  void aRefusedFileChangesNothingAndIsNeverSavedOver() {
    FormFixture f;
    f.start();
    Table other = f.tbl();
    other[0xE0] = 'k';  // "kTX34"
    other[0x08] = 0;
    write_bytes(f.path("bad.tbl"), file_bytes(other, 3, 1));
    const Table before = f.tbl();
    f.chooser.open_paths = {f.path("bad.tbl")};
    run(f, "mnuOpen");
    QCOMPARE(
        f.messenger.texts(),
        QStringList{QStringLiteral("The [%1] is not correct format, the file will discard !").arg(f.shown("bad.tbl"))});
    QCOMPARE(f.tbl(), before);
    QCOMPARE(f.form().windowTitle(), kCaption);
    QCOMPARE(f.state().tbl_path, f.path("default.tbl"));
    run(f, "mnuSave");
    QCOMPARE(read_bytes(f.path("bad.tbl")), file_bytes(other, 3, 1));
    QCOMPARE(read_bytes(f.path("default.tbl")), file_bytes(before, 3, 1));
  }

  // A different character at byte 229 and three extra bytes after the table are both accepted, and
  // the capcode stored in the file is shown.
  void acceptsAnyVersionAndIgnoresBytesAfterTheFile() {
    FormFixture f;
    f.start();
    Table t = f.tbl();
    t[229] = '9';
    put_capcode(t, 2, 4242);
    auto bytes = file_bytes(t, 3, 1);
    bytes.insert(bytes.end(), {1, 2, 3});
    write_bytes(f.path("long.tbl"), bytes);
    f.chooser.open_paths = {f.path("long.tbl")};
    run(f, "mnuOpen");
    QVERIFY(f.messenger.said.empty());
    QCOMPARE(f.addr(2)->text(), QStringLiteral("0004242"));
  }

  void aDecodedFractionalFrequencyIsShownWhole() {
    FormFixture f;
    f.start();
    Table t = start_tbl();
    SetFreqPLL(t, 0, 12.5f, 5, 93101250);
    // Bytes 60 and 61 overwrite the R word written by SetFreqPLL.
    t[60] = 0x14;  // an R word one above 12.5 kHz: the step, and so the frequency, have fractions
    t[61] = 0x01;
    write_bytes(f.path("odd.tbl"), file_bytes(t, 0, 5));
    f.chooser.open_paths = {f.path("odd.tbl")};
    run(f, "mnuOpen");
    const QString shown = QString::fromStdString(decode_pll(f.tbl(), 0, 5).freq_text);
    // The decoded text is longer than eight characters, and the box must show it whole, not cut to
    // eight.
    QVERIFY(shown.size() > 8);
    QCOMPARE(f.box("txtFreq")->text(), shown);
    QCOMPARE(f.box("txtFreq")->text().size(), shown.size());
  }

  // The band is taken from the table's words, not from the file's band argument, and switching to
  // it replaces the decoded text with the band's default 15300000.
  void openingATableOfAnotherBandRunsTheBandSwitch() {
    FormFixture f;
    f.start();
    Table t = start_tbl();
    SetFreqPLL(t, 3, 1.25f, 1, 16000000);
    write_bytes(f.path("band.tbl"), file_bytes(t, 0, 5));  // the file says band 0, the table band 3
    f.chooser.open_paths = {f.path("band.tbl")};
    run(f, "mnuOpen");
    QCOMPARE(f.list("cboDefault")->currentIndex(), 3);
    QCOMPARE(int(f.state().freq.mutl), 1);
    QCOMPARE(f.box("txtFreq")->text(), QStringLiteral("15300000"));  // the band's default replaces it
  }

  // The first No shows the chooser again; the second Yes overwrites the three-byte file with a
  // full 258-byte table file.
  void saveAsAsksBeforeOverwriting() {
    FormFixture f;
    f.start();
    write_bytes(f.path("old.tbl"), {1, 2, 3});
    f.chooser.save_paths = {f.path("old.tbl"), f.path("old.tbl")};
    f.messenger.answers = {false, true};
    run(f, "mnuSA");
    QCOMPARE(f.chooser.shown, 2);
    QCOMPARE(f.messenger.said.size(), std::size_t(2));
    QCOMPARE(f.messenger.said[0].text,
             QStringLiteral("This file is arealy exist ! \r\nAre you sure overwrite this file?"));
    QCOMPARE(int(f.messenger.said[0].kind), int(Said::YesNo));
    QCOMPARE(f.messenger.said[0].icon, MsgIcon::None);
    QCOMPARE(read_bytes(f.path("old.tbl")).size(), std::size_t(258));
  }

  // With no paths queued, both choosers are cancelled; no message, caption change or file follows.
  void cancelledDialogsChangeNothing() {
    FormFixture f;
    f.start();
    run(f, "mnuOpen");
    run(f, "mnuSA");
    QCOMPARE(f.chooser.shown, 2);
    QVERIFY(f.messenger.said.empty());
    QCOMPARE(f.form().windowTitle(), kCaption);
    QVERIFY(QDir(f.dir.path()).entryList(QDir::Files).isEmpty());
  }

  // Saving into a folder that does not exist fails with a message, and the caption and path stay
  // on default.tbl.
  void aFailedSaveWarnsAndKeepsCaptionAndPath() {
    FormFixture f;
    f.start();
    f.chooser.save_paths = {f.path("gone/a.tbl")};
    run(f, "mnuSA");
    QCOMPARE(f.messenger.said.size(), std::size_t(1));
    QVERIFY(f.messenger.said[0].text.startsWith(QStringLiteral("Can not save [%1]: ").arg(f.shown("gone/a.tbl"))));
    QCOMPARE(f.messenger.said[0].icon, MsgIcon::Exclamation);
    QCOMPARE(f.form().windowTitle(), kCaption);
    QCOMPARE(f.state().tbl_path, f.path("default.tbl"));

    // Save to a file whose folder has gone since.
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("sub")));
    f.chooser.save_paths = {f.path("sub/b.tbl")};
    run(f, "mnuSA");
    // The folder is removed after the successful Save As, so the following Save fails while the
    // caption and path keep the last successful file.
    QVERIFY(QDir(f.path("sub")).removeRecursively());
    f.messenger.clear();
    run(f, "mnuSave");
    QCOMPARE(f.messenger.said.size(), std::size_t(1));
    QVERIFY(f.messenger.said[0].text.startsWith(QStringLiteral("Can not save [%1]: ").arg(f.shown("sub/b.tbl"))));
    QCOMPARE(f.form().windowTitle(), with_path(f.path("sub/b.tbl")));
    QCOMPARE(f.state().tbl_path, f.path("sub/b.tbl"));
  }

  // What exists but cannot be read is told, and nothing changes.
  void anUnreadableFileIsToldAndChangesNothing() {
    FormFixture f;
    f.start();
    struct Case {
      const char* name;
      QString reason;
    };
    // A folder is used on every platform; the named pipe is added only off Windows, where mkfifo
    // exists.
    std::vector<Case> cases = {{"folder.tbl", QStringLiteral("Is a directory")}};
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("folder.tbl")));
#ifndef _WIN32
    QVERIFY(::mkfifo(QFile::encodeName(f.path("pipe.tbl")).constData(), 0666) == 0);
    cases.push_back({"pipe.tbl", QStringLiteral("not a regular file")});
#endif
    // One fixture serves every case: each pass changes capcode 1 so that a changed table would
    // show, and the chooser count is reset at the end of the pass.
    for (const auto& c : cases) {
      f.type(f.addr(0), QStringLiteral("77"));
      f.leave();
      const Table before = f.tbl();
      f.messenger.clear();
      f.chooser.open_paths = {f.path(c.name)};
      run(f, "mnuOpen");
      QCOMPARE(f.messenger.texts(),
               QStringList{QStringLiteral("Can not open [%1]: %2").arg(f.shown(c.name), c.reason)});
      QCOMPARE(f.messenger.said[0].icon, MsgIcon::Exclamation);
      QCOMPARE(f.chooser.shown, 1);
      QCOMPARE(f.tbl(), before);
      QCOMPARE(f.form().windowTitle(), kCaption);
      QCOMPARE(f.state().tbl_path, f.path("default.tbl"));
      f.chooser.shown = 0;
    }
  }

  // Save with no file chosen writes default.tbl without a dialog, and the next start() loads it,
  // caption included.
  void saveWritesDefaultTblWhichTheNextRunLoads() {
    FormFixture f;
    f.start();
    f.type(f.addr(3), QStringLiteral("4711"));
    f.leave();
    run(f, "mnuSave");
    QCOMPARE(f.chooser.shown, 0);
    QCOMPARE(f.form().windowTitle(), with_path(f.path("default.tbl")));
    f.start();
    QCOMPARE(f.addr(3)->text(), QStringLiteral("0004711"));
    QCOMPARE(f.form().windowTitle(), with_path(f.path("default.tbl")));
  }

  // A second Save As replaces the bracketed path, so only the latest path is shown.
  void aSecondSaveAsReplacesOnlyTheBracketedPart() {
    FormFixture f;
    f.start();
    f.chooser.save_paths = {f.path("a.tbl"), f.path("b.tbl")};
    run(f, "mnuSA");
    run(f, "mnuSA");
    QCOMPARE(f.form().windowTitle(), with_path(f.path("b.tbl")));
  }
};

}  // namespace ktx37::test

// QTEST_MAIN builds the application and runs each private slot of FilesTest.
QTEST_MAIN(ktx37::test::FilesTest)
#include "files_test.moc"
