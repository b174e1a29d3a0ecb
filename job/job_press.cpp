#include "job/job_press.h"

#include <QStringList>
#include <cstdio>

#include "files/table_file.h"
#include "form/qt/table_diff.h"
#include "job/job_file.h"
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

}  // namespace

std::optional<std::size_t> JobPress::next_row() const { return next_row_to_press(job_); }

void JobPress::step(std::string_view name) {
  if (context_.at) context_.at(name);
}

bool JobPress::save() {
  save_error_ = save_job_file(path_, job_);
  if (save_error_.empty()) return true;
  context_.messenger.tell(
      "The job file " + path_.string() + " cannot be saved: " + save_error_ + ". The run stops here.",
      MsgIcon::Exclamation);
  return false;
}

void JobPress::add_record_line(std::size_t index, const std::string& outcome, const std::optional<Table>& table) {
  if (!context_.record) return;
  const RecordEntry entry{context_.now(), context_.program, kJobPressCommand, context_.port(), outcome, table, ""};
  context_.record->add(entry, {job_.name, static_cast<int>(index) + 1});
}

std::string JobPress::refusal(const Table& held, std::size_t index) {
  const auto ask = [&](const std::string& text) {
    return context_.messenger.ask_yes_no(text + "\n\nProgram it anyway?", MsgIcon::Exclamation) ? std::string() : text;
  };
  // A pager's radio is built for its band: the order's frequency must lie in it.
  const auto pager_band = detect_band(held);
  const auto order_band = detect_band(job_.template_table);
  if (pager_band && order_band) {
    const auto hz = frequency_hz(decode_pll(job_.template_table, order_band->band, order_band->mutl));
    if (hz && (*hz / 10 < band_low(pager_band->band) || *hz / 10 > band_high(pager_band->band))) {
      const std::string answer = ask("This pager is set for " + std::string(band_text(pager_band->band)) +
                                     "; the order is for " + frequency_mhz_text(job_.template_table));
      if (!answer.empty()) return answer;
    }
  }
  // A finished pager put back on the board is the usual way a capcode is given twice.
  const std::uint32_t held_capcode = read_capcode(held, 0);
  for (std::size_t i = 0; i < job_.rows.size(); ++i) {
    const JobRow& done = job_.rows[i];
    if (i == index || done.state != RowState::Done || done.capcodes[0] != held_capcode) continue;
    const std::string today = iso_8601(context_.now()).substr(0, 10);
    const std::string day = done.time.substr(0, 10);
    const std::string clock = done.time.size() >= 16 ? done.time.substr(11, 5) : done.time;
    return ask("This pager was programmed as row " + std::to_string(i + 1) + (day == today ? "" : " on " + day) +
               " at " + clock);
  }
  return {};
}

PressResult JobPress::fail(std::size_t index, const std::string& reason, const std::optional<Table>& table) {
  job_.rows[index].reason = reason;
  add_record_line(index, reason, table);
  if (!save()) return {PressResult::Outcome::Stopped, index, save_error_};
  return {PressResult::Outcome::Fail, index, reason};
}

PressResult JobPress::finish(std::size_t index) {
  JobRow& row = job_.rows[index];
  row.state = RowState::Done;
  row.reason.clear();
  if (!save()) return {PressResult::Outcome::Stopped, index, save_error_};
  step(press_step::kSavedDone);
  if (context_.record) {
    add_record_line(index, kOutcomeOk, row.image);
    row.recorded = true;
    if (!save()) return {PressResult::Outcome::Stopped, index, save_error_};
    step(press_step::kRecorded);
  }
  if (context_.labels) {
    // Saved out or not: a label that waits for its sheet to fill waits in the job file too.
    tell_label_error(index, hand_label(job_, index, *context_.labels));
    if (!save()) return {PressResult::Outcome::Stopped, index, save_error_};
    step(press_step::kLabelled);
  }
  return {PressResult::Outcome::Pass, index, {}};
}

void JobPress::tell_label_error(std::size_t index, const LabelsOut& out) {
  if (out.error.empty()) return;
  context_.messenger.tell("The label of row " + std::to_string(index + 1) + " was not made: " + out.error,
                          MsgIcon::Exclamation);
}

