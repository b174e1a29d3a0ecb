#pragma once
// A fresh folder per table-file test, and the bytes of table files.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "table/table.h"

namespace ktx37::test {

// The bytes of a table file of `size` bytes: the table, band and mutl, then 0x77.
inline std::vector<std::uint8_t> file_bytes(const Table& t, std::size_t size, std::uint8_t band = 3,
                                            std::uint8_t mutl = 1) {
  std::vector<std::uint8_t> bytes(t.begin(), t.end());
  bytes.push_back(band);
  bytes.push_back(mutl);
  bytes.resize(size, 0x77);
  return bytes;
}

inline std::vector<std::uint8_t> slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder per test, removed afterwards. Its name is random, so that test programs of
// several builds can run at once.
class TableFileDir : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("ktx37_files_" + std::to_string(std::random_device{}()) + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    std::filesystem::remove_all(dir_);
  }
  std::vector<std::filesystem::path> entries() const {
    std::vector<std::filesystem::path> found;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) found.push_back(e.path().filename());
    return found;
  }
  std::filesystem::path dir_;
};

}  // namespace ktx37::test
