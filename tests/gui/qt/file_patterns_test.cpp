// Filter patterns as the Windows dialogs apply them.
#include "gui/qt/file_patterns.h"

#include <gtest/gtest.h>

namespace flipwright::gui {
namespace {

TEST(FilePatterns, MatchAsOnWindows) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"*.TD4", "Wild Mouse.TD4", true}, {"*.TD4", "loop.td4", true},
      {"*.TD4", "Loop.Td4", true},       {"*.TD4", "loop.td4.bak", false},
      {"*.TD4", "loop.td", false},       {"*.TD4", "TD4", false},
      {"*.TD4", ".TD4", true},           {"*.TD4", "a.b.TD4", true},
      {"*.*", "README", true},           {"*.*", "notes.txt", true},
      {"*.*", ".hidden", true},          {"*", "anything at all", true},
      {"loop.*", "loop", true},          {"loop.*", "loop.td4", true},
      {"loop.*", "loops", false},        {"?oop.td4", "Loop.TD4", true},
      {"?oop.td4", "oop.TD4", false},    {"*mirror*.td4", "Wild MouseMirror.TD4", true},
      {"a*b*c", "aXbYbZc", true},        {"a*b*c", "aXbYcZ", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesPattern(QString::fromUtf8(c.pattern), QString::fromUtf8(c.name)), c.matches)
        << c.pattern << " vs " << c.name;
  }
}

TEST(FilePatterns, FilterSplitsIntoDescriptionsAndPatterns) {
  const QList<NameFilter> f = ParseFilter("Track Files (*.TD4)|*.TD4|All Files (*.*)|*.*;*.x");
  ASSERT_EQ(f.size(), 2);
  EXPECT_EQ(f[0].Description, "Track Files (*.TD4)");
  EXPECT_EQ(f[0].Patterns, QStringList{"*.TD4"});
  EXPECT_EQ(f[1].Description, "All Files (*.*)");
  EXPECT_EQ(f[1].Patterns, QStringList({"*.*", "*.x"}));
  EXPECT_TRUE(MatchesAny(f[1].Patterns, "README"));
  EXPECT_FALSE(MatchesAny(f[0].Patterns, "README"));
}

}  // namespace
}  // namespace flipwright::gui
