// The command line's surroundings on Windows: wildcards come as typed, stdout is text.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "platform/command_line.h"

namespace flipwright::platform {

namespace {

// Paths are held in the system's code page, as the C runtime takes them.
std::wstring Wide(const std::string& text) {
  const int n =
      ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
  return wide;
}

std::string Narrow(const std::wstring& wide) {
  const int n = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(), n,
                        nullptr, nullptr);
  return text;
}

}  // namespace

bool ShellLeavesWildcards() {
  return true;
}

std::vector<std::string> FilesInFolder(const std::string& folder) {
  std::vector<std::string> names;
  std::wstring search = Wide(folder);
  if (!search.empty() && search.back() != L'\\' && search.back() != L'/' && search.back() != L':') {
    search += L'\\';
  }
  search += L'*';
  WIN32_FIND_DATAW found;
  const HANDLE find = ::FindFirstFileW(search.c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) {
    return names;
  }
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      names.push_back(Narrow(found.cFileName));
    }
  } while (::FindNextFileW(find, &found));
  ::FindClose(find);
  return names;
}

void UseBinaryStandardOutput() {
  ::_setmode(::_fileno(stdout), _O_BINARY);
}

}  // namespace flipwright::platform
