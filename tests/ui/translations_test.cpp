// The window's translations: every text that the sources mark has a finished translation in
// every language, with the places and accelerators of the English; the core's English messages
// show translated end to end; the language follows the system or the operator's choice.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <map>
#include <set>

#include "files/table_file.h"
#include "form_fixture.h"
#include "job/job_file.h"
#include "job/job_messages.h"
#include "job/job_press.h"
#include "job/order_problem.h"
#include "job/shop/shop.h"
#include "job/shop/shop_messages.h"
#include "job/split_job.h"
#include "link/board_link.h"
#include "pager/capcode.h"
#include "synth/freq_entry.h"
#include "synth/pll.h"
#include "table/qt/translated_text.h"
#include "ts_file.h"
#include "ui/job/job_window_messages.h"
#include "ui/language.h"
#include "ui/message_templates.h"
#include "ui/qt_messenger.h"
#include "ui/window_messages.h"

namespace ktx37::test {

namespace {

// Identifies a message by its context and its English together, so the same English in two
// contexts counts as two messages when the lupdate output and the repository file are compared.
QString key(const TsMessage& m) { return m.context + QStringLiteral(" | ") + m.source; }

// The places %1 to %9 of a text, in order of their number.
QList<QString> places(const QString& text) {
  // Sorting and dropping repeats compares places as a set: "%2 of %1, %1" gives ["%1", "%2"], so a
  // translation may reorder or repeat places but not add or lose one.
  static const QRegularExpression place(QStringLiteral("%[1-9]"));
  QList<QString> found;
  for (auto it = place.globalMatch(text); it.hasNext();) found << it.next().captured();
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

// The accelerator of a caption ("Program &Next" gives 'n'), or a null character; "&&" is an &.
QChar accelerator(const QString& text) {
  // Stops one character short of the end, so a lone trailing & is no accelerator; a "&&" pair is
  // stepped over whole, so "Save && &Quit" gives 'q'.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    // Lower-cased so that "&N" and "&n" count as the same letter when captions of one context are
    // compared.
    return text[i + 1].toLower();
  }
  return {};
}

// Each & consumes the character after it, so "&&" counts none and "A&&&B" counts one: the pair at
// 1 and 2 is skipped, then "&B" counts.
int accelerator_count(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) ++count;
    ++i;
  }
  return count;
}

// The translated languages; data_languages turns each into one test row.
const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("nl"), QStringLiteral("fr")};

// QVERIFY inside a helper only returns from the helper: the test is marked failed, but the caller
// goes on running.
void use(const QString& language) { QVERIFY(use_language(language, {QStringLiteral(KTX37_TRANSLATIONS_DIR)})); }

// The text of the message box that comes up while `show` runs, closed again at once.
QString box_text(const std::function<void()>& show, QStringList* buttons = nullptr) {
  // The zero-delay timer only fires once an event loop runs, which is the modal loop that the box
  // started inside show(); there the lambda reads the box's text and buttons and closes it.
  QString text;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // If no message box is the active modal widget, nothing is read and the returned text stays
    // empty.
    if (!box) return;
    text = box->text();
    if (buttons)
      for (QAbstractButton* b : box->buttons()) *buttons << b->text();
    // Closing with result 0 is what pressQuestionsShowWhole counts on to get a No answer.
    box->done(0);
  });
  show();
  return text;
}

}  // namespace

