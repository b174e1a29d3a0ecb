#pragma once
// The typeface of labels and delivery lists: one that both Debian and Windows have, so that a
// label looks the same wherever it is printed.

#include <QFont>

namespace ktx37 {

// DejaVu Sans (Debian), else Arial (Windows), else the system's default face.
QFont paper_font();

}  // namespace ktx37
