// ktx37sim's command line, and the link to its terminal that it makes and removes.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "sim/device_link.h"
#include "version.h"

namespace ktx37::test {
namespace {

namespace fs = std::filesystem;

// Used only as a link target and compared with what links point to; nothing opens it.
constexpr const char* kDevice = "/dev/pts/7";

std::string content_of(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DeviceLink : public ::testing::Test {
 protected:
  // Each test gets its own temporary directory, so the names below never collide between tests.
  fs::path at(const char* name) const { return dir.filePath(name).toStdString(); }
  QTemporaryDir dir;
};

// make_device_link returns an empty string when it made the link and a non-empty one when it
// refused.
TEST_F(DeviceLink, MadeOverNothingOrAStaleTerminalLinkRefusedOverAnythingElse) {
  const fs::path keep = at("keep.tbl");
  std::ofstream(keep) << "keep";
  ASSERT_TRUE(fs::create_directory(at("folder")));
  // A link into /dev/pts, the only kind of existing entry the cases expect to be replaced.
  fs::create_symlink("/dev/pts/9999", at("stale"));
  fs::create_symlink(keep, at("to-file"));
  fs::create_symlink("/nowhere/board", at("dangling"));
  fs::create_symlink("/dev/pts", at("to-terminals"));

  struct Case {
    const char* name;
    bool made;
  };
  const Case cases[] = {
      {"new", true},      {"stale", true},     {"keep.tbl", false},     {"folder", false},
      {"to-file", false}, {"dangling", false}, {"to-terminals", false},
  };
  for (const Case& c : cases) {
    // Type and target are taken before the call, so a refusal can be checked to have left the
    // entry exactly as it was.
    const fs::file_type before = fs::symlink_status(at(c.name)).type();
    const fs::path before_target = fs::is_symlink(at(c.name)) ? fs::read_symlink(at(c.name)) : fs::path{};
    EXPECT_EQ(make_device_link(at(c.name), kDevice).empty(), c.made) << c.name;
    if (c.made) {
      EXPECT_EQ(fs::read_symlink(at(c.name)), fs::path(kDevice)) << c.name;
    } else {
      EXPECT_EQ(fs::symlink_status(at(c.name)).type(), before) << c.name;
      if (!before_target.empty()) { EXPECT_EQ(fs::read_symlink(at(c.name)), before_target) << c.name; }
    }
  }
  // The link over keep.tbl was refused without the file's content being touched.
  EXPECT_EQ(content_of(keep), "keep");
}

TEST_F(DeviceLink, RemovedOnlyWhileItIsStillTheLinkToTheDevice) {
  ASSERT_EQ(make_device_link(at("board"), kDevice), "");
  // The link still points to kDevice, so it is removed.
  remove_device_link(at("board"), kDevice);
  EXPECT_FALSE(fs::exists(fs::symlink_status(at("board"))));

  fs::create_symlink("/dev/pts/8", at("other"));  // another simulator's link
  // A link to another terminal is left in place.
  remove_device_link(at("other"), kDevice);
  EXPECT_TRUE(fs::is_symlink(at("other")));

  std::ofstream(at("file")) << "keep";
  // A plain file at the path is left with its content.
  remove_device_link(at("file"), kDevice);
  EXPECT_EQ(content_of(at("file")), "keep");
}

// An empty out matches any output, since every byte array starts with the empty one.
struct ProgramCase {
  QStringList args;
  int status;
  const char* out;  // the start of what it prints on stdout
};

TEST(SimProgram, HelpVersionAndUsageErrorsNeverStartABoard) {
  QTemporaryDir dir;
  const QString file = dir.filePath("pager.tbl");
  std::ofstream(file.toStdString()) << "keep";
  // The version line is the program name, a space, KTX37_VERSION and a newline.
  const std::string version = std::string("ktx37sim ") + KTX37_VERSION + "\n";
  // Help and version end with 0, usage errors with 2, and a missing new-pager file or a plain file
  // given as the link with 1.
  const ProgramCase cases[] = {
      {{"--version"}, 0, version.c_str()},
      {{"-v"}, 0, version.c_str()},
      {{"--help"}, 0, "Usage: ktx37sim [options]\n"},
      {{"-h"}, 0, "Usage: ktx37sim [options]\n"},
      {{"help"}, 2, ""},
      {{"--silent", "board"}, 2, ""},
      {{"--bogus"}, 2, ""},
      {{"--delay", "-1"}, 2, ""},
      {{"--quiet-at-write", "0"}, 2, ""},
      {{"--keep", dir.path()}, 2, ""},
      {{"--new-pager", dir.filePath("missing.tbl")}, 1, ""},
      {{"--link", file}, 1, ""},
  };
  for (const ProgramCase& c : cases) {
    QProcess sim;
    sim.start(KTX37SIM_PATH, c.args);
    // A simulator that started serving would never end by itself.
    ASSERT_TRUE(sim.waitForFinished(10000)) << c.args.join(' ').toStdString();
    EXPECT_EQ(sim.exitCode(), c.status) << c.args.join(' ').toStdString();
    // The cases with an empty out check only the exit code.
    EXPECT_TRUE(sim.readAllStandardOutput().startsWith(c.out)) << c.args.join(' ').toStdString();
  }
  // Giving the plain file as --link left its content untouched.
  EXPECT_EQ(content_of(file.toStdString()), "keep");
}

}  // namespace
}  // namespace ktx37::test