// QTest runs each private slot as a test function, with init before it and cleanup after it, so
// each one starts in English whatever an earlier one switched to.
class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test function, so the templates are in place for each one, whatever ran
  // before it.
  void init() { add_program_templates(); }
  void cleanup() { use_language(QStringLiteral("en")); }

  // Shared by the _data slots of the two per-language checks; each row is named by its language
  // code, so a failure reads as "de", "nl" or "fr".
  void data_languages() {
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
  }

  // lupdate run over the sources as the build runs it: the .ts file in the repository holds
  // exactly the texts that the sources mark, each with a finished translation.
  void everyTextOfTheSourcesIsTranslated_data() { data_languages(); }
  // lupdate merges the sources into a copy in a temporary directory, so the repository's .ts file
  // is never rewritten by the test; the two files are then compared key by key.
  void everyTextOfTheSourcesIsTranslated() {
    QFETCH(QString, language);
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
    QVERIFY(QFile::copy(ts_file(language), fresh));
    // The options arrive as one string with '|' between them; the sources are passed as an @ list
    // file, which lupdate reads its arguments from.
    QStringList arguments = QString::fromUtf8(KTX37_LUPDATE_OPTIONS).split(QLatin1Char('|'));
    arguments << QStringLiteral("@" KTX37_TRANSLATED_SOURCES_LIST) << QStringLiteral("-ts") << fresh;
    QProcess lupdate;
    lupdate.start(QStringLiteral(KTX37_LUPDATE), arguments);
    // Gives lupdate at most two minutes (120000 ms); on a non-zero exit its standard error becomes
    // the failure message.
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

    QSet<QString> in_repository;
    for (const TsMessage& m : read_ts(ts_file(language))) in_repository << key(m);
    QStringList problems;
    QSet<QString> in_sources;
    // A key from the sources that the repository lacks is new text; a key in both needs a
    // finished, non-empty translation; the loop at 141 then reports keys that the sources no
    // longer mark.
    for (const TsMessage& m : read_ts(fresh)) {
      in_sources << key(m);
      if (!in_repository.contains(key(m)))
        problems << QStringLiteral("not in the .ts file: ") + key(m);
      else if (!m.finished || m.translation.isEmpty())
        problems << QStringLiteral("not translated: ") + key(m);
    }
    for (const QString& k : in_repository)
      if (!in_sources.contains(k)) problems << QStringLiteral("no longer in the sources: ") + k;
    // Checked before the problem list, so an lupdate that found nothing fails with this message
    // rather than with every repository key reported as gone.
    QVERIFY2(!in_sources.isEmpty(), "lupdate found no text");
    // Every problem is printed before the single verify, so one run lists all of them instead of
    // stopping at the first.
    for (const QString& problem : problems) qWarning().noquote() << problem;
    QVERIFY2(problems.isEmpty(),
             "the .ts file differs from the sources: cmake --build build --target "
             "update_translations, then translate what is new");
  }

  // Every place of the English comes back in the translation, and no other; an accelerator
  // stays one accelerator, and no two captions of one window or menu share a letter.
  void placesAndAcceleratorsMatchTheEnglish_data() { data_languages(); }
  void placesAndAcceleratorsMatchTheEnglish() {
    QFETCH(QString, language);
    QStringList problems;
    // For each context, maps an accelerator letter to the last translated caption that used it, so
    // a third caption with the same letter is reported against the second.
    std::map<QString, std::map<QChar, QString>> letters;  // per context
    const auto messages = read_ts(ts_file(language));
    QVERIFY(!messages.empty());
    for (const TsMessage& m : messages) {
      // Both checks run before the letter check, so a translation without an accelerator still has
      // its places and accelerator count compared.
      if (places(m.source) != places(m.translation))
        problems << QStringLiteral("places differ: %1 -> %2").arg(key(m), m.translation);
      if (accelerator_count(m.source) != accelerator_count(m.translation))
        problems << QStringLiteral("accelerators differ: %1 -> %2").arg(key(m), m.translation);
      const QChar letter = accelerator(m.translation);
      if (letter.isNull()) continue;
      // Captions share a letter only within one context: German "&Datei" and "&Drucken" in the
      // same context both give 'd' and are reported, but in two contexts they are not.
      auto& taken = letters[m.context];
      if (taken.count(letter))
        problems << QStringLiteral("accelerator '%1' twice in %2: %3, %4")
                        .arg(letter)
                        .arg(m.context, taken[letter], m.translation);
      taken[letter] = m.translation;
    }
    for (const QString& problem : problems) qWarning().noquote() << problem;
    QVERIFY(problems.isEmpty());
  }

  // A message with places is recognised only when its template is known to the window.
  void everyTemplateIsKnownToTheWindow() {
    // Each of the three contexts is paired with the list of templates the window knows for it.
    const std::map<QString, std::span<const char* const>> known = {{QStringLiteral("Message"), message_templates()},
                                                                   {QStringLiteral("Field"), field_templates()},
                                                                   {QStringLiteral("Paper"), paper_templates()}};
    std::map<QString, QSet<QString>> listed;
    for (const auto& [context, templates] : known)
      for (const char* t : templates) listed[context] << QString::fromUtf8(t);
    std::map<QString, QSet<QString>> marked;
    // Only the German file is read. A source counts as a template only when it has at least one
    // place, and contexts other than the three are ignored.
    for (const TsMessage& m : read_ts(ts_file(QStringLiteral("de"))))
      if (known.count(m.context) && !places(m.source).isEmpty()) marked[m.context] << m.source;
    // Compared both ways: a marked template missing from the window's list fails, and so does a
    // listed one whose text no longer has places in the file.
    for (const auto& [context, templates] : known) QCOMPARE(listed[context], marked[context]);
  }

  // The core's English messages, as the messenger and the dialogs get them, in each language.
  void coreMessagesShowTranslated_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("shown");
    // English is taken as a std::string, so the core's constants and the messages its functions
    // build go in exactly as they are made.
    const auto row = [](const char* name, const char* language, const char* context, const std::string& english,
                        const QString& shown) {
      QTest::newRow(name) << QString::fromLatin1(language) << QString::fromLatin1(context)
                          << QString::fromStdString(english) << shown;
    };
    row("board message", "de", "Message", kMsgNoBoard, QStringLiteral("Das Programmiergerät antwortet nicht!"));
    row("status text", "nl", "Message", kStatusRead, QStringLiteral("Lezen ......"));
    row("capcode warning", "fr", "Message", kMsgCapcodeRange, QStringLiteral("Saisissez un nombre de 9 à 2097151"));
    row("alert warning", "de", "Message", kMsgFlashRange,
        QStringLiteral("Bitte eine Zahl von 00 bis 63 eingeben, oder 999 für dauerhaft."));
    // The expected text shows the argument 1 as RIC 2, with the limit 2097151 written in.
    row("filled template", "de", "Message", increase_refused_message(1),
        QStringLiteral("RIC 2 würde 2097151 überschreiten und wird nicht erhöht!"));
    row("two places", "nl", "Message", bounds_message(3),
        QStringLiteral("Frequentie buiten het bereik (13700000 <= frequentie <= 17500000)"));
    // The second argument is itself an English message, and the expected text has it translated
    // too, while the path stays as given.
    row("a message inside a message", "de", "Message", fill_message(kMsgCannotOpen, {"/tmp/a.tbl", kMsgFileNotExist}),
        QStringLiteral("[/tmp/a.tbl] kann nicht geöffnet werden: Diese Datei gibt es nicht!"));
    // German turns "6.25" into "6,25"; the French row with "5" checks that a whole number comes
    // back unchanged.
    row("decimal number", "de", "Field", fill_message(kChannelLabel, {"6.25"}), QStringLiteral("6,25kHz"));
    row("whole number", "fr", "Field", fill_message(kChannelLabel, {"5"}), QStringLiteral("5kHz"));
    row("the reason of a row put back", "de", "Message",
        fill_message(kReasonProgrammedAgain, {"2", "2026-12-13 18:58"}),
        QStringLiteral("ihr Pager wurde als Zeile 2 neu programmiert (2026-12-13 18:58)"));
    row("an order's problem on its line", "nl", "Message",
        problem_line_text({3, ProblemKind::Error, Confirmation::None,
                           fill_message(kProblemShared, {"0001000", fill_message(kSharedOnLine, {"2", "1"})})},
                          false),
        QStringLiteral("Regel 3: capcode 1 0001000 is ook capcode 2 op regel 1: elke pager met deze capcode ontvangt "
                       "de berichten van deze pager"));
    // The lambda runs at once and gives the row a Job with only its pushed record set; the shop,
    // list name and timestamp appear in the French text as date and clock time.
    row(
        "a refusal with where it went", "fr", "Message",
        [] {
          Job job;
          job.pushed = JobPushed{"ward-shop", "A-17", "2026-12-13T10:42:07+01:00"};
          return pushed_refusal(job);
        }(),
        QStringLiteral("elle a été envoyée comme liste A-17 dans l'atelier ward-shop le 2026-12-13 à 10:42\u00a0: "
                       "traitez plutôt la liste depuis l'atelier"));
    // The core's texts with no English word left inside.
    row("the parts of a split job", "de", "Message",
        fill_message(kMsgWasSplit,
                     {split_text({{"ward-1.ktxjob", "ward-2.ktxjob", "ward-3.ktxjob"}, "2026-12-13T10:42:07+01:00"})}),
        QStringLiteral(
            "Dieser Auftrag wurde aufgeteilt in ward-1.ktxjob, ward-2.ktxjob und ward-3.ktxjob am 2026-12-13 "
            "um 10:42: seine Teile programmieren."));
    row("an order the shop does not hold", "de", "Message", fill_message(kShopNoOrder, {"ward3"}),
        QStringLiteral("Die Werkstatt hat keine Bestellung namens ward3."));
    // The server's own English error stays in the shown text; only the words around it are
    // translated, and the French case adds the SQLSTATE in brackets.
    row("a shop that is gone", "nl", "Message", shop_failure_text(pg::Error("server closed the connection", "", true)),
        QStringLiteral("De database van de werkplaats is niet bereikbaar: server closed the connection"));
    row("a shop's error with its state", "fr", "Message",
        shop_failure_text(pg::Error("permission denied for table rows", "42501", false)),
        QStringLiteral("La base de données de l'atelier signale une erreur\u00a0: permission denied for table rows "
                       "(SQLSTATE 42501)"));
    // The count chooses singular or plural: 1 gives "1 Zeile ist", 3 gives "3 lignes sont", and
    // the English row checks the singular in English.
    row("one row under way elsewhere", "de", "Message", held_elsewhere_text(1),
        QStringLiteral("Keine Zeile mehr offen; 1 Zeile ist an einem anderen Arbeitsplatz in Arbeit."));
    row("rows under way elsewhere", "fr", "Message", held_elsewhere_text(3),
        QStringLiteral("Plus aucune ligne à faire\u00a0; 3 lignes sont en cours sur d'autres postes."));
    row("one row under way elsewhere, in English", "en", "Message", held_elsewhere_text(1),
        QStringLiteral("No row is left to do; 1 row is under way on another bench."));
    // A text that no translation holds comes back unchanged.
    row("none of the program's", "de", "Message", "Port 3: in use", QStringLiteral("Port 3: in use"));
    row("English", "en", "Message", kMsgReadError, QStringLiteral("Read Error !"));
  }
  void coreMessagesShowTranslated() {
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, english);
    QFETCH(QString, shown);
    use(language);
    // The context goes in as a Latin-1 C string and the English as a std::string, as the core
    // passes them.
    QCOMPARE(translated_text(context.toLatin1().constData(), english.toStdString()), shown);
  }

  // The messenger gets English from the core and shows the operator's language, Qt's own
  // buttons included.
  void messageBoxesShowTheLanguage() {
    use(QStringLiteral("de"));
    QtMessenger messenger;
    // The messenger's box is caught and closed by box_text, so each call returns at once with the
    // box's text.
    QCOMPARE(box_text([&] { messenger.tell(kMsgWriteError); }), QStringLiteral("Schreibfehler!"));
    QStringList buttons;
    QCOMPARE(box_text([&] { messenger.ask_yes_no(overwrite_question()); }, &buttons),
             QStringLiteral("Diese Datei gibt es schon!\r\nSoll sie überschrieben werden?"));
    // Sorted, so the order in which the platform lays out Yes and No does not matter; "&Ja" and
    // "&Nein" are Qt's own buttons in German.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
  }

  // A job file's refusal, a message inside a message, as the job window gets it: the syntax
  // error of a damaged file and the capcode of a row in the window's language too.
  void jobFileRefusalShowsTranslated() {
    use(QStringLiteral("de"));
    QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath(QStringLiteral("a.ktxjob")).toStdString();
    const struct {
      QByteArray bytes;
      QString why;
    } cases[] = {
        {"[]", QStringLiteral("sie ist kein JSON-Objekt")},
        {"{\"format\": 1 ", QStringLiteral("sie ist kein JSON (nach einem Objektelement fehlt ein Komma oder '}' bei "
                                           "Byte 13)")},
        {"{\"format\": 1, \"template\": \"" + QByteArray(512, '0') +
             "\", \"rows\": [{\"line\": 2, \"capcodes\": [1000, 2.5, null, null]}]}",
         QStringLiteral("Zeile 1: RIC 2 ist keine ganze Zahl")},
    };
    // Each case truncates and rewrites the same file, so no bytes of a longer case are left behind
    // for a shorter one.
    for (const auto& c : cases) {
      QFile file(dir.filePath(QStringLiteral("a.ktxjob")));
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(c.bytes);
      file.close();
      const JobRead read = read_job_file(path);
      QVERIFY(!read.job);
      // The second case is 13 bytes long, and the reported byte 13 is its end; the third reports
      // the 2.5 among the capcodes.
      QCOMPARE(translated_text("Message", read.error), QStringLiteral("Die Auftragsdatei %1 ist nicht verwendbar: %2.")
                                                           .arg(QString::fromStdString(path.string()), c.why));
    }
  }

  // The press's questions, a filled text with the question joined to it, show whole in the
  // operator's language, and No stays the answer of a box closed at once.
  void pressQuestionsShowWhole() {
    // image is an empty Table, passed as the pager image that own_pager_refusal compares against.
    use(QStringLiteral("de"));
    QtMessenger messenger;
    const Table image{};
    const struct {
      const char* name;
      std::function<std::string()> ask;
      QString shown;
    } cases[] = {
        {"a pager of a done row",
         [&] {
           return ask_anyway(messenger, fill_message(kMsgDoneAsRow, {"1", "18:58"}), Risk::Capcode);
         },
         QStringLiteral("Dieser Pager wurde um 18:58 als Zeile 1 programmiert\n\nTrotzdem programmieren?")},
        {"on another day",
         [&] {
           return ask_anyway(messenger, fill_message(kMsgDoneAsRowOn, {"1", "2026-12-12", "18:58"}), Risk::Capcode);
         },
         QStringLiteral(
             "Dieser Pager wurde am 2026-12-12 um 18:58 als Zeile 1 programmiert\n\nTrotzdem programmieren?")},
        {"the row under way", [&] { return own_pager_refusal(messenger, 3, image); },
         QStringLiteral("Zeile 3 ist in Arbeit, und der Pager im Programmiergerät hat nicht ihr Abbild: ihr Schreiben "
                        "hat vielleicht in einem anderen Pager begonnen.\n\nIst dies der Pager, der als Zeile 3 "
                        "programmiert wurde?")},
    };
    for (const auto& c : cases) {
      std::string refused;
      // The box is closed at once with result 0, so each question is answered No, and the asking
      // function must return a non-empty refusal.
      QCOMPARE(box_text([&] { refused = c.ask(); }), c.shown);
      QVERIFY2(!refused.empty(), c.name);
    }
  }

  // System follows the system's first language that the programmer has; a system in another
  // language gets English.
  void theLanguageFollowsTheSystem_data() {
    // The choice is carried as an int and cast back to Language in the test.
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("shown");
    const int system = static_cast<int>(Language::System);
    QTest::newRow("German") << system << QStringList{"de-DE", "en-US"} << "de";
    QTest::newRow("Swiss German") << system << QStringList{"de-CH"} << "de";
    QTest::newRow("Belgian French") << system << QStringList{"fr-BE", "nl-BE"} << "fr";
    QTest::newRow("Dutch") << system << QStringList{"nl"} << "nl";
    // The first system language decides: "en-GB" before "de-DE" gives English, while "da-DK"
    // before "de-DE" gives German, because Danish is passed over.
    QTest::newRow("English first") << system << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("Danish, then German") << system << QStringList{"da-DK", "de-DE"} << "de";
    QTest::newRow("Spanish") << system << QStringList{"es-ES"} << "en";
    QTest::newRow("none") << system << QStringList{} << "en";
    // A chosen language wins over the system list.
    QTest::newRow("chosen") << static_cast<int>(Language::French) << QStringList{"de-DE"} << "fr";
    QTest::newRow("English chosen") << static_cast<int>(Language::English) << QStringList{"de-DE"} << "en";
  }
  void theLanguageFollowsTheSystem() {
    QFETCH(int, choice);
    QFETCH(QStringList, system);
    QFETCH(QString, shown);
    QCOMPARE(shown_language(static_cast<Language>(choice), system), shown);
  }

  // Help > Language keeps the choice; the window shows it from its next start.
  void helpLanguageKeepsTheChoice() {
    FormFixture f;
    f.start();
    auto* deutsch = f.find<QAction>(QStringLiteral("mnuLanguage_de"));
    // The System entry must be checked at start, which is why the test stores System again at its
    // end.
    QVERIFY(deutsch && f.find<QAction>(QStringLiteral("mnuLanguage_system"))->isChecked());
    // Choosing German stores it but tells the operator in English, because the running window
    // keeps its language until the next start.
    deutsch->trigger();
    QCOMPARE(stored_language(), Language::German);
    QCOMPARE(f.messenger.texts(),
             QStringList{QStringLiteral("The programmer shows the language chosen when it is started again.")});
    f.messenger.clear();
    // Stands in for a new start: the stored choice is mapped to a language code, and the fixture
    // then starts the window again in it.
    use(shown_language(stored_language()));
    f.start();
    QVERIFY(f.find<QAction>(QStringLiteral("mnuLanguage_de"))->isChecked());
    QCOMPARE(f.find<QMenu>(QStringLiteral("mnuFile"))->title(), QStringLiteral("Datei"));
    QCOMPARE(f.list("cboDefault")->currentText(), QStringLiteral("137-175 MHz"));
    // German shows the channel step with a decimal comma, "1,25kHz", while the band "137-175 MHz"
    // stays as it is.
    QCOMPARE(f.label("lblCHANNEL")->text(), QStringLiteral("1,25kHz"));
    f.find<QAction>(QStringLiteral("mnuLanguage_system"))->trigger();
    QCOMPARE(stored_language(), Language::System);
  }
};

}  // namespace ktx37::test

// QTEST_MAIN provides main, creates the application object and runs every private slot of the
// class.
QTEST_MAIN(ktx37::test::TranslationsTest)
#include "translations_test.moc"
