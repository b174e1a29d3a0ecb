#pragma once
// The job window's own messages. Like the core's, they go to the messenger in English, which
// shows them in the window's language.

#include <QCoreApplication>

#include "table/translatable.h"

namespace ktx37 {

// The job window's messages; %1 are the capcodes, one a line, or the file.
inline constexpr const char* kMsgRefused =
    QT_TRANSLATE_NOOP("Message", "No job was made: the order has problems (listed in the window).");
inline constexpr const char* kAskReused =
    QT_TRANSLATE_NOOP("Message",
                      "The programming record shows these 1st capcodes as written to "
                      "a pager before:\n%1\nMake the job with them anyway?");
inline constexpr const char* kAskIdle =
    QT_TRANSLATE_NOOP("Message",
                      "These capcodes share their address codeword with the idle "
                      "codeword, so such a pager alerts on an idle channel:\n%1\nMake "
                      "the job with them anyway?");
// No job was made; %1 says why (the record cannot be read).
inline constexpr const char* kMsgNoJob = QT_TRANSLATE_NOOP("Message", "No job was made: %1");
// No pager was programmed; %1 says why (the record cannot be read).
inline constexpr const char* kMsgNoPager = QT_TRANSLATE_NOOP("Message", "No pager was programmed: %1");
// Why the open job is only read: %1 its parts, or where it was pushed (job/split_job.h).
inline constexpr const char* kMsgWasSplit =
    QT_TRANSLATE_NOOP("Message", "This job was split into %1: program its parts.");
inline constexpr const char* kMsgWasPushed =
    QT_TRANSLATE_NOOP("Message", "This job was pushed as %1: program the order from the shop.");
// The shop's address typed in the job window is not kept with a password.
inline constexpr const char* kMsgShopPassword =
    QT_TRANSLATE_NOOP("Message",
                      "The shop's address is not kept: it holds a password. Put the password in libpq's password "
                      "file (.pgpass) and type the address without it.");
inline constexpr const char* kMsgNoOrders = QT_TRANSLATE_NOOP("Message", "The shop holds no orders.");
// %1: the bench (this PC with the board's port).
inline constexpr const char* kMsgBenchElsewhere =
    QT_TRANSLATE_NOOP("Message", "Bench %1 runs already elsewhere: one run for each bench.");
// Where this window's labels of a shop order go: %1 the order; %2 the new file.
inline constexpr const char* kMsgShopLabels = QT_TRANSLATE_NOOP("Message", "The labels of order %1 go into %2.");
inline constexpr const char* kAskReplaceJob = QT_TRANSLATE_NOOP("Message", "%1 already exists. Replace it?");

}  // namespace ktx37
