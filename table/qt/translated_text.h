#pragma once
// The program's English texts (table/translatable.h) in the language of the program. A text is
// shown translated whole when its translation exists; otherwise, when it was filled from one of
// its context's templates (a part is one paragraph at most), the template's translation is
// filled with the same parts, each part translated in turn where it is one of the program's
// texts, and a part that is a decimal number written as the language writes it ("153.00000" is
// "153,00000" in German). A text that is none
// of these, and every text while no translation is installed (ktx37ctl), stays as it is.

#include <QLocale>
#include <QString>
#include <span>
#include <string_view>

namespace ktx37 {

// Makes a context's templates known, so that texts filled from them are recognised; a template
// without a literal part, which would match every text, is left out.
void add_translatable_templates(const char* context, std::span<const char* const> templates);

QString translated_text(const char* context, std::string_view english);

// The language in which numbers are shown to people with the translated texts: English (the C
// locale) until the program sets the language that it shows.
void set_text_locale(const QLocale& locale);
QLocale text_locale();
// The text's decimal numbers with the decimal separator of text_locale().
QString with_local_decimals(const QString& text);

}  // namespace ktx37
