// UTF-8 and UTF-16 converted by the system, and paths given the prefix of long paths.
#include <windows.h>

#include "platform/wide_text.h"

namespace flipwright::platform {

std::wstring WideText(std::string_view utf8) {
  if (utf8.empty()) {
    return {};
  }
  const auto size = static_cast<int>(utf8.size());
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), n);
  return wide;
}

std::string Utf8Text(std::wstring_view wide) {
  if (wide.empty()) {
    return {};
  }
  const auto size = static_cast<int>(wide.size());
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), n, nullptr, nullptr);
  return text;
}

std::wstring WidePath(const std::string& utf8Path) {
  std::wstring path = WideText(utf8Path);
  // A folder's path must leave room for an 8.3 name within MAX_PATH, hence the margin.
  if (path.size() < MAX_PATH - 12 || path.rfind(L"\\\\?\\", 0) == 0) {
    return path;
  }
  const DWORD n = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (n == 0) {
    return path;
  }
  std::wstring full(n, L'\0');
  const DWORD got = ::GetFullPathNameW(path.c_str(), n, full.data(), nullptr);
  if (got == 0 || got >= n) {
    return path;
  }
  full.resize(got);
  if (full.rfind(L"\\\\.\\", 0) == 0) {
    return full;  // a device's namespace: no prefix applies
  }
  if (full.rfind(L"\\\\", 0) == 0) {
    return L"\\\\?\\UNC\\" + full.substr(2);
  }
  return L"\\\\?\\" + full;
}

}  // namespace flipwright::platform
