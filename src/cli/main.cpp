// flipwright-cli: batch work and inspection of track design files beside the window.
#include <iostream>

#include "cli/cli.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
  // decode and encode can write a design to standard output.
  flipwright::platform::UseBinaryStandardOutput();
  return flipwright::cli::Main(argc, argv, std::cout, std::cerr);
}
