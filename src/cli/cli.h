// flipwright-cli's command line, parsed and run: the whole program but for its streams, so
// that the tests run it in-process as well as through the real binary.
#pragma once

#include <ostream>

namespace flipwright::cli {

// Exit statuses.
inline constexpr int kExitOk = 0;      // every file succeeded
inline constexpr int kExitFailed = 1;  // at least one file failed
inline constexpr int kExitUsage = 2;   // the command line itself was wrong

int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace flipwright::cli
