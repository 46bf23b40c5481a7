// Runs one of the project's executables as a user would, capturing what it prints.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "support/test_files.h"
#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace flipwright::test {

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string BinDir() {
  const char* dir = std::getenv("FLIPWRIGHT_BIN_DIR");
  return dir != nullptr ? dir : "";
}

inline std::string Quote(const std::string& s) {
#ifdef _WIN32
  return "\"" + s + "\"";
#else
  std::string q = "'";
  for (const char c : s) {
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return q + "'";
#endif
}

// Runs BinDir()/program with args; stdout and stderr go through files in scratch.
inline RunResult RunBinary(const std::string& program, const std::vector<std::string>& args,
                           const TempDir& scratch) {
  std::string cmd = Quote(BinDir() + "/" + program);
  for (const std::string& a : args) {
    cmd += " " + Quote(a);
  }
  const std::string outPath = scratch / "stdout.txt";
  const std::string errPath = scratch / "stderr.txt";
  cmd += " >" + Quote(outPath) + " 2>" + Quote(errPath);
#ifdef _WIN32
  cmd = "\"" + cmd + "\"";  // cmd.exe strips one pair of outer quotes
#endif
  RunResult r;
  const int raw = std::system(cmd.c_str());
#ifdef _WIN32
  r.status = raw;
#else
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
  const Bytes out = ReadFile(outPath);
  const Bytes err = ReadFile(errPath);
  r.out.assign(out.begin(), out.end());
  r.err.assign(err.begin(), err.end());
#ifdef _WIN32
  // The C runtime writes "\n" to a text stream as CR LF; compare lines as on any platform.
  for (std::string* text : {&r.out, &r.err}) {
    for (size_t at = text->find("\r\n"); at != std::string::npos; at = text->find("\r\n", at)) {
      text->erase(at, 1);
    }
  }
#endif
  return r;
}

}  // namespace flipwright::test
