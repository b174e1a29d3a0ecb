#pragma once
// What the main window's table controls show: ticks, list positions, texts, and which of them
// the rules have enabled or hidden. The window's widgets mirror it.

#include <array>
#include <map>
#include <string>

#include "pager/alerts.h"
#include "synth/pll.h"

namespace ktx37 {

struct CheckBox {
  bool checked = false;
  bool enabled = true;
  bool visible = true;
};

struct ListBox {
  int index = -1;  // -1: no item shown
  bool enabled = true;
};

struct TextBox {
  std::string text;
  bool enabled = true;
  // Counts the times the program put a text into the box. The window copies the text into its
  // box only when this moved: what the operator is typing stays until the program refills it.
  unsigned filled = 0;
};

struct FormControls {
  std::map<int, CheckBox> chkCtl;  // by array index
  std::map<int, int> cboCtl;       // list positions by array index
  int cboORC = -1;
  int cboSLC = -1;
  int cboBaud = -1;
  TextBox txtFreq;
  std::array<TextBox, 4> txtAddr{};
  std::array<ListBox, kMusicListCount> cboMusicType{};
  std::array<TextBox, kLengthBoxCount> txtMusicLen{};
  PllView pll;                   // the PLL row, lblMUTL and lblCHANNEL
  bool cboChannel_shown = true;  // the two spacing lists share one place
  bool Combo1_shown = false;
  bool Combo1_in_front = false;
};

}  // namespace ktx37
