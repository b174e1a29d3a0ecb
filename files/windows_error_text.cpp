#include "files/windows_error_text.h"

#include <windows.h>

#include <memory>
#include <string_view>

namespace ktx37::platform {

namespace {
// The wide text as UTF-8. Texts in the ANSI code page would turn "Accès refusé" into invalid
// UTF-8 on its way to messages and the record.
std::string to_utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), size, nullptr, nullptr);
  return out;
}

// The system's message; language 0 asks for the user's own, else the system's, else English.
std::wstring system_message(DWORD error, DWORD language) {
  wchar_t* buffer = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, language, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
  const std::unique_ptr<wchar_t, decltype(&LocalFree)> owned(buffer, &LocalFree);
  std::wstring_view text(buffer, length);
  // One sentence inside a message: without the line end, and without the full stop before it.
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) text.remove_suffix(1);
  if (!text.empty() && text.back() == L'.') text.remove_suffix(1);
  return std::wstring(text);
}
}  // namespace

std::string error_text(unsigned long error, unsigned short language) {
  const std::wstring text = system_message(error, language);
  return text.empty() ? "Windows error " + std::to_string(error) : to_utf8(text);
}

}  // namespace ktx37::platform
