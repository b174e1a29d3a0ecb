/*
 * Prints labels through Qt Print Support. Each QtLabelPrinter::print call is one job on a fresh
 * QPrinter, which `choose_` points at a printer or file, set to the label's page with no margins
 * and painted by paint_label_pages. printer_names and system_printer find the system's printers by
 * name. PrinterLabelSink holds labels back until a page is full, hands them to its LabelPrinter as
 * one job, and remembers the printed rows so that no row prints twice.
 */
#include "job/labels/label_printer.h"

#include <QPainter>
#include <QPrinterInfo>
#include <algorithm>

#include "job/labels/label_pages.h"
#include "job/labels/label_sizes.h"

namespace ktx37 {

QtLabelPrinter::QtLabelPrinter(std::function<void(QPrinter&)> choose) : choose_(std::move(choose)) {}

std::string QtLabelPrinter::print(const std::vector<LabelData>& labels, const LabelSize& size) {
  QPrinter printer(QPrinter::HighResolution);
  choose_(printer);
  // Used only in messages: the printer's name, or the output file's name when `choose_` set a file
  // instead.
  const std::string name =
      printer.printerName().isEmpty() ? printer.outputFileName().toStdString() : printer.printerName().toStdString();
  // Full page puts the painter's origin at the paper's corner, so the millimetre places of
  // label_place_mm land where they are measured from.
  printer.setFullPage(true);
  QPageLayout layout = label_page_layout(size);
  layout.setMode(QPageLayout::FullPageMode);
  if (!printer.setPageLayout(layout)) return "The printer " + name + " does not take pages of " + size.name + " mm.";
  printer.setDocName(labels.empty() ? QString("labels") : QString::fromStdString(labels.front().job));
  QPainter painter;
  if (!painter.begin(&printer)) return "The printer " + name + " cannot be started.";
  paint_label_pages(painter, printer, labels, size);
  // A job the printer reports as failed counts as failed even when the painter ended without
  // error.
  if (!painter.end() || printer.printerState() == QPrinter::Error)
    return "The printer " + name + " did not take the labels.";
  return {};
}

std::vector<std::string> printer_names() {
  std::vector<std::string> names;
  const QString preferred = QPrinterInfo::defaultPrinterName();
  if (!preferred.isEmpty()) names.push_back(preferred.toStdString());
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    if (name != preferred) names.push_back(name.toStdString());
  return names;
}

std::unique_ptr<LabelPrinter> system_printer(const std::string& name, std::string& error) {
  const QString wanted = QString::fromStdString(name);
  if (!QPrinterInfo::availablePrinterNames().contains(wanted)) {
    error = "There is no printer named " + name + ".";
    return nullptr;
  }
  return std::make_unique<QtLabelPrinter>([wanted](QPrinter& printer) { printer.setPrinterName(wanted); });
}

PrinterLabelSink::PrinterLabelSink(std::unique_ptr<LabelPrinter> printer, LabelSize size)
    : printer_(std::move(printer)), size_(std::move(size)) {}

PrinterLabelSink::~PrinterLabelSink() { finish(); }

LabelsOut PrinterLabelSink::add(const LabelData& label) {
  // An already printed row is reported as done again, with nothing printed.
  if (printed_.contains(label.row)) return {{label.row}, {}};
  // A label already held (one whose print failed) is not held a second time.
  const bool held = std::any_of(held_.begin(), held_.end(), [&](const LabelData& l) { return l.row == label.row; });
  if (!held) held_.push_back(label);
  // A sheet waits until it is full: each print takes a fresh sheet. Labels whose print failed
  // stay held and go with the next print.
  if (static_cast<int>(held_.size()) < labels_per_page(size_)) return {};
  return print_held();
}

// Prints the partly filled last sheet; with nothing held it prints nothing and reports no rows.
LabelsOut PrinterLabelSink::finish() { return held_.empty() ? LabelsOut{} : print_held(); }

LabelsOut PrinterLabelSink::print_held() {
  LabelsOut out;
  out.error = printer_->print(held_, size_);
  // On failure `held_` is kept whole and no row is reported, so the next print retries them all.
  if (!out.error.empty()) return out;
  for (const LabelData& label : held_) {
    out.rows.push_back(label.row);
    printed_.insert(label.row);
  }
  held_.clear();
  return out;
}

}  // namespace ktx37
