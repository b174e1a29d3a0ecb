#pragma once
// ktx37ctl series: the window's series write from a shell.

#include <QStringList>

#include <istream>

// args[0] is "series"; reads the Enter presses from stdin. Returns the exit status.
int run_series_command(const QStringList& args);

// The same with the presses read from `presses`; `interactive` tells whether that is a
// terminal, where --count still waits for each Enter.
int run_series_command(const QStringList& args, std::istream& presses, bool interactive);
