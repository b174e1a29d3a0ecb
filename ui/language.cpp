/*
 * Keeps the chosen language in QSettings, works out which language code the windows show, and
 * installs the matching translators and number locale. use_language always removes the translators
 * it installed before, so changing language replaces them rather than adding to them. Static
 * storage holds the installed translators and the code now in use.
 */
#include "ui/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <memory>
#include <vector>

#include "table/qt/translated_text.h"

namespace ktx37 {

namespace {
constexpr const char* kLanguageKey = "window/language";
constexpr const char* kSystemValue = "system";
constexpr const char* kEnglish = "en";

QSettings window_settings() { return QSettings(QStringLiteral("ktx37"), QStringLiteral("ktx37prog")); }

// Returns null for a Language that has no entry in kLanguageOptions.
const LanguageOption* option_of(Language language) {
  for (const LanguageOption& option : kLanguageOptions)
    if (option.language == language) return &option;
  return nullptr;
}

// The translations installed now, removed again when another language is chosen.
std::vector<std::unique_ptr<QTranslator>>& installed() {
  // Owns the translators. QCoreApplication is handed only raw pointers, so each translator must
  // stay alive for as long as it is installed.
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

QString& in_use() {
  static QString code = QString::fromLatin1(kEnglish);
  return code;
}

bool install(const QString& file, const QStringList& folders) {
  auto translator = std::make_unique<QTranslator>();
  for (const QString& folder : folders) {
    // Folders are tried in order, and the first folder from which the file loads wins; later
    // folders are not tried.
    if (translator->load(file, folder)) {
      QCoreApplication::installTranslator(translator.get());
      installed().push_back(std::move(translator));
      return true;
    }
  }
  return false;
}

void remove_installed() {
  for (const auto& translator : installed()) QCoreApplication::removeTranslator(translator.get());
  installed().clear();
}

// The system's locale where it writes the same language (Swiss German keeps its decimal point),
// else the language's own.
QLocale locale_of(const QString& code) {
  const QLocale language(code);
  const QLocale system = QLocale::system();
  // For example, code "de" on a de_CH system gives de_CH with its decimal point, while on an en_US
  // system it gives plain German.
  return system.language() == language.language() ? system : language;
}
}  // namespace

Language stored_language() {
  const QString value = window_settings().value(QString::fromLatin1(kLanguageKey)).toString();
  for (const LanguageOption& option : kLanguageOptions)
    if (option.language != Language::System && value == QLatin1String(option.code)) return option.language;
  return Language::System;
}

void store_language(Language language) {
  const LanguageOption* option = option_of(language);
  // A Language with no option is stored as "system" too, so stored_language reads it back as
  // System.
  const bool system = !option || language == Language::System;
  window_settings().setValue(QString::fromLatin1(kLanguageKey),
                             QString::fromLatin1(system ? kSystemValue : option->code));
}

QString shown_language(Language choice, const QStringList& ui_languages) {
  if (choice != Language::System) {
    const LanguageOption* option = option_of(choice);
    return QString::fromLatin1(option ? option->code : kEnglish);
  }
  for (const QString& wanted : ui_languages) {
    // For example, "de-CH" has the name "de_CH", whose first section "de" matches Deutsch; "pt-BR"
    // matches no option, so the next wanted language is tried.
    const QString code = QLocale(wanted).name().section(QLatin1Char('_'), 0, 0);
    for (const LanguageOption& option : kLanguageOptions)
      if (option.language != Language::System && code == QLatin1String(option.code)) return code;
  }
  return QString::fromLatin1(kEnglish);
}

QString shown_language(Language choice) { return shown_language(choice, QLocale::system().uiLanguages()); }

bool use_language(const QString& code) { return use_language(code, translation_folders()); }

bool use_language(const QString& code, const QStringList& folders) {
  // Everything is reset to English and the C text locale first, so a failed install below leaves
  // the program wholly in English.
  remove_installed();
  in_use() = QString::fromLatin1(kEnglish);
  set_text_locale(QLocale::c());
  QLocale::setDefault(QLocale::system());
  if (code == QLatin1String(kEnglish)) return true;
  // Without the program's own translation, Qt's translation is not installed either.
  if (!install(QStringLiteral("ktx37_") + code, folders)) return false;
  // Qt's own texts (message box buttons, file dialogs, Undo and Redo): Qt's translations folder,
  // or beside the programmer's where a folder of its own carries them (Windows).
  install(QStringLiteral("qtbase_") + code, QStringList(folders) << QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // A missing qtbase file does not stop the language: the result of that install is ignored.
  in_use() = code;
  const QLocale locale = locale_of(code);
  QLocale::setDefault(locale);
  set_text_locale(locale);
  return true;
}

QString language_in_use() { return in_use(); }

QStringList translation_folders() {
  const QString app_dir = QCoreApplication::applicationDirPath();
  return {app_dir + QStringLiteral("/translations"),
          QDir::cleanPath(app_dir + QStringLiteral("/../share/ktx37/translations"))};
}

}  // namespace ktx37
