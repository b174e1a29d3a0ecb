#pragma once
// The subcommands that change a table file with the window's rules. args[0] is the subcommand;
// each returns the exit status.

#include <QStringList>

namespace ktx37 {

// set FILE NAME=VALUE...: changes fields by their show --json names.
int run_set_command(const QStringList& args);
// apply FILE JSON: changes the fields that a document of show --json's shape holds.
int run_apply_command(const QStringList& args);

}  // namespace ktx37
