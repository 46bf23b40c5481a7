// Runs flipwright-cli's commands in-process, capturing what they print.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace flipwright::test {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// args are what follows the program's name on the command line.
inline CliRun RunCli(std::vector<std::string> args) {
  args.insert(args.begin(), "flipwright-cli");
  std::vector<const char*> argv;
  for (const std::string& a : args) {
    argv.push_back(a.c_str());
  }
  std::ostringstream out, err;
  const int status = cli::Main(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

}  // namespace flipwright::test
