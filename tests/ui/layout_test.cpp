// The proportional layout driven with client sizes, and the background texture; the captions of
// the main window and of the dialogs drawn to a fixed size shown in full, in the language that
// KTX37_LANGUAGE names (English without it) at the screen's resolution (QT_FONT_DPI).

#include <QAbstractButton>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>

#include "form_fixture.h"
#include "ui/background.h"
#include "ui/language.h"
#include "ui/message_templates.h"
#include "ui/proportional_layout.h"
#include "window_tour.h"

namespace ktx37::test {

namespace {
struct Snapshot {
  QRect geometry;
  qreal font;
  bool visible;
};

std::vector<Snapshot> snapshot(const Form1& form) {
  std::vector<Snapshot> out;
  for (const QWidget* w : form.controls().controls())
    out.push_back({w->geometry(), w->font().pointSizeF(), w->isVisibleTo(w->parentWidget())});
  return out;
}

const QSize kReference(kDesignClientWidth / kTwipsPerPixel, kDesignClientHeight / kTwipsPerPixel);

bool shows_caption(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  return (label && !label->text().isEmpty()) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QComboBox*>(w);
}

// The width a control needs to show its caption whole. A push button's size hint is at least
// 80 pixels in some styles, whatever its caption: it needs its caption and its margins.
int caption_width(const QWidget* w) {
  const auto* button = qobject_cast<const QPushButton*>(w);
  if (!button) return w->sizeHint().width();
  const QString caption = QString(button->text())
                              .replace(QStringLiteral("&&"), QStringLiteral("&"))
                              .remove(QRegularExpression(QStringLiteral("&(?=.)")));
  const int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
                     w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
  return w->fontMetrics().horizontalAdvance(caption) + 2 * margin;
}

// The captioned controls that are narrower than their caption, with both widths.
QStringList cut_captions(const std::vector<const QWidget*>& controls, const QString& window = {}) {
  QStringList cut;
  for (const QWidget* w : controls)
    if (shows_caption(w) && w->width() < caption_width(w))
      cut << QStringLiteral("%1%2: %3 < %4").arg(window, w->objectName()).arg(w->width()).arg(caption_width(w));
  for (const QString& c : cut) qWarning().noquote() << c;
  return cut;
}
}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QString language = qEnvironmentVariable("KTX37_LANGUAGE", QStringLiteral("en"));
    QVERIFY(use_language(language, {QStringLiteral(KTX37_TRANSLATIONS_DIR)}));
    add_program_templates();
  }

  void referenceSizeGivesTheDesignPlaces() {
    FormFixture f;
    f.start();
    f.form().resize_controls(kReference);
    const ControlList& list = f.form().controls();
    for (const QWidget* w : list.controls()) {
      const LayoutRecord* rec = list.record(w);
      QVERIFY2(rec, qPrintable(w->objectName()));
      const QRect design(twips_to_pixels(rec->left), twips_to_pixels(rec->top), twips_to_pixels(rec->width),
                         twips_to_pixels(rec->height));
      QCOMPARE(w->pos(), design.topLeft());
      QCOMPARE(w->width(), design.width());
      if (!keeps_height(w->objectName()))
        QCOMPARE(w->height(), design.height());
      else
        QVERIFY(w->height() >= design.height());
      QVERIFY2(qFuzzyCompare(w->font().pointSizeF(), rec->font_size), qPrintable(w->objectName()));
    }
    QCOMPARE(f.find<QWidget>("txtFreq")->geometry(), QRect(432, 19, 73, 22));  // (6480, 285) 1100 x 330 twips
  }

  void twiceAsWideStretchesOnlyAcross() {
    FormFixture f;
    f.start();
    f.form().resize_controls(kReference);
    const auto before = snapshot(f.form());
    f.form().resize_controls(QSize(kReference.width() * 2, kReference.height()));
    const auto after = snapshot(f.form());
    const ControlList& list = f.form().controls();
    for (std::size_t i = 0; i < after.size(); ++i) {
      const LayoutRecord* rec = list.record(list.controls()[i]);
      QCOMPARE(after[i].geometry.x(), twips_to_pixels(rec->left * 2));
      QCOMPARE(after[i].geometry.width(), twips_to_pixels(rec->width * 2));
      QCOMPARE(after[i].geometry.y(), before[i].geometry.y());
      QCOMPARE(after[i].geometry.height(), before[i].geometry.height());  // lists and "Calculate..." too
      QCOMPARE(after[i].font, before[i].font);
    }
  }

  void scalesFontsByTheSmallerFactor() {
    FormFixture f;
    f.start();
    f.form().resize_controls(QSize(kReference.width() * 3, kReference.height() * 2));
    QCOMPARE(f.box("txtFreq")->font().pointSizeF(), 18.0);
    QCOMPARE(f.box("txtFreq")->geometry(), QRect(1296, 38, 220, 44));
  }

  void minimiseAndRestoreComeBackExactly() {
    FormFixture f;
    f.start();
    const QSize maximised(1280, 980);
    f.form().resize_controls(maximised);
    const auto before = snapshot(f.form());
    f.form().resize_controls(QSize(0, 0));
    f.form().resize_controls(QSize(160, 0));
    f.form().resize_controls(maximised);
    const auto after = snapshot(f.form());
    for (std::size_t i = 0; i < after.size(); ++i) {
      QCOMPARE(after[i].geometry, before[i].geometry);
      QCOMPARE(after[i].font, before[i].font);
      QCOMPARE(after[i].visible, before[i].visible);
    }
    QVERIFY(!f.shown(f.chk(114)));  // hidden by code, still hidden
    QVERIFY(f.shown(f.chk(104)));
  }

  // Every caption, list item and button text shows in full, restored and maximised, on screens
  // of either shape.
  void captionsShowInFull_data() {
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::newRow("restored") << 1.0 << 1.0;
    QTest::newRow("1.05") << 1.05 << 1.05;
    QTest::newRow("1.3") << 1.3 << 1.3;
    QTest::newRow("1.8") << 1.8 << 1.8;
    QTest::newRow("1280 x 1024") << 2.02 << 1.97;
    QTest::newRow("wide") << 3.0 << 2.0;
  }
  void captionsShowInFull() {
    QFETCH(double, fx);
    QFETCH(double, fy);
    FormFixture f;
    f.start();
    f.form().resize_controls(QSize(qRound(kReference.width() * fx), qRound(kReference.height() * fy)));
    const auto& all = f.form().controls().controls();
    QVERIFY(cut_captions({all.begin(), all.end()}).isEmpty());
  }

  // The dialogs drawn to a fixed size (the calculator, the About box, the programming dialog with
  // its series labels and buttons) show every caption in full too.
  void dialogCaptionsShowInFull() {
    WindowTour tour;
    QStringList cut;
    for (const TourStop& stop : tour.stops()) {
      if (!stop.fixed || stop.name == QLatin1String("Form1")) continue;
      std::vector<const QWidget*> shown;
      for (const QWidget* w : stop.window->findChildren<QWidget*>())
        if (w->isVisibleTo(stop.window)) shown.push_back(w);
      cut << cut_captions(shown, stop.name + "/");
    }
    QVERIFY(cut.isEmpty());
  }

  // Only the stacked controls share their place: a flat tab and its page button, the two pages,
  // the two spacing lists and the step label under them.
  void controlsDoNotOverlap() {
    FormFixture f;
    f.start();
    f.form().resize_controls(kReference);
    const QSet<QString> stacked = {"Label3",  "EMoptCode",  "Label5",     "EMoptPhrase", "picSet1",
                                   "picSet3", "lblCHANNEL", "cboChannel", "Combo1"};
    const auto& all = f.form().controls().controls();
    for (std::size_t i = 0; i < all.size(); ++i) {
      for (std::size_t j = i + 1; j < all.size(); ++j) {
        const QWidget* a = all[i];
        const QWidget* b = all[j];
        if (a->parentWidget() != b->parentWidget()) continue;
        if (stacked.contains(a->objectName()) && stacked.contains(b->objectName())) continue;
        QVERIFY2(!a->geometry().intersects(b->geometry()), qPrintable(a->objectName() + " / " + b->objectName()));
      }
    }
  }

  void backgroundTilesOverhangTheEdge() {
    QCOMPARE(tile_count(9510, 1500), 7);  // columns 0 to 6
    QCOMPARE(tile_count(1500, 1500), 2);
    QCOMPARE(tile_count(0, 1500), 1);
  }

  void textureIsFourGreysAndTheSameEveryTime() {
    const QImage texture = make_background_texture();
    QCOMPARE(texture.size(), QSize(100, 100));
    QCOMPARE(texture, make_background_texture());
    const QList<QRgb> greys = {qRgb(0xC5, 0xC5, 0xC5), qRgb(0xD5, 0xD5, 0xD5), qRgb(0xCD, 0xCD, 0xCD),
                               qRgb(0xDE, 0xDE, 0xDE)};
    QSet<QRgb> seen;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) seen.insert(texture.pixel(x, y));
    QCOMPARE(seen, QSet<QRgb>(greys.begin(), greys.end()));
  }
};

}  // namespace ktx37::test

QTEST_MAIN(ktx37::test::LayoutTest)
#include "layout_test.moc"
