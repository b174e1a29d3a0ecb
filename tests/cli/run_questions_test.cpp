// The questions of ktx37ctl job run: what --yes, a terminal and the typed answer give for each
// kind of question. A question that guards against a capcode on two pagers is answered Yes
// only by "yes" typed on a terminal.
#include "cli/run_questions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ktx37 {
namespace {

class Silent : public Messenger {
 public:
  void tell(const std::string&, MsgIcon, const std::string&) override {}
  bool ask_ok_cancel(const std::string&, MsgIcon) override { return true; }
  bool ask_yes_no(const std::string&, MsgIcon) override { return true; }
  bool ask_guarded(const std::string&, Risk) override { return true; }
};

TEST(RunQuestions, OnlyATypedYesOnATerminalConfirmsACapcodeGivenTwice) {
  enum Kind { Plain, PagerRisk, CapcodeRisk };
  const struct {
    Kind kind;
    bool yes_option;
    bool terminal;
    const char* typed;
    bool answer;
  } cases[] = {
      {Plain, true, false, "", true},
      {Plain, false, false, "y\n", false},
      {Plain, false, true, "y\n", true},
      {Plain, false, true, "\n", false},
      {PagerRisk, true, false, "", true},
      {PagerRisk, false, false, "yes\n", false},
      {PagerRisk, false, true, "Y\n", true},
      {PagerRisk, false, true, "n\n", false},
      {CapcodeRisk, true, false, "", false},
      {CapcodeRisk, true, true, "\n", false},
      {CapcodeRisk, true, true, "y\n", false},
      {CapcodeRisk, false, false, "yes\n", false},
      {CapcodeRisk, false, true, "yes\n", true},
      {CapcodeRisk, true, true, " YES \n", true},
      {CapcodeRisk, false, true, "yes please\n", false},
      {CapcodeRisk, false, true, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " --yes " << c.yes_option << " terminal " << c.terminal << " typed '"
                                    << c.typed << "'");
    Silent inner;
    std::istringstream typed(c.typed);
    RunQuestions questions(inner, typed, c.terminal, c.yes_option);
    const bool answer = c.kind == Plain       ? questions.ask_yes_no("Go on?", MsgIcon::None)
                        : c.kind == PagerRisk ? questions.ask_guarded("Another band", Risk::Pager)
                                              : questions.ask_guarded("Programmed before", Risk::Capcode);
    EXPECT_EQ(answer, c.answer);
  }
}

}  // namespace
}  // namespace ktx37
