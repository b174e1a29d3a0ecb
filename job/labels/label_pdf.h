#pragma once
// Labels as a PDF file whose page is exactly the label's (or the sheet's) size.

#include <QByteArray>
#include <filesystem>
#include <string>
#include <vector>

#include "job/printed.h"

namespace ktx37 {

// The PDF of `labels`, in order.
QByteArray labels_pdf(const std::vector<LabelData>& labels, const LabelSize& size);

// Writes labels_pdf() to `path` whole or not at all. Empty on success, else why not.
std::string write_labels_pdf(const std::filesystem::path& path, const std::vector<LabelData>& labels,
                             const LabelSize& size);

// The labels of a run in one PDF: after each label the file is replaced by a PDF of every label
// so far, so that it is always a whole PDF, whenever the run stops.
class PdfLabelSink : public LabelSink {
 public:
  // `earlier`: labels the file starts with (those of an earlier run into the same file).
  PdfLabelSink(std::filesystem::path path, LabelSize size, std::vector<LabelData> earlier = {});
  std::string add(const LabelData& label) override;
  const std::vector<LabelData>& labels() const { return labels_; }

 private:
  std::filesystem::path path_;
  LabelSize size_;
  std::vector<LabelData> labels_;
};

}  // namespace ktx37
