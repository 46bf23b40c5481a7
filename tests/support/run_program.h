// Runs a program as a user would, with an argument vector and not through a shell: no
// quoting to get wrong, and no limit on the command line beyond the system's own, so one
// run can take thousands of files.
//   RunProgram(argv)        runs argv[0] (looked up on PATH when it names no folder) and
//                           returns its exit status and what it printed
//   BuiltProgram(name)      a program of this build: flipwright-cli, flipwright, ...
//   CliProgram()            BuiltProgram("flipwright-cli")
//   OwnFolder()             the folder of the running test executable
// Standard input is empty. On Windows the programs' CR LF line ends come back as "\n" in
// Out; OutBytes keeps them.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "support/test_files.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace flipwright::test {

struct RunResult {
  int Status = -1;  // the exit status, or -1 when the program did not start or exit normally
  std::string Out, Err;
  Bytes OutBytes;  // standard output byte for byte, line ends as written
};

inline std::string OwnFolder() {
#ifdef _WIN32
  wchar_t path[MAX_PATH * 2] = L"";
  GetModuleFileNameW(nullptr, path, sizeof path / sizeof path[0]);
  return Utf8Of(std::filesystem::path(path).parent_path());
#else
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
#endif
}

// CTest names the build's program folder in FLIPWRIGHT_BIN_DIR; run by hand, a test finds
// the programs beside itself, where the build puts them all. Under Wine that variable holds
// the host's path, so a Windows test always looks beside itself.
inline std::string BuiltProgram(const std::string& name) {
#ifdef _WIN32
  return OwnFolder() + "\\" + name;
#else
  const char* dir = std::getenv("FLIPWRIGHT_BIN_DIR");
  return (dir != nullptr && *dir != '\0' ? std::string(dir) : OwnFolder()) + "/" + name;
#endif
}

inline std::string CliProgram() {
  return BuiltProgram("flipwright-cli");
}

namespace run_program_detail {

#ifdef _WIN32
// One argument as the C runtime's command-line parser reads it back: quoted, with the
// backslashes before a quote (and before the closing quote) doubled.
inline void AppendQuoted(std::string& command, const std::string& arg) {
  if (!command.empty()) {
    command += ' ';
  }
  command += '"';
  size_t backslashes = 0;
  for (const char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    command.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    command += c;
  }
  command.append(2 * backslashes, '\\');
  command += '"';
}

inline void DropCarriageReturns(std::string& text) {
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
    text.erase(at, 1);
  }
}
#endif

inline std::string Text(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace run_program_detail

#ifdef _WIN32
// argv as one Windows command line, every argument quoted as the C runtime reads it back.
inline std::string CommandLineOf(const std::vector<std::string>& argv) {
  std::string command;
  for (const std::string& a : argv) {
    run_program_detail::AppendQuoted(command, a);
  }
  return command;
}
#endif

inline RunResult RunProgram(const std::vector<std::string>& argv) {
  namespace detail = run_program_detail;
  const TempDir scratch;
  const std::string outPath = scratch / "stdout.txt";
  const std::string errPath = scratch / "stderr.txt";
  RunResult r;
#ifdef _WIN32
  const std::string command = CommandLineOf(argv);
  // Through the wide functions, as a user's shell starts a program: every name whole.
  std::wstring wideCommand = PathOf(command).wstring();
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  auto open = [&](const std::string& path, bool write) {
    return CreateFileW(PathOf(path).wstring().c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = open("NUL", false);
  si.hStdOutput = open(outPath, true);
  si.hStdError = open(errPath, true);
  PROCESS_INFORMATION pi{};
  // Wine, loaded by a parallel test run, now and then fails to start a process at the first
  // try; that says nothing of the program, so it is tried again before the test is told.
  bool started = false;
  DWORD startError = 0;
  for (int attempt = 0; attempt < 3 && !started; ++attempt) {
    started = CreateProcessW(nullptr, wideCommand.data(), nullptr, nullptr, TRUE, 0, nullptr,
                             nullptr, &si, &pi) != FALSE;
    if (!started) {
      startError = GetLastError();
      Sleep(200);
    }
  }
  if (started) {
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 0;
    if (GetExitCodeProcess(pi.hProcess, &code)) {
      r.Status = static_cast<int>(code);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  for (HANDLE h : {si.hStdInput, si.hStdOutput, si.hStdError}) {
    if (h != INVALID_HANDLE_VALUE) {
      CloseHandle(h);
    }
  }
#else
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
  pid_t pid = 0;
  if (!argv.empty() && posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
    int raw = 0;
    // Where the spawn cannot tell a failed exec from a start (under valgrind, which
    // forks for it), the child exits with 127, as POSIX allows: a program that did not
    // start all the same. No program of the build exits so.
    constexpr int kExecFailed = 127;
    if (::waitpid(pid, &raw, 0) == pid && WIFEXITED(raw) && WEXITSTATUS(raw) != kExecFailed) {
      r.Status = WEXITSTATUS(raw);
    }
  }
  posix_spawn_file_actions_destroy(&actions);
#endif
  r.OutBytes = ReadFile(outPath);
  r.Out = detail::Text(r.OutBytes);
  r.Err = detail::Text(ReadFile(errPath));
#ifdef _WIN32
  if (!started) {
    r.Err += "(the program could not be started: error " + std::to_string(startError) + ")";
  }
  detail::DropCarriageReturns(r.Out);
  detail::DropCarriageReturns(r.Err);
#endif
  return r;
}

}  // namespace flipwright::test
