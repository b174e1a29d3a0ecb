#pragma once
// The delivery list of an order: every pager that is done, with what it was given and the
// list's other columns, and the order's totals; as CSV for spreadsheets (the PDF is drawn by
// the labels library).

#include <string>

#include "job/job.h"
#include "job/printed.h"

namespace ktx37 {

// Columns: row, line, name, capcode 1 to capcode 4 (the enabled ones of the image written, 7
// digits), frequency, baud, time, port, then the list's other columns.
DeliveryList delivery_list(const Job& job);

// The CSV text of the list: UTF-8 with a BOM (so that spreadsheets take it as UTF-8), one line a
// done row after the header, each field guarded against being read as a formula.
std::string delivery_csv(const DeliveryList& list);

}  // namespace ktx37
