#include "job/labels/label_font.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace ktx37 {

QFont paper_font() {
  // The font database is asked once: every label needs the font.
  static const QString chosen = [] {
    const QStringList families = QFontDatabase::families();
    for (const char* family : {"DejaVu Sans", "Arial"})
      if (families.contains(family, Qt::CaseInsensitive)) return QString(family);
    return QGuiApplication::font().family();
  }();
  return QFont(chosen);
}

}  // namespace ktx37
