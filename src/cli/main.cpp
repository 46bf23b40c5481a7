// flipwright-cli: batch work and inspection of track design files beside the window.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
  // decode and encode can write a design to standard output.
  flipwright::platform::UseBinaryStandardOutput();
  flipwright::platform::ShowUtf8OnConsoles(std::cout, std::cerr);
  // The arguments as UTF-8, every name whole, as the rest of the program holds texts.
  const std::vector<std::string> arguments = flipwright::platform::ProgramArguments(argc, argv);
  std::vector<const char*> pointers{argc > 0 ? argv[0] : "flipwright-cli"};
  for (const std::string& a : arguments) {
    pointers.push_back(a.c_str());
  }
  const int status = flipwright::cli::Main(static_cast<int>(pointers.size()), pointers.data(),
                                           std::cout, std::cerr);
  std::cout.flush();
  std::cerr.flush();
  return status;
}
