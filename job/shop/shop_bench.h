#pragma once
// One bench's side of an order in the shop: it claims the next row to do, so that no two
// benches ever program one row, and gives the row's capcode in the same transaction that marks
// the row under way; it settles its own row under way first and skips another bench's; it marks
// rows done, failed, recorded and labelled, and keeps the history of every image read as a
// copy and every image written.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "job/job.h"
#include "job/shop/pg.h"

namespace ktx37 {

// A row of the order: its number (from 1) and what it holds.
struct ShopRow {
  int number = 0;
  JobRow row;
};

// What a press brings to its claim: the pager it read and where.
struct PressStart {
  std::string time;  // the bench's local time, ISO 8601 with offset
  std::string port;  // the board's device
  Table copy{};      // what the pager held
};

struct Claim {
  enum class Outcome {
    Claimed,        // `row` is under way on this bench now: write it
    OwnUnderWay,    // this bench left `row` under way: settle it before anything else
    NothingLeft,    // every row is done
    HeldElsewhere,  // no row to do; `elsewhere` rows are under way on other benches
    Refused,        // the shop refuses this row (`refusal`); nothing changed
    Pulled,         // the order was pulled into a job file (`refusal` says when)
  };
  Outcome outcome = Outcome::NothingLeft;
  std::optional<ShopRow> row;
  int elsewhere = 0;
  std::string refusal;
};

// Steps of a claim, for ShopBench::at.
namespace claim_step {
inline constexpr std::string_view kLocked = "row locked";  // the next row to do is locked, not yet claimed
}  // namespace claim_step

// What the register knows of a capcode: the row that holds it.
struct RegisterEntry {
  std::string order;
  int row = 0;
  std::string bench;
  std::string time;  // when its write started, the bench's local time
};

// "order ward3 row 17 on 2026-12-10"
std::string register_text(const RegisterEntry& entry);

// A bench's name in the shop unless it is given one: this PC's host name, with the board's port
// when the run is on one ("shop-pc:/dev/ttyUSB0"): one PC may run several boards, one run each.
std::string bench_name(const std::string& host, const std::string& port = {});
// This PC's host name, as bench names carry it.
std::string host_name();

// The register's entry of a capcode; nullopt when it was never given in the shop.
std::optional<RegisterEntry> register_entry(pg::Connection& db, std::uint32_t capcode);

class ShopBench {
 public:
  // The bench `bench` on the order `order`. Throws ShopError when the shop has no such order,
  // pg::Error.
  ShopBench(pg::Connection& db, const std::string& order, std::string bench);

  const Table& template_table() const { return template_; }
  std::int64_t order_id() const { return order_id_; }

  // Holds the bench's name for as long as the connection lasts: false when another run holds
  // it (two runs of one bench would take each other's rows under way for their own).
  bool hold();
  // Holds the name `name` instead (a run that found its board on another port), letting go of
  // this bench's own when `holding` it: the bench is `name` from now on. False, nothing changed,
  // when another run holds `name`.
  bool hold_as(const std::string& name, bool holding);
  const std::string& name() const { return bench_; }

  // This bench's own row under way, else the next row to do claimed (locked rows of other
  // claims skipped): under way on this bench, its capcode 1 in the register, the copy in its
  // row and the history, all in one transaction.
  Claim claim(const PressStart& start);

  // Its own row under way written again (the operator confirmed that the pager on the board is
  // the row's): one attempt more, from this time and port. False when the row is not held.
  bool start_again(int row, const PressStart& start);

  // The row's pager was written, read back and found equal: done, with its history line.
  // False when the row is no longer under way on this bench (released meanwhile).
  bool finish(int row, const std::string& time);

  // The row's attempt failed with `reason`. After the write began it is to do again (another
  // bench may take it) and the history keeps the write with its reason; before, only the reason
  // is kept. False when the row is not under way on this bench.
  bool fail(int row, const std::string& reason, bool write_began, const std::string& time);

  // The row this bench has just claimed is refused before its write began (the pager on the
  // board is not for it): to do again with `reason`, for any bench. False when the row is not
  // under way on this bench.
  bool hand_back(int row, const std::string& reason);

  // Row `row` of the order `order` (any order of the shop), done, is to do again with `reason`:
  // its pager was programmed as another row on the operator's word. Its label is void; the
  // register keeps its capcode for it. False when that row is not done.
  bool send_back(const std::string& order, int row, const std::string& reason);

  void mark_recorded(int row);
  void mark_labelled(int row);

  // Called after each step of a claim (claim_step); may throw to stop there (a test's seam).
  void at(std::function<void(std::string_view)> step) { at_ = std::move(step); }

 private:
  std::function<void(std::string_view)> at_;
  pg::Connection& db_;
  std::string order_;
  std::string bench_;
  std::int64_t order_id_ = 0;
  Table template_{};
};

}  // namespace ktx37
