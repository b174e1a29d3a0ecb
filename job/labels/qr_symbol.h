#pragma once
// A QR code as vector graphics: its dark modules as one path, so that it prints sharp at any size.

#include <QPainterPath>
#include <string>

namespace ktx37 {

struct QrSymbol {
  QPainterPath dark;  // one unit per module; the symbol spans (0,0)..(modules,modules)
  int modules = 0;    // modules across, without the quiet zone
};

// Modules of white that a reader needs around the symbol.
inline constexpr int kQrQuietZone = 4;

// The QR code of `text` (UTF-8), encoded by zxing.
QrSymbol qr_symbol(const std::string& text);

}  // namespace ktx37
