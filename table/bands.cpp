/*
 * Holds the texts, multipliers and default frequencies of the five bands, and derives each band's
 * bounds from its list text. Any band number outside 0-4 gets a neutral value instead of an index.
 * detect_band guesses the band of a loaded table from a few bytes that SetFreqPLL writes.
 */
#include "table/bands.h"

#include "table/translatable.h"

#include <array>

namespace ktx37 {

namespace {
constexpr std::array<const char*, kBandCount> kTexts = {
    KTX37_TRANSLATABLE("Field", "929-932MHz"), KTX37_TRANSLATABLE("Field", "400-499MHz"),
    KTX37_TRANSLATABLE("Field", "278-286MHz"), KTX37_TRANSLATABLE("Field", "137-175MHz"),
    KTX37_TRANSLATABLE("Field", "130-180MHz(GP)")};
constexpr std::array<std::uint8_t, kBandCount> kMutl = {5, 3, 3, 1, 1};
constexpr std::array<const char*, kBandCount> kDefaultFreq = {"93101250", "45400000", "28501250", "15300000", ""};

bool valid(int band) { return band >= 0 && band < kBandCount; }

// Three characters from `first` read as MHz, times 100000 for 10 Hz units: "137-175MHz" gives
// 13700000 and 17500000.
std::int32_t three_digits(int band, int first) {
  const std::string text = kTexts[band];
  return std::stoi(text.substr(first, 3)) * 100000;
}
}  // namespace

const char* band_text(int band) { return valid(band) ? kTexts[band] : ""; }
std::int32_t band_low(int band) { return valid(band) ? three_digits(band, 0) : 0; }
std::int32_t band_high(int band) { return valid(band) ? three_digits(band, 4) : 0; }
std::uint8_t band_mutl(int band) { return valid(band) ? kMutl[band] : 1; }
std::string band_default_freq(int band) { return valid(band) ? kDefaultFreq[band] : ""; }

std::optional<BandMatch> detect_band(const Table& tbl) {
  // Only the band-4 encoding writes byte 55 as 0 or the PLL control byte 0x17.
  if (tbl[55] == 0 || tbl[59] == 0x17) return BandMatch{4, 1};
  // Byte 48 is the leading frequency digit that put_digits writes.
  switch (tbl[48]) {
    case 9: return BandMatch{0, 5};
    case 4: return BandMatch{1, 3};
    case 2: return BandMatch{2, 3};
    case 1: return BandMatch{3, 1};
    default: return std::nullopt;
  }
}

}  // namespace ktx37
