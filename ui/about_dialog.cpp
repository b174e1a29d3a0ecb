/*
 * Builds the fixed-size About dialog from design rectangles in twips, converted by to_pixels. It
 * shows a centred title and version line over a background in the system highlight colours, and
 * its OK button accepts the dialog.
 */
#include "ui/about_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "ui/control_list.h"

namespace ktx37 {

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(tr("About "));
  // Only the size of the rectangle is used: 5730 by 4050 twips.
  setFixedSize(to_pixels({0, 0, 5730, 4050}).size());

  // The background is the system highlight colour, the text its highlighted-text colour.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Highlight));
  pal.setColor(QPalette::WindowText, pal.color(QPalette::HighlightedText));
  setPalette(pal);
  // Without auto-fill the palette's Window colour would not be painted behind the labels.
  setAutoFillBackground(true);

  auto* title = new QLabel(tr(kProductName), this);
  title->setObjectName(QStringLiteral("lblTitle"));
  QFont title_font(QStringLiteral("Arial"), 14, QFont::Bold);
  title->setFont(title_font);
  title->setAlignment(Qt::AlignCenter);
  title->setGeometry(to_pixels({240, 600, 5250, 600}));

  // kProductVersion already starts with "V", so the text reads "Version V" followed by the version
  // number.
  auto* version = new QLabel(tr("Version %1").arg(QString::fromLatin1(kProductVersion)), this);
  version->setObjectName(QStringLiteral("lblVersion"));
  version->setFont(QFont(QStringLiteral("Arial"), 10));
  version->setAlignment(Qt::AlignCenter);
  version->setGeometry(to_pixels({240, 1380, 5250, 420}));

  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setGeometry(to_pixels({2235, 3180, 1260, 420}));
  ok->setDefault(true);  // Enter; Esc rejects the dialog, which closes it as well
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace ktx37
