// The program that run_program.h's tests run, to see what a program it starts is given:
//   print_arguments STATUS [ARG...]
// prints each ARG in brackets, one a line, on standard output; on standard error, how many
// bytes its standard input held; then exits with STATUS, or with "killed" is killed by a
// signal where the system has them.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  const auto input =
      std::distance(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  for (int i = 2; i < argc; ++i) {
    std::cout << '[' << argv[i] << "]\n";
  }
  std::cerr << input << " bytes on standard input\n";
  std::cout.flush();
  std::cerr.flush();
  const std::string status = argc > 1 ? argv[1] : "0";
#ifndef _WIN32
  if (status == "killed") {
    std::raise(SIGKILL);
  }
#endif
  return std::atoi(status.c_str());
}
