#pragma once
// The main window's table controls and their rules, without a window: the fill (init_ctl), the
// band switch, the frequency check and the spacing lists, the alert-row rules, the capcode and
// length boxes, Open and a pager Read. Setting a control runs its handler whenever the value
// changes, as a click does. Questions and messages go through the Messenger.
//
// The window calls it for every operator's act and mirrors controls() in its widgets;
// ktx37ctl opens and edits table files with it, answering every question OK:
//
//   FormState state;
//   FormModel form(state, messenger);
//   form.start();                              // the window after start-up
//   form.open(file);                           // File > Open of an accepted file
//   form.set_check(field("alerts.capcode1.beep").control.index, false);

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "files/table_file.h"
#include "form/form_controls.h"
#include "form/form_state.h"
#include "table/messenger.h"

namespace ktx37 {

class FormModel {
 public:
  FormModel(FormState& state, Messenger& messenger);

  FormState& state() { return state_; }
  const FormState& state() const { return state_; }
  const FormControls& controls() const { return ctl_; }
  // Called whenever the frequency box refuses its entry: the window gives the box the focus.
  void on_freq_refused(std::function<void()> focus_freq) { focus_freq_ = std::move(focus_freq); }

  // Start-up: both spacing lists on their first entry, the start table, band 3 and its switch.
  void start();
  // The end of start-up: both spacing lists shown in bands 3 and 4, hidden otherwise.
  void settle_spacing_lists();

  // File > Open of an accepted file: its band without a band switch, its mutl, the band that the
  // table shows (switching when it differs), Vibrate and Beep of capcode 1, and a full fill.
  void open(const TableFile& file);
  // A pager Read: the band that the table shows without a switch, and a full fill.
  void take_read_table(const Table& tbl);
  // Fills every control from the table (VTB of each capcode row before its Vibrate and Beep).
  void init_ctl();

  // The controls, as the operator sets them. Each runs the control's handler when the value changes.
  void set_check(int index, bool checked);       // chkCtl(index)
  void set_bound_list(int index, int position);  // cboCtl(index)
  void set_orc(int position);                    // cboORC
  void set_slc(int position);                    // cboSLC
  void set_baud(int position);                   // cboBaud
  void set_music_type(int list, int item);       // cboMusicType(list)
  void select_band(int band);                    // cboDefault
  void select_channel(int index);                // cboChannel (band 3 spacing)
  void select_combo1(int index);                 // Combo1 (band 4 spacing)

  // The edit boxes. Each returns false when it refused the text (the message was told and the
  // boxes refilled); the window then gives the box the focus again.
  bool enter_freq(const std::string& text);  // txtFreq left with this text
  // The text now in txtFreq, as typed or pasted and not yet checked: band 3's spacing encodes it.
  void freq_text_now(const std::string& text) { ctl_.txtFreq.text = text; }
  bool freq_key_up(const std::string& text);  // a key released in txtFreq
  void freq_key_typed() { state_.freq_invalid = false; }
  bool capcode_key_up(int slot, const std::string& text, bool derive);
  bool enter_length(int box, const std::string& text);
  // A capcode box left (or "From 1st Capcode" ticked): refill, and derive the 2nd when asked.
  // A 1st capcode whose 2nd would pass the range is told once, not at every box left.
  void capcode_left(bool derive);
  // "From 1st Capcode" ticked: derives now and tells a refusal again.
  void from_first_ticked();
  // Text put into a capcode box by the automatic increase or the calculator.
  void show_capcode_text(int slot, const std::string& text);

  // Write Mode disables, Modify Mode enables every check box, music list and length box.
  void enable_rule_controls(bool enabled);

  // The table with the band state and everything the controls show, for undo and redo.
  struct Snapshot {
    FormState state;
    FormControls controls;
    std::optional<std::int64_t> derive_refused_for;
  };
  Snapshot snapshot() const { return {state_, ctl_, derive_refused_for_}; }
  // Shows a snapshot again as it was taken, without running a handler or asking anything; every
  // edit box counts as filled anew.
  void restore(const Snapshot& snapshot);

 private:
  void on_check_click(int index);
  void on_music_type_click(int list);
  void apply_band(int band);
  bool validate_freq();
  void read_freq();
  void read_capcode();
  void read_music_type();
  void read_music_len();
  void select_detected_band();
  void set_text(TextBox& box, std::string text);
  CheckBox& chk(int index) { return ctl_.chkCtl.at(index); }

  FormState& state_;
  Messenger& messenger_;
  FormControls ctl_;
  std::function<void()> focus_freq_;
  std::optional<std::int64_t> derive_refused_for_;  // the 1st capcode last told as underivable
};

}  // namespace ktx37
