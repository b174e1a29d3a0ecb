#pragma once
// The delivery list of an order as an A4 PDF: the order's name and totals, then a table of the
// done pagers whose header repeats on every page, and page numbers.

#include <QByteArray>
#include <filesystem>
#include <string>

#include "job/printed.h"

namespace ktx37 {

QByteArray delivery_pdf(const DeliveryList& list);

// Writes delivery_pdf() to `path` whole or not at all. Empty on success, else why not.
std::string write_delivery_pdf(const std::filesystem::path& path, const DeliveryList& list);

}  // namespace ktx37
