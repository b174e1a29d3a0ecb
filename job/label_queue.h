#pragma once
// The labels of an order's done pagers on their way to paper. A label counts as made only once
// its sink says it is out (printed, or in the labels file); until then its row waits, and the
// job file says so, so that labels held back for a sheet that never filled (a run stopped by
// Ctrl+C, a crash, a power cut) are put out at the next run's start, and none is lost.

#include <filesystem>
#include <string>
#include <vector>

#include "job/job.h"
#include "job/printed.h"

namespace ktx37 {

// The labels already made, in row order: those a labels file of an earlier run holds.
std::vector<LabelData> labels_made(const Job& job);

// The rows whose labels wait, in row order.
std::vector<std::size_t> rows_waiting_for_labels(const Job& job);

// Hands the label of row `index` (0-based) to `sink`: the row waits until the sink puts it out.
// The rows whose labels went out (this one, or others held before) are marked labelled.
LabelsOut hand_label(Job& job, std::size_t index, LabelSink& sink);

// Hands the labels of every row that waits to `sink`, in row order (the start of a run after one
// that stopped with labels held back).
LabelsOut hand_waiting_labels(Job& job, LabelSink& sink);

// Marks the rows whose labels went out as labelled.
void note_labels_out(Job& job, const LabelsOut& out);

// Ends a run's labels: those that `sink` still holds back go out now, their rows are marked and
// the job at `path` is saved. Empty, or what went wrong, ready to show.
std::string send_held_labels(Job& job, const std::filesystem::path& path, LabelSink& sink);

}  // namespace ktx37
