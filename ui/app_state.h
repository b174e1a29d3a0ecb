#pragma once
// Everything the programmer keeps for the whole run besides its windows: the working table,
// the fill and veto flags, the band state, the automatic increase and the file state.

#include <QString>

#include "form/form_state.h"
#include "link/pager_mode.h"

namespace ktx37 {

struct AppState : FormState {            // the working table, the fill and veto flags, the band state
  PagerMode pgm_mode = PagerMode::Read;  // what the programming dialog does

  int add_val = 8;         // step of the 1st capcode's automatic increase (1 or 8)
  bool auto_inc1 = false;  // "1st Capcode Auto Increase" ticked
  bool auto_inc2 = false;  // "2rd Capcode Auto Increase" ticked

  QString app_path;          // the program's folder
  QString tbl_path;          // the current table file: what Save writes
  bool direct_path = false;  // Open and Save As use tbl_path without a dialog

  int ref_width = 0;  // client size (twips) that the layout records refer to
  int ref_height = 0;
};

}  // namespace ktx37
