#pragma once
// The system's description of an errno value, for the reasons that the file commands tell.

#include <string>
#include <system_error>

namespace ktx37 {

// Why a pipe, socket or device named as a table file is neither read nor written.
inline constexpr const char* kNotARegularFile = "not a regular file";

inline std::string errno_text(int err) { return std::error_code(err, std::generic_category()).message(); }

}  // namespace ktx37
