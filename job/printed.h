#pragma once
// What an order hands to paper: a label for each pager that is done, and the delivery list of
// the order. The order code fills these; the label and delivery-list renderers (PDF or a
// printer) draw them. Texts are UTF-8 and ready to show.

#include <string>
#include <vector>

#include "table/translatable.h"

namespace ktx37 {

// The words of labels and delivery lists with a value in them; the window prints them in its
// language, ktx37ctl in English.
inline constexpr const char* kPaperFrequency = KTX37_TRANSLATABLE("Paper", "%1 MHz");          // %1: "153.00000"
inline constexpr const char* kPaperBaud = KTX37_TRANSLATABLE("Paper", "%1 baud");              // %1: "1200"
inline constexpr const char* kPaperCapcodeColumn = KTX37_TRANSLATABLE("Paper", "capcode %1");  // %1: 1 to 4
// The delivery list's columns whose values carry a unit.
inline constexpr const char* kPaperFrequencyColumn = KTX37_TRANSLATABLE("Paper", "frequency");
inline constexpr const char* kPaperBaudColumn = KTX37_TRANSLATABLE("Paper", "baud");

// One pager's label.
struct LabelData {
  std::string name;                   // the pager's name from the list; may be empty
  std::vector<std::string> capcodes;  // the enabled capcodes, slot order, 7 digits each ("0001000")
  std::string frequency;              // in MHz as the order shows it (kPaperFrequency): "153.00000 MHz"
  std::string baud;                   // kPaperBaud: "1200 baud"
  std::string job;                    // the order's name
  int row = 0;                        // the pager's row in the order, counted from 1
  std::string date;                   // the day it was programmed: "2026-12-13"
  // What the QR code holds: the capcodes joined by commas ("1234567" or "1234567,2000000").
  std::string qr_text() const {
    std::string text;
    for (const std::string& c : capcodes) text += (text.empty() ? "" : ",") + c;
    return text;
  }
};

// A label size: one label per page of that size, or a sheet of labels in a grid.
struct LabelSize {
  std::string name;  // as the operator names it: "62x29", "54x25", "89x36", "a4-3x8"
  double width_mm = 0;
  double height_mm = 0;
  // A sheet: the page's size and how many labels across and down; 0 for one label a page.
  double sheet_width_mm = 0;
  double sheet_height_mm = 0;
  int columns = 0;
  int rows = 0;
};

// Which labels went out (printed, or written into the file) with one call of a LabelSink, by
// their rows; and why others could not go out, if some could not (told to the operator; their
// pagers stay done and their labels wait for the next call).
struct LabelsOut {
  std::vector<int> rows;
  std::string error;
};

// Where the labels of a run go, one label at a time as pagers are done. A label counts as made
// only once it is out: a sheet's labels wait until the sheet is full (or the run ends). Each
// row's label goes out once: a label added again while it waits, or after it went out, is not
// printed or written again (add() then says whether it is out).
class LabelSink {
 public:
  virtual ~LabelSink() = default;
  virtual LabelsOut add(const LabelData& label) = 0;
  // Ends the run: labels held back until a sheet is full go out now.
  virtual LabelsOut finish() { return {}; }
};

// The delivery list of an order: the rows that are done, with the order's totals.
struct DeliveryList {
  std::string job;
  int done = 0;
  int failed = 0;                               // to do, with a failed attempt
  int to_do = 0;                                // to do, never tried (failed ones not counted again)
  std::vector<std::string> columns;             // the header
  std::vector<std::vector<std::string>> lines;  // one per done row, as many fields as columns
  std::size_t own_columns = 0;                  // the program's columns, first; the list's others follow
};

}  // namespace ktx37
