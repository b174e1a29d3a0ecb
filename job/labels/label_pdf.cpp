#include "job/labels/label_pdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <span>

#include "files/atomic_file.h"
#include "job/labels/label_pages.h"

namespace ktx37 {

namespace {
// Fine enough for the QR modules' edges and the text's measure; the drawing itself is vector.
constexpr int kPdfResolution = 1200;
}  // namespace

QByteArray labels_pdf(const std::vector<LabelData>& labels, const LabelSize& size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setCreator("ktx37");
    writer.setTitle(labels.empty() ? QString() : QString::fromStdString(labels.front().job));
    writer.setPageLayout(label_page_layout(size));
    QPainter painter(&writer);
    paint_label_pages(painter, writer, labels, size);
  }
  return bytes;
}

std::string write_labels_pdf(const std::filesystem::path& path, const std::vector<LabelData>& labels,
                             const LabelSize& size) {
  const QByteArray bytes = labels_pdf(labels, size);
  return replace_file(path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size()));
}

PdfLabelSink::PdfLabelSink(std::filesystem::path path, LabelSize size, std::vector<LabelData> earlier)
    : path_(std::move(path)), size_(std::move(size)), labels_(std::move(earlier)) {}

std::string PdfLabelSink::add(const LabelData& label) {
  // A label whose write fails stays in the list and goes into the next write.
  labels_.push_back(label);
  return write_labels_pdf(path_, labels_, size_);
}

}  // namespace ktx37
