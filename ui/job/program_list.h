#pragma once
// What the main window calls for Pager > "Program A List...".

#include <QWidget>

#include "link/link_kit.h"
#include "production/programming_record.h"
#include "table/messenger.h"
#include "table/table.h"
#include "ui/form2/pager_command.h"

namespace ktx37 {

// Shows the job window modally over `parent`, the last job opened again; new jobs take
// `template_table` (the main window's current table). Each press finds the board anew through
// `make_link`; every pager done adds its line to `record`.
void run_job_window(QWidget* parent, const Table& template_table, Messenger& messenger, ProgrammingRecord& record,
                    const LinkFactory& make_link = serial_link_factory());

}  // namespace ktx37
