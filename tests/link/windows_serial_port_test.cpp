// The Windows serial port without a serial device: what it opens for a port's name, and why a
// port was of no use, in the link's terms.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>

#include "link/windows_serial_port.h"

namespace ktx37::test {
namespace {

namespace fs = std::filesystem;

TEST(WindowsSerialPort, BareNamesAreDevicesPathsStayAsGiven) {
  const std::pair<const char*, const char*> cases[] = {
      {"COM3", "\\\\.\\COM3"},        {"COM16", "\\\\.\\COM16"},  // two digits need the device namespace
      {"\\\\.\\COM4", "\\\\.\\COM4"}, {"C:\\ports\\board", "C:\\ports\\board"},
      {"./board", "./board"},
  };
  for (const auto& [device, path] : cases) EXPECT_EQ(windows_device_path(device), path) << device;
}

struct PortFile : ::testing::Test {
  void SetUp() override {
    dir = fs::temp_directory_path() / ("ktx37_port_" + std::to_string(GetCurrentProcessId()));
    fs::create_directories(dir);
    std::ofstream(dir / "not-a-port") << "x";
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string path(const char* name) const { return (dir / name).string(); }
  fs::path dir;
};

// Another program holding the device, a device that is not there, and a file that is no port.
TEST_F(PortFile, WhyAPortDoesNotOpen) {
  const HANDLE held =
      CreateFileW((dir / "not-a-port").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  WindowsSerialPort port({path("not-a-port"), path("missing"), ""});
  port.select(1);
  EXPECT_EQ(port.open().status, OpenStatus::Busy);
  CloseHandle(held);
  const PortOpen not_a_port = port.open();
  EXPECT_EQ(not_a_port.status, OpenStatus::Other);
  EXPECT_FALSE(not_a_port.reason.empty());
  EXPECT_FALSE(port.is_open());
  port.select(2);
  EXPECT_EQ(port.open().status, OpenStatus::Missing);
  port.select(3);
  EXPECT_EQ(port.open().status, OpenStatus::Missing);  // a port number without a device
  EXPECT_FALSE(port.waiting());
  EXPECT_FALSE(port.read_all());
  EXPECT_FALSE(port.send(Bytes{1}));
}

TEST(WindowsSerialPort, DetailsComeFromTheDescriberWhenThereIsOne) {
  WindowsSerialPort plain({"COM1"});
  EXPECT_EQ(plain.details(1).device, "COM1");
  EXPECT_EQ(plain.details(1).description, "");
  EXPECT_EQ(plain.details(2).device, "");
  WindowsSerialPort described({"COM1"}, [](const std::string& device) {
    PortDetails details;
    details.device = device;
    details.description = "USB Serial Port";
    return details;
  });
  EXPECT_EQ(described.details(1).description, "USB Serial Port");
}

}  // namespace
}  // namespace ktx37::test
