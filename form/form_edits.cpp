// The four capcode boxes and "From 1st Capcode".

#include "form/form_model.h"
#include "pager/capcode.h"

namespace ktx37 {

// read_capcode: the four boxes from the table, seven digits each.
void FormModel::read_capcode() {
  for (int slot = 0; slot < static_cast<int>(ctl_.txtAddr.size()); ++slot)
    set_text(ctl_.txtAddr[slot], capcode_text(ktx37::read_capcode(state_.cur_tbl, slot)));
}

void FormModel::show_capcode_text(int slot, const std::string& text) {
  if (slot < 0 || slot >= static_cast<int>(ctl_.txtAddr.size())) return;
  set_text(ctl_.txtAddr[slot], text);
}

// Every key release checks the box and stores it at once, so the table follows the typing.
bool FormModel::capcode_key_up(int slot, const std::string& text, bool derive) {
  const CapcodeVerdict verdict = check_capcode_entry(text, slot, derive);
  switch (verdict.check) {
    case CapcodeCheck::Empty:  // also a lone sign: a number still being typed
      return true;
    case CapcodeCheck::Accepted: put_capcode(state_.cur_tbl, slot, verdict.value); return true;
    case CapcodeCheck::NotNumeric:
    case CapcodeCheck::OutOfRange:
      messenger_.tell(verdict.message, MsgIcon::Exclamation);
      read_capcode();
      return false;
  }
  return true;
}

// The boxes are refilled from the table; "From 1st Capcode" then derives the 2nd capcode from
// the 1st. A result beyond the capcode range is refused and the 2nd capcode stays as it is;
// the refusal is told once for each 1st capcode, as every box left would repeat it.
void FormModel::capcode_left(bool derive) {
  read_capcode();
  if (!derive) return;
  const std::int64_t first = ktx37::read_capcode(state_.cur_tbl, 0);
  const std::int64_t second = derive_2nd_capcode(first);
  if (second < 0 || second > kCapcodeMax) {
    if (derive_refused_for_ != first) messenger_.tell(kMsgCapcodeRange, MsgIcon::Exclamation);
    derive_refused_for_ = first;
  } else {
    derive_refused_for_.reset();
    put_capcode(state_.cur_tbl, 1, second);
  }
  read_capcode();
}

void FormModel::from_first_ticked() {
  derive_refused_for_.reset();
  capcode_left(true);
}

}  // namespace ktx37
