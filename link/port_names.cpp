/*
 * Maps the port numbers of the probe scan to devices. ports_from_list splits a colon-separated
 * list in its order; order_serial_devices sorts found devices by a DeviceKey made from the file
 * name alone and cuts the list at a limit. device_location turns a configured value into what to
 * open, and com_port_names gives the Windows names.
 */
#include "link/port_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <tuple>

#include "link/serial_port.h"
#include "table/text.h"

namespace ktx37 {

namespace {

// Rank of a device kind, then the kind, then its number: the sort key of a device.
struct DeviceKey {
  // Position of the stem in kKnownKinds, or 4 for any other kind, which puts others after every
  // known kind.
  int rank;
  std::string stem;
  unsigned long long number;
  std::string name;

  bool operator<(const DeviceKey& other) const {
    // The full name breaks ties: "ttyS01" and "ttyS1" both have number 1.
    return std::tie(rank, stem, number, name) < std::tie(other.rank, other.stem, other.number, other.name);
  }
};

DeviceKey key_of(const std::string& device) {
  // With no '/', npos + 1 is 0 and the whole string is the name.
  const std::string name = device.substr(device.find_last_of('/') + 1);
  std::size_t digits = name.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
  std::string stem = name.substr(0, digits);
  // At most 18 digits, so stoull cannot overflow an unsigned long long.
  const std::string number_text = name.substr(digits).substr(0, 18);
  const unsigned long long number = number_text.empty() ? 0 : std::stoull(number_text);

  constexpr std::array<std::string_view, 4> kKnownKinds = {"ttyUSB", "ttyACM", "ttyS", "ttyAMA"};
  const auto known = std::find(kKnownKinds.begin(), kKnownKinds.end(), stem);
  const int rank = static_cast<int>(known - kKnownKinds.begin());
  return {rank, std::move(stem), number, name};
}

}  // namespace

std::vector<std::string> ports_from_list(std::string_view list) {
  std::vector<std::string> ports;
  if (list.empty()) return ports;
  for (const std::string_view device : split(list, ':')) ports.emplace_back(device);
  return ports;
}

std::vector<std::string> order_serial_devices(std::vector<std::string> devices, std::size_t limit) {
  std::vector<std::pair<DeviceKey, std::string>> keyed;
  keyed.reserve(devices.size());
  for (auto& device : devices) keyed.emplace_back(key_of(device), std::move(device));
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  std::vector<std::string> ordered;
  for (auto& [key, device] : keyed) {
    // A limit of 0 gives an empty list.
    if (ordered.size() == limit) break;
    ordered.push_back(std::move(device));
  }
  return ordered;
}

std::string device_location(const std::string& value, const std::filesystem::path& current_folder) {
  // A bare name is returned as it is. With std::filesystem, an absolute value replaces the folder:
  // "/dev/ttyUSB0" stays, while "dev/x" is joined to current_folder.
  if (value.find('/') == std::string::npos) return value;
  return (current_folder / value).string();
}

std::vector<std::string> com_port_names() {
  std::vector<std::string> names;
  // Numbered from 1 up to kPortCount.
  for (int number = 1; number <= kPortCount; ++number) names.push_back("COM" + std::to_string(number));
  return names;
}

}  // namespace ktx37
