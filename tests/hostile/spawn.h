// Runs a program with an argument vector, not through a shell: no quoting, and no limit
// on the command line beyond the system's own, so one run can take thousands of files.
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <string>
#include <vector>

#include "support/test_files.h"

extern char** environ;

namespace flipwright::test {

struct Spawned {
  int Status = -1;  // the exit status, or -1 when the program did not exit normally
  std::string Out, Err;
};

inline Spawned Spawn(const std::vector<std::string>& argv, const TempDir& scratch) {
  const std::string outPath = scratch / "spawn-stdout.txt";
  const std::string errPath = scratch / "spawn-stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  std::vector<char*> args;
  for (const std::string& a : argv) {
    args.push_back(const_cast<char*>(a.c_str()));
  }
  args.push_back(nullptr);
  Spawned r;
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
    int raw = 0;
    if (::waitpid(pid, &raw, 0) == pid && WIFEXITED(raw)) {
      r.Status = WEXITSTATUS(raw);
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  const Bytes out = ReadFile(outPath);
  const Bytes err = ReadFile(errPath);
  r.Out.assign(out.begin(), out.end());
  r.Err.assign(err.begin(), err.end());
  return r;
}

inline std::string Cli() {
  const char* dir = std::getenv("FLIPWRIGHT_BIN_DIR");
  return std::string(dir != nullptr ? dir : ".") + "/flipwright-cli";
}

}  // namespace flipwright::test
