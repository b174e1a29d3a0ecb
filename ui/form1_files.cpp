// The File menu's Open, Save and Save As, and the file name in the caption.

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QUndoStack>

#include "files/qt/local_path.h"
#include "files/table_file.h"
#include "table/messenger.h"
#include "ui/background.h"
#include "ui/file_chooser.h"
#include "ui/form1.h"

namespace ktx37 {

namespace {
QString native(const QString& path) { return QDir::toNativeSeparators(path); }
}  // namespace

std::optional<QString> Form1::command_path(const std::function<QString(const QString&)>& choose,
                                           const std::function<bool(const QString&)>& acceptable) {
  if (state_.direct_path) return state_.tbl_path;
  picTabBack_->setFocus();
  for (;;) {
    const QString path = choose(dialog_start_dir(state_.tbl_path));
    if (path.isEmpty()) return std::nullopt;
    if (acceptable(path)) return path;
  }
}

void Form1::open_table() { open_file(); }

bool Form1::open_file() {
  if (frequency_vetoes_command()) return false;
  const auto chosen = command_path([this](const QString& dir) { return chooser_.choose_open(dir); },
                                   [this](const QString& path) {
                                     // Anything that exists is tried: what cannot be read is told.
                                     if (QFileInfo::exists(path)) return true;
                                     messenger_.tell(kMsgFileNotExist, MsgIcon::Exclamation);
                                     return false;
                                   });
  if (!chosen) return false;
  const QString& path = *chosen;
  const ReadResult result = read_table_file(local_path(path));
  if (result.status == ReadStatus::CannotRead) {
    // Nothing was read: the table, the caption and the file that Save writes stay as they were.
    messenger_.tell(
        QString::fromLatin1(kMsgCannotOpen).arg(native(path), QString::fromStdString(result.error)).toStdString(),
        MsgIcon::Exclamation);
    return false;
  }
  if (result.status == ReadStatus::BadFormat) {
    // A refused file never becomes the target of a later Save.
    messenger_.tell(bad_format_message(native(path).toStdString()));
    return false;
  }
  state_.tbl_path = path;
  act([&] { model_.open(result.file); });
  record_step(tr("Open"));
  undo_stack_->setClean();
  show_path_in_caption();
  return true;
}

void Form1::save_table() {
  state_.direct_path = true;
  save_table_as();
  state_.direct_path = false;
}

void Form1::save_table_as() {
  if (frequency_vetoes_command()) return;
  const auto chosen = command_path(
      [this](const QString& dir) { return chooser_.choose_save(dir); },
      [this](const QString& path) { return !QFileInfo::exists(path) || messenger_.ask_yes_no(overwrite_question()); });
  if (!chosen) return;
  const QString& path = *chosen;
  // The per-user data folder of an installed program is made on its first Save.
  if (path == default_table_.path) QDir().mkpath(QFileInfo(path).absolutePath());
  const auto band = static_cast<std::uint8_t>(state_.freq.band);
  const std::string error = write_table_file(local_path(path), state_.cur_tbl, band, state_.freq.mutl);
  if (!error.empty()) {
    // Nothing was replaced: the caption and the file that Save writes stay as they were.
    messenger_.tell(QString::fromLatin1(kMsgCannotSave).arg(native(path), QString::fromStdString(error)).toStdString(),
                    MsgIcon::Exclamation);
    return;
  }
  state_.tbl_path = path;
  undo_stack_->setClean();
  show_path_in_caption();
}

void Form1::show_path_in_caption() {
  const QString path = native(state_.tbl_path);
  QString caption = windowTitle();
  const int bracket = caption.indexOf(QLatin1Char('['));
  if (bracket >= 0)
    caption = caption.left(bracket + 1) + path + QLatin1Char(']');
  else
    caption += QStringLiteral(" - [") + path + QLatin1Char(']');
  setWindowTitle(caption);
}

}  // namespace ktx37
