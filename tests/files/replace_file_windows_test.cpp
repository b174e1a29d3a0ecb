// Saving on Windows: a target that another program holds open without letting it be replaced
// stays as it was, and the temporary file of the failed save is gone.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>

#include "files/table_file.h"
#include "table/start_table.h"
#include "tests/files/table_file_dir.h"

namespace ktx37::test {

namespace fs = std::filesystem;

TEST_F(TableFileDir, ATargetHeldOpenKeepsItsBytesAndLeavesNoTemporaryFile) {
  const fs::path p = dir_ / "old.tbl";
  const auto before = file_bytes(start_tbl(), 258, 0, 5);
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(before.data()), before.size());

  // Shared for reading and writing, as most programs open a file, but not for deletion.
  const HANDLE held = CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const std::string error = write_table_file(p, Table{}, 3, 1);
  CloseHandle(held);

  EXPECT_NE(error, "");
  EXPECT_EQ(slurp(p), before);
  EXPECT_EQ(entries(), std::vector<fs::path>{"old.tbl"});
}

}  // namespace ktx37::test
