#include "job/labels/qr_symbol.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace ktx37 {

QrSymbol qr_symbol(const std::string& text) {
  if (text.empty()) return {};
  // Level 4 of zxing's 0..8 error correction: a scuffed label still reads, and four capcodes
  // still fit a small symbol. Size 0 asks for one pixel per module; the quiet zone is the
  // painter's.
  const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                      .setEncoding(ZXing::CharacterSet::UTF8)
                                      .setEccLevel(4)
                                      .setMargin(0)
                                      .encode(text, 0, 0);
  QrSymbol symbol;
  symbol.modules = matrix.width();
  symbol.dark.setFillRule(Qt::WindingFill);
  // One rectangle per run of dark modules in a row: fewer shapes, no seams inside a run.
  for (int y = 0; y < matrix.height(); ++y) {
    for (int x = 0; x < matrix.width();) {
      if (!matrix.get(x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < matrix.width() && matrix.get(x, y)) ++x;
      symbol.dark.addRect(start, y, x - start, 1);
    }
  }
  return symbol;
}

}  // namespace ktx37