bool JobPress::finish_done_rows() {
  // Labels that waited for a sheet when the last run stopped go first, in row order.
  if (context_.labels && !rows_waiting_for_labels(job_).empty()) {
    const LabelsOut out = hand_waiting_labels(job_, *context_.labels);
    if (!out.error.empty())
      context_.messenger.tell("The labels left waiting by the last run were not made: " + out.error,
                              MsgIcon::Exclamation);
    if (!save()) return false;
  }
  // Only the row done last can have been stopped before its record line or label; rows done in
  // runs without a record or labels keep it that way.
  std::optional<std::size_t> last;
  for (std::size_t i = 0; i < job_.rows.size(); ++i) {
    const JobRow& row = job_.rows[i];
    if (row.state == RowState::Done && (!last || row.time >= job_.rows[*last].time)) last = i;
  }
  if (!last) return true;
  JobRow& row = job_.rows[*last];
  if (context_.record && !row.recorded) {
    add_record_line(*last, kOutcomeOk, row.image);
    row.recorded = true;
    if (!save()) return false;
  }
  if (context_.labels && !row.labelled && !row.label_waiting) {
    tell_label_error(*last, hand_label(job_, *last, *context_.labels));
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

  link.reset_progress();
  if (!link.where_board()) return fail(index, kMsgNoBoard, image);
  link.clear_comm_err();
  Table held{};
  if (!link.eep_readall(held, 0, kLastAddress)) return fail(index, kMsgReadError, image);

  JobRow& row = job_.rows[index];
  // A row left under way: the pager that holds exactly its image is that row's, done.
  if (row.state == RowState::UnderWay && row.image && held == *row.image) return finish(index);

  if (const std::string refused = refusal(held, index); !refused.empty()) return fail(index, refused, held);

  const JobRow before = row;
  row.state = RowState::UnderWay;
  ++row.attempts;
  // A row programmed again keeps the copy of what its pager held before the first write.
  if (before.state != RowState::UnderWay || !row.copy) row.copy = held;
  row.image = image;
  row.time = iso_8601(context_.now());
  row.port = context_.port();
  if (!save()) {
    row = before;
    return {PressResult::Outcome::Stopped, index, save_error_};
  }
  step(press_step::kSavedUnderWay);

  // From here on a failure leaves the row to do: the next press programs it again.
  const auto failed = [&](const std::string& reason) {
    row.state = RowState::ToDo;
    return fail(index, reason, image);
  };
  if (!link.tbl_writeall(image, 0, kLastAddress)) {
    context_.messenger.tell(kMsgWriteError);
    return failed(kMsgWriteError);
  }
  step(press_step::kWritten);
  Table back{};
  if (!link.eep_readall(back, 0, kLastAddress)) return failed(kMsgReadError);
  step(press_step::kReadBack);
  if (back != image) {
    const std::string reason = verify_reason(image, back);
    context_.messenger.tell(kMsgVerifyError, MsgIcon::None, reason);
    return failed(reason);
  }
  return finish(index);
}

std::string frequency_mhz_text(const Table& table) {
  const auto band = detect_band(table);
  if (!band) return {};
  const auto hz = frequency_hz(decode_pll(table, band->band, band->mutl));
  if (!hz) return {};
  char text[32];
  std::snprintf(text, sizeof text, "%.5f MHz", static_cast<double>(*hz) / 1e6);
  return text;
}

LabelData label_of(const Job& job, std::size_t index) {
  const JobRow& row = job.rows.at(index);
  const Table image = row.image.value_or(row_image(job, index));
  LabelData label;
  label.name = row.name;
  for (int slot = 0; slot < kCapcodeSlots; ++slot)
    if (capcode_enabled(image, slot)) label.capcodes.push_back(capcode_text(read_capcode(image, slot)));
  label.frequency = frequency_mhz_text(image);
  const int baud = baud_rate(read_baud(image));
  label.baud = baud ? std::to_string(baud) + " baud" : "";
  label.job = job.name;
  label.row = static_cast<int>(index) + 1;
  label.date = row.time.substr(0, 10);
  return label;
}

}  // namespace ktx37
