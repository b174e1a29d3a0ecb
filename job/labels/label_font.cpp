#include "job/labels/label_font.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace ktx37 {

QFont paper_font() {
  const QStringList families = QFontDatabase::families();
  for (const char* family : {"DejaVu Sans", "Arial"})
    if (families.contains(family, Qt::CaseInsensitive)) return QFont(family);
  return QGuiApplication::font();
}

}  // namespace ktx37
