#pragma once
// Writing back onto a pager the copy that the shop kept before an order wrote it: the pager on
// the board is read and checked (it must hold the capcode whose write is undone; the copy's
// frequency must lie in its band), its own image goes into the history as a copy, and the copy
// is written, read back whole and compared as an order's pager is. The history and the
// programming record get the restore's line. The register and the order's rows stay as they are.

#include <cstdint>
#include <string>

#include "job/job_press.h"
#include "job/shop/pg.h"
#include "job/shop/shop_history.h"

namespace ktx37 {

struct RestoreResult {
  bool pass = false;
  std::string reason;        // why not, when not
  bool write_began = false;  // the pager may hold part of the copy now
};

// Restores `point`, the copy kept before the write of `capcode`, by the bench `bench`. The
// context's link, messenger, port, clock, program and record are used. Throws pg::Error when the
// shop fails.
RestoreResult restore_pager(pg::Connection& db, const RestorePoint& point, std::uint32_t capcode,
                            const std::string& bench, const PressContext& context);

// "This pager holds capcode 0001234, not 0001000: ..." (the question before a restore onto it).
std::string other_pager_text(std::uint32_t held, std::uint32_t capcode);

}  // namespace ktx37
