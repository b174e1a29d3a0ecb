// The trace file is appended to unless it is one of the files that the command keeps, judged by
// the file itself, not by how its name is spelled.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>

#include "files/qt/trace_file.h"

namespace ktx37::test {
namespace {

std::string contents(const QString& file) {
  std::ifstream in(file.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TraceFile, AFileInUseIsRefusedHoweverItIsSpelled) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  const QString kept = dir.filePath("shop.tbl");
  std::ofstream(kept.toStdString(), std::ios::binary) << "table";
  const std::vector<FileInUse> in_use = {{dir.filePath("missing.tbl").toStdString(), "the command's table file"},
                                         {kept.toStdString(), "the programming record"}};
  struct Case {
    const char* name;
    QString trace;
    std::string refused;  // empty: appended to
  };
  const Case cases[] = {
      {"the same name", kept, "it is the programming record"},
      {"another spelling", dir.path() + "/sub/.././shop.tbl", "it is the programming record"},
      {"with the other separator", QDir::toNativeSeparators(kept), "it is the programming record"},
      {"another file", dir.filePath("trace.txt"), ""},
      {"a file that does not exist yet", dir.filePath("missing.tbl"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AppendText append = trace_file_append(c.trace, in_use);
    EXPECT_EQ(append({}), c.refused);
    EXPECT_EQ(append("line\n"), c.refused);
    EXPECT_EQ(contents(kept), "table");
    if (c.refused.empty()) {
      EXPECT_EQ(contents(c.trace), "line\n");
      QFile::remove(c.trace);
    }
  }
}

}  // namespace
}  // namespace ktx37::test
