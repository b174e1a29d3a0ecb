// The Pager menu's production items: "Keep A Copy Before Write", off at first and remembered
// between runs, and "Programming Record...", which shows the record newest first.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "files/qt/system_folders.h"
#include "form_fixture.h"
#include "production/qt/user_files.h"
#include "ui/record_dialog.h"

namespace ktx37::test {

class ProductionMenuTest : public QObject {
  Q_OBJECT

 private slots:
  // Both redirections are made once before any test, so every start in this run reads and writes
  // the same temporary settings and data folders.
  void initTestCase() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    qputenv(platform::kUserDataVariable, QDir::toNativeSeparators(data_.path()).toLocal8Bit());
  }

  void keepACopyIsOffAtFirstAndRemembered() {
    FormFixture f;
    f.start();
    auto* keep = f.find<QAction>("mnuKeepCopy");
    QVERIFY(keep);
    QCOMPARE(keep->text(), QString("Keep A Copy Before Write"));
    QVERIFY(keep->isCheckable());
    QVERIFY(!keep->isChecked());
    QVERIFY(!f.form().keep_copy_before_write());

    keep->trigger();
    QVERIFY(f.form().keep_copy_before_write());
    // Calling start again stands for a new run, so the checked state here can only come from the
    // stored setting. Triggering the action once more and starting again must read it back as off.
    f.start();  // the next run of the program
    QVERIFY(f.find<QAction>("mnuKeepCopy")->isChecked());
    QVERIFY(f.form().keep_copy_before_write());
    f.find<QAction>("mnuKeepCopy")->trigger();
    f.start();
    QVERIFY(!f.form().keep_copy_before_write());
  }

  void programmingRecordShowsNewestFirstAndOpensItsFolder() {
    QFile file(record_file_name());
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The two lines are written oldest first. The second line's last field is quoted because it
    // holds a comma, and it must come through as one column.
    file.write(
        "time,program,command,port,outcome\r\n"
        "2026-12-12T10:00:00+01:00,ktx37ctl,read,/dev/ttyUSB0,OK\r\n"
        "2026-12-12T10:05:00+01:00,ktx37prog,write,/dev/ttyUSB0,\"Write Error !, again\"\r\n");
    file.close();

    FormFixture f;
    f.start();
    QString opened;
    f.form().set_folder_opener([&](const QString& folder) { opened = folder; });
    QStringList first_row, second_row;
    // The lambda is queued before the trigger because the record dialog is modal. The trigger
    // blocks in the dialog's loop, and the queued lambda runs inside it to read two rows, click
    // Open Folder and close the dialog.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      auto* table = dialog->findChild<QTableView*>("grdRecord");
      QVERIFY(table);
      const QAbstractItemModel* lines = table->model();
      QCOMPARE(lines->columnCount(), 5);
      QCOMPARE(lines->rowCount(), 2);
      for (int c = 0; c < lines->columnCount(); ++c) {
        first_row << lines->index(0, c).data().toString();
        second_row << lines->index(1, c).data().toString();
      }
      QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOpenFolder"), Qt::LeftButton);
      dialog->reject();
    });
    f.find<QAction>("mnuRecord")->trigger();

    // Newest first means the 10:05 line is row 0, with its quotes removed and its comma kept. The
    // older read line becomes row 1.
    QCOMPARE(first_row,
             (QStringList{"2026-12-12T10:05:00+01:00", "ktx37prog", "write", "/dev/ttyUSB0", "Write Error !, again"}));
    QCOMPARE(second_row.value(2), QString("read"));
    // The folder opener receives the folder that holds the record file.
    QCOMPARE(opened, QFileInfo(record_file_name()).absolutePath());
    QCOMPARE(f.find<QAction>("mnuRecord")->text(), QString("Programming Record..."));
  }

 private:
  QTemporaryDir settings_;
  QTemporaryDir data_;
};

}  // namespace ktx37::test

QTEST_MAIN(ktx37::test::ProductionMenuTest)
#include "production_menu_test.moc"
