#include "job/job.h"

#include <string>

#include "table/fields.h"

namespace ktx37 {

Table row_image(const Job& job, std::size_t index) {
  Table image = job.template_table;
  const JobRow& row = job.rows.at(index);
  for (int slot = 0; slot < kCapcodeSlots; ++slot) {
    const auto& capcode = row.capcodes[static_cast<std::size_t>(slot)];
    if (!capcode) continue;
    put_capcode(image, slot, *capcode);
    const Field& enable = field("capcodes." + std::to_string(slot + 1) + ".enabled");
    set_bits(image, enable.addr, enable.bit, 1, enable.width);
  }
  return image;
}

}  // namespace ktx37
