// The PDF values that adding a label reads from a file and writes back: each kind, as the files
// of QPdfWriter and of this program spell them, and the damage a reader meets in a file that is
// not what it should be.
#include "job/labels/pdf_syntax.h"

#include <gtest/gtest.h>

#include <string>

#include "job/labels/labels_pdf_file.h"
#include "job/labels/pdf_file.h"

namespace ktx37::pdf {
namespace {

TEST(PdfSyntax, ReadsEachKindOfValueAndWritesItBack) {
  const struct {
    std::string text;
    Value::Kind kind;
    std::string written;  // as written back
  } cases[] = {
      {"<<\n/Type /Catalog\n/Pages 3 0 R\n>>", Value::Kind::Dictionary, "<< /Type /Catalog /Pages 3 0 R >>"},
      {"<</SMask /None>>", Value::Kind::Dictionary, "<< /SMask /None >>"},  // a name ended by a delimiter
      {"[0 0 176.000000 82.000000]", Value::Kind::Array, "[0 0 176.000000 82.000000]"},
      {"[1 0 R 2 0 R]", Value::Kind::Array, "[1 0 R 2 0 R]"},
      {"[1 2 3]", Value::Kind::Array, "[1 2 3]"},  // numbers, not a reference
      {"(a (nested) \\) string\\\\)", Value::Kind::String, "(a (nested) \\) string\\\\)"},
      {"<FEFF0041>", Value::Kind::String, "<FEFF0041>"},
      {"% a comment\n-12.5", Value::Kind::Number, "-12.5"},
      {"true", Value::Kind::Bool, "true"},
      {"null", Value::Kind::Null, "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::size_t at = 0;
    const auto value = parse_value(c.text, at);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->kind, c.kind);
    EXPECT_EQ(at, c.text.size());
    EXPECT_EQ(text_of(*value), c.written);
  }
  std::size_t at = 0;
  EXPECT_EQ(parse_value("(\\101\\(b\\)\\n)", at)->string_bytes(), "A(b)\n");
  at = 0;
  EXPECT_EQ(parse_value("<4142 43>", at)->string_bytes(), "ABC");
  EXPECT_EQ(text_of(Value::literal("Ward (3) \\ Süd")), "(Ward \\(3\\) \\\\ Süd)");
}

TEST(PdfSyntax, RefusesWhatIsNoValue) {
  const std::string damaged[] = {
      "<< /Type", "(never closed", "[1 2", "<< 5 6 >>", ")", std::string(100, '[') + std::string(100, ']'),
  };
  for (const auto& text : damaged) {
    std::size_t at = 0;
    EXPECT_FALSE(parse_value(text, at)) << text;
    EXPECT_EQ(at, 0u);
  }
}

// A file whose last update was cut short is read up to the update before it; a file that is no
// PDF, or one without the marks of a labels file, is refused with a reason.
TEST(PdfFile, ReadsUpToTheLastWholeUpdate) {
  const std::string base =
      "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n2 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\n"
      "endobj\n";
  const std::string xref = "xref\n0 3\n0000000000 65535 f \n0000000009 00000 n \n0000000058 00000 n \n";
  const std::string whole =
      base + xref + "trailer\n<< /Size 3 /Root 1 0 R >>\nstartxref\n" + std::to_string(base.size()) + "\n%%EOF\n";
  std::string error;
  const auto read = PdfFile::read(whole, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->end(), whole.size());
  EXPECT_EQ(read->next_number(), 3);
  ASSERT_TRUE(read->object(2));
  EXPECT_EQ(text_of(read->object(2)->value), "<< /Type /Pages /Kids [] /Count 0 >>");

  const auto cut = PdfFile::read(whole + "3 0 obj\n<< /Type /Page /Par", error);
  ASSERT_TRUE(cut) << error;
  EXPECT_EQ(cut->end(), whole.size());

  EXPECT_FALSE(PdfFile::read("capcode\n1000\n", error));
  EXPECT_EQ(error, "it is not a PDF");
  error.clear();
  EXPECT_FALSE(LabelsPdfFile::read(whole, error));
  EXPECT_EQ(error, "it is not a labels PDF that this program can add to");
}

}  // namespace
}  // namespace ktx37::pdf
