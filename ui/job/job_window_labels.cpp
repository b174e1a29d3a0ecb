// The job window's labels: on or off, their size, and where they go (a PDF file beside the job,
// for a shop order a new one in the labels folder, or a printer). The choice is remembered; a
// sheet's labels held back go out when the choice changes, the job changes or the window closes.

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSettings>

#include "files/qt/local_path.h"
#include "job/job_press.h"
#include "job/label_queue.h"
#include "job/labels/label_pdf.h"
#include "job/labels/label_printer.h"
#include "job/labels/label_sizes.h"
#include "job/shop/shop_press.h"
#include "ui/job/job_window.h"
#include "ui/job/job_window_messages.h"
#include "ui/screen_reader.h"

namespace ktx37 {

namespace {
constexpr const char* kLabelsKey = "job/labels";
constexpr const char* kSizeKey = "job/label_size";
constexpr const char* kTargetKey = "job/label_target";
// The first target, kept in the settings by its English name whatever the window's language.
constexpr const char* kPdfTarget = QT_TRANSLATE_NOOP("JobWindow", "PDF file beside the job");

QSettings window_settings() { return QSettings(QStringLiteral("ktx37"), QStringLiteral("ktx37prog")); }

// The label before a list, which names the list for screen readers too.
QLabel* buddy_label(QWidget* parent, const char* caption, QWidget* buddy) {
  auto* label = new QLabel(JobWindow::tr(caption), parent);
  label->setBuddy(buddy);
  buddy->setAccessibleName(name_of_caption(QString(label->text()).remove(QLatin1Char('&'))));
  return label;
}
}  // namespace

void JobWindow::build_labels_row(QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  chkLabels = new QCheckBox(tr("Print &labels"), this);
  chkLabels->setObjectName(QStringLiteral("chkLabels"));
  cboLabelSize = new QComboBox(this);
  cboLabelSize->setObjectName(QStringLiteral("cboLabelSize"));
  for (const std::string& name : label_size_names()) cboLabelSize->addItem(QString::fromStdString(name));
  cboLabelTarget = new QComboBox(this);
  cboLabelTarget->setObjectName(QStringLiteral("cboLabelTarget"));
  cboLabelTarget->addItem(tr(kPdfTarget));
  for (const std::string& name : printer_names()) cboLabelTarget->addItem(QString::fromStdString(name));
  row->addWidget(chkLabels);
  row->addWidget(buddy_label(this, QT_TR_NOOP("Si&ze:"), cboLabelSize));
  row->addWidget(cboLabelSize);
  row->addWidget(buddy_label(this, QT_TR_NOOP("&To:"), cboLabelTarget));
  row->addWidget(cboLabelTarget, 1);
  layout->addLayout(row);

  const QSettings settings = window_settings();
  chkLabels->setChecked(settings.value(QString::fromLatin1(kLabelsKey), false).toBool());
  const int size = cboLabelSize->findText(settings.value(QString::fromLatin1(kSizeKey)).toString());
  if (size >= 0) cboLabelSize->setCurrentIndex(size);
  const QString stored_target = settings.value(QString::fromLatin1(kTargetKey)).toString();
  const int target = stored_target == QLatin1String(kPdfTarget) ? 0 : cboLabelTarget->findText(stored_target);
  if (target >= 0) cboLabelTarget->setCurrentIndex(target);
  const auto changed = [this] {
    QSettings s = window_settings();
    s.setValue(QString::fromLatin1(kLabelsKey), chkLabels->isChecked());
    s.setValue(QString::fromLatin1(kSizeKey), cboLabelSize->currentText());
    s.setValue(QString::fromLatin1(kTargetKey),
               cboLabelTarget->currentIndex() == 0 ? QString::fromLatin1(kPdfTarget) : cboLabelTarget->currentText());
    finish_labels();
  };
  connect(chkLabels, &QCheckBox::toggled, this, changed);
  connect(cboLabelSize, &QComboBox::currentIndexChanged, this, changed);
  connect(cboLabelTarget, &QComboBox::currentIndexChanged, this, changed);
}

std::filesystem::path JobWindow::labels_pdf_path() const {
  std::filesystem::path pdf = path_;
  pdf.replace_extension();
  pdf += "-labels.pdf";
  return pdf;
}

LabelSink* JobWindow::label_sink() {
  if (!chkLabels->isChecked() || !job_) return nullptr;
  if (labels_) return labels_.get();
  const auto size = label_size(cboLabelSize->currentText().toStdString());
  if (!size) return nullptr;
  if (shop_ && cboLabelTarget->currentIndex() == 0) {
    // An order of the shop has no job file to keep a PDF beside: this window's run of it starts
    // a file of its own, where the operator is told, as other benches label the order too.
    std::error_code missing;  // a folder that cannot be made tells itself at the first label
    std::filesystem::create_directories(parts_.labels_folder, missing);
    const std::filesystem::path pdf = run_labels_file(parts_.labels_folder, job_->name, bench_->name(), parts_.now());
    labels_ = std::make_unique<PdfLabelSink>(pdf, *size);
    parts_.messenger->tell(fill_message(kMsgShopLabels, {job_->name, local_path_text(pdf).toStdString()}));
  } else if (cboLabelTarget->currentIndex() == 0) {
    // The file keeps the labels of the job's earlier runs into it.
    labels_ = std::make_unique<PdfLabelSink>(labels_pdf_path(), *size, labels_made(*job_));
  } else {
    std::string error;
    auto printer = system_printer(cboLabelTarget->currentText().toStdString(), error);
    if (!printer) {
      parts_.messenger->tell(error, MsgIcon::Exclamation);
      return nullptr;
    }
    labels_ = std::make_unique<PrinterLabelSink>(std::move(printer), *size);
  }
  return labels_.get();
}

void JobWindow::finish_labels() {
  if (!labels_) return;
  // A sink is made only for a press, which this window's lock (or the shop) allows; the shop
  // keeps no labels held back in a job file.
  const std::string error = shop_ ? labels_->finish().error : send_held_labels(*job_, path_, *labels_);
  labels_.reset();
  if (!error.empty()) parts_.messenger->tell(error, MsgIcon::Exclamation);
}

}  // namespace ktx37
