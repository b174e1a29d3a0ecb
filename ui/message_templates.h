#pragma once
// The templates of the program's messages (texts with places, table/translatable.h) that the
// windows show: made known once at start-up, so that a message filled from one, told now or
// read back from a file, is shown translated. The translation check fails on a template marked
// in the sources and missing here.

#include <span>

namespace ktx37 {

// The templates of the contexts "Message", "Field" and "Paper".
std::span<const char* const> message_templates();
std::span<const char* const> field_templates();
std::span<const char* const> paper_templates();

// Makes every template of the program known (translated_text).
void add_program_templates();

}  // namespace ktx37
