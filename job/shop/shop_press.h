#pragma once
// Programming an order of the shop from one bench, one press at a time: the pager on the board
// is read (its copy), the bench's own row under way is settled first, else the next row to do
// is claimed; the checks of a job file's press are asked, the shop's register among them; the
// image is written, read back whole and compared, and only then is the row done, recorded and
// labelled. The shop holds every step: a bench stopped at any moment leaves its row under way
// on itself, and its next run settles that row from the pager on the board.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "job/job_press.h"
#include "job/shop/pg.h"
#include "job/shop/shop_bench.h"

namespace ktx37 {

struct ShopPressResult {
  enum class Outcome {
    Pass,           // the row is done
    Fail,           // the row failed with `reason` (row 0: no row was claimed, the pager was not read)
    NothingLeft,    // every row of the order is done
    HeldElsewhere,  // no row to do; `elsewhere` rows are under way on other benches
    Refused,        // the shop refused the press (`reason`); nothing changed
  };
  Outcome outcome = Outcome::NothingLeft;
  int row = 0;  // the row pressed, from 1
  std::string reason;
  // A FAIL after the write began: the pager may hold the row's capcode now (keep_pager_text).
  std::string keep_pager;
  int elsewhere = 0;
  // A done row whose pager this press programmed again, on the operator's word: that row is to
  // do again and its label is void ("The label of order ward3 row 2 (0001008) is void: ...").
  std::string voided;
};

// A new labels file in `folder` for one run of the order `order` on the bench `bench`, started at
// `time`: "ward3-shop-pc-dev-ttyUSB0-2026-12-14_06-12-07-labels.pdf", with "-2", "-3" ... before
// "-labels" rather than a file that exists. Other benches label the order too.
std::filesystem::path run_labels_file(const std::filesystem::path& folder, const std::string& order,
                                      const std::string& bench, const LocalTime& time);

class ShopPress {
 public:
  // `bench` is this bench on the order `order` of the shop `db`; the context as a job file's press
  // has it (its `row_saved` is not called).
  ShopPress(pg::Connection& db, ShopBench& bench, std::string order, PressContext context)
      : db_(db), bench_(bench), order_(std::move(order)), context_(std::move(context)) {}

  // Called with the row that a press has claimed, before anything is asked or written.
  void on_claimed(std::function<void(const ShopRow&)> claimed) { claimed_ = std::move(claimed); }

  // One press. Throws pg::Error when the shop fails: before the write nothing changed; after it,
  // the row stays under way on this bench for its next press to settle.
  ShopPressResult press();

  // Puts out the labels still waiting for their sheet to fill (at the end of a run) and marks
  // their rows labelled; the error of the labels that could not be made, else empty.
  std::string finish_labels();

 private:
  // Marks labelled the rows whose labels are out: a sheet's label counts only once printed.
  void mark_labels_out(const LabelsOut& out);

  // The checks of the pager `held` before `row` is written, up to the first refusal. On a Yes to
  // a pager that the register gives to another row, `put_back` is that row.
  std::string refusal(const Table& held, const ShopRow& row, std::optional<RegisterEntry>& put_back);
  ShopPressResult fail(const ShopRow& row, const std::string& reason, bool write_began, const Table& table);
  ShopPressResult finish(const ShopRow& row, const Table& image);
  void add_record_line(const std::string& order, int row, const std::string& outcome, const Table& table,
                       const LocalTime& time);
  void step(std::string_view name);

  pg::Connection& db_;
  ShopBench& bench_;
  std::string order_;
  PressContext context_;
  std::function<void(const ShopRow&)> claimed_;
};

}  // namespace ktx37
