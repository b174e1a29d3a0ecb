// Which device is port 1, 2, 3 ... of the probe scan.
#include <gtest/gtest.h>

#include "link/port_names.h"

namespace ktx37::test {
namespace {

using Names = std::vector<std::string>;

// Both lists hold the same nine names, so the test pins only the order: ttyUSB first, then ttyACM,
// then ttyS, then the rest (ttyAMA0 before rfcomm0). Names within a family sort by number, not as
// text, so ttyUSB10 follows ttyUSB2 and ttyS10 follows ttyS2.
TEST(PortNames, UsbAdaptersFirstThenOthersEachInNumericOrder) {
  const Names found = {"/dev/ttyS10",  "/dev/ttyS2", "/dev/ttyACM0", "/dev/ttyAMA0", "/dev/ttyUSB10",
                       "/dev/ttyUSB1", "/dev/ttyS0", "/dev/rfcomm0", "/dev/ttyUSB2"};
  const Names expected = {"/dev/ttyUSB1", "/dev/ttyUSB2", "/dev/ttyUSB10", "/dev/ttyACM0", "/dev/ttyS0",
                          "/dev/ttyS2",   "/dev/ttyS10",  "/dev/ttyAMA0",  "/dev/rfcomm0"};
  EXPECT_EQ(order_serial_devices(found, 16), expected);
}

// Thirty-three bare names (no /dev prefix) against a limit of 16. ttyUSB0 takes the first place,
// ttyS0 to ttyS14 fill the other fifteen, and ttyS15 to ttyS31 are dropped even though they were
// pushed first.
TEST(PortNames, OnlyTheFirstSixteenCount) {
  Names found;
  for (int i = 31; i >= 0; --i) found.push_back("ttyS" + std::to_string(i));
  found.push_back("ttyUSB0");
  const Names ports = order_serial_devices(found, 16);
  ASSERT_EQ(ports.size(), 16u);
  EXPECT_EQ(ports.front(), "ttyUSB0");
  EXPECT_EQ(ports[1], "ttyS0");
  EXPECT_EQ(ports.back(), "ttyS14");
}

TEST(PortNames, ListFromTheEnvironment) {
  struct Case {
    const char* list;
    Names ports;
  };
  // An empty field between two colons keeps its place as an empty name, so /dev/pts/5 stays port
  // 3. An empty list gives no ports at all.
  const Case cases[] = {
      {"/dev/pts/3", {"/dev/pts/3"}},
      {"/dev/pts/3:/dev/pts/4:/tmp/board", {"/dev/pts/3", "/dev/pts/4", "/tmp/board"}},
      {"/dev/pts/3::/dev/pts/5", {"/dev/pts/3", "", "/dev/pts/5"}},  // port 2 has no device
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ports_from_list(c.list), c.ports) << c.list;
}

TEST(PortNames, AValueWithASlashIsAPathABareNameIsADevice) {
  struct Case {
    const char* value;
    const char* location;
  };
  // A relative value is joined to the base directory as it stands: "./" and ".." are kept, not
  // resolved. An absolute path is left alone, and a bare name stays a device name.
  const Case cases[] = {
      {"ttyUSB0", "ttyUSB0"},
      {"COM3", "COM3"},
      {"work/board", "/home/op/work/board"},
      {"./board", "/home/op/./board"},
      {"../bb/rel", "/home/op/../bb/rel"},
      {"/dev/ttyS0", "/dev/ttyS0"},
      {"", ""},
  };
  for (const Case& c : cases) {
    // Comparing as paths goes element by element, so the test does not depend on which separator
    // the join puts in.
    EXPECT_EQ(std::filesystem::path(device_location(c.value, "/home/op")), std::filesystem::path(c.location))
        << c.value;
  }
}

TEST(PortNames, WindowsNumbersAreComPorts) {
  const Names names = com_port_names();
  ASSERT_EQ(names.size(), 16u);
  EXPECT_EQ(names.front(), "COM1");
  EXPECT_EQ(names.back(), "COM16");
}

}  // namespace
}  // namespace ktx37::test
