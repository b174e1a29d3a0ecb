/*
 * Answers a job run's questions on a command line. ask_yes_no takes --yes, else a typed line
 * starting with y. ask_guarded treats a question that risks only a pager the same way and demands
 * "yes" typed on a terminal for the others. Without a terminal, every answer is No except where
 * --yes applies.
 */
#include "cli/run_questions.h"

#include <QString>

#include "cli/console.h"

namespace ktx37 {

bool RunQuestions::ask_yes_no(const std::string& text, MsgIcon) {
  print_message(QString::fromStdString(text));
  if (yes_) {
    print_message("Yes (--yes)");
    return true;
  }
  if (!interactive_) {
    print_message("No (no terminal to ask; --yes answers Yes)");
    return false;
  }
  print_message("[y/N]?");
  std::string line;
  // End of input or an empty line is No. Only the first character counts, so "yep" is Yes and "no"
  // is No.
  return std::getline(answers_, line) && !line.empty() && (line[0] == 'y' || line[0] == 'Y');
}

bool RunQuestions::ask_guarded(const std::string& text, Risk risk) {
  if (risk == Risk::Pager) return ask_yes_no(text, MsgIcon::Exclamation);
  print_message(QString::fromStdString(text));
  if (!interactive_) {
    print_message("No (no terminal to ask; only yes typed on a terminal answers Yes)");
    return false;
  }
  // The prompt says so when --yes was given, because here it changes nothing.
  print_message(yes_ ? "Type yes to go on (--yes does not answer this); anything else is No:"
                     : "Type yes to go on; anything else is No:");
  std::string line;
  return std::getline(answers_, line) && typed_yes(line);
}

bool typed_yes(const std::string& line) {
  return QString::fromStdString(line).trimmed().compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

}  // namespace ktx37
