// The seven music-type lists and the ten length boxes of the page "Music and Tone".

#include <QComboBox>
#include <QLineEdit>

#include "ui/background.h"
#include "ui/edit_hooks.h"
#include "ui/form1.h"

namespace ktx37 {

void Form1::connect_alerts() {
  for (int n = 0; n < kMusicListCount; ++n)
    connect(music_.cboMusicType[n], &QComboBox::currentIndexChanged, this,
            [this, n](int item) { act_step(music_.cboMusicType[n], [&] { model_.set_music_type(n, item); }); });
  for (int box = 0; box < kLengthBoxCount; ++box) {
    QLineEdit* edit = music_.txtMusicLen[box];
    EditHandlers handlers;
    handlers.got_focus = [edit] { edit->clear(); };
    handlers.lost_focus = [this, box, edit] {
      const bool accepted = model_.enter_length(box, edit->text().toStdString());
      mirror();
      record_step(step_name(edit));
      if (!accepted) edit->setFocus();  // the box empties itself for a new entry as it takes the focus
    };
    attach_edit_handlers(edit, picTabBack_, std::move(handlers));
  }
}

}  // namespace ktx37
