// The port listing: columns, what happened on each port, and the fix for a refused port.
#include <gtest/gtest.h>

#include "link/port_report.h"

#ifndef _WIN32
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "link/device_group.h"
#endif

namespace ktx37::test {
namespace {

// Builds a try for a port that never opened, with the given status and an empty reason, so the
// text depends on the status alone.
PortTry refused(int number, OpenStatus status) { return {number, ProbeOutcome::NotOpened, {status, ""}}; }

// With no row holding a probe result, the Result column is left out. Each column is as wide as its
// longest entry plus two spaces ("/dev/ttyUSB0" is 12, so Device takes 14). Empty fields print
// "-", and the last column and last line carry no padding or newline.
TEST(PortReport, ListedWithoutResultsWhenNothingWasProbed) {
  const std::vector<PortRow> rows = {
      {1, {"/dev/ttyUSB0", "FT232R USB UART", "0403:6001", "A50285BI"}, std::nullopt, {}},
      {2, {"/dev/ttyS0", "", "", ""}, std::nullopt, {}},
  };
  EXPECT_EQ(port_table(rows),
            "Port  Device        Description      USB        Serial number\n"
            "1     /dev/ttyUSB0  FT232R USB UART  0403:6001  A50285BI\n"
            "2     /dev/ttyS0    -                -          -");
  EXPECT_EQ(port_table({}), "No serial port to try.");
}

// One result in any row brings the Result column in for all rows, and rows without one show "-".
// After the table comes one fix line per permission-refused port, naming the group held in that
// row's last field.
TEST(PortReport, EachRefusedPortGetsTheFixWithTheGroupThatOwnsIt) {
  const std::vector<PortRow> rows = {
      {1, {"/dev/ttyUSB0", "", "", ""}, refused(1, OpenStatus::Permission), "dialout"},
      {2, {"/dev/ttyUSB1", "", "", ""}, refused(2, OpenStatus::Permission), "uucp"},
      {3, {"/dev/ttyS0", "", "", ""}, std::nullopt, {}},
  };
  EXPECT_EQ(port_table(rows),
            "Port  Device        Description  USB  Serial number  Result\n"
            "1     /dev/ttyUSB0  -            -    -              permission denied\n"
            "2     /dev/ttyUSB1  -            -    -              permission denied\n"
            "3     /dev/ttyS0    -            -    -              -\n"
            "Port 1 (/dev/ttyUSB0): on Linux, the group \"dialout\" owns the device; join it with "
            "\"sudo usermod -aG dialout $USER\", then log in again.\n"
            "Port 2 (/dev/ttyUSB1): on Linux, the group \"uucp\" owns the device; join it with "
            "\"sudo usermod -aG uucp $USER\", then log in again.");
}

// Permission and Busy give fixed texts and ignore any reason. Missing and Other append the
// system's reason after "cannot be opened: ".
TEST(PortReport, WhatHappenedOnAPort) {
  struct Case {
    PortTry tried;
    const char* text;
  };
  const Case cases[] = {
      {{1, ProbeOutcome::Answered, {}}, "the board answers"},
      {{1, ProbeOutcome::NoAnswer, {}}, "no answer within 200 ms"},
      {{1, ProbeOutcome::WrongAnswer, {}}, "an answer that is not the board's"},
      {{1, ProbeOutcome::Failed, {}}, "failed while waiting for an answer"},
      {refused(1, OpenStatus::Permission), "permission denied"},
      {refused(1, OpenStatus::Busy), "in use by another program"},
      {{1, ProbeOutcome::NotOpened, {OpenStatus::Missing, "No such file or directory"}},
       "cannot be opened: No such file or directory"},
      {{1, ProbeOutcome::NotOpened, {OpenStatus::Other, "Input/output error"}}, "cannot be opened: Input/output error"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome_text(c.tried), c.text);
}

#ifndef _WIN32
// The fix names a group only where joining it opens the device: the group may read and write
// it, and it is not root.
TEST(PortReport, TheFixNamesAGroupOnlyWhereJoiningItGivesAccess) {
  // chown to another group needs root, so the test skips without it, and also skips where no
  // dialout group exists.
  if (::geteuid() != 0) GTEST_SKIP() << "changing a file's group needs root";
  const group* dialout = ::getgrnam("dialout");
  if (dialout == nullptr) GTEST_SKIP() << "no dialout group here";
  // The process id in the name keeps concurrent runs from sharing one file.
  const std::filesystem::path device =
      std::filesystem::temp_directory_path() / ("ktx37-device-" + std::to_string(::getpid()));
  // Only the file's owner, group and mode matter, so it is created empty and closed at once.
  std::fclose(std::fopen(device.c_str(), "w"));
  struct Case {
    gid_t gid;
    mode_t mode;
    const char* group;
  };
  // Only a non-root group holding both read and write bits is named. 0640 (read only) and 0600
  // (owner only) name none, and gid 0 is never named, even with 0660.
  const Case cases[] = {
      {dialout->gr_gid, 0660, "dialout"},
      {dialout->gr_gid, 0640, ""},
      {dialout->gr_gid, 0600, ""},
      {0, 0660, ""},
      {0, 0600, ""},
  };
  for (const Case& c : cases) {
    // Each case sets group and mode afresh, so the cases do not depend on one another's order.
    ASSERT_EQ(::chown(device.c_str(), 0, c.gid), 0);
    ASSERT_EQ(::chmod(device.c_str(), c.mode), 0);
    EXPECT_EQ(device_group(device.string()), c.group) << "gid " << c.gid << " mode " << std::oct << c.mode;
  }
  std::filesystem::remove(device);
}
#endif

}  // namespace
}  // namespace ktx37::test
