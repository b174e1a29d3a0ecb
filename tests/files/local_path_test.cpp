#include <gtest/gtest.h>

#include <QString>

#include "files/qt/local_path.h"

namespace ktx37::test {

#ifdef _WIN32
// Windows names are UTF-16 as Qt strings are: every name passes unchanged, a lone surrogate too.
TEST(LocalPath, EveryWindowsNameComesBackUnchanged) {
  const QString names[] = {
      QStringLiteral("a.tbl"),
      QStringLiteral("C:\\caf\u00E9\\\u4E2D.tbl"),
      QString::fromUtf16(u"\U0001F4DF.tbl"),
      QString(QChar(0xDC80)) + QStringLiteral(".tbl"),
  };
  for (const QString& name : names)
    EXPECT_EQ(QString::fromStdWString(local_path(name).native()), name) << name.toStdString();
  EXPECT_EQ(local_path(QStringLiteral("C:/a/b.tbl")).native(), L"C:\\a\\b.tbl");
}
#else
// Every file name comes back byte for byte, whether it is UTF-8 or not.
TEST(LocalPath, EveryByteStringComesBackUnchanged) {
  const std::vector<std::string> names = {
      "a.tbl",
      "dir/\xC3\xA9t\xC3\xA9.tbl",  // UTF-8
      "\xF0\x9F\x93\x9F.tbl",       // outside the basic plane
      "a\xFF.tbl",                  // a byte that starts no sequence
      "d\xFE.tbl",
      "\xC3.tbl",                  // a sequence cut short
      "\xC0\xAF",                  // over-long
      "\xED\xA0\x80",              // an encoded surrogate
      "\xF4\x90\x80\x80",          // beyond U+10FFFF
      "\xED\xB3\xBF\xEF\xBF\xBD",  // the UTF-8 of an escape and of the replacement character
  };
  for (const std::string& name : names) EXPECT_EQ(local_path(local_text(name)).native(), name) << name;
}

TEST(LocalPath, DistinctNamesStayDistinct) {
  EXPECT_NE(local_text("a\xFF.tbl"), local_text("a\xEF\xBF\xBD.tbl"));
  EXPECT_NE(local_text("a\xFF.tbl"), local_text("a\xFE.tbl"));
}

TEST(LocalPath, TextFromTheWindowIsUtf8) {
  EXPECT_EQ(local_path(QStringLiteral("caf\u00E9/\u4E2D.tbl")).native(), "caf\xC3\xA9/\xE4\xB8\xAD.tbl");
  EXPECT_EQ(local_text("caf\xC3\xA9"), QStringLiteral("caf\u00E9"));
}
#endif

}  // namespace ktx37::test
