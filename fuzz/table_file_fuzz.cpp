// Any bytes as a table file: the reader, then the decoding and both printings of
// `ktx37ctl show` for every file the reader accepts.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/table_file.h"
#include "form/qt/show_format.h"
#include "form/table_view.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ktx37::ReadResult read = ktx37::parse_table_file(std::vector<std::uint8_t>(data, data + size));
  if (read.status != ktx37::ReadStatus::Ok) return 0;
  const ktx37::TableView view = ktx37::open_table(read.file);
  ktx37::view_json(view);
  ktx37::view_text(view);
  return 0;
}
