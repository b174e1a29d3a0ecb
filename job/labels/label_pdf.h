#pragma once
// Labels as a PDF file whose page is exactly the label's (or the sheet's) size.

#include <QByteArray>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "job/printed.h"

namespace ktx37 {

class LabelsPdfFile;

// The PDF of `labels`, in order.
QByteArray labels_pdf(const std::vector<LabelData>& labels, const LabelSize& size);

// Writes labels_pdf() to `path` whole or not at all, marked so that a run can add to it. Empty on
// success, else why not.
std::string write_labels_pdf(const std::filesystem::path& path, const std::vector<LabelData>& labels,
                             const LabelSize& size);

// Why labels may not go into the file at `path`: it exists and is not a PDF (a table file, a
// list), which is left as it is. Empty when they may.
std::string labels_pdf_refusal(const std::filesystem::path& path);

// The labels of a run in one PDF, each label added at the file's end as it comes, so that the
// file is a whole PDF whenever the run stops and a label costs the same however many came
// before. A file of an earlier run of the same job, holding the same labels, is added to; any
// other PDF is replaced by one that starts with the labels of `earlier`.
class PdfLabelSink : public LabelSink {
 public:
  // `earlier`: labels the file must hold before this run's (those of the rows labelled so far).
  PdfLabelSink(std::filesystem::path path, LabelSize size, std::vector<LabelData> earlier = {});
  ~PdfLabelSink() override;
  // The label, and any whose write failed before, go into the file now.
  LabelsOut add(const LabelData& label) override;

 private:
  // Puts one label into the file; empty, or why not.
  std::string put(const LabelData& label);
  // Reads the file to add to it, or makes it anew with `earlier_` and `label` (`made`).
  std::string start(const LabelData& label, bool& made);

  std::filesystem::path path_;
  LabelSize size_;
  std::vector<LabelData> in_file_;  // what the file holds: `earlier`, then each label put
  std::vector<LabelData> waiting_;  // labels whose write failed, first in line
  std::unique_ptr<LabelsPdfFile> file_;
};

}  // namespace ktx37
