// The command line's surroundings on Windows: wildcards come as typed, stdout is text,
// arguments are read from the wide-character command line.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

#include <cstdio>

#include "platform/command_line.h"
#include "platform/wide_text.h"

namespace flipwright::platform {

bool ShellLeavesWildcards() {
  return true;
}

std::vector<std::string> FilesInFolder(const std::string& folder) {
  std::vector<std::string> names;
  std::string search = folder;
  if (!search.empty() && search.back() != '\\' && search.back() != '/' && search.back() != ':') {
    search += '\\';
  }
  search += '*';
  WIN32_FIND_DATAW found;
  const HANDLE find = ::FindFirstFileW(WidePath(search).c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) {
    return names;
  }
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      names.push_back(Utf8Text(found.cFileName));
    }
  } while (::FindNextFileW(find, &found));
  ::FindClose(find);
  return names;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  }
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) {
    arguments.push_back(Utf8Text(wide[i]));
  }
  ::LocalFree(wide);
  return arguments;
}

void UseBinaryStandardOutput() {
  ::_setmode(::_fileno(stdout), _O_BINARY);
}

}  // namespace flipwright::platform
