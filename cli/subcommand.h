#pragma once
// What the subcommands of ktx37ctl share: parsing their options with the help and usage texts,
// and the table files that they read or must not replace.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

#include "files/table_file.h"

namespace ktx37 {

// "-h, --help"; each subcommand adds it where its help is to list it.
QCommandLineOption help_option();
// "--port PATH" of the commands that reach the board.
QCommandLineOption port_option();

// Parses args (args[0] is the subcommand) against the options already added, plus the
// argument FILE when the subcommand takes one. Help and usage errors end the subcommand:
// their exit status is returned. Otherwise nullopt, with the file (empty when none) in `file`.
std::optional<int> parse_subcommand(QCommandLineParser& parser, const QStringList& args, const QString& synopsis,
                                    const QCommandLineOption& help, bool takes_file, QString& file);
// The same for a subcommand that takes `count` positional arguments (or more, with or_more),
// which it has described to the parser itself; they are left in `values`.
std::optional<int> parse_subcommand(QCommandLineParser& parser, const QStringList& args, const QString& synopsis,
                                    const QCommandLineOption& help, int count, QStringList& values,
                                    bool or_more = false);

// The table file as Open accepts it; nullopt when it cannot be read or is refused, which is
// told on stderr (a refusal in the programmer's own words).
std::optional<TableFile> read_table_or_tell(const QString& file);

// True, and told, when the file exists already: only --force replaces it. A folder is never
// replaced.
bool refuse_existing(const QString& file);

// True, and told, when the file cannot be saved (see save_refusal): checked before the board is
// touched, so that a pager is not read for nothing.
bool refuse_unsavable(const QString& file);

}  // namespace ktx37
