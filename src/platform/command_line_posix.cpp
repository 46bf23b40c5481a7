// The command line's surroundings on POSIX systems: the shell expands wildcards itself.
#include <dirent.h>
#include <sys/stat.h>

#include "platform/command_line.h"

namespace flipwright::platform {

bool ShellLeavesWildcards() {
  return false;
}

std::vector<std::string> FilesInFolder(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) {
    return names;
  }
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  while (const dirent* entry = ::readdir(dir)) {
    struct stat st {};
    const std::string name = entry->d_name;
    if (::stat((prefix + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      names.push_back(name);
    }
  }
  ::closedir(dir);
  return names;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void UseBinaryStandardOutput() {}

// A terminal here takes UTF-8 as it is.
void ShowUtf8OnConsoles(std::ostream&, std::ostream&) {}

}  // namespace flipwright::platform
