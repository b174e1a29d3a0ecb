// Windows' words for an error code: the system's text as UTF-8, one sentence without its line end,
// whatever the language.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/windows_error_text.h"

namespace ktx37::test {
namespace {

using platform::error_text;

// Whether `text` is well-formed UTF-8.
bool valid_utf8(const std::string& text) {
  return text.empty() ||
         MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0) > 0;
}

// Texts known for "access denied": Windows' own and wine's, in English and in French (where the
// system has French, as wine always does and Windows with its French language pack).
TEST(WindowsErrorText, KnownTextsInTheirLanguage) {
  struct Case {
    unsigned short language;
    bool everywhere;  // every system has texts in this language
    std::vector<std::string> known;
  };
  const Case cases[] = {
      {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), true, {"Access is denied", "Access denied"}},
      {MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH), false, {"Accès refusé"}},
  };
  for (const Case& c : cases) {
    const std::string text = error_text(ERROR_ACCESS_DENIED, c.language);
    if (!c.everywhere && text == "Windows error 5") continue;
    EXPECT_TRUE(valid_utf8(text)) << text;
    EXPECT_NE(std::find(c.known.begin(), c.known.end(), text), c.known.end())
        << "language " << c.language << ": " << text;
  }
}

TEST(WindowsErrorText, UsersLanguageIsOneSentenceInUtf8) {
  for (const unsigned long error : {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION}) {
    const std::string text = error_text(error);
    EXPECT_TRUE(valid_utf8(text)) << error;
    ASSERT_FALSE(text.empty()) << error;
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << error << ": " << text;
    EXPECT_NE(text.back(), '.') << error << ": " << text;
  }
}

TEST(WindowsErrorText, ACodeWithoutTextIsNamedByItsNumber) {
  EXPECT_EQ(error_text(0x2000FFFFul), "Windows error 536936447");
}

}  // namespace
}  // namespace ktx37::test
