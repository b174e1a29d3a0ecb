// Every window and dialog in each language: no text left in English, every control that takes
// the focus named for screen readers (translated too), and the main window's focus following
// the page.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <map>

#include "form_fixture.h"
#include "ts_file.h"
#include "ui/language.h"
#include "ui/message_templates.h"
#include "window_tour.h"

namespace ktx37::test {

namespace {

// Controls whose texts are data, the same in every language: the PLL words, the label size
// names, the steps and the unit after the frequency box.
const QSet<QString> kDataTexts = {"lblPLLR", "lblPLLN",     "lblINCD", "lblMUTL",
                                  "lblHz",   "cboIncrease", "cboStep", "cboLabelSize"};
// Help > Language names each language in its own words.
const QRegularExpression kLanguageNames(QStringLiteral("^mnuLanguage_(?!system)"));

using Texts = std::map<QString, QString>;  // by where they show

void add(Texts& texts, const QString& where, const QString& text) {
  if (!text.trimmed().isEmpty()) texts[where] = text;
}

void menu_texts(Texts& texts, const QString& where, const QList<QAction*>& actions) {
  for (int i = 0; i < actions.size(); ++i) {
    const QString name = actions[i]->objectName();
    const QString at = name.isEmpty() ? where + QStringLiteral("/%1").arg(i) : name;
    if (!kLanguageNames.match(name).hasMatch()) add(texts, at, actions[i]->text());
    if (actions[i]->menu()) menu_texts(texts, at, actions[i]->menu()->actions());
  }
}

// Every text that a window shows or tells a screen reader, keyed by the widget and the kind.
Texts texts_of(QWidget* window) {
  Texts texts;
  add(texts, QStringLiteral("title"), window->windowTitle());
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (int n = 0; n < widgets.size(); ++n) {
    QWidget* w = widgets[n];
    const QString where = w->objectName().isEmpty() ? QStringLiteral("#%1").arg(n) : w->objectName();
    if (kDataTexts.contains(w->objectName())) continue;
    add(texts, where + "/tip", w->toolTip());
    add(texts, where + "/name", w->accessibleName());
    add(texts, where + "/description", w->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(w)) add(texts, where, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) add(texts, where, button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) add(texts, where, group->title());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) add(texts, where + "/placeholder", edit->placeholderText());
    if (auto* list = qobject_cast<QComboBox*>(w)) {
      // A list of printers names them as the system does; its first item is the program's.
      const int items = w->objectName() == QLatin1String("cboLabelTarget") ? 1 : list->count();
      for (int i = 0; i < items; ++i) add(texts, where + QStringLiteral("/%1").arg(i), list->itemText(i));
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
      for (int c = 0; c < view->model()->columnCount(); ++c)
        add(texts, where + QStringLiteral("/column%1").arg(c), view->model()->headerData(c, Qt::Horizontal).toString());
    if (auto* bar = qobject_cast<QMenuBar*>(w)) menu_texts(texts, where, bar->actions());
  }
  return texts;
}

std::vector<std::pair<QString, Texts>> tour_texts() {
  WindowTour tour;
  std::vector<std::pair<QString, Texts>> all;
  for (const TourStop& stop : tour.stops()) all.emplace_back(stop.name, texts_of(stop.window));
  return all;
}

// The texts that a translation keeps as they are ("OK", "Status"), places matching any part.
std::vector<QRegularExpression> kept_as_english(const QString& language) {
  std::vector<QRegularExpression> kept;
  for (const TsMessage& m : read_ts(ts_file(language))) {
    if (m.translation != m.source) continue;
    QStringList literals = m.source.split(QRegularExpression(QStringLiteral("%[1-9]")));
    for (QString& literal : literals) literal = QRegularExpression::escape(literal);
    kept.emplace_back(QRegularExpression::anchoredPattern(literals.join(QStringLiteral(".*"))));
  }
  return kept;
}

bool has_letters(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

void use(const QString& language) { QVERIFY(use_language(language, {QStringLiteral(KTX37_TRANSLATIONS_DIR)})); }

// The name that a screen reader gives the control. A list's is its accessible name: Qt on Linux
// reports a list's current item as its name (and its buddy label as a relation).
QString accessible_name(QWidget* w) {
  if (!w->accessibleName().isEmpty() || qobject_cast<QComboBox*>(w)) return w->accessibleName();
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
  return face ? face->text(QAccessible::Name) : QString();
}

// Whether a lies before b as the page reads: in an earlier row, or left of it in the same row.
bool reads_before(const QWidget* a, const QWidget* b) {
  const int dy = b->geometry().center().y() - a->geometry().center().y();
  if (std::abs(dy) > 10) return dy > 0;
  return a->x() < b->x();
}

}  // namespace

class WindowTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { add_program_templates(); }
  void cleanup() { use_language(QStringLiteral("en")); }

