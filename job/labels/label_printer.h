#pragma once
// Labels printed directly: each label of a roll as it comes, a sheet once it is full (and the
// last, partly filled sheet when the run ends).

#include <QPrinter>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "job/printed.h"

namespace ktx37 {

// A printer as the labels see it: one print job of labels at a time.
class LabelPrinter {
 public:
  virtual ~LabelPrinter() = default;
  // Prints `labels` in one job, laid out for `size`. Empty on success, else why not.
  virtual std::string print(const std::vector<LabelData>& labels, const LabelSize& size) = 0;
};

// Prints through Qt Print Support: each job gets a fresh QPrinter that `choose` points at its
// printer (or, in tests, at a PDF file), then the page of the label size without margins.
class QtLabelPrinter : public LabelPrinter {
 public:
  explicit QtLabelPrinter(std::function<void(QPrinter&)> choose);
  std::string print(const std::vector<LabelData>& labels, const LabelSize& size) override;

 private:
  std::function<void(QPrinter&)> choose_;
};

// The system's printers by name, the default one first; empty when there are none.
std::vector<std::string> printer_names();

// The printer named `name` (as printer_names() gives it), or nullptr with the reason in `error`.
std::unique_ptr<LabelPrinter> system_printer(const std::string& name, std::string& error);

class PrinterLabelSink : public LabelSink {
 public:
  PrinterLabelSink(std::unique_ptr<LabelPrinter> printer, LabelSize size);
  // Prints the labels still held back; a failure there is lost, so call finish() first.
  ~PrinterLabelSink() override;
  LabelsOut add(const LabelData& label) override;
  LabelsOut finish() override;
  int held_back() const { return static_cast<int>(held_.size()); }

 private:
  LabelsOut print_held();
  std::unique_ptr<LabelPrinter> printer_;
  LabelSize size_;
  std::vector<LabelData> held_;  // printed together: a roll's one label, a sheet's labels
  std::set<int> printed_;        // the rows whose labels this sink printed
};

}  // namespace ktx37
