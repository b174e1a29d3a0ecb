// The built ktx37ctl with what only Unix has: file names that are bytes, pipes, and file
// permissions seen by an unprivileged user.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "ktx37ctl_run.h"

namespace ktx37::test {

namespace fs = std::filesystem;

// File names that are not UTF-8 reach the file system byte for byte.
TEST_F(Ktx37ctl, FileNamesKeepEveryByte) {
  const std::string replaced = "\xEF\xBF\xBD";  // what a lossy reading makes of a stray byte
  std::ofstream(path("d") + replaced + ".tbl") << "not mine";
  ASSERT_EQ(run({"new", path("a\xFF.tbl")}).status, 0);
  ASSERT_EQ(run({"new", "--force", path("d\xFE.tbl")}).status, 0);
  EXPECT_EQ(fs::file_size(path("a\xFF.tbl")), 258u);
  EXPECT_EQ(fs::file_size(path("d\xFE.tbl")), 258u);
  EXPECT_FALSE(fs::exists(path("a") + replaced + ".tbl"));
  EXPECT_EQ(slurp(path("d") + replaced + ".tbl"), "not mine");
  EXPECT_EQ(run({"show", path("a\xFF.tbl")}).status, 0);
}

// A pipe named as a table file is refused at once, before the board is touched.
TEST_F(Ktx37ctl, PipesAreRefusedAtOnce) {
  ASSERT_EQ(::mkfifo(path("f.tbl").c_str(), 0666), 0);
  const std::string port = path("no-board");
  for (const auto& args : std::vector<std::vector<std::string>>{{"show", path("f.tbl")},
                                                                {"write", "--port", port, path("f.tbl")},
                                                                {"verify", "--port", port, path("f.tbl")},
                                                                {"read", "--port", port, "--force", path("f.tbl")}}) {
    const Outcome r = run(args);
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << args[0] << ": " << r.err;
    EXPECT_EQ(r.err.find("not responding"), std::string::npos) << args[0];
  }
}

// Read checks that its file can be saved before it touches the board.
TEST_F(Ktx37ctl, ReadChecksTheDestinationFirst) {
  fs::create_directories(path("sub"));
  std::ofstream(path("open.tbl")) << "x";
  fs::permissions(path("open.tbl"),
                  fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
  const std::string port = path("no-board");
  struct Case {
    std::vector<std::string> args;
    bool as_nobody;
    const char* told;
  };
  const std::vector<Case> cases = {
      {{"read", "--port", port, path("new.tbl")}, true, "Permission denied"},  // a folder nobody may not write
      {{"read", "--port", port, path("none/x.tbl")}, false, "No such file or directory"},
      {{"read", "--port", port, "--force", path("sub")}, false, "Is a directory"},
      {{"read", "--port", port, path("sub")}, false, "is a folder"},
      {{"new", path("sub")}, false, "is a folder"},
      // A file that may be written in place passes the check and reaches the board.
      {{"read", "--port", port, "--force", path("open.tbl")}, true, "The Board is not responding!"},
  };
  for (const Case& c : cases) {
    const Outcome r = run(c.args, c.as_nobody);
    EXPECT_EQ(r.status, 1) << c.args.back();
    EXPECT_NE(r.err.find(c.told), std::string::npos) << c.args.back() << ": " << r.err;
    if (std::string(c.told).find("responding") == std::string::npos) {
      EXPECT_EQ(r.err.find("responding"), std::string::npos) << c.args.back() << ": " << r.err;
    }
  }
  EXPECT_EQ(slurp(path("open.tbl")), "x");
}

}  // namespace ktx37::test
