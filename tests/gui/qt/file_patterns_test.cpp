// Filters as the Windows dialogs read them; their patterns match by platform::MatchesWildcard.
#include "gui/qt/file_patterns.h"

#include <gtest/gtest.h>

namespace flipwright::gui {
namespace {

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
