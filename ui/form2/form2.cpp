/*
 * Runs one pager command in a fixed-size grey dialog, through a ProgramSession built over a
 * BoardLink that uses the kit's port, clock and pump. set_command must come before the dialog is
 * shown, since showEvent starts the run only when a session exists. The run starts once, on the
 * next event-loop turn. The dialog then closes itself unless the outcome is SeriesWriting, in
 * which case the Write and Exit buttons step through further pagers. The setters near the end
 * drive the status line, the progress bar, the two capcode labels and the series buttons. While
 * busy, Escape, the close box and reject all leave the dialog open.
 */
#include "ui/form2/form2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "table/qt/translated_text.h"
#include "ui/form2/run_bar.h"
#include "ui/twips.h"

namespace ktx37 {

namespace {

const QColor kGrey(0x80, 0x80, 0x80);
const QColor kCyan(0x00, 0xFF, 0xFF);
const QColor kDarkTeal(0x00, 0x80, 0x80);
constexpr const char* kFontName = "Courier New";

QFont courier(int points, bool bold) {
  QFont font(kFontName, points);
  font.setBold(bold);
  return font;
}

// A capcode label's text: its caption in the window's language, then the capcode.
QString capcode_label_text(const char* caption, const std::string& text) {
  const std::string_view english(caption);
  // compare(0, n, english) is zero only when text begins with the English caption. Such text gets
  // the translated caption plus whatever follows, for example the capcode digits; any other text
  // is shown as it stands.
  const bool captioned = text.compare(0, english.size(), english) == 0;
  return captioned ? translated_text("Message", english) + QString::fromStdString(text.substr(english.size()))
                   : QString::fromStdString(text);
}

QLabel* capcode_label(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* label = new QLabel(translated_text("Message", caption), parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setFont(courier(12, true));
  label->setFrameShape(QFrame::Box);
  label->setFrameShadow(QFrame::Plain);
  label->setAutoFillBackground(true);
  set_colour(label, QPalette::WindowText, kCyan);
  set_colour(label, QPalette::Window, kDarkTeal);
  // Labels start hidden until show_capcode_labels makes them visible.
  label->hide();
  return label;
}

QPushButton* series_button(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* button = new QPushButton(Form2::tr(caption), parent);
  button->setObjectName(name);
  button->setGeometry(place);
  // Without autoDefault, the button does not become the default on focus, so Enter does not press
  // it.
  button->setAutoDefault(false);
  button->hide();
  return button;
}

}  // namespace

Form2::Form2(QWidget* parent, Messenger& messenger, LinkKit kit)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      messenger_(messenger),
      kit_(std::move(kit)),
      link_(std::make_unique<BoardLink>(*kit_.port, *kit_.clock, *kit_.pump, view(), messenger_)) {
  build();
}

Form2::~Form2() = default;

void Form2::build() {
  setObjectName("Form2");
  setWindowTitle(tr("Pager Program"));
  setFixedSize(to_pixels({0, 0, 5205, 3975}).size());
  setFont(courier(9, false));
  setAutoFillBackground(true);
  set_colour(this, QPalette::Window, kGrey);

  PB1 = new QProgressBar(this);
  PB1->setObjectName("PB1");
  PB1->setGeometry(to_pixels({588, 1692, 4080, 312}));
  // The range runs 0 to 256 until set_progress_max sets another maximum.
  PB1->setRange(0, 256);
  PB1->setValue(0);
  PB1->setTextVisible(false);
  use_run_bar_style(PB1);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(to_pixels({588, 1128, 4068, 408}));
  Label1->setFont(courier(18, true));
  set_colour(Label1, QPalette::WindowText, Qt::white);

  lblAuto1 = capcode_label(this, "lblAuto1", kFirstCapcodeCaption, to_pixels({588, 252, 4080, 312}));
  lblAuto2 = capcode_label(this, "lblAuto2", kSecondCapcodeCaption, to_pixels({588, 696, 4080, 312}));
  cmdWrite = series_button(this, "cmdWrite", QT_TR_NOOP("Write"), to_pixels({1164, 2976, 1116, 432}));
  cmdExit = series_button(this, "cmdExit", QT_TR_NOOP("Exit"), to_pixels({3000, 2976, 1116, 432}));
  connect(cmdWrite, &QPushButton::clicked, this, [this] { write_next_pager(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { accept(); });
}

void Form2::set_command(PagerMode mode, PagerHost& host) {
  mode_ = mode;
  // Each call builds a new session, replacing any earlier one, against the same link.
  session_ = std::make_unique<ProgramSession>(*link_, host, view());
}

void Form2::set_hooks(PagerCopyKeeper* keeper, RunObserver* observer) {
  // Hooks set before set_command are dropped, because there is no session yet to take them.
  if (session_) session_->set_hooks(keeper, observer);
}

std::string Form2::port_device() const { return kit_.port->device(); }

bool Form2::probe_board() {
  // While where_board runs, probing_ makes busy() true, so the dialog cannot be closed.
  probing_ = true;
  const bool found = link_->where_board();
  probing_ = false;
  return found;
}

bool Form2::busy() const { return probing_ || (session_ && session_->busy()); }

void Form2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // activated_ keeps a second show from starting another run.
  if (activated_ || !session_) return;
  activated_ = true;
  // Run once the dialog is on screen.
  QTimer::singleShot(0, this, [this] { activate(); });
}

void Form2::activate() {
  outcome_ = session_->start(mode_);
  // Every outcome other than SeriesWriting ends the dialog straight away.
  if (*outcome_ != RunOutcome::SeriesWriting) accept();
}

void Form2::write_next_pager() {
  // A click while a write is still running is ignored.
  if (session_ && !busy()) session_->series_write();
}

void Form2::closeEvent(QCloseEvent* event) {
  // The port and the pager must not be left in the middle of a run.
  if (busy()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void Form2::keyPressEvent(QKeyEvent* event) {
  // Escape is swallowed even when idle, so it never reaches QDialog's own Escape handling, which
  // would reject.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Form2::reject() {
  if (!busy()) QDialog::reject();
}

void Form2::set_status(const std::string& text) { Label1->setText(translated_text("Message", text)); }

void Form2::set_progress_max(int max) {
  PB1->setMaximum(max);
  // The remembered value is re-applied against the new maximum. For example, a value of 300 shows
  // a full bar under 256, and 300 of 512 once the maximum grows.
  PB1->setValue(std::min(progress_value_, max));
}

void Form2::set_progress_value(int value) {
  // A value at or above the maximum shows as a full bar.
  progress_value_ = value;
  // progress_value_ keeps the unclamped value for set_progress_max.
  PB1->setValue(std::min(value, PB1->maximum()));
}

void Form2::set_progress_colour(ProgressColour c) { show_run_colour(PB1, c); }

void Form2::show_capcode_labels(bool first, bool second) {
  lblAuto1->setVisible(first);
  lblAuto2->setVisible(second);
}

void Form2::set_capcode_labels(const std::string& first, const std::string& second) {
  lblAuto1->setText(capcode_label_text(kFirstCapcodeCaption, first));
  lblAuto2->setText(capcode_label_text(kSecondCapcodeCaption, second));
}

void Form2::show_series_buttons() {
  cmdWrite->show();
  cmdExit->show();
}

void Form2::enable_series_buttons(bool enabled) {
  cmdWrite->setEnabled(enabled);
  // Write and Exit are always enabled or disabled together.
  cmdExit->setEnabled(enabled);
}

}  // namespace ktx37
