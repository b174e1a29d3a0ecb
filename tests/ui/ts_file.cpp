/*
 * Reads a Qt Linguist .ts file into flat TsMessage records and names the repository's .ts file for
 * a language. read_ts walks the XML once: each name element sets the context for the messages
 * after it, each message element starts a record, and the source and translation that follow fill
 * the newest record.
 */
#include "ts_file.h"

#include <QFile>
#include <QXmlStreamReader>

namespace ktx37::test {

namespace {
// The characters of an element's text; lupdate writes control characters as <byte value="xd"/>.
QString element_text(QXmlStreamReader& xml) {
  QString text;
  const QString element = xml.name().toString();
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isCharacters()) text += xml.text();
    if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
      text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
    if (xml.isEndElement() && xml.name() == element) break;
  }
  return text;
}

}  // namespace

std::vector<TsMessage> read_ts(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  std::vector<TsMessage> messages;
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) context = element_text(xml);
    if (xml.name() == QLatin1String("message")) messages.push_back({context, {}, {}, false});
    if (xml.name() == QLatin1String("source")) messages.back().source = element_text(xml);
    if (xml.name() == QLatin1String("translation")) {
      const auto type = xml.attributes().value(QLatin1String("type"));
      // Only a translation with no type attribute counts as finished; "unfinished" or "vanished"
      // make it false.
      messages.back().finished = type.isEmpty();
      messages.back().translation = element_text(xml);
    }
  }
  return messages;
}

QString ts_file(const QString& language) { return QStringLiteral(KTX37_TS_DIR "/ktx37_%1.ts").arg(language); }

}  // namespace ktx37::test
