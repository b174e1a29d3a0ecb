/*
 * Restores a pager from a copy the shop kept. The pager on the board is read, and the operator is
 * asked before going on if the capcode read from it differs from the one whose write is undone, or
 * if the copy fails the band check. What the pager held is then stored as a history copy before
 * the copy is written. The outcome goes into the history and, when a record is set, into the
 * programming record.
 */
#include "job/shop/shop_restore.h"

#include "pager/capcode.h"
#include "production/record_line.h"

namespace ktx37 {

std::string other_pager_text(std::uint32_t held, std::uint32_t capcode) {
  return "This pager holds capcode " + capcode_text(held) + ", not " + capcode_text(capcode) +
         ": restored, it takes another pager's image and capcodes";
}

RestoreResult restore_pager(pg::Connection& db, const RestorePoint& point, std::uint32_t capcode,
                            const std::string& bench, const PressContext& context) {
  Table held{};
  // A pager that cannot be read ends the restore before anything is stored, with write_began
  // false.
  if (std::string unread = read_pager(context.link, held); !unread.empty()) return {false, std::move(unread), false};
  if (const std::uint32_t on_board = read_capcode(held, 0); on_board != capcode) {
    // A non-empty answer is the operator's refusal; empty means go on.
    if (std::string refused = ask_anyway(context.messenger, other_pager_text(on_board, capcode), Risk::Capcode);
        !refused.empty())
      return {false, std::move(refused), false};
  }
  if (std::string refused = band_refusal(context.messenger, point.copy, held); !refused.empty())
    return {false, std::move(refused), false};

  // What the pager holds goes into the shop before anything is written over it.
  const std::string port = context.port();
  // This is stored before the write, so the history keeps the pager's earlier image even when the
  // write then fails.
  add_restore_copy(db, point, {bench, port, iso_8601(context.now()), held, kOutcomeOk});
  const std::string reason = write_pager(context.link, context.messenger, point.copy, context.at);
  const LocalTime time = context.now();
  const std::string outcome = reason.empty() ? std::string(kOutcomeOk) : reason;
  // The restored line has an empty image; its outcome is the write's reason, or OK.
  add_restored(db, point, {bench, port, iso_8601(time), {}, outcome});
  if (context.record) context.record->add({time, context.program, kRestoreCommand, port, outcome, point.copy, ""});
  // write_began is true only for a failed write, which may have left part of the copy on the
  // pager.
  return {reason.empty(), reason, !reason.empty()};
}

}  // namespace ktx37
