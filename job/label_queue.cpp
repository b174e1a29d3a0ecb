/*
 * Follows each done row's label through a LabelSink using two row flags: label_waiting while the
 * sink may still hold the label back, and labelled once the sink reports it out. The sink reports
 * what went out as 1-based row numbers in LabelsOut, which note_labels_out turns back into flags.
 * send_held_labels calls the sink's finish to put out what it still holds, then saves the job file
 * so the flags last past the run.
 */
#include "job/label_queue.h"

#include "job/job_file.h"
#include "job/job_messages.h"
#include "job/job_press.h"

namespace ktx37 {

std::vector<LabelData> labels_made(const Job& job) {
  std::vector<LabelData> labels;
  for (std::size_t i = 0; i < job.rows.size(); ++i)
    if (job.rows[i].state == RowState::Done && job.rows[i].labelled) labels.push_back(label_of(job, i));
  return labels;
}

std::vector<std::size_t> rows_waiting_for_labels(const Job& job) {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < job.rows.size(); ++i) {
    const JobRow& row = job.rows[i];
    if (row.state == RowState::Done && row.label_waiting && !row.labelled) rows.push_back(i);
  }
  return rows;
}

LabelsOut hand_label(Job& job, std::size_t index, LabelSink& sink) {
  // The flag is set before the sink sees the label, so a label the sink holds back leaves its row
  // waiting.
  job.rows.at(index).label_waiting = true;
  LabelsOut out = sink.add(label_of(job, index));
  note_labels_out(job, out);
  return out;
}

LabelsOut hand_waiting_labels(Job& job, LabelSink& sink) {
  LabelsOut all;
  for (const std::size_t index : rows_waiting_for_labels(job)) {
    LabelsOut out = hand_label(job, index, sink);
    all.rows.insert(all.rows.end(), out.rows.begin(), out.rows.end());
    // Each later error replaces an earlier one, so only the last error survives.
    if (!out.error.empty()) all.error = std::move(out.error);
  }
  return all;
}

void note_labels_out(Job& job, const LabelsOut& out) {
  for (const int row : out.rows) {
    // Row numbers from the sink are 1-based; any that fall outside the job's rows are skipped.
    if (row < 1 || static_cast<std::size_t>(row) > job.rows.size()) continue;
    JobRow& done = job.rows[static_cast<std::size_t>(row) - 1];
    done.labelled = true;
    done.label_waiting = false;
  }
}

std::string send_held_labels(Job& job, const std::filesystem::path& path, LabelSink& sink) {
  const LabelsOut out = sink.finish();
  // When nothing went out, no flag changed, so the job file is not saved.
  if (out.rows.empty()) return out.error.empty() ? std::string() : fill_message(kMsgLabelsNotMade, {out.error});
  note_labels_out(job, out);
  std::string error = out.error.empty() ? std::string() : fill_message(kMsgSomeLabelsNotMade, {out.error});
  if (const std::string saved = save_job_file(path, job); !saved.empty()) {
    error += (error.empty() ? "" : " ") + fill_message(kMsgLabelsNotSaved, {path.string(), saved});
  }
  return error;
}

}  // namespace ktx37
