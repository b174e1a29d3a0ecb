// The labels PDF's structure as it grows: a page tree of bounded nodes that ordinary readers
// follow to every page in order, updates of bounded size however many labels came before, and
// files whose chain of updates or page tree is damaged or made to loop, refused with a reason.
#include "job/labels/labels_pdf_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "job/labels/pdf_file.h"
#include "paper_tools.h"

namespace ktx37::test {
namespace {

constexpr std::size_t kKids = LabelsPdfFile::kKidsPerNode;

std::string padded(std::size_t n) {
  std::string text = std::to_string(n);
  return std::string(10 - text.size(), '0') + text;
}

// "%PDF-1.4" and `objects`, numbered from 1, then a cross-reference table of them (or `table`,
// when given: the lines after "xref"), whose offset `table_at` gets, and a trailer with `entries`.
std::string pdf_of(const std::vector<std::string>& objects, const std::string& entries, std::size_t* table_at = nullptr,
                   const std::string& table = {}) {
  std::string out = "%PDF-1.4\n";
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    at.push_back(out.size());
    out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = out.size();
  if (table_at) *table_at = xref;
  out += "xref\n";
  if (table.empty()) {
    out += "0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : at) out += padded(offset) + " 00000 n \n";
  } else {
    out += table;
  }
  out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R " + entries + " >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return out;
}

std::string stream(const std::string& data) {
  return "<< /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

// A drawing as QPdfWriter makes one: a page of its own that says "Row N" in a font it names, on
// one of three lines (the places of a sheet of three).
std::string drawing(int row, const std::string& font = "Helvetica") {
  return pdf_of({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                 "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 144 72] /Resources << /Font << /F1 5 0 R >> >> "
                 "/Contents 4 0 R >>",
                 stream("BT /F1 12 Tf 10 " + std::to_string(50 - 20 * ((row - 1) % 3)) + " Td (Row " +
                        std::to_string(row) + ") Tj ET"),
                 "<< /Type /Font /Subtype /Type1 /BaseFont /" + font + " >>"},
                "");
}

void write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Page after page, and label after label on sheets of three, past the point where the root is
// full and where the tree gets a third level: after every stretch the file, read by poppler and
// by qpdf, has every page with its labels in order, the reader finds it again to add the next,
// and no update is twice as large as the largest of those that fill the first node.
TEST(LabelsPdfFile, PageTreeGrowsInBoundedStepsWithEveryPageInOrder) {
  const struct {
    int per_page;
    int labels;
  } cases[] = {
      {1, static_cast<int>(kKids * kKids + 2)},
      {3, static_cast<int>(3 * kKids + 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.per_page);
    TestFolder folder;
    const auto pdf = folder / "labels.pdf";
    std::string error;
    std::string bytes = *LabelsPdfFile::marked(drawing(1), "order", "test", {{1, "0001008"}}, error);
    std::optional<LabelsPdfFile> file = LabelsPdfFile::read(bytes, error);
    ASSERT_TRUE(file) << error;
    std::size_t first_node_largest = 0;
    std::size_t largest = 0;
    const int kids = static_cast<int>(kKids);
    const auto page_of = [&](int row) { return (row + c.per_page - 1) / c.per_page; };
    for (int row = 2; row <= c.labels; ++row) {
      const auto update = file->update(row, std::to_string(1000 + 8 * row), drawing(row), c.per_page, error);
      ASSERT_TRUE(update) << row << ": " << error;
      bytes += *update;
      ASSERT_EQ(file->end(), bytes.size());
      const int page = page_of(row);
      std::size_t& most = page <= kids ? first_node_largest : largest;
      most = std::max(most, update->size());
      const bool page_full = row % c.per_page == 0;
      if (row != c.labels && !(page_full && (page == kids || page == kids + 1 || page == kids * kids))) continue;
      SCOPED_TRACE(row);
      write(pdf, bytes);
      ASSERT_EQ(pdf_pages(pdf), page_of(row));
      const QStringList texts = pdf_text(pdf).split('\f');
      for (int label = 1; label <= row; ++label)
        ASSERT_TRUE(texts[(label - 1) / c.per_page].contains(QString("Row %1\n").arg(label))) << label;
      file = LabelsPdfFile::read(bytes, error);
      ASSERT_TRUE(file) << error;
      EXPECT_EQ(file->held().size(), static_cast<std::size_t>(row));
      EXPECT_EQ(file->held().at(row), std::to_string(1000 + 8 * row));
    }
    EXPECT_EQ(pdf_check(pdf), "");
    EXPECT_LT(largest, 2 * first_node_largest);
  }
}

// A font (an object that refers to no other) that an update of the run wrote already is referred
// to rather than written again; one that differs is written.
TEST(LabelsPdfFile, WritesTheSameFontOnceARun) {
  TestFolder folder;
  std::string error;
  std::string bytes = *LabelsPdfFile::marked(drawing(1), "order", "test", {{1, "0001008"}}, error);
  std::optional<LabelsPdfFile> file = LabelsPdfFile::read(bytes, error);
  ASSERT_TRUE(file) << error;
  const struct {
    int row;
    const char* font;
    bool written;
  } cases[] = {
      {2, "Helvetica", true}, {3, "Helvetica", false}, {4, "Courier", true},
      {5, "Courier", false},  {6, "Helvetica", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const auto update = file->update(c.row, std::to_string(c.row), drawing(c.row, c.font), 1, error);
    ASSERT_TRUE(update) << error;
    EXPECT_EQ(update->find(std::string("/BaseFont /") + c.font) != std::string::npos, c.written);
    bytes += *update;
  }
  const auto pdf = folder / "labels.pdf";
  write(pdf, bytes);
  EXPECT_EQ(pdf_check(pdf), "");
  const QStringList texts = pdf_text(pdf).split('\f');
  ASSERT_EQ(texts.size(), 7);  // after the last page's form feed, nothing
  for (int row = 1; row <= 6; ++row) EXPECT_TRUE(texts[row - 1].contains(QString("Row %1\n").arg(row))) << row;
}

// Where each update says its table before lies, a trailer that ends only after its update, and
// a labels file whose page tree loops or leads nowhere.
TEST(LabelsPdfFile, RefusesDamagedChainsOfUpdatesAndTrees) {
  const std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                                            "<< /Type /Pages /Kids [] /Count 0 >>"};
  const std::string marks = "/KTX37Job (order) /KTX37LabelSize (62x29) /KTX37Labels []";
  const auto with_prev = [&](const std::string& prev) { return pdf_of(objects, marks + " /Prev " + prev); };
  const auto with_table = [&](const std::string& table) { return pdf_of(objects, marks, nullptr, table); };
  std::size_t first = 0;
  const std::string once = pdf_of(objects, marks, &first);
  // A second table after the first, and the first naming it as the one before.
  std::string loop = pdf_of(objects, marks + " /Prev PPPPPPPPPP");
  const std::size_t second = loop.size();
  loop += "xref\n0 1\n0000000000 65535 f \ntrailer\n<< /Size 3 /Root 1 0 R " + marks + " /Prev " + padded(first) +
          " >>\nstartxref\n" + std::to_string(second) + "\n%%EOF\n";
  loop.replace(loop.find("PPPPPPPPPP"), 10, padded(second));
  const struct {
    const char* what;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"a table before itself", with_prev(padded(first)), "its cross-reference tables cannot be read"},
      {"two tables before each other", loop, "its cross-reference tables cannot be read"},
      {"a table beyond the end", with_prev("99999999"), "its cross-reference tables cannot be read"},
      {"a table at a negative offset", with_prev("-5"), "its cross-reference tables cannot be read"},
      {"a table at no offset", with_prev("/Here"), "its cross-reference tables cannot be read"},
      {"a table where an object stands", with_prev("9"), "its cross-reference tables cannot be read"},
      {"a table of four billion objects", with_table("0 4294967296\n"), "a cross-reference table is damaged"},
      {"a table shorter than it says", with_table("0 50\n0000000000 65535 f \n"), "a cross-reference table is damaged"},
      {"an object beyond the end", with_table("1 1\n0999999999 00000 n \n"),
       "a cross-reference table points beyond the file"},
      // Bytes after the update (a later one cut short) would close what it left open.
      {"a trailer that ends after the update", pdf_of(objects, marks + " /Note (open") + "ed) >>\n",
       "a trailer is damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(pdf::PdfFile::read(c.bytes, error));
    EXPECT_EQ(error, c.error);
    error.clear();
    EXPECT_FALSE(LabelsPdfFile::read(c.bytes, error));
    EXPECT_EQ(error, c.error);
  }
  // After a whole file, a damaged update counts as one cut short: the file before it is read.
  std::string error;
  const auto read =
      pdf::PdfFile::read(once + "xref\n0 50\ntrailer\n<< /Size 3 /Root 1 0 R /Prev " + std::to_string(first) +
                             " >>\nstartxref\n" + std::to_string(once.size()) + "\n%%EOF\n",
                         error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->end(), once.size());
  const struct {
    const char* what;
    std::string pages;
  } trees[] = {
      {"a node that is its own kid", "<< /Type /Pages /Kids [2 0 R] /Count 1 >>"},
      {"a kid that is missing", "<< /Type /Pages /Kids [9 0 R] /Count 1 >>"},
      {"a count that is no number", "<< /Type /Pages /Kids [] /Count /Many >>"},
  };
  for (const auto& t : trees) {
    SCOPED_TRACE(t.what);
    error.clear();
    EXPECT_FALSE(LabelsPdfFile::read(pdf_of({objects[0], t.pages}, marks), error));
    EXPECT_EQ(error, "it is not a labels PDF that this program can add to");
  }
}

// A tree whose every node is full as deep as the reader goes: a label cannot be added without
// making a file that this program could not read again, and is refused.
TEST(LabelsPdfFile, RefusesToGrowATreeBeyondWhatItReads) {
  constexpr int kLevels = 9;
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>"};
  const int page = 2 + kLevels;
  for (int level = 0; level < kLevels; ++level) {
    std::string kids;
    for (std::size_t k = 1; k < kKids; ++k) kids += std::to_string(page) + " 0 R ";
    kids += std::to_string(level + 1 < kLevels ? 3 + level : page) + " 0 R";
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count 1 >>");
  }
  objects.push_back("<< /Type /Page /MediaBox [0 0 144 72] >>");
  const std::string bytes = pdf_of(objects, "/KTX37Job (order) /KTX37LabelSize (62x29) /KTX37Labels []");
  std::string error;
  std::optional<LabelsPdfFile> file = LabelsPdfFile::read(bytes, error);
  ASSERT_TRUE(file) << error;
  EXPECT_FALSE(file->update(1, "0001008", drawing(1), 1, error));
  EXPECT_EQ(error, "its page tree cannot grow deeper");
}

}  // namespace
}  // namespace ktx37::test
