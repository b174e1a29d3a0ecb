#pragma once
// Finding lines of the programming record as the operator types: a number is a capcode, found
// in any capcode column with or without leading zeros (0001000 finds 1000); anything else is
// text, found in any field whatever its case.

#include <QString>

#include <cstdint>
#include <vector>

#include "production/record_reader.h"

namespace ktx37 {

// The lines (oldest first) that match what was typed; every line when nothing was typed.
std::vector<std::uint32_t> matching_lines(const RecordFile& record, const QString& typed);

}  // namespace ktx37
