// Any bytes as a labels PDF that a run would add to (a file found where the labels go may be
// anything): the reader refuses them or finds a file whose every object it names can be looked
// at, and whose end lies within the bytes; a label added to a file that it accepts gives a file
// that it reads again, holding that label.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "job/labels/labels_pdf_file.h"
#include "job/labels/pdf_file.h"

namespace {

// A label's drawing as QPdfWriter gives it: one page, its content stream and a font.
std::string drawing() {
  const std::string objects[] = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 144 72] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>",
      "<< /Length 33 >>\nstream\nBT /F1 12 Tf 10 30 Td (Row) Tj ET\nendstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  };
  std::string out = "%PDF-1.4\n";
  std::string table = "xref\n0 6\n0000000000 65535 f \n";
  for (std::size_t i = 0; i < std::size(objects); ++i) {
    const std::string at = std::to_string(out.size());
    table += std::string(10 - at.size(), '0') + at + " 00000 n \n";
    out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = out.size();
  return out + table + "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string kDrawing = drawing();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (const auto file = ktx37::pdf::PdfFile::read(bytes, error)) {
    if (file->end() > size || file->trailers().empty()) std::abort();
    for (int number = 0; number < file->next_number() && number < 4096; ++number) (void)file->object(number);
  } else if (error.empty()) {
    std::abort();  // a refusal always says why
  }
  error.clear();
  auto labels = ktx37::LabelsPdfFile::read(bytes, error);
  if (!labels) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (labels->end() > size) std::abort();
  std::string grown(bytes.substr(0, labels->end()));
  const int per_page = size % 2 == 0 ? 1 : 3;  // a roll's label, or a sheet's
  const auto update = labels->update(1, "0001008", kDrawing, per_page, error);
  if (!update) return 0;
  grown += *update;
  error.clear();
  const auto again = ktx37::LabelsPdfFile::read(grown, error);
  if (!again || again->end() != grown.size() || !again->held().contains(1)) std::abort();
  return 0;
}
