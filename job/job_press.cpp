#include "job/job_press.h"

#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "files/table_file.h"
#include "form/qt/table_diff.h"
#include "job/job_file.h"
#include "job/job_messages.h"
#include "job/label_queue.h"
#include "pager/capcode.h"
#include "synth/pll.h"
#include "table/bands.h"
#include "table/fields.h"
#include "table/status_fields.h"

namespace ktx37 {

namespace {

constexpr int kLastAddress = kTableSize - 1;

// The table as a file of the band that its frequency digits give, for naming what differs.
TableFile as_file(const Table& table) {
  TableFile file;
  file.table = table;
  file.size = kTableFileSize;
  if (const auto band = detect_band(table)) {
    file.band = static_cast<std::uint8_t>(band->band);
    file.mutl = band->mutl;
  }
  return file;
}

// "Verify Error! capcodes.1.capcode: 1000 -> 1008; byte 0x30: 0x12 -> 0x13"
std::string verify_reason(const Table& image, const Table& back) {
  TableFile written = as_file(image);
  TableFile read = written;
  read.table = back;
  const QStringList lines = diff_text(diff_tables(written, read)).split('\n', Qt::SkipEmptyParts);
  return std::string(kMsgVerifyError) + " " + lines.join("; ").toStdString();
}

PressResult ended(PressResult::Outcome outcome, std::size_t row, std::string reason = {}) {
  PressResult result;
  result.outcome = outcome;
  result.row = row;
  result.reason = std::move(reason);
  return result;
}

// "2026-12-13T10:42:07+01:00" -> "2026-12-13 10:42"
std::string time_text(const std::string& iso) {
  if (iso.size() < 16) return iso;
  return iso.substr(0, 10) + " " + iso.substr(11, 5);
}

// The 1st capcode of an image as 7 digits.
std::string image_capcode_text(const Table& image) { return capcode_text(read_capcode(image, 0)); }

}  // namespace

std::string ask_anyway(Messenger& messenger, const std::string& text, Risk risk) {
  return messenger.ask_guarded(fill_message(kAskProgramAnyway, {text}), risk) ? std::string() : text;
}

std::string read_pager(BoardLink& link, Table& held) {
  link.reset_progress();
  if (!link.where_board()) return kMsgNoBoard;
  link.clear_comm_err();
  if (!link.eep_readall(held, 0, kLastAddress)) return kMsgReadError;
  return {};
}

std::string write_pager(BoardLink& link, Messenger& messenger, const Table& image,
                        const std::function<void(std::string_view)>& step) {
  if (!link.tbl_writeall(image, 0, kLastAddress)) {
    messenger.tell(kMsgWriteError);
    return kMsgWriteError;
  }
  if (step) step(press_step::kWritten);
  Table back{};
  if (!link.eep_readall(back, 0, kLastAddress)) return kMsgReadError;
  if (step) step(press_step::kReadBack);
  if (back != image) {
    std::string reason = verify_reason(image, back);
    messenger.tell(kMsgVerifyError, MsgIcon::None, reason);
    return reason;
  }
  return {};
}

std::string band_refusal(Messenger& messenger, const Table& order, const Table& held) {
  // A pager's radio is built for its band: the order's frequency must lie in it.
  const auto pager_band = detect_band(held);
  const auto order_band = detect_band(order);
  if (!pager_band || !order_band) return {};
  const auto hz = frequency_hz(decode_pll(order, order_band->band, order_band->mutl));
  if (!hz || (*hz / 10 >= band_low(pager_band->band) && *hz / 10 <= band_high(pager_band->band))) return {};
  return ask_anyway(messenger, fill_message(kMsgOtherBand, {band_text(pager_band->band), frequency_mhz_text(order)}),
                    Risk::Pager);
}

std::string record_refusal(Messenger& messenger, const WrittenCapcodes* written, const Table& held) {
  if (!written) return {};
  const std::uint32_t held_capcode = read_capcode(held, 0);
  const auto day = written->written_on(held_capcode);
  if (!day) return {};
  return ask_anyway(messenger, fill_message(kMsgWrittenBefore, {capcode_text(held_capcode), *day}), Risk::Capcode);
}

std::string own_pager_refusal(Messenger& messenger, std::size_t row, const Table& image) {
  const std::string number = std::to_string(row);
  if (messenger.ask_guarded(fill_message(kAskOwnPager, {number}), Risk::Capcode)) return {};
  return fill_message(kMsgPutBack, {number, image_capcode_text(image)});
}

std::optional<std::size_t> JobPress::next_row() const { return next_row_to_press(job_); }

void JobPress::step(std::string_view name) {
  if (context_.at) context_.at(name);
}

bool JobPress::save() {
  save_error_ = save_job_file(path_, job_);
  if (save_error_.empty()) return true;
  context_.messenger.tell(fill_message(kMsgJobNotSaved, {path_.string(), save_error_}), MsgIcon::Exclamation);
  return false;
}

void JobPress::saved_row(std::size_t index) {
  if (context_.row_saved) context_.row_saved(index);
}

void JobPress::add_record_line(std::size_t index, const std::string& outcome, const std::optional<Table>& table) {
  if (!context_.record) return;
  const RecordEntry entry{context_.now(), context_.program, kJobPressCommand, context_.port(), outcome, table, ""};
  // A line about a failure or a void row that cannot be written is told; nothing waits for it.
  if (const std::string error = context_.record->add_press(entry, {job_.name, static_cast<int>(index) + 1});
      !error.empty())
    context_.messenger.tell(fill_message(kMsgRecordNotWritten, {context_.record->file().string(), error}),
                            MsgIcon::Exclamation);
}

bool JobPress::record_done_row(std::size_t index, const LocalTime& time, const std::string& port) {
  const JobRow& row = job_.rows[index];
  const RecordEntry entry{time, context_.program, kJobPressCommand, port, kOutcomeOk, row.image, ""};
  const std::string error = context_.record->add_press(entry, {job_.name, static_cast<int>(index) + 1});
  if (error.empty()) return true;
  context_.messenger.tell(
      fill_message(kMsgRecordLater, {context_.record->file().string(), error, std::to_string(index + 1)}),
      MsgIcon::Exclamation);
  return false;
}

std::string JobPress::check_band(const Table& held) {
  return band_refusal(context_.messenger, job_.template_table, held);
}

std::string JobPress::check_put_back(const Table& held, std::size_t index, std::optional<std::size_t>& put_back) {
  const std::uint32_t held_capcode = read_capcode(held, 0);
  for (std::size_t i = 0; i < job_.rows.size(); ++i) {
    const JobRow& done = job_.rows[i];
    if (i == index || done.state != RowState::Done || done.capcodes[0] != held_capcode) continue;
    const std::string today = iso_8601(context_.now()).substr(0, 10);
    const std::string day = done.time.substr(0, 10);
    const std::string clock = done.time.size() >= 16 ? done.time.substr(11, 5) : done.time;
    const std::string number = std::to_string(i + 1);
    std::string refused = ask_anyway(context_.messenger,
                                     day == today ? fill_message(kMsgDoneAsRow, {number, clock})
                                                  : fill_message(kMsgDoneAsRowOn, {number, day, clock}),
                                     Risk::Capcode);
    if (refused.empty()) put_back = i;
    return refused;
  }
  return {};
}

std::string JobPress::check_record(const Table& held) {
  return record_refusal(context_.messenger, context_.written, held);
}

std::string JobPress::check_own_pager(std::size_t index) {
  return own_pager_refusal(context_.messenger, index + 1, row_image(job_, index));
}

std::string JobPress::refusal(const Table& held, std::size_t index, std::optional<std::size_t>& put_back) {
  if (std::string refused = check_band(held); !refused.empty()) return refused;
  if (std::string refused = check_put_back(held, index, put_back); !refused.empty() || put_back) return refused;
  return check_record(held);
}

void JobPress::send_back(std::size_t done, std::size_t index, const std::string& time) {
  JobRow& row = job_.rows[done];
  row.state = RowState::ToDo;
  row.reason = fill_message(kReasonProgrammedAgain, {std::to_string(index + 1), time_text(time)});
  // Its next pager is another: nothing of this one is kept for it.
  row.copy.reset();
  row.image.reset();
  row.recorded = false;
  row.labelled = false;
  row.label_waiting = false;  // a label still waiting for its sheet is void as well
}

PressResult JobPress::fail(std::size_t index, const std::string& reason, const std::optional<Table>& table) {
  job_.rows[index].reason = reason;
  add_record_line(index, reason, table);
  if (!save()) return ended(PressResult::Outcome::Stopped, index, save_error_);
  saved_row(index);
  return ended(PressResult::Outcome::Fail, index, reason);
}

PressResult JobPress::finish(std::size_t index) {
  JobRow& row = job_.rows[index];
  row.state = RowState::Done;
  row.reason.clear();
  if (!save()) return ended(PressResult::Outcome::Stopped, index, save_error_);
  saved_row(index);
  step(press_step::kSavedDone);
  if (context_.record && record_done_row(index, context_.now(), context_.port())) {
    row.recorded = true;
    if (!save()) return ended(PressResult::Outcome::Stopped, index, save_error_);
    step(press_step::kRecorded);
  }
  if (context_.labels) {
    // Saved out or not: a label that waits for its sheet to fill waits in the job file too.
    tell_label_error(index, hand_label(job_, index, *context_.labels));
    if (!save()) return ended(PressResult::Outcome::Stopped, index, save_error_);
    step(press_step::kLabelled);
  }
  return ended(PressResult::Outcome::Pass, index);
}

void JobPress::tell_label_error(std::size_t index, const LabelsOut& out) {
  if (out.error.empty()) return;
  context_.messenger.tell(fill_message(kMsgLabelNotMade, {std::to_string(index + 1), out.error}), MsgIcon::Exclamation);
}

bool JobPress::finish_done_rows() {
  // Labels that waited for a sheet when the last run stopped go first, in row order.
  if (context_.labels && !rows_waiting_for_labels(job_).empty()) {
    const LabelsOut out = hand_waiting_labels(job_, *context_.labels);
    if (!out.error.empty())
      context_.messenger.tell(fill_message(kMsgWaitingLabelsNotMade, {out.error}), MsgIcon::Exclamation);
    if (!save()) return false;
  }
  // The done rows in the order they were done: by the instant their write began, whatever the
  // clock's offset then (a clock change between rows).
  std::vector<std::pair<std::int64_t, std::size_t>> done;
  for (std::size_t i = 0; i < job_.rows.size(); ++i) {
    const JobRow& row = job_.rows[i];
    if (row.state != RowState::Done) continue;
    const auto time = parse_iso_8601(row.time);
    done.emplace_back(time ? utc_seconds(*time) : std::numeric_limits<std::int64_t>::min(), i);
  }
  if (done.empty()) return true;
  std::sort(done.begin(), done.end());
  if (context_.record) {
    // One save for them all: a stop before it adds their lines once more, which costs less than
    // a save of a large job per line.
    bool added = false;
    for (const auto& [instant, index] : done) {
      JobRow& row = job_.rows[index];
      if (row.recorded) continue;
      if (!record_done_row(index, parse_iso_8601(row.time).value_or(context_.now()), row.port)) break;
      row.recorded = added = true;
    }
    if (added && !save()) return false;
  }
  // Only the row done last can have been stopped before its label; rows done in runs without
  // labels keep it that way.
  const std::size_t last = done.back().second;
  JobRow& row = job_.rows[last];
  if (context_.labels && !row.labelled && !row.label_waiting) {
    tell_label_error(last, hand_label(job_, last, *context_.labels));
    if (!save()) return false;
  }
  return true;
}

PressResult JobPress::press() {
  const auto next = next_row();
  if (!next) return {};
  const std::size_t index = *next;
  BoardLink& link = context_.link;
  const Table image = row_image(job_, index);

  Table held{};
  if (const std::string unread = read_pager(link, held); !unread.empty()) return fail(index, unread, image);

  JobRow& row = job_.rows[index];
  if (row.state == RowState::UnderWay) {
    // The pager that holds exactly its image is that row's, done; any other is written only as
    // that row's own pager.
    if (row.image && held == *row.image) return finish(index);
    if (const std::string refused = check_own_pager(index); !refused.empty()) return fail(index, refused, held);
  }
  std::optional<std::size_t> put_back;
  if (const std::string refused = refusal(held, index, put_back); !refused.empty()) return fail(index, refused, held);

  const JobRow before = row;
  const std::optional<JobRow> put_back_before = put_back ? std::optional(job_.rows[*put_back]) : std::nullopt;
  row.state = RowState::UnderWay;
  row.reason.clear();
  ++row.attempts;
  // A row programmed again keeps the copy of what its pager held before the first write; a
  // pager put back brings the copy from before its own first write.
  if (!row.copy) row.copy = put_back && job_.rows[*put_back].copy ? job_.rows[*put_back].copy : held;
  row.image = image;
  row.time = iso_8601(context_.now());
  row.port = context_.port();
  // The row whose pager this is goes back to do in the same save: no row is ever done whose
  // pager holds another capcode.
  if (put_back) send_back(*put_back, index, row.time);
  if (!save()) {
    row = before;
    if (put_back) job_.rows[*put_back] = *put_back_before;
    return ended(PressResult::Outcome::Stopped, index, save_error_);
  }
  saved_row(index);
  if (put_back) {
    saved_row(*put_back);
    add_record_line(*put_back, std::string(kOutcomeVoid) + ": " + job_.rows[*put_back].reason, held);
  }
  step(press_step::kSavedUnderWay);

  // From here on a failure leaves the row to do: the next press programs it again, on this pager.
  const auto failed = [&](const std::string& reason) {
    row.state = RowState::ToDo;
    PressResult result = fail(index, reason, image);
    result.keep_pager = keep_pager_text(job_, index);
    result.voided = put_back;
    return result;
  };
  if (const std::string reason =
          write_pager(link, context_.messenger, image, [this](std::string_view name) { step(name); });
      !reason.empty())
    return failed(reason);
  PressResult result = finish(index);
  result.voided = put_back;
  return result;
}

std::string frequency_mhz_text(const Table& table) {
  const auto band = detect_band(table);
  if (!band) return {};
  const auto hz = frequency_hz(decode_pll(table, band->band, band->mutl));
  if (!hz) return {};
  char text[32];
  std::snprintf(text, sizeof text, "%.5f", static_cast<double>(*hz) / 1e6);
  return fill_message(kPaperFrequency, {text});
}

LabelData label_of(const Job& job, std::size_t index) {
  const JobRow& row = job.rows.at(index);
  return label_of(job.name, row, row.image.value_or(row_image(job, index)), static_cast<int>(index) + 1);
}

LabelData label_of(const std::string& order, const JobRow& row, const Table& image, int number) {
  LabelData label;
  label.name = row.name;
  for (int slot = 0; slot < kCapcodeSlots; ++slot)
    if (capcode_enabled(image, slot)) label.capcodes.push_back(capcode_text(read_capcode(image, slot)));
  label.frequency = frequency_mhz_text(image);
  const int baud = baud_rate(read_baud(image));
  label.baud = baud ? fill_message(kPaperBaud, {std::to_string(baud)}) : "";
  label.job = order;
  label.row = number;
  label.date = row.time.substr(0, 10);
  return label;
}

}  // namespace ktx37

namespace ktx37 {

std::string keep_pager_text(const Job& job, std::size_t index) {
  return keep_pager_text(row_image(job, index), index + 1);
}

std::string keep_pager_text(const Table& image, std::size_t row) {
  return fill_message(kMsgKeepPager, {image_capcode_text(image), std::to_string(row)});
}

std::string void_label_text(const Job& job, std::size_t index) {
  const JobRow& row = job.rows.at(index);
  const std::string number = std::to_string(index + 1);
  if (row.capcodes[0]) return fill_message(kMsgLabelVoidCapcode, {number, capcode_text(*row.capcodes[0]), row.reason});
  return fill_message(kMsgLabelVoid, {number, row.reason});
}

}  // namespace ktx37
