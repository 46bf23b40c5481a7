// flipwright-cli: batch work and inspection of track design files beside the window.
#include <iostream>

#include "cli/cli.h"

int main(int argc, char** argv) {
  return flipwright::cli::Main(argc, argv, std::cout, std::cerr);
}
