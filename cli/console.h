#pragma once
// Output of ktx37ctl: results on stdout, errors on stderr, each in the locale's encoding.

#include <QString>

#include <cstdio>

namespace ktx37 {

inline void print_out(const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stdout);
  std::fflush(stdout);
}

// One line on stderr as it stands: statuses and the programmer's own messages.
inline void print_message(const QString& text) {
  std::fputs((text + '\n').toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
}

// One line on stderr, prefixed with the program name.
inline void print_error(const QString& text) { print_message("ktx37ctl: " + text); }

// Exit statuses of every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

}  // namespace ktx37
