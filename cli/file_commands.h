#pragma once
// The table-file subcommands of ktx37ctl. args[0] is the subcommand; each returns the exit status.

#include <QStringList>

namespace ktx37 {

// new [--force] FILE: writes the start-up table (band 3, mutl 1) as a table file.
int run_new_command(const QStringList& args);
// show [--json] FILE: what the programmer window shows after opening the file.
int run_show_command(const QStringList& args);
// diff A B: the fields and bytes in which two table files differ; exit 1 when any differ.
int run_diff_command(const QStringList& args);

}  // namespace ktx37
