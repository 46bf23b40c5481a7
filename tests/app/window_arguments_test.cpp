// The window program's command line.
#include "app/window_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace flipwright::app {
namespace {

// Runs argument lists through ParseWindowArguments and compares the help flag and the files it
// returns. The lists hold no program name: their first entry is already an argument.
struct Case {
  const char* Label;
  std::vector<std::string> Args;
  bool Help;
  std::vector<std::string> Files;
};

// Asking for help does not drop the files named beside it. After "--" even "-h" is a file, and the
// "--" itself is not kept.
TEST(WindowArgumentsTest, TakesDesignsInOrderAndHelpAnywhere) {
  const std::vector<Case> cases = {
      {"nothing", {}, false, {}},
      {"one design", {"/home/p/Wild Mouse.TD4"}, false, {"/home/p/Wild Mouse.TD4"}},
      {"several, in order", {"b.TD4", "a.TD4"}, false, {"b.TD4", "a.TD4"}},
      {"help", {"--help"}, true, {}},
      {"short help after a file", {"a.TD4", "-h"}, true, {"a.TD4"}},
      {"the Windows way", {"/?"}, true, {}},
      {"after --, a file named --help", {"--", "--help", "-h"}, false, {"--help", "-h"}},
      {"a name that starts with a dash", {"-Loop.TD4"}, false, {"-Loop.TD4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    const WindowArguments parsed = ParseWindowArguments(c.Args);
    EXPECT_EQ(parsed.Help, c.Help);
    EXPECT_EQ(parsed.Files, c.Files);
  }
}

}  // namespace
}  // namespace flipwright::app
