/*
 * Collects the message, field and paper template constants declared across the program into three
 * static arrays and registers each array under its context name. The arrays hold only pointers to
 * the constants and are handed out as spans over those static arrays, so the spans stay valid for
 * the whole run. add_program_templates is called once at start-up; main calls it right after
 * installing the language, before any window exists.
 */
#include "ui/message_templates.h"

#include "files/job_lock.h"
#include "files/table_file.h"
#include "job/job_messages.h"
#include "job/printed.h"
#include "job/shop/shop_messages.h"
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
// Holds pointers to the template strings of the included headers, grouped by the part of the
// program they come from. A new message template has to appear in this list to be shown
// translated.
constexpr const char* kMessageTemplates[] = {
    kMsgIncreaseRefused,
    kMsgOutOfBand,
    kMsgBadFormat,
    kMsgTraceRefused,
    kMsgRecordRefused,
    kMsgCopyRefused,
    kMsgCannotOpen,
    kMsgCannotSave,
    kAskReused,
    kAskIdle,
    kMsgNoJob,
    kAskReplaceJob,
    kMsgNoPager,
    kMsgBenchElsewhere,
    kMsgShopLabels,
    // The order press, the order checks, the job file and its lock.
    kAskProgramAnyway,
    kMsgOtherBand,
    kMsgWrittenBefore,
    kMsgDoneAsRow,
    kMsgDoneAsRowOn,
    kMsgDoneAs,
    kRegisterEntry,
    kRefusalGiven,
    kRefusalPulled,
    kAskOwnPager,
    kMsgPutBack,
    kMsgKeepPager,
    kMsgJobNotSaved,
    kMsgRecordNotWritten,
    kMsgRecordLater,
    kMsgRecordWithout,
    kMsgLabelNotMade,
    kMsgWaitingLabelsNotMade,
    kMsgLabelVoid,
    kMsgLabelVoidCapcode,
    kMsgOrderLabelVoid,
    kReasonProgrammedAgain,
    kReasonProgrammedAgainOrder,
    kReasonReleasedHolds,
    kProblemOnLine,
    kProblemOfPager,
    kProblemNotNumber,
    kProblemOutside,
    kProblemIdle,
    kProblemIdleSkipped,
    kProblemReused,
    kProblemTwice,
    kProblemShared,
    kSharedOfTemplate,
    kSharedOnLine,
    kProblemFirstOutside,
    kProblemStepTooLarge,
    kProblemPastEnd,
    kRefusalSplit,
    kRefusalPushed,
    kRefusalSplitUnderWay,
    kRefusalTooFew,
    kMsgNoPartLeft,
    kMsgNotMarkedSplit,
    kMsgJobFileUnusable,
    kMsgJobFileNotOpened,
    kMsgJobFileNotRead,
    kMsgInUseBy,
    kMsgJobReadOnly,
    kMsgNotLocked,
    kMsgLockNotMade,
    kMsgHardLinks,
    kMsgWasSplit,
    kListColumnTwice,
    kListMoreCells,
    kMsgLabelsNotMade,
    kMsgSomeLabelsNotMade,
    kMsgLabelsNotSaved,
    kPushedTo,
    kPushedToAt,
    kFileRow,
    kFileMissing,
    kFileNotWhole,
    kFileNotText,
    kFileNotFlag,
    kFileNotList,
    kFileNotObject,
    kFileNotTexts,
    kFileDigits,
    kFileNotHex,
    kFileState,
    kFileLine,
    kFileCapcodeOutside,
    kFileAttempts,
    kFileNoImage,
    kFileFormat,
    kFileExtra,
    kFileTwice,
    kFileBlank,
    kFileTooManyRows,
    kFileNotUtf8,
    kFileNotJson,
    kMsgWasPushed,
    kMsgHeldElsewhere,
    kSplitPartsOn,
    kFileCapcodeName,
    // The shop.
    kShopNoOrder,
    kShopRowsNotNumbered,
    kShopUnknownState,
    kShopNoTables,
    kShopTablesNewer,
    kShopTablesOlder,
    kShopUnreachable,
    kShopReports,
    kShopReportsState,
};
// Field and Paper templates are kept in arrays of their own because each array is registered under
// its own context.
constexpr const char* kFieldTemplates[] = {kChannelLabel};
constexpr const char* kPaperTemplates[] = {kPaperFrequency, kPaperBaud, kPaperCapcodeColumn};
}  // namespace

// Each array converts to a span of its full length, with no copy of the strings.
std::span<const char* const> message_templates() { return kMessageTemplates; }
std::span<const char* const> field_templates() { return kFieldTemplates; }
std::span<const char* const> paper_templates() { return kPaperTemplates; }

// Three calls, one for each context, each with the span of that context's templates.
void add_program_templates() {
  add_translatable_templates("Message", message_templates());
  add_translatable_templates("Field", field_templates());
  add_translatable_templates("Paper", paper_templates());
}

}  // namespace ktx37
