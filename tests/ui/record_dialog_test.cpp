// The programming record's viewer: newest first, the columns of an order's press named, a filter
// box that finds a capcode or text and is worked from the keyboard, and a record that cannot be
// read told instead of shown empty.

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "production/record_line.h"
#include "ui/record_dialog.h"

namespace ktx37::test {

namespace {
// Oldest first, as the record grows; the last line is an order's press.
const char kRecord[] =
    "time,command,outcome,capcodes.1.capcode,backup\r\n"
    "2026-01-01T09:00:00+01:00,write,OK,1000,\r\n"
    "2026-01-02T09:00:00+01:00,write,\"Write Error !, again\",1001000,\r\n"
    "2026-01-03T09:00:00+01:00,read,OK,0001000,\r\n"
    "2026-01-04T09:00:00+01:00,job,OK,2000,,Klinikum S\xc3\xbc\x64,12\r\n";

QStringList column(const QTableView* table, int c) {
  QStringList cells;
  for (int r = 0; r < table->model()->rowCount(); ++r) cells << table->model()->index(r, c).data().toString();
  return cells;
}
}  // namespace

class RecordDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    file_ = dir_.filePath("programming-record.csv");
    QFile f(file_);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(kRecord);
  }

  void showsNewestFirstWithTheOrderColumnsNamed() {
    RecordDialog dialog(file_, [](const QString&) {});
    QCOMPARE(dialog.windowTitle(), QString("Programming Record"));
    const QAbstractItemModel* lines = dialog.table()->model();
    QStringList names;
    for (int c = 0; c < lines->columnCount(); ++c) names << lines->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(names, (QStringList{"time", "command", "outcome", "capcodes.1.capcode", "backup", "job", "row"}));
    QCOMPARE(column(dialog.table(), 1), (QStringList{"job", "read", "write", "write"}));
    QCOMPARE(lines->index(0, 5).data().toString(), QString::fromUtf8("Klinikum S\xc3\xbc\x64"));
    QCOMPARE(lines->index(1, 5).data().toString(), QString());
    QCOMPARE(dialog.findChild<QLabel*>("lblCount")->text(), QString("4 lines"));
    for (int c = 0; c < lines->columnCount(); ++c) QVERIFY(dialog.table()->columnWidth(c) > 0);
  }

  void filterFindsACapcodeOrText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QString>("count");
    QTest::newRow("capcode") << "1000" << QStringList{"2026-01-03", "2026-01-01"} << "2 of 4 lines";
    QTest::newRow("leading zeros") << "0001000" << QStringList{"2026-01-03", "2026-01-01"} << "2 of 4 lines";
    QTest::newRow("text in any case") << "write error" << QStringList{"2026-01-02"} << "1 of 4 lines";
    QTest::newRow("an order's name") << QString::fromUtf8("S\xc3\x9c\x44") << QStringList{"2026-01-04"}
                                     << "1 of 4 lines";
    QTest::newRow("nothing") << "nowhere" << QStringList{} << "0 of 4 lines";
  }

  void filterFindsACapcodeOrText() {
    QFETCH(QString, typed);
    QFETCH(QStringList, times);
    QFETCH(QString, count);
    RecordDialog dialog(file_, [](const QString&) {});
    auto* filter = dialog.findChild<QLineEdit*>("txtFind");
    QVERIFY(filter);
    QCOMPARE(filter->placeholderText(), QString("Find capcode or text"));
    QTest::keyClicks(filter, typed);
    QStringList shown;
    for (const QString& time : column(dialog.table(), 0)) shown << time.left(10);
    QCOMPARE(shown, times);
    QCOMPARE(dialog.findChild<QLabel*>("lblCount")->text(), count);
  }

  void theKeyboardWorksTheFilter() {
    RecordDialog dialog(file_, [](const QString&) {});
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* filter = dialog.filter();
    QCOMPARE(QApplication::focusWidget(), filter);  // typing finds at once

    QTest::keyClicks(filter, "1000");
    QTest::keyClick(filter, Qt::Key_Return);  // into the lines found, the dialog stays
    QVERIFY(dialog.isVisible());
    QCOMPARE(QApplication::focusWidget(), dialog.table());
    QCOMPARE(dialog.table()->selectionModel()->selectedRows().size(), 1);

    QTest::keyClick(dialog.table(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), filter);
    QCOMPARE(filter->selectedText(), QString("1000"));

    QTest::keyClick(filter, Qt::Key_Escape);  // clears the filter
    QVERIFY(dialog.isVisible());
    QCOMPARE(filter->text(), QString());
    QCOMPARE(dialog.table()->model()->rowCount(), 4);
    QTest::keyClick(filter, Qt::Key_Escape);  // then closes
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  void aRecordThatCannotBeReadIsTold() {
    QVERIFY(QDir(dir_.path()).mkdir("folder"));
    RecordDialog dialog(dir_.filePath("folder"), [](const QString&) {});
    QCOMPARE(dialog.table()->model()->rowCount(), 0);
    QVERIFY(dialog.findChild<QLabel*>("lblCount")->text().startsWith("The record cannot be read: "));
  }

  void aMissingRecordIsEmpty() {
    RecordDialog dialog(dir_.filePath("none.csv"), [](const QString&) {});
    QCOMPARE(dialog.table()->model()->rowCount(), 0);
    QCOMPARE(dialog.findChild<QLabel*>("lblCount")->text(), QString("0 lines"));
  }

 private:
  QTemporaryDir dir_;
  QString file_;
};

}  // namespace ktx37::test

QTEST_MAIN(ktx37::test::RecordDialogTest)
#include "record_dialog_test.moc"
