#pragma once
// The five receive bands of the band list, and the band of a loaded table.

#include <cstdint>
#include <optional>
#include <string>

#include "table/table.h"

namespace ktx37 {

constexpr int kBandCount = 5;
constexpr int kBand3 = 3;  // "137-175MHz", the start-up band
constexpr int kBand4 = 4;  // "130-180MHz(GP)"

// The list texts, in list order. The bounds are computed from these texts.
const char* band_text(int band);

// Lower and upper frequency bound of a band, in units of 10 Hz, taken from its list text
// (characters 1-3 and 5-7 times 100000). Out-of-range band: 0.
std::int32_t band_low(int band);
std::int32_t band_high(int band);

// Frequency multiplier and default frequency text that the band switch puts in.
std::uint8_t band_mutl(int band);
std::string band_default_freq(int band);  // band 4: empty, the caller uses gp_freq

struct BandMatch {
  int band;
  std::uint8_t mutl;
};

// The band of a table read from a pager or a file: byte 55 == 0 or PLL control byte 0x17
// mean band 4; otherwise the first frequency digit (9, 4, 2, 1) decides. No match: nullopt.
std::optional<BandMatch> detect_band(const Table& tbl);

}  // namespace ktx37
