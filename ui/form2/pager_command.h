#pragma once
// What the main window calls to reach the programming board.

#include <QWidget>

#include <memory>

#include "link/line_trace.h"
#include "link/link_kit.h"
#include "link/pager_host.h"
#include "link/pager_mode.h"
#include "production/programming_record.h"
#include "table/messenger.h"

namespace ktx37 {

// The real serial ports: ports 1 to 16 as found when the dialog opens.
LinkFactory serial_link_factory();

// The pager commands Read, Write and Verify: shows the programming dialog
// modally over `parent`; it probes for the board, runs the command and closes itself, or stays
// open for series writing. Returns when the dialog has closed. With a trace, the command's line
// and outcomes are added to it.
void run_pager_command(QWidget* parent, PagerMode mode, PagerHost& host, Messenger& messenger,
                       const LinkFactory& make_link = serial_link_factory(), LineTrace* trace = nullptr);

// The same with production programming: every command and series press adds a line to
// `record`, and with keep_copy every write first keeps a copy of the pager in the per-user
// backups folder (a failed read or copy writes nothing).
void run_pager_command(QWidget* parent, PagerMode mode, PagerHost& host, Messenger& messenger,
                       ProgrammingRecord& record, bool keep_copy, const LinkFactory& make_link = serial_link_factory(),
                       LineTrace* trace = nullptr);

// Start-up: probes for the board with the dialog loaded but not shown. A missing board gets
// its warning; the result is only informative.
bool probe_board_at_startup(QWidget* parent, Messenger& messenger, const LinkFactory& make_link = serial_link_factory(),
                            LineTrace* trace = nullptr);

// The window's line trace, to the file that KTX37_TRACE names; null when it names none. A file
// that cannot be opened, or that is the programming record, is told through `messenger`.
std::unique_ptr<LineTrace> window_trace(Messenger& messenger);

}  // namespace ktx37
