#pragma once
// What the order press and the order checks tell and ask: English, as ktx37ctl prints them and
// the job file, the record and the trace keep them; the job window shows them in its language
// (table/translatable.h). ui/message_templates.cpp lists them.

#include <cstddef>
#include <string>

#include "table/translatable.h"

namespace ktx37 {

// A press's question: %1 says what the pager on the board is.
inline constexpr const char* kAskProgramAnyway = KTX37_TRANSLATABLE("Message", "%1\n\nProgram it anyway?");
// %1: the pager's band; %2: the order's frequency ("153.00000 MHz").
inline constexpr const char* kMsgOtherBand =
    KTX37_TRANSLATABLE("Message", "This pager is set for %1; the order is for %2");
// %1: the pager's 1st capcode; %2: the day the record shows.
inline constexpr const char* kMsgWrittenBefore = KTX37_TRANSLATABLE(
    "Message", "This pager holds capcode %1, which the programming record shows as written to a pager on %2");
// %1: the row; %2: the minute ("18:58"), of today.
inline constexpr const char* kMsgDoneAsRow = KTX37_TRANSLATABLE("Message", "This pager was programmed as row %1 at %2");
// %1: the row; %2: the day; %3: the minute.
inline constexpr const char* kMsgDoneAsRowOn =
    KTX37_TRANSLATABLE("Message", "This pager was programmed as row %1 on %2 at %3");
// %1: what the shop's register holds for its 1st capcode (kRegisterEntry).
inline constexpr const char* kMsgDoneAs = KTX37_TRANSLATABLE("Message", "This pager was programmed as %1");
// The shop's register: %1 the order; %2 the row; %3 the day.
inline constexpr const char* kRegisterEntry = KTX37_TRANSLATABLE("Message", "order %1 row %2 on %3");
inline constexpr const char* kRegisterOther = KTX37_TRANSLATABLE("Message", "another row");
// %1: the row; %2: the order; %3: its capcode 1; %4: who has it (kRegisterEntry or kRegisterOther).
inline constexpr const char* kRefusalGiven = KTX37_TRANSLATABLE(
    "Message", "Row %1 of order %2 is not programmed: its capcode 1 %3 is given to %4 (shop register).");
// %1: the order; %2: when.
inline constexpr const char* kRefusalPulled = KTX37_TRANSLATABLE(
    "Message",
    "Order %1 was pulled into a job file on %2: it is programmed from that file until the file is pushed back.");
// %1: the row under way.
inline constexpr const char* kAskOwnPager = KTX37_TRANSLATABLE(
    "Message",
    "Row %1 is under way, and the pager on the board does not hold its image: its write may have begun on another "
    "pager.\n\nIs this the pager that was being programmed as row %1?");
// %1: the row; %2: its 1st capcode.
inline constexpr const char* kMsgPutBack =
    KTX37_TRANSLATABLE("Message", "Put back the pager that was being programmed as row %1: it may hold capcode %2.");
// %1: its 1st capcode; %2: the row.
inline constexpr const char* kMsgKeepPager =
    KTX37_TRANSLATABLE("Message", "This pager may hold capcode %1 now: keep it for the next try of row %2.");

// %1: the job file; %2: why.
inline constexpr const char* kMsgJobNotSaved =
    KTX37_TRANSLATABLE("Message", "The job file %1 cannot be saved: %2. The run stops here.");
// %1: the record's file; %2: why.
inline constexpr const char* kMsgRecordNotWritten =
    KTX37_TRANSLATABLE("Message", "The programming record %1 cannot be written: %2.");
// %1: the record's file; %2: why; %3: the row.
inline constexpr const char* kMsgRecordLater = KTX37_TRANSLATABLE(
    "Message",
    "The programming record %1 cannot be written: %2. Row %3 is done; its line is added once the record can be "
    "written.");
inline constexpr const char* kMsgRecordWithout =
    KTX37_TRANSLATABLE("Message", "The programming record %1 cannot be written: %2. Row %3 is done without its line.");
// %1: the row; %2: why.
inline constexpr const char* kMsgLabelNotMade = KTX37_TRANSLATABLE("Message", "The label of row %1 was not made: %2");
inline constexpr const char* kMsgWaitingLabelsNotMade =
    KTX37_TRANSLATABLE("Message", "The labels left waiting by the last run were not made: %1");
// A void label: %1 the row; %2 why (a reason below).
inline constexpr const char* kMsgLabelVoid = KTX37_TRANSLATABLE("Message", "The label of row %1 is void: %2.");
// %1 the row; %2 its 1st capcode; %3 why.
inline constexpr const char* kMsgLabelVoidCapcode =
    KTX37_TRANSLATABLE("Message", "The label of row %1 (%2) is void: %3.");
// %1 the order; %2 the row; %3 its 1st capcode; %4 why.
inline constexpr const char* kMsgOrderLabelVoid =
    KTX37_TRANSLATABLE("Message", "The label of order %1 row %2 (%3) is void: %4.");

// Why a row is to do again or failed. %1: the row that has its pager now; %2: when ("18:58" or
// "2026-12-13 18:58").
inline constexpr const char* kReasonProgrammedAgain =
    KTX37_TRANSLATABLE("Message", "its pager was programmed again as row %1 at %2");
// %1: the order; %2: the row; %3: the day; %4: the minute.
inline constexpr const char* kReasonProgrammedAgainOrder =
    KTX37_TRANSLATABLE("Message", "its pager was programmed again as order %1 row %2 at %3 %4");
inline constexpr const char* kReasonReleased =
    KTX37_TRANSLATABLE("Message", "the row is no longer under way on this bench");
// %1: the 1st capcode that its pager holds.
inline constexpr const char* kReasonReleasedHolds = KTX37_TRANSLATABLE(
    "Message", "the row is no longer under way on this bench (released meanwhile): its pager holds capcode %1");

// The order checks' problems. %1: the line or the pager of the plan; %2: the problem.
inline constexpr const char* kProblemOnLine = KTX37_TRANSLATABLE("Message", "Line %1: %2");
inline constexpr const char* kProblemOfPager = KTX37_TRANSLATABLE("Message", "Pager %1: %2");
inline constexpr const char* kProblemNoCapcode = KTX37_TRANSLATABLE("Message", "it has no capcode 1");
// %1: the capcode's number (1 to 4); %2: the cell.
inline constexpr const char* kProblemNotNumber = KTX37_TRANSLATABLE("Message", "capcode %1 \"%2\" is not a number");
// %1: the capcode's number; %2: the cell; %3 to %4: the range.
inline constexpr const char* kProblemOutside = KTX37_TRANSLATABLE("Message", "capcode %1 %2 is outside %3 to %4");
// %1: the capcode's number; %2: the capcode.
inline constexpr const char* kProblemIdle = KTX37_TRANSLATABLE(
    "Message", "capcode %1 %2 has the idle codeword as its address codeword: the pager would alert on an idle channel");
inline constexpr const char* kProblemIdleSkipped = KTX37_TRANSLATABLE(
    "Message",
    "capcode %1 %2 has the idle codeword as its address codeword: the pager would alert on an idle channel; it is "
    "skipped");
// %1: the capcode; %2: the day.
inline constexpr const char* kProblemReused =
    KTX37_TRANSLATABLE("Message", "capcode 1 %1 was written OK to a pager on %2 (programming record)");
// %1: the capcode; %2: the line that gives it first.
inline constexpr const char* kProblemTwice =
    KTX37_TRANSLATABLE("Message", "capcode 1 %1 is also on line %2: two pagers would receive each other's messages");
// %1: the capcode; %2: where else it is (one of the two below).
inline constexpr const char* kProblemShared =
    KTX37_TRANSLATABLE("Message", "capcode 1 %1 is also %2: every pager that has it receives this pager's messages");
// %1: the capcode's number (2 to 4).
inline constexpr const char* kSharedOfTemplate = KTX37_TRANSLATABLE("Message", "capcode %1 of the template");
// %1: the capcode's number; %2: the line.
inline constexpr const char* kSharedOnLine = KTX37_TRANSLATABLE("Message", "capcode %1 on line %2");
// %1: the plan's first capcode; %2 to %3: the range.
inline constexpr const char* kProblemFirstOutside =
    KTX37_TRANSLATABLE("Message", "the first capcode %1 is outside %2 to %3");
inline constexpr const char* kProblemStepTooSmall = KTX37_TRANSLATABLE("Message", "the step must be 1 or more");
// %1: the step; %2: the largest capcode.
inline constexpr const char* kProblemStepTooLarge = KTX37_TRANSLATABLE("Message", "the step %1 is more than %2");
inline constexpr const char* kProblemCountTooSmall = KTX37_TRANSLATABLE("Message", "the count must be 1 or more");
// %1: the largest capcode; %2: the pager of the plan; %3: the capcode it would get.
inline constexpr const char* kProblemPastEnd =
    KTX37_TRANSLATABLE("Message", "the plan runs past %1: pager %2 would get %3");

// An order list's problems. %1: the column.
inline constexpr const char* kListColumnTwice =
    KTX37_TRANSLATABLE("Message", "the header names the column \"%1\" twice");
inline constexpr const char* kListNoCapcode =
    KTX37_TRANSLATABLE("Message", "the header names no column \"capcode\" (or \"capcode1\")");
inline constexpr const char* kListNotText =
    KTX37_TRANSLATABLE("Message", "the file is not text (a CSV file in UTF-8 or Windows-1252 is expected)");
inline constexpr const char* kListMixed = KTX37_TRANSLATABLE(
    "Message", "it is not UTF-8, while the file is: the file mixes two encodings (save the list again as UTF-8)");
inline constexpr const char* kListQuote = KTX37_TRANSLATABLE("Message", "a quote opened here is never closed");
// %1: the list's separator (";", or kListTab).
inline constexpr const char* kListMoreCells =
    KTX37_TRANSLATABLE("Message", "it has more cells than the header names (a %1 in a text that is not quoted?)");
inline constexpr const char* kListTab = KTX37_TRANSLATABLE("Message", "tab");

// Labels of a run that were not made. %1: why.
inline constexpr const char* kMsgLabelsNotMade = KTX37_TRANSLATABLE("Message", "The labels were not made: %1");
inline constexpr const char* kMsgSomeLabelsNotMade = KTX37_TRANSLATABLE("Message", "Some labels were not made: %1");
// %1: the job file; %2: why.
inline constexpr const char* kMsgLabelsNotSaved = KTX37_TRANSLATABLE(
    "Message", "The job file %1 cannot be saved: %2; its labels printed last will be printed again.");

// Where a job was pushed. %1: the order; %2: the shop; %3: the day; %4: the minute.
inline constexpr const char* kPushedTo = KTX37_TRANSLATABLE("Message", "order %1 in the shop %2");
inline constexpr const char* kPushedToAt = KTX37_TRANSLATABLE("Message", "order %1 in the shop %2 on %3 at %4");

// Why a job is not run or split. %1: its parts ("a.ktxjob and b.ktxjob on 2026-12-13 at 10:42").
// The parts of a split job: %1 every part but the last, joined by ", "; %2 the last; %3 the day;
// %4 the minute.
inline constexpr const char* kSplitPartsOn = KTX37_TRANSLATABLE("Message", "%1 and %2 on %3 at %4");
inline constexpr const char* kRefusalSplit =
    KTX37_TRANSLATABLE("Message", "it was split into %1: run the parts instead");
// %1: where it was pushed ("order A in the shop S on 2026-12-13 at 10:42").
inline constexpr const char* kRefusalPushed =
    KTX37_TRANSLATABLE("Message", "it was pushed as %1: run the order from the shop instead");
inline constexpr const char* kRefusalTwoParts = KTX37_TRANSLATABLE("Message", "a job is split into 2 parts or more");
// %1: the row.
inline constexpr const char* kRefusalSplitUnderWay = KTX37_TRANSLATABLE(
    "Message", "row %1 is under way: run the job on its bench first, which settles it from the pager on the board");
// %1: the rows to do; %2: the parts.
inline constexpr const char* kRefusalTooFew =
    KTX37_TRANSLATABLE("Message", "%1 rows are left to do, too few for %2 parts");
// %1: why a part was not saved.
inline constexpr const char* kMsgNoPartLeft = KTX37_TRANSLATABLE("Message", "%1 No part was left.");
// %1: the job file; %2: why.
inline constexpr const char* kMsgNotMarkedSplit = KTX37_TRANSLATABLE(
    "Message", "The job %1 cannot be marked as split (%2): its parts were removed again, and the job is as it was.");

// The job file. %1: the file; %2: why.
inline constexpr const char* kMsgJobFileUnusable = KTX37_TRANSLATABLE("Message", "The job file %1 cannot be used: %2.");
inline constexpr const char* kMsgJobFileNotOpened = KTX37_TRANSLATABLE("Message", "The job file %1 cannot be opened.");
inline constexpr const char* kMsgJobFileNotRead = KTX37_TRANSLATABLE("Message", "The job file %1 cannot be read.");
// Why a job file cannot be used. %1: the row; %2: what is wrong with it.
inline constexpr const char* kFileRow = KTX37_TRANSLATABLE("Message", "row %1: %2");
// %1: a value's name in quotes ("\"line\"").
inline constexpr const char* kFileMissing = KTX37_TRANSLATABLE("Message", "%1 is missing");
inline constexpr const char* kFileNotWhole = KTX37_TRANSLATABLE("Message", "%1 is not a whole number");
inline constexpr const char* kFileNotText = KTX37_TRANSLATABLE("Message", "%1 is not text");
inline constexpr const char* kFileNotFlag = KTX37_TRANSLATABLE("Message", "%1 is not true or false");
inline constexpr const char* kFileNotList = KTX37_TRANSLATABLE("Message", "%1 is not a list");
inline constexpr const char* kFileNotObject = KTX37_TRANSLATABLE("Message", "%1 is not an object");
inline constexpr const char* kFileNotTexts = KTX37_TRANSLATABLE("Message", "%1 holds something other than text");
// %2: the hexadecimal digits it has; %3: the digits of an image.
inline constexpr const char* kFileDigits = KTX37_TRANSLATABLE("Message", "%1 has %2 hexadecimal digits, not %3");
inline constexpr const char* kFileNotHex =
    KTX37_TRANSLATABLE("Message", "%1 holds a character that is not a hexadecimal digit");
inline constexpr const char* kFileRowNotObject = KTX37_TRANSLATABLE("Message", "is not an object");
// %1: the state it gives.
inline constexpr const char* kFileState =
    KTX37_TRANSLATABLE("Message", "\"state\" is \"%1\", not \"to do\", \"under way\" or \"done\"");
// %1: the line it gives.
inline constexpr const char* kFileLine = KTX37_TRANSLATABLE("Message", "\"line\" is %1, not a line number");
inline constexpr const char* kFileCapcodes = KTX37_TRANSLATABLE("Message", "\"capcodes\" does not hold 4 entries");
// %1: the capcode's number; %2: the capcode; %3 to %4: the range.
inline constexpr const char* kFileCapcodeOutside = KTX37_TRANSLATABLE("Message", "capcode %1 is %2, outside %3 to %4");
// A capcode of a row as a value's name: %1 its number.
inline constexpr const char* kFileCapcodeName = KTX37_TRANSLATABLE("Message", "capcode %1");
inline constexpr const char* kFileNoCapcode = KTX37_TRANSLATABLE("Message", "capcode 1 is not given");
// %1: the attempts it gives.
inline constexpr const char* kFileAttempts = KTX37_TRANSLATABLE("Message", "\"attempts\" is %1");
// %1: the row's state ("done").
inline constexpr const char* kFileNoImage = KTX37_TRANSLATABLE("Message", "it is %1 without an image");
// %1: the file's format; %2: the format that this program reads.
inline constexpr const char* kFileFormat =
    KTX37_TRANSLATABLE("Message", "it is of format %1; this program reads format %2");
inline constexpr const char* kFileNoParts = KTX37_TRANSLATABLE("Message", "\"split\" names no parts");
inline constexpr const char* kFileNoOrder = KTX37_TRANSLATABLE("Message", "\"pushed\" names no order");
// %1: the row's values; %2: the job's other columns.
inline constexpr const char* kFileExtra =
    KTX37_TRANSLATABLE("Message", "\"extra\" holds %1 values for %2 other columns");
// %1, %2: the rows; %3: the capcode.
inline constexpr const char* kFileTwice = KTX37_TRANSLATABLE("Message", "rows %1 and %2 both have capcode 1 %3");
// %1: the megabytes; %2: where they begin.
inline constexpr const char* kFileBlank =
    KTX37_TRANSLATABLE("Message", "it holds %1 MB of blank space from byte %2: it is damaged");
// %1: the most rows a job has.
inline constexpr const char* kFileTooManyRows =
    KTX37_TRANSLATABLE("Message", "it holds more rows than there are capcodes (%1)");
// %1: where.
inline constexpr const char* kFileNotUtf8 =
    KTX37_TRANSLATABLE("Message", "it is not JSON (text that is not UTF-8 at byte %1)");
// %1: what the JSON reader found ("missing a name for object member"); %2: where.
inline constexpr const char* kFileNotJson = KTX37_TRANSLATABLE("Message", "it is not JSON (%1 at byte %2)");
// The syntax errors of a file that is not JSON (kFileNotJson's %1), as RapidJSON names them.
inline constexpr const char* kJsonEmpty = KTX37_TRANSLATABLE("Message", "the document is empty");
inline constexpr const char* kJsonNotSingular =
    KTX37_TRANSLATABLE("Message", "the document root must not be followed by other values");
inline constexpr const char* kJsonValueInvalid = KTX37_TRANSLATABLE("Message", "invalid value");
inline constexpr const char* kJsonMissName = KTX37_TRANSLATABLE("Message", "missing a name for object member");
inline constexpr const char* kJsonMissColon =
    KTX37_TRANSLATABLE("Message", "missing a colon after a name of object member");
inline constexpr const char* kJsonMissCommaOrCurly =
    KTX37_TRANSLATABLE("Message", "missing a comma or '}' after an object member");
inline constexpr const char* kJsonMissCommaOrSquare =
    KTX37_TRANSLATABLE("Message", "missing a comma or ']' after an array element");
inline constexpr const char* kJsonBadHex =
    KTX37_TRANSLATABLE("Message", "incorrect hex digit after \\u escape in string");
inline constexpr const char* kJsonBadSurrogate =
    KTX37_TRANSLATABLE("Message", "the surrogate pair in string is invalid");
inline constexpr const char* kJsonBadEscape = KTX37_TRANSLATABLE("Message", "invalid escape character in string");
inline constexpr const char* kJsonMissQuote =
    KTX37_TRANSLATABLE("Message", "missing a closing quotation mark in string");
inline constexpr const char* kJsonBadEncoding = KTX37_TRANSLATABLE("Message", "invalid encoding in string");
inline constexpr const char* kJsonNumberTooBig = KTX37_TRANSLATABLE("Message", "number too big to be stored in double");
inline constexpr const char* kJsonMissFraction = KTX37_TRANSLATABLE("Message", "miss fraction part in number");
inline constexpr const char* kJsonMissExponent = KTX37_TRANSLATABLE("Message", "miss exponent in number");
inline constexpr const char* kJsonTermination = KTX37_TRANSLATABLE("Message", "terminate parsing due to Handler error");
inline constexpr const char* kJsonUnspecific = KTX37_TRANSLATABLE("Message", "unspecific syntax error");
inline constexpr const char* kFileNotJsonObject = KTX37_TRANSLATABLE("Message", "it is not a JSON object");
inline constexpr const char* kFileTooLarge = KTX37_TRANSLATABLE("Message", "it is too large to be read on this PC");

// No row of a shop's order is left for this bench; %1 is the number under way on other benches.
inline constexpr const char* kMsgHeldElsewhere =
    KTX37_TRANSLATABLE("Message", "No row is left to do; %1 rows are under way on other benches.");
inline constexpr const char* kMsgHeldElsewhereOne =
    KTX37_TRANSLATABLE("Message", "No row is left to do; 1 row is under way on another bench.");

// What a bench is told when every row left is under way on other benches.
inline std::string held_elsewhere_text(std::size_t elsewhere) {
  return elsewhere == 1 ? std::string(kMsgHeldElsewhereOne)
                        : fill_message(kMsgHeldElsewhere, {std::to_string(elsewhere)});
}

}  // namespace ktx37
