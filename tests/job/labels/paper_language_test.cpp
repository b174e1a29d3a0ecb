// Labels and the delivery list in the language of the window that makes them: its words, its
// numbers and dates, the order's own data as it is; without the window's translations (ktx37ctl)
// they stay English.
#include <gtest/gtest.h>

#include "job/labels/delivery_pdf.h"
#include "job/labels/label_pdf.h"
#include "job/labels/label_sizes.h"
#include "paper_tools.h"
#include "ui/language.h"
#include "ui/message_templates.h"

namespace ktx37::test {

namespace {

LabelData pager() {
  return {"Wache 3", {"0001000", "2000000"}, "153.00000 MHz", "1200 baud", "Kreis Nord", 7, "2026-12-13"};
}

// A list as delivery_list() makes it, with one column of the customer's.
DeliveryList delivered() {
  DeliveryList list;
  list.job = "Kreis Nord";
  list.done = 1;
  list.columns = {"row",       "line",      "name", "capcode 1", "capcode 2", "capcode 3",
                  "capcode 4", "frequency", "baud", "time",      "port"};
  list.own_columns = list.columns.size();
  list.columns.push_back("frequency");  // the customer's own column of that name stays theirs
  list.lines.push_back({"1", "2", "Wache 3", "0001000", "", "", "", "153.00000 MHz", "1200 baud",
                        "2026-12-13T10:42:00+01:00", "/dev/ttyUSB0", "12.5 km"});
  return list;
}

struct Paper {
  QString label;
  QString delivery;
};

Paper paper_in(const char* language) {
  EXPECT_TRUE(use_language(QString::fromLatin1(language), {QStringLiteral(KTX37_TRANSLATIONS_DIR)}));
  add_program_templates();
  TestFolder folder;
  EXPECT_EQ(write_labels_pdf(folder / "labels.pdf", {pager()}, *label_size("89x36")), "");
  EXPECT_EQ(write_delivery_pdf(folder / "delivery.pdf", delivered()), "");
  Paper paper{pdf_text(folder / "labels.pdf").simplified(), pdf_text(folder / "delivery.pdf").simplified()};
  use_language(QStringLiteral("en"));
  return paper;
}

}  // namespace

TEST(PaperInTheWindowsLanguage, GermanWordsNumbersAndDates) {
  const Paper de = paper_in("de");
  for (const char* shown : {"153,00000 MHz", "1200 Baud", "Zeile 7", "Kreis Nord", "13.12.2026", "Wache 3"})
    EXPECT_TRUE(de.label.contains(QString::fromUtf8(shown))) << shown << " in " << de.label.toStdString();
  for (const char* shown : {"Lieferliste: Kreis Nord", "Erledigt: 1", "Seite 1 von 1", "RIC 1", "Frequenz",
                            "153,00000 MHz", "1200 Baud", "12.5 km", "frequency"})
    EXPECT_TRUE(de.delivery.contains(QString::fromUtf8(shown))) << shown << " in " << de.delivery.toStdString();
}

TEST(PaperInTheWindowsLanguage, FrenchAndDutch) {
  const Paper fr = paper_in("fr");
  EXPECT_TRUE(fr.label.contains(QString::fromUtf8("153,00000 MHz"))) << fr.label.toStdString();
  EXPECT_TRUE(fr.label.contains(QString::fromUtf8("13/12/2026"))) << fr.label.toStdString();
  EXPECT_TRUE(fr.delivery.contains(QString::fromUtf8("Page 1 sur 1"))) << fr.delivery.toStdString();
  const Paper nl = paper_in("nl");
  EXPECT_TRUE(nl.label.contains(QString::fromUtf8("13-12-2026"))) << nl.label.toStdString();
  EXPECT_TRUE(nl.delivery.contains(QString::fromUtf8("Pagina 1 van 1"))) << nl.delivery.toStdString();
}

// Without the window's translations, as ktx37ctl makes them.
TEST(PaperInTheWindowsLanguage, EnglishStaysAsItWas) {
  const Paper en = paper_in("en");
  for (const char* shown : {"153.00000 MHz", "1200 baud", "Row 7", "2026-12-13"})
    EXPECT_TRUE(en.label.contains(QString::fromUtf8(shown))) << shown << " in " << en.label.toStdString();
  for (const char* shown : {"Delivery list: Kreis Nord", "Done: 1", "Page 1 of 1", "capcode 1"})
    EXPECT_TRUE(en.delivery.contains(QString::fromUtf8(shown))) << shown << " in " << en.delivery.toStdString();
}

}  // namespace ktx37::test
