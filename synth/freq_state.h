#pragma once
// The band state of the frequency entry: what the band list, the two channel-spacing lists and
// the last accepted band-4 frequency hold. Owned by the window (or a command-line run).

#include <cstdint>
#include <string>

namespace ktx37 {

// The frequency box as built and the band-4 frequency at start-up: 153.0000 MHz.
inline constexpr const char* kStartFreqText = "15300000";

struct FreqState {
  int band = -1;                         // cboDefault selection, 0-4; -1 none
  std::uint8_t mutl = 1;                 // frequency multiplier of the band (1, 3 or 5)
  float step_khz = 12.5f;                // channel step in kHz, single precision on purpose
  std::string gp_freq = kStartFreqText;  // last text accepted while band 4 was selected
  int channel_index = -1;                // cboChannel: 0 "1.25KHz", 1 "6.25KHz", -1 none
  int combo1_index = -1;                 // Combo1: 0 "5KHz", 1 "6.25KHz", 2 "Auto", -1 none

  friend bool operator==(const FreqState&, const FreqState&) = default;
};

}  // namespace ktx37
