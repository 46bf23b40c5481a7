// The command line's surroundings on POSIX systems: the shell expands wildcards itself.
#include "platform/command_line.h"

namespace flipwright::platform {

bool ShellLeavesWildcards() {
  return false;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void UseBinaryStandardOutput() {}

// A terminal here takes UTF-8 as it is.
void ShowUtf8OnConsoles(std::ostream&, std::ostream&) {}

}  // namespace flipwright::platform
