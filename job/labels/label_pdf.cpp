#include "job/labels/label_pdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>

#include "files/append_line.h"
#include "files/atomic_file.h"
#include "job/labels/label_pages.h"
#include "job/labels/label_sizes.h"
#include "job/labels/labels_pdf_file.h"

namespace ktx37 {

namespace {
// Fine enough for the QR modules' edges and the text's measure; the drawing itself is vector.
constexpr int kPdfResolution = 1200;

QByteArray pdf_of(const QString& title, const LabelSize& size,
                  const std::function<void(QPainter&, QPdfWriter&)>& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setCreator("ktx37");
    writer.setTitle(title);
    writer.setPageLayout(label_page_layout(size));
    QPainter painter(&writer);
    paint(painter, writer);
  }
  return bytes;
}

// The drawing of one label alone, at its place on its page.
QByteArray label_page_pdf(const LabelData& label, const LabelSize& size, int slot) {
  return pdf_of(QString::fromStdString(label.job), size,
                [&](QPainter& painter, QPdfWriter&) { paint_label_at(painter, label, size, slot); });
}

LabelsHeld held_of(const std::vector<LabelData>& labels) {
  LabelsHeld held;
  for (const LabelData& label : labels) held[label.row] = label.qr_text();
  return held;
}

std::optional<std::string> marked_labels_pdf(const std::vector<LabelData>& labels, const LabelSize& size,
                                             std::string& error) {
  const QByteArray pdf = labels_pdf(labels, size);
  return LabelsPdfFile::marked(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                               labels.empty() ? std::string() : labels.front().job, size.name, held_of(labels), error);
}

std::string replace_with(const std::filesystem::path& path, const std::string& bytes) {
  return replace_file(path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace

QByteArray labels_pdf(const std::vector<LabelData>& labels, const LabelSize& size) {
  return pdf_of(labels.empty() ? QString() : QString::fromStdString(labels.front().job), size,
                [&](QPainter& painter, QPdfWriter& writer) { paint_label_pages(painter, writer, labels, size); });
}

std::string write_labels_pdf(const std::filesystem::path& path, const std::vector<LabelData>& labels,
                             const LabelSize& size) {
  std::string error;
  const std::optional<std::string> bytes = marked_labels_pdf(labels, size, error);
  if (!bytes) return "The labels could not be made: " + error + ".";
  return replace_with(path, *bytes);
}

std::string labels_pdf_refusal(const std::filesystem::path& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return {};
  if (!std::filesystem::is_regular_file(status)) return "it is not a file";
  std::ifstream in(path, std::ios::binary);
  char head[5] = {};
  in.read(head, sizeof head);
  if (in.gcount() == 0) return {};  // empty: nothing to lose
  if (std::string_view(head, static_cast<std::size_t>(in.gcount())) != "%PDF-") return "it is not a PDF";
  return {};
}

PdfLabelSink::PdfLabelSink(std::filesystem::path path, LabelSize size, std::vector<LabelData> earlier)
    : path_(std::move(path)), size_(std::move(size)), in_file_(std::move(earlier)) {}

PdfLabelSink::~PdfLabelSink() = default;

LabelsOut PdfLabelSink::add(const LabelData& label) {
  const auto same_row = [&](const LabelData& l) { return l.row == label.row; };
  if (std::any_of(in_file_.begin(), in_file_.end(), same_row)) return {{label.row}, {}};
  if (std::none_of(waiting_.begin(), waiting_.end(), same_row)) waiting_.push_back(label);
  LabelsOut out;
  while (!waiting_.empty()) {
    out.error = put(waiting_.front());
    if (!out.error.empty()) break;
    out.rows.push_back(waiting_.front().row);
    in_file_.push_back(waiting_.front());
    waiting_.erase(waiting_.begin());
  }
  return out;
}

std::string PdfLabelSink::start(const LabelData& label, bool& made) {
  made = false;
  std::ifstream in(path_, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!bytes.empty()) {
    if (const std::string refusal = labels_pdf_refusal(path_); !refusal.empty())
      return "The labels cannot go into " + path_.string() + ": " + refusal + ".";
    std::string why;
    std::optional<LabelsPdfFile> file = LabelsPdfFile::read(bytes, why);
    // Added to only when it holds this job's labels of this size, those of every row labelled
    // so far among them, and no other label for this row.
    const auto holds = [&](const LabelData& l) {
      const auto it = file->held().find(l.row);
      return it != file->held().end() && it->second == l.qr_text();
    };
    // What follows the last update that can be read is cut off only when it is an update cut
    // short (a power cut in the middle of a write): one that ends, written by another program,
    // makes the file another's.
    const bool tail_is_ours = file && bytes.find("%%EOF", file->end()) == std::string::npos;
    const bool same = tail_is_ours && file->job() == label.job && file->size() == size_.name &&
                      std::all_of(in_file_.begin(), in_file_.end(), holds) &&
                      (!file->held().contains(label.row) || holds(label));
    if (same) {
      std::error_code ec;
      if (file->end() < bytes.size()) std::filesystem::resize_file(path_, file->end(), ec);
      if (ec) return "The labels cannot go into " + path_.string() + ": " + ec.message() + ".";
      file_ = std::make_unique<LabelsPdfFile>(std::move(*file));
      return {};
    }
  }
  // A new file, or one that is not this run's to add to: made whole with every label so far.
  std::vector<LabelData> labels;
  for (const LabelData& l : in_file_)
    if (l.row != label.row) labels.push_back(l);
  labels.push_back(label);
  std::string error;
  const std::optional<std::string> pdf = marked_labels_pdf(labels, size_, error);
  if (!pdf) return "The labels could not be made: " + error + ".";
  if (error = replace_with(path_, *pdf); !error.empty()) return error;
  std::optional<LabelsPdfFile> file = LabelsPdfFile::read(*pdf, error);
  if (file) file_ = std::make_unique<LabelsPdfFile>(std::move(*file));
  made = true;
  return {};
}

std::string PdfLabelSink::put(const LabelData& label) {
  // Another program that wrote to the file meanwhile: it is read again.
  std::error_code ec;
  if (file_ && std::filesystem::file_size(path_, ec) != file_->end()) file_.reset();
  if (!file_) {
    bool made = false;
    if (std::string error = start(label, made); !error.empty()) return error;
    if (made) return {};
  }
  const auto held = file_->held().find(label.row);
  if (held != file_->held().end() && held->second == label.qr_text()) return {};  // there already
  const int per_page = labels_per_page(size_);
  const QByteArray drawing = label_page_pdf(label, size_, static_cast<int>(file_->held().size() % per_page));
  std::string error;
  const std::optional<std::string> update =
      file_->update(label.row, label.qr_text(), std::string_view(drawing.constData(), drawing.size()), per_page, error);
  if (update) error = platform::append_flushed(path_, *update);
  if (!error.empty()) {
    file_.reset();
    return "The label could not be added to " + path_.string() + ": " + error + ".";
  }
  return {};
}

}  // namespace ktx37
