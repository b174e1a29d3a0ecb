#include "ui/message_templates.h"

#include "files/table_file.h"
#include "job/printed.h"
#include "link/line_trace.h"
#include "pager/capcode.h"
#include "production/pager_copies.h"
#include "production/programming_record.h"
#include "synth/freq_entry.h"
#include "synth/pll.h"
#include "table/qt/translated_text.h"
#include "ui/job/job_window_messages.h"
#include "ui/window_messages.h"

namespace ktx37 {

namespace {
constexpr const char* kMessageTemplates[] = {
    kMsgIncreaseRefused, kMsgOutOfBand,  kMsgBadFormat,  kMsgTraceRefused,  kMsgRecordRefused,
    kMsgCopyRefused,     kMsgCannotOpen, kMsgCannotSave, kAskReused,        kAskIdle,
    kMsgNoJob,           kAskReplaceJob, kMsgNoPager,    kMsgHeldElsewhere,
};
constexpr const char* kFieldTemplates[] = {kChannelLabel};
constexpr const char* kPaperTemplates[] = {kPaperFrequency, kPaperBaud, kPaperCapcodeColumn};
}  // namespace

std::span<const char* const> message_templates() { return kMessageTemplates; }
std::span<const char* const> field_templates() { return kFieldTemplates; }
std::span<const char* const> paper_templates() { return kPaperTemplates; }

void add_program_templates() {
  add_translatable_templates("Message", message_templates());
  add_translatable_templates("Field", field_templates());
  add_translatable_templates("Paper", paper_templates());
}

}  // namespace ktx37
