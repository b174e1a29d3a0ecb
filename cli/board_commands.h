#pragma once
// The board subcommands of ktx37ctl: probe, read, write, verify, and ports.

#include <QStringList>

// args[0] is the subcommand, the rest its arguments; returns the exit status.
int run_board_command(const QStringList& args);
