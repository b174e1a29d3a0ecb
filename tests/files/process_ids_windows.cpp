#include "tests/files/process_ids.h"

#include <windows.h>

#include <string>

namespace ktx37::test {

ProcessId this_process_id() { return GetCurrentProcessId(); }

// Runs this test program once more, without a console and without running any test.
ProcessId finished_process_id() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring command = L"\"" + std::wstring(self) + L"\" --gtest_filter=-*";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  if (!CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr, &startup,
                      &child))
    return 0;
  WaitForSingleObject(child.hProcess, INFINITE);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  return child.dwProcessId;
}

}  // namespace ktx37::test
