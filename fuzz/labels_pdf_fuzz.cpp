// Any bytes as a labels PDF that a run would add to (a file found where the labels go may be
// anything): the reader refuses them or finds a file whose every object it names can be looked
// at, and whose end lies within the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "job/labels/labels_pdf_file.h"
#include "job/labels/pdf_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (const auto file = ktx37::pdf::PdfFile::read(bytes, error)) {
    if (file->end() > size || file->trailers().empty()) std::abort();
    for (int number = 0; number < file->next_number() && number < 4096; ++number) (void)file->object(number);
  } else if (error.empty()) {
    std::abort();  // a refusal always says why
  }
  error.clear();
  if (const auto labels = ktx37::LabelsPdfFile::read(bytes, error)) {
    if (labels->end() > size) std::abort();
  } else if (error.empty()) {
    std::abort();
  }
  return 0;
}
