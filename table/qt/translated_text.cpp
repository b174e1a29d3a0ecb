#include "table/qt/translated_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <vector>

namespace ktx37 {

namespace {

struct Template {
  QByteArray source;
  QRegularExpression pattern;  // the literal parts, with a group for each place
  std::vector<int> places;     // the place number (1 to 9) of each group, in order
  qsizetype literal = 0;       // characters outside the places: the longer, the more telling
};

std::map<QByteArray, std::vector<Template>>& templates() {
  static std::map<QByteArray, std::vector<Template>> all;
  return all;
}

QLocale& locale_of_texts() {
  static QLocale locale = QLocale::c();
  return locale;
}

bool is_place(const QString& text, qsizetype i) {
  return text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] >= QLatin1Char('1') &&
         text[i + 1] <= QLatin1Char('9');
}

Template make_template(const char* source) {
  Template t;
  t.source = source;
  const QString text = QString::fromUtf8(source);
  QString pattern = QStringLiteral("\\A");
  QString literal;
  std::map<int, int> group_of_place;
  const auto flush = [&] {
    pattern += QRegularExpression::escape(literal);
    t.literal += literal.size();
    literal.clear();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!is_place(text, i)) {
      literal += text[i];
      continue;
    }
    flush();
    const int place = text[i + 1].digitValue();
    if (const auto seen = group_of_place.find(place); seen != group_of_place.end()) {
      pattern += QStringLiteral("\\%1").arg(seen->second);  // the same part again
    } else {
      t.places.push_back(place);
      group_of_place[place] = static_cast<int>(t.places.size());
      // A part is never more than one paragraph: a question joined to a filled text
      // ("...\n\nProgram it anyway?") is its own template, with that text as its part.
      pattern += QStringLiteral("((?:(?!\\n\\n).)*?)");
    }
    ++i;
  }
  flush();
  pattern += QStringLiteral("\\z");
  t.pattern = QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
  return t;
}

// The translation with its places filled in one pass, as fill_message does.
QString fill(const QString& translation, const std::map<int, QString>& parts) {
  QString text;
  for (qsizetype i = 0; i < translation.size(); ++i) {
    if (is_place(translation, i)) {
      if (const auto part = parts.find(translation[i + 1].digitValue()); part != parts.end()) {
        text += part->second;
        ++i;
        continue;
      }
    }
    text += translation[i];
  }
  return text;
}

QString translated(const char* context, const QString& english);

QString translated_part(const char* context, const QString& part) {
  static const QRegularExpression decimal(QStringLiteral("\\A-?[0-9]+\\.[0-9]+\\z"));
  if (decimal.match(part).hasMatch()) return with_local_decimals(part);
  return translated(context, part);
}

QString translated(const char* context, const QString& english) {
  const QByteArray source = english.toUtf8();
  const QString whole = QCoreApplication::translate(context, source.constData());
  if (whole != english) return whole;
  const auto known = templates().find(context);
  if (known == templates().end()) return english;
  for (const Template& t : known->second) {
    const QRegularExpressionMatch match = t.pattern.match(english);
    if (!match.hasMatch()) continue;
    const QString translation = QCoreApplication::translate(context, t.source.constData());
    // No translation, and numbers as English writes them: nothing to change.
    if (translation == QString::fromUtf8(t.source) && locale_of_texts() == QLocale::c()) return english;
    std::map<int, QString> parts;
    for (std::size_t g = 0; g < t.places.size(); ++g)
      parts[t.places[g]] = translated_part(context, match.captured(static_cast<int>(g) + 1));
    return fill(translation, parts);
  }
  return english;
}

}  // namespace

void add_translatable_templates(const char* context, std::span<const char* const> sources) {
  std::vector<Template>& known = templates()[context];
  for (const char* source : sources) {
    Template t = make_template(source);
    if (t.literal == 0 || t.places.empty()) continue;
    const bool added = std::any_of(known.begin(), known.end(), [&](const Template& k) { return k.source == t.source; });
    if (!added) known.push_back(std::move(t));
  }
  // The most telling template first: a text that two templates match belongs to the longer one.
  std::stable_sort(known.begin(), known.end(),
                   [](const Template& a, const Template& b) { return a.literal > b.literal; });
}

QString translated_text(const char* context, std::string_view english) {
  return translated(context, QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size())));
}

void set_text_locale(const QLocale& locale) { locale_of_texts() = locale; }

QLocale text_locale() { return locale_of_texts(); }

QString with_local_decimals(const QString& text) {
  const QString point = locale_of_texts().decimalPoint();
  if (point == QStringLiteral(".")) return text;
  static const QRegularExpression decimal_point(QStringLiteral("(?<=[0-9])\\.(?=[0-9])"));
  QString local = text;
  local.replace(decimal_point, point);
  return local;
}

}  // namespace ktx37
