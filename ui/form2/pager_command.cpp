#include "ui/form2/pager_command.h"

#include "link/qt/qt_link_kit.h"
#include "ui/form2/form2.h"

namespace ktx37 {

LinkFactory serial_link_factory() {
  return [] { return make_qt_link_kit(); };
}

void run_pager_command(QWidget* parent, PagerMode mode, PagerHost& host, Messenger& messenger,
                       const LinkFactory& make_link) {
  Form2 dialog(parent, messenger, make_link());
  dialog.set_command(mode, host);
  dialog.exec();
}

bool probe_board_at_startup(QWidget* parent, Messenger& messenger, const LinkFactory& make_link) {
  Form2 dialog(parent, messenger, make_link());
  return dialog.probe_board();
}

}  // namespace ktx37
