#pragma once
// The texts that the program shows to people: messages, questions, status texts, and the
// captions and list items of the table's fields. They are English here, and English is what
// ktx37ctl prints and what the record, the trace and every file keep; the window shows them in
// the operator's language.
//
// KTX37_TRANSLATABLE(context, text) is the text itself. Qt's translation tool (lupdate) takes it
// as Qt's QT_TRANSLATE_NOOP, so that the text goes into the window's translations. The contexts:
//   "Message"  what the programmer tells and asks, and the status texts of a run;
//   "Field"    the captions and list items of the table's fields, as the main window shows them;
//   "Paper"    the values and column names of labels and delivery lists.
// A message with parts that vary is a template with numbered places, filled with fill_message:
//
//   inline constexpr const char* kMsgIncreaseRefused =
//       KTX37_TRANSLATABLE("Message", "Capcode %1 > 2097151 so can not be increase!");
//   messenger.tell(fill_message(kMsgIncreaseRefused, {std::to_string(slot + 1)}));
//
// The window recognises a filled template, also one read back from a file, and shows its
// translation with the same parts (ui/message_templates.cpp lists the templates).

#include <initializer_list>
#include <string>
#include <string_view>

#define KTX37_TRANSLATABLE(context, text) text

namespace ktx37 {

// The template with its places %1 to %9 replaced by the parts, in one pass: a part that holds
// "%1" itself stays as it is. A place without a part stays as written.
std::string fill_message(std::string_view message_template, std::initializer_list<std::string_view> parts);

}  // namespace ktx37
