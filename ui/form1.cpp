#include "ui/form1.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>
#include <QUndoStack>

#include "ui/background.h"
#include "ui/edit_hooks.h"
#include "ui/proportional_layout.h"

namespace ktx37 {

Form1::Form1(Messenger& messenger, FileChooser& chooser, QWidget* parent)
    : QMainWindow(parent), messenger_(messenger), chooser_(chooser) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(tr(kWindowCaption).arg(QString::fromLatin1(KTX37_VERSION)));
  setFont(QFont(QStringLiteral("Courier New"), 9));

  picTabBack_ = new TiledBackground(this);
  setCentralWidget(picTabBack_);
  build_shell();
  code_ = build_code_page(picTabBack_, controls_, bound_);
  music_ = build_music_page(picTabBack_, controls_, bound_);
  show_page(false);
  build_menus();
  // Restored, the window has the design client area.
  resize(to_pixels({0, 0, kDesignClientWidth, kDesignClientHeight}).size() + QSize(0, menuBar()->sizeHint().height()));

  connect_binding();
  connect_frequency();
  connect_capcodes();
  connect_alerts();
  picTabBack_->set_resize_handler([this](QSize size) { resize_controls(size); });
  qApp->installEventFilter(this);
}

Form1::~Form1() {
  // The boxes lose the focus while the window is torn down: that is no operator's move.
  qApp->removeEventFilter(this);
  for (QLineEdit* box : findChildren<QLineEdit*>()) detach_edit_handlers(box);
}

void Form1::load(const QString& app_dir) { load(default_table_places(app_dir)); }

void Form1::load(const DefaultTablePlaces& places) {
  // The program's folder, the reference size and the layout records.
  state_.app_path = places.app_dir;
  state_.ref_width = kDesignClientWidth;
  state_.ref_height = kDesignClientHeight;
  controls_.record_layout();

  // Both spacing lists on their first entry, the start table, and band 3, whose band switch
  // fills every control.
  act([&] { model_.start(); });

  // The target board; a missing board only warns.
  if (board_probe_) board_probe_();

  // The capcode step.
  code_.cboIncrease->setCurrentIndex(1);
  state_.add_val = 8;

  // default.tbl: beside the program, or the user's own of an installed program, which starts
  // from a shipped one while the user has none.
  default_table_ = choose_default_table(places);
  state_.tbl_path = default_table_.path;
  if (!default_table_.load_from.isEmpty()) {
    state_.tbl_path = default_table_.load_from;
    state_.direct_path = true;
    const bool opened = open_file();
    state_.direct_path = false;
    // Save writes the user's own file, never the shipped one.
    state_.tbl_path = default_table_.path;
    if (opened) show_path_in_caption();
  }

  // Both spacing lists shown in bands 3 and 4, hidden otherwise.
  act([&] { model_.settle_spacing_lists(); });

  picTabBack_->setFocus();
  start_recording();
}

void Form1::resize_controls(QSize client_px) {
  setUpdatesEnabled(false);
  apply_proportional_layout(controls_, client_px, state_.ref_width, state_.ref_height);
  setUpdatesEnabled(true);
}

bool Form1::write_mode() const { return WriteOpt_->isChecked(); }

std::string Form1::capcode_text(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(code_.txtAddr.size())) return {};
  return code_.txtAddr[slot]->text().toStdString();
}

void Form1::set_capcode_text(int slot, const std::string& text) {
  act([&] { model_.show_capcode_text(slot, text); });
  // The series write stores the capcode next, and may increase the 2nd as well: both are one
  // step, recorded once the press is over.
  QTimer::singleShot(0, this, [this] { record_step(tr("Auto Increase")); });
}

void Form1::take_read_table(const Table& tbl) {
  act([&] { model_.take_read_table(tbl); });
  record_step(tr("Read"));
}

}  // namespace ktx37
