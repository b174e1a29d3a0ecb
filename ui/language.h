#pragma once
// The language of the windows: System (the first of the system's languages that the programmer
// has), English, Deutsch, Nederlands or Français, as Help > Language keeps it in the window's
// settings. English is the programmer's own; the others come from its translations (the .qm
// files in translations/ beside the program, or in share/ktx37/translations of an install) and
// from Qt's own for the texts of Qt's dialogs. ktx37ctl uses none of this: it stays English.

#include <QString>
#include <QStringList>

namespace ktx37 {

enum class Language { System, English, German, Dutch, French };

struct LanguageOption {
  Language language;
  const char* code;  // "de"; "" for System
  const char* name;  // its name in Help > Language: the language's own ("System" is translated)
};
inline constexpr LanguageOption kLanguageOptions[] = {
    {Language::System, "", "System"},          {Language::English, "en", "English"},
    {Language::German, "de", "Deutsch"},       {Language::Dutch, "nl", "Nederlands"},
    {Language::French, "fr", "Fran\u00e7ais"},
};

// The choice kept in the window's settings; System when none is kept.
Language stored_language();
void store_language(Language language);

// The code of the language that the windows show for a choice ("en", "de", "nl" or "fr"): System
// takes the first of ui_languages that the programmer has, else English. ui_languages is the
// system's list, most wanted first (QLocale::system().uiLanguages(): LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG on Linux, the user's display language on Windows).
QString shown_language(Language choice, const QStringList& ui_languages);
QString shown_language(Language choice);  // with the system's list

// Installs the translations of a language code for the whole program, replacing those installed
// before (English installs none), and the locale in which numbers are shown to people. False,
// and English, when the programmer's translation of that language is not found in `folders`.
bool use_language(const QString& code, const QStringList& folders);
bool use_language(const QString& code);  // from translation_folders()
// The language that the windows show now: "en" until use_language installs another.
QString language_in_use();

// Where the programmer's translations are looked for, in turn: translations/ beside the program
// (a build, a portable folder), then share/ktx37/translations beside the program's folder (an
// install, whatever its prefix).
QStringList translation_folders();

}  // namespace ktx37
