// The seven music-type lists and the ten length boxes of the page "Music and Tone".

#include <QComboBox>
#include <QLineEdit>

#include "pager/alerts.h"
#include "ui/background.h"
#include "ui/edit_hooks.h"
#include "ui/form1.h"
#include "table/messenger.h"

namespace ktx37 {

void Form1::connect_alerts() {
  for (int n = 0; n < kMusicListCount; ++n)
    connect(music_.cboMusicType[n], &QComboBox::currentIndexChanged, this, [this, n] { on_music_type_click(n); });
  for (int box = 0; box < kLengthBoxCount; ++box) {
    QLineEdit* edit = music_.txtMusicLen[box];
    EditHandlers handlers;
    handlers.got_focus = [edit] { edit->clear(); };
    handlers.lost_focus = [this, box] { length_lost_focus(box); };
    attach_edit_handlers(edit, picTabBack_, std::move(handlers));
  }
}

// read_MusicType: each list selects the item whose code is its byte. A byte that no item
// carries leaves the list without a selection and the byte as it is.
void Form1::read_music_type() {
  for (int n = 0; n < kMusicListCount; ++n) {
    const std::uint8_t code = state_.cur_tbl[music_address(n)];
    music_.cboMusicType[n]->setCurrentIndex(music_item_for_code(n, code).value_or(-1));
  }
}

void Form1::on_music_type_click(int n) {
  const QComboBox* list = music_.cboMusicType[n];
  if (list->currentIndex() < 0) return;
  state_.cur_tbl[music_address(n)] = static_cast<std::uint8_t>(list->currentData().toInt());
}

// read_MusicLen: all ten boxes from their bytes, in the fill order.
void Form1::read_music_len() {
  for (int box : length_fill_order())
    music_.txtMusicLen[box]->setText(QString::fromStdString(length_text(box, state_.cur_tbl[length_address(box)])));
}

void Form1::length_lost_focus(int box) {
  QLineEdit* edit = music_.txtMusicLen[box];
  const LengthVerdict verdict = check_length(box, edit->text().toStdString());
  switch (verdict.check) {
    case LengthCheck::Empty:
      break;
    case LengthCheck::Accepted:
      state_.cur_tbl[length_address(box)] = verdict.byte;
      break;
    case LengthCheck::NotNumeric:
    case LengthCheck::OutOfRange:
      messenger_.tell(verdict.message, MsgIcon::Exclamation);
      read_music_len();
      edit->setFocus();  // the box empties itself for a new entry as it takes the focus
      return;
  }
  read_music_len();
}

}  // namespace ktx37
