/*
 * Runs one press on a shop bench: it reads the pager on the board, claims a row through the bench,
 * checks the pager against that row and the shop's register, writes the row's image and settles
 * the row as done or failed. press drives these steps in order, with fail, finish and refusal
 * ending or checking a row, while add_record_line and the labels writer leave each outcome in the
 * optional record and labels file. The hook in context_.at hears each step's name. run_labels_file
 * picks a fresh name for a run's labels file.
 */
#include "job/shop/shop_press.h"

#include "job/job_messages.h"
#include "job/shop/shop_rows.h"
#include "pager/capcode.h"

namespace ktx37 {

namespace {

// Only outcome, row and reason are set; the other fields keep their defaults.
ShopPressResult ended(ShopPressResult::Outcome outcome, int row = 0, std::string reason = {}) {
  ShopPressResult result;
  result.outcome = outcome;
  result.row = row;
  result.reason = std::move(reason);
  return result;
}

// `text` as part of a file name: the characters that a file name of Windows or Linux may not hold,
// and runs of them, one '-'.
std::string name_part(const std::string& text) {
  std::string part;
  for (const char c : text) {
    // Control characters below 0x20 and the nine listed are replaced; everything else passes,
    // including UTF-8 bytes. "A/B:C" gives "A-B-C", and "x<>y" gives "x-y", because a run of bad
    // characters makes one '-'.
    const bool bad =
        static_cast<unsigned char>(c) < 0x20 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
    if (!bad)
      part += c;
    else if (part.empty() || part.back() != '-')
      part += '-';
  }
  return part;
}

}  // namespace

std::filesystem::path run_labels_file(const std::filesystem::path& folder, const std::string& order,
                                      const std::string& bench, const LocalTime& time) {
  const std::string stem = name_part(order) + "-" + name_part(bench) + "-" + file_stamp(time);
  // The first try has no number, then "-2", "-3" and so on, so a second run with the same stamp
  // gets "...-2-labels.pdf". The loop ends only at a name that is not found.
  for (int n = 1;; ++n) {
    const std::string name = stem + (n == 1 ? "" : "-" + std::to_string(n)) + "-labels.pdf";
    // The name's bytes are taken as UTF-8 for the path.
    std::filesystem::path path = folder / std::u8string(name.begin(), name.end());
    // An error from exists counts as not existing, so that path is returned.
    if (std::error_code error; !std::filesystem::exists(path, error)) return path;
  }
}

void ShopPress::step(std::string_view name) {
  if (context_.at) context_.at(name);
}

void ShopPress::add_record_line(const std::string& order, int row, const std::string& outcome, const Table& table,
                                const LocalTime& time) {
  // Without a record nothing is written, and a failed write is only told as a warning while the
  // press goes on.
  if (!context_.record) return;
  const RecordEntry entry{time, context_.program, kJobPressCommand, context_.port(), outcome, table, ""};
  if (const std::string error = context_.record->add_press(entry, {order, row}); !error.empty())
    context_.messenger.tell(fill_message(kMsgRecordNotWritten, {context_.record->file().string(), error}),
                            MsgIcon::Exclamation);
}

std::string ShopPress::refusal(const Table& held, const ShopRow& row, std::optional<RegisterEntry>& put_back) {
  // The checks run in order (the template's band against the pager, then the register, then the
  // record), and the first refusal wins.
  if (std::string refused = band_refusal(context_.messenger, bench_.template_table(), held); !refused.empty())
    return refused;
  // A pager that the shop gave a capcode to before, as another row: put back on a board, or
  // brought from another order.
  const std::uint32_t held_capcode = read_capcode(held, 0);
  // Only a pager holding a capcode other than the row's own is looked up; a row without capcode 1
  // compares against 0.
  if (held_capcode != row.row.capcodes[0].value_or(0)) {
    if (const auto entry = register_entry(db_, held_capcode)) {
      std::string refused =
          ask_anyway(context_.messenger, fill_message(kMsgDoneAs, {register_text(*entry)}), Risk::Capcode);
      if (!refused.empty()) return refused;
      // The operator accepted, so the earlier holder is kept for press to send back.
      put_back = entry;
    }
  }
  return record_refusal(context_.messenger, context_.written, held);
}

ShopPressResult ShopPress::fail(const ShopRow& row, const std::string& reason, bool write_began, const Table& table) {
  const LocalTime time = context_.now();
  // write_began tells the bench whether the pager may hold the capcode, and only then is
  // keep_pager filled.
  bench_.fail(row.number, reason, write_began, iso_8601(time));
  add_record_line(order_, row.number, reason, table, time);
  ShopPressResult result = ended(ShopPressResult::Outcome::Fail, row.number, reason);
  if (write_began) result.keep_pager = keep_pager_text(table, std::size_t(row.number));
  return result;
}

ShopPressResult ShopPress::finish(const ShopRow& row, const Table& image) {
  const LocalTime time = context_.now();
  // When the bench does not accept the finish, the result is a fail naming the capcode the pager
  // now holds, and nothing is recorded or labelled.
  if (!bench_.finish(row.number, iso_8601(time)))
    return ended(ShopPressResult::Outcome::Fail, row.number,
                 fill_message(kReasonReleasedHolds, {capcode_text(read_capcode(image, 0))}));
  step(press_step::kSavedDone);
  if (context_.record) {
    const RecordEntry entry{time, context_.program, kJobPressCommand, context_.port(), kOutcomeOk, image, ""};
    const std::string error = context_.record->add_press(entry, {order_, row.number});
    if (error.empty()) {
      // The row is marked recorded only when its record line was written.
      bench_.mark_recorded(row.number);
      step(press_step::kRecorded);
    } else {
      context_.messenger.tell(
          fill_message(kMsgRecordWithout, {context_.record->file().string(), error, std::to_string(row.number)}),
          MsgIcon::Exclamation);
    }
  }
  if (context_.labels) {
    // A copy carries the finish time, so the label shows when the row was done.
    JobRow done = row.row;
    done.time = iso_8601(time);
    const LabelsOut out = context_.labels->add(label_of(order_, done, image, row.number));
    // Rows that add reports as written are marked even when an error comes with them.
    mark_labels_out(out);
    if (out.error.empty()) {
      step(press_step::kLabelled);
    } else {
      context_.messenger.tell(fill_message(kMsgLabelNotMade, {std::to_string(row.number), out.error}),
                              MsgIcon::Exclamation);
    }
  }
  return ended(ShopPressResult::Outcome::Pass, row.number);
}

void ShopPress::mark_labels_out(const LabelsOut& out) {
  for (const int row : out.rows) bench_.mark_labelled(row);
}

std::string ShopPress::finish_labels() {
  if (!context_.labels) return {};
  // Flushes the pending labels, marks the rows written and returns any error to the caller.
  const LabelsOut out = context_.labels->finish();
  mark_labels_out(out);
  return out.error;
}

ShopPressResult ShopPress::press() {
  BoardLink& link = context_.link;
  Table held{};
  // A pager that cannot be read ends the press before any row is claimed.
  if (const std::string unread = read_pager(link, held); !unread.empty())
    return ended(ShopPressResult::Outcome::Fail, 0, unread);

  // The start's time, port and the pager just read go into the claim.
  const PressStart start{iso_8601(context_.now()), context_.port(), held};
  const Claim claim = bench_.claim(start);
  switch (claim.outcome) {
    case Claim::Outcome::NothingLeft: return ended(ShopPressResult::Outcome::NothingLeft);
    case Claim::Outcome::HeldElsewhere: {
      ShopPressResult result = ended(ShopPressResult::Outcome::HeldElsewhere);
      result.elsewhere = claim.elsewhere;
      return result;
    }
    case Claim::Outcome::Refused:
    case Claim::Outcome::Pulled:
      // Pulled and Refused both end as refused, with the row's number when the claim names one.
      return ended(ShopPressResult::Outcome::Refused, claim.row ? claim.row->number : 0, claim.refusal);
    case Claim::Outcome::Claimed:
    case Claim::Outcome::OwnUnderWay: break;
  }
  const ShopRow& row = *claim.row;
  // The optional callback hears of the row before any check or write.
  if (claimed_) claimed_(row);
  // A row's stored image is written again unchanged; otherwise the image is built from the
  // template and the row.
  const Table image = row.row.image.value_or(shop_rows::image_for(bench_.template_table(), row.row));
  if (claim.outcome == Claim::Outcome::OwnUnderWay) {
    // The pager that holds exactly its image is that row's, done; any other is written only as
    // that row's own pager.
    if (held == image) return finish(row, image);
    if (std::string refused = own_pager_refusal(context_.messenger, std::size_t(row.number), image); !refused.empty())
      return fail(row, refused, false, held);
  }
  std::optional<RegisterEntry> put_back;
  // refusal may fill put_back with the register's earlier holder of the pager's capcode.
  if (const std::string refused = refusal(held, row, put_back); !refused.empty()) {
    // A row claimed by this press had no write yet: it is to do again, and the next pager may
    // be its own. A row under way from before stays so: its pager may hold its capcode.
    if (claim.outcome == Claim::Outcome::Claimed) {
      const LocalTime time = context_.now();
      bench_.hand_back(row.number, refused);
      add_record_line(order_, row.number, refused, held, time);
      return ended(ShopPressResult::Outcome::Fail, row.number, refused);
    }
    return fail(row, refused, false, held);
  }
  // A row under way from before is started again; false ends the press as released, without any
  // write.
  if (claim.outcome == Claim::Outcome::OwnUnderWay && !bench_.start_again(row.number, start))
    return ended(ShopPressResult::Outcome::Fail, row.number, kReasonReleased);
  // The row whose pager this is goes back to do before the write: no row is ever done whose
  // pager holds another capcode.
  std::string voided;
  if (put_back) {
    const std::string reason =
        fill_message(kReasonProgrammedAgainOrder,
                     {order_, std::to_string(row.number), start.time.substr(0, 10), start.time.substr(11, 5)});
    // Only when send_back takes effect is the other row's label declared void and recorded as
    // void.
    if (bench_.send_back(put_back->order, put_back->row, reason)) {
      voided = fill_message(kMsgOrderLabelVoid, {put_back->order, std::to_string(put_back->row),
                                                 capcode_text(read_capcode(held, 0)), reason});
      add_record_line(put_back->order, put_back->row, std::string(kOutcomeVoid) + ": " + reason, held, context_.now());
    }
  }
  // The hook hears that the row is saved under way before the pager is touched.
  step(press_step::kSavedUnderWay);
  ShopPressResult result;
  // write_pager hands its own step names to the hook; a non-empty reason is a failed write,
  // counted as begun, so keep_pager is given.
  if (const std::string reason =
          write_pager(link, context_.messenger, image, [this](std::string_view name) { step(name); });
      !reason.empty())
    result = fail(row, reason, true, image);
  else
    result = finish(row, image);
  // voided is attached even to a failed write, because the other row was already sent back.
  result.voided = std::move(voided);
  return result;
}

}  // namespace ktx37
