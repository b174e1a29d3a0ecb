// Saving on Windows: a target that another program holds open without letting it be replaced
// stays as it was, and the temporary file of the failed save is gone.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/table_file.h"
#include "table/start_table.h"

using namespace ktx37;
namespace fs = std::filesystem;

TEST(ReplaceFileWindows, ATargetHeldOpenKeepsItsBytesAndLeavesNoTemporaryFile) {
  const fs::path dir = fs::temp_directory_path() / "ktx37_replace_windows";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path p = dir / "old.tbl";
  std::ofstream(p, std::ios::binary) << "old bytes";

  // Shared for reading and writing, as most programs open a file, but not for deletion.
  const HANDLE held = CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const std::string error = write_table_file(p, start_tbl(), 3, 1);
  CloseHandle(held);

  EXPECT_NE(error, "");
  std::ifstream in(p, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old bytes");
  in.close();
  std::vector<fs::path> left;
  for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename());
  EXPECT_EQ(left, std::vector<fs::path>{"old.tbl"});
  fs::remove_all(dir);
}
