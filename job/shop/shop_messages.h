#pragma once
// What the shop tells: English, as ktx37ctl prints it; the job window shows it in its language
// (table/translatable.h). ui/message_templates.cpp lists the templates.

#include "table/translatable.h"

namespace ktx37 {

// %1: the order.
inline constexpr const char* kShopNoOrder = KTX37_TRANSLATABLE("Message", "The shop holds no order named %1.");
inline constexpr const char* kShopRowsNotNumbered =
    KTX37_TRANSLATABLE("Message", "The rows of order %1 in the shop are not numbered 1 to N.");
inline constexpr const char* kShopImageLength =
    KTX37_TRANSLATABLE("Message", "The shop holds an image that is not 256 bytes long.");
// %1: the state.
inline constexpr const char* kShopUnknownState =
    KTX37_TRANSLATABLE("Message", "The shop holds a row in the state \"%1\", which this program does not know.");

// The shop's tables of another version. %1: how to make or update them (kShopInitHint).
inline constexpr const char* kShopNoTables =
    KTX37_TRANSLATABLE("Message", "The shop database has no tables of this program yet: %1.");
// %1: the shop's version; %2: this program's.
inline constexpr const char* kShopTablesNewer = KTX37_TRANSLATABLE(
    "Message",
    "The shop database has the tables of version %1; this program works with version %2: update this program on "
    "this bench.");
// %1: the shop's version; %2: this program's; %3: kShopInitHint.
inline constexpr const char* kShopTablesOlder = KTX37_TRANSLATABLE(
    "Message",
    "The shop database has the tables of version %1; this program works with version %2: %3 to update them.");
inline constexpr const char* kShopInitHint =
    KTX37_TRANSLATABLE("Message", "run 'ktx37ctl shop init' with the shop's address as the database's owner");

// A failed connection or statement. %1: libpq's or the server's message; %2: the SQLSTATE.
inline constexpr const char* kShopUnreachable =
    KTX37_TRANSLATABLE("Message", "The shop database cannot be reached: %1");
inline constexpr const char* kShopReports = KTX37_TRANSLATABLE("Message", "The shop database reports an error: %1");
inline constexpr const char* kShopReportsState =
    KTX37_TRANSLATABLE("Message", "The shop database reports an error: %1 (SQLSTATE %2)");
inline constexpr const char* kShopAddressUnreadable = KTX37_TRANSLATABLE(
    "Message",
    "libpq cannot read the shop's address (not shown: it may hold a password); see libpq's connection strings");

}  // namespace ktx37
