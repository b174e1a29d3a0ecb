#pragma once
// What the programming record knows about a capcode: whether, and when, it was last written OK
// to a pager as its 1st capcode. The order code asks it before a capcode is given out again,
// since two pagers with the same capcode each receive the other's messages.

#include <cstdint>
#include <optional>
#include <string>

namespace ktx37 {

class WrittenCapcodes {
 public:
  virtual ~WrittenCapcodes() = default;

  // The date (YYYY-MM-DD) of the newest OK write of the capcode as capcode 1; nullopt when the
  // record shows none.
  virtual std::optional<std::string> written_on(std::uint32_t capcode) const = 0;
};

}  // namespace ktx37