  // A text shown in another language is not the English one, unless its translation keeps it.
  void noTextIsLeftInEnglish_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "nl", "fr"}) QTest::newRow(language) << QString::fromLatin1(language);
  }
  void noTextIsLeftInEnglish() {
    QFETCH(QString, language);
    const auto english = tour_texts();
    use(language);
    const auto translated = tour_texts();
    const auto kept = kept_as_english(language);
    QStringList left;
    for (std::size_t w = 0; w < english.size(); ++w) {
      for (const auto& [where, text] : english[w].second) {
        const auto shown = translated[w].second.find(where);
        if (shown == translated[w].second.end() || shown->second != text || !has_letters(text)) continue;
        const bool keeps = std::any_of(kept.begin(), kept.end(),
                                       [&](const QRegularExpression& k) { return k.match(text).hasMatch(); });
        if (!keeps) left << english[w].first + "/" + where + ": " + text;
      }
    }
    for (const QString& text : left) qWarning().noquote() << text;
    QVERIFY(left.isEmpty());
  }

  // Every control that takes the focus has a name for screen readers, and no two controls of a
  // window share one (the two spacing lists, one behind the other, are one control to the eye).
  void everyControlHasAName_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "nl", "fr"}) QTest::newRow(language) << QString::fromLatin1(language);
  }
  void everyControlHasAName() {
    QFETCH(QString, language);
    use(language);
    WindowTour tour;
    QStringList problems;
    for (const TourStop& stop : tour.stops()) {
      std::map<QString, QString> named;  // name -> control
      for (QWidget* w : focusable_widgets(stop.window)) {
        const QString name = accessible_name(w);
        const QString control = stop.name + "/" + w->objectName() + " (" + w->metaObject()->className() + ")";
        if (name.trimmed().isEmpty()) {
          problems << QStringLiteral("no name: ") + control;
          continue;
        }
        const QString same = named.count(name) ? named[name] : QString();
        if (!same.isEmpty() && !(same.contains("cboChannel") && w->objectName() == QLatin1String("Combo1")))
          problems << QStringLiteral("\"%1\" names both %2 and %3").arg(name, same, control);
        named[name] = control;
      }
    }
    for (const QString& problem : problems) qWarning().noquote() << problem;
    QVERIFY(problems.isEmpty());
  }

  // The mode buttons tell which mode is on; a capcode box says which capcode it holds.
  void screenReadersHearWhatTheCaptionsLeaveOut() {
    FormFixture f;
    f.start();
    auto* write = f.find<QAbstractButton>(QStringLiteral("WriteOpt"));
    QCOMPARE(write->accessibleDescription(), QStringLiteral("Mode now: Modify Mode"));
    write->click();
    QCOMPARE(f.find<QWidget>(QStringLiteral("ModifyOpt"))->accessibleDescription(),
             QStringLiteral("Mode now: Write Mode"));
    QCOMPARE(accessible_name(f.addr(2)), QStringLiteral("3rd Decimal Address"));
    QCOMPARE(f.addr(2)->accessibleDescription(),
             QStringLiteral("Please input 3rd Capcode( 7 Dec digits between 8 and 2097151 )"));
    QCOMPARE(accessible_name(f.chk(111)), QStringLiteral("Capcode #2: Beep"));
    QCOMPARE(accessible_name(f.music(1)), QStringLiteral("Battery Low: Music Type"));
  }

  // Tab goes through each group of the main window as the page reads: by rows, left to right.
  void focusFollowsThePage() {
    FormFixture f;
    f.start();
    const std::vector<QWidget*> chain = focusable_widgets(&f.form());
    QStringList out_of_order;
    for (std::size_t i = 1; i < chain.size(); ++i) {
      const QWidget* a = chain[i - 1];
      const QWidget* b = chain[i];
      if (a->parentWidget() == b->parentWidget() && reads_before(b, a))
        out_of_order << a->objectName() + " before " + b->objectName();
    }
    QVERIFY2(out_of_order.isEmpty(), qPrintable(out_of_order.join(QLatin1Char('\n'))));
    const auto at = [&](const char* name) {
      return std::find_if(chain.begin(), chain.end(), [&](QWidget* w) { return w->objectName() == name; });
    };
    QVERIFY(at("chkCtl_10") + 1 == at("Command1"));  // the first row of the capcodes ends with "Calculate..."
    QVERIFY(at("txtFreq") < at("txtAddr_0"));
  }
};

}  // namespace ktx37::test

QTEST_MAIN(ktx37::test::WindowTextsTest)
#include "window_texts_test.moc"
