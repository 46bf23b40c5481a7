// Windows-style wildcards against file names: the one table for the CLI's expansion and
// the Linux file dialog's filter alike.
#include "platform/wildcard.h"

#include <gtest/gtest.h>

namespace flipwright::platform {
namespace {

TEST(MatchesWildcard, AsWindowsMatchesFileNames) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"*.TD4", "Wild Mouse.TD4", true},
      {"*.TD4", "maze.td4", true},  // without regard to case
      {"*.td4", "LOOP.TD4", true},
      {"*.TD4", "Loop.Td4", true},
      {"*.TD4", "maze.td4.bak", false},
      {"*.TD4", "loop.td", false},
      {"*.TD4", "TD4", false},
      {"*.TD4", ".TD4", true},
      {"*.TD4", "a.b.TD4", true},
      {"*", "", true},
      {"*", "anything at all", true},
      {"?", "", false},
      {"?aze.td4", "Maze.TD4", true},
      {"?aze.td4", "aze.td4", false},
      {"a*b*c", "a-b-b-c", true},
      {"a*b*c", "a-b-b-", false},
      {"a*b*c", "aXbYcZ", false},
      {"**x", "yyx", true},
      {"Wild*", "Wild Mouse.TD4", true},
      {"*mirror*.td4", "Wild MouseMirror.TD4", true},
      {"exact.TD4", "exact.TD4", true},
      // A pattern ending in ".*" also takes a name without an extension.
      {"*.*", "README", true},
      {"*.*", "notes.txt", true},
      {"*.*", ".hidden", true},
      {"loop.*", "loop", true},
      {"loop.*", "loop.td4", true},
      {"loop.*", "loops", false},
      {"loop.*", "loo", false},
      // "?" is one letter, however many bytes of UTF-8 spell it
      {"?.TD4", "\xC3\xA9.TD4", true},
      {"??.TD4", "\xC3\xA9.TD4", false},
      {"????.TD4", "\xE3\x82\xB8\xE3\x82\xA7\xE3\x83\x83\xE3\x83\x88.TD4", true},
      {"*?.TD4", "\xF0\x9F\x8E\xA2.TD4", true},
      {"*??.TD4", "\xF0\x9F\x8E\xA2.TD4", false},
#ifdef _WIN32
      // Windows folds every letter's case, not only ASCII's.
      {"caf\xC3\xA9*", "CAF\xC3\x89 Loop.TD4", true},
      {"\xD0\x96*", "\xD0\xB6\xD1\x83\xD0\xBA.td4", true},  // Cyrillic Zhe
      {"\xCE\xA3?.TD4", "\xCF\x83\xCE\xB1.td4", true},      // Greek sigma, alpha
      {"caf\xC3\xA9*", "CAFE.TD4", false},
#endif
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
  }
}

}  // namespace
}  // namespace flipwright::platform
