#pragma once
// The pager command that the main window hands to the programming dialog (pgm_mode).

namespace ktx37 {

enum class PagerMode { Read = 0, Write = 1, Verify = 2 };

}  // namespace ktx37
