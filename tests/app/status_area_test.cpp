// The status area's lines: every text shown whole on as many lines as it takes.
#include "app/status_area.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace flipwright::app::testing {
namespace {

// Every character one pixel wide, whatever its bytes: a font as the tests measure it.
int Characters(std::string_view s) {
  int n = 0;
  for (const char c : s) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are passed over, so the two bytes of
    // "\xC3\xA9" count as one character.
    n += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
  }
  return n;
}

using Lines = std::vector<std::string>;

// The limit of 100 lines is far above what these texts need, so Cut must stay false and only the
// choice of break points is tested.
TEST(StatusArea, ATextIsBrokenIntoLinesThatEachFitAndTogetherAreTheText) {
  const struct {
    const char* Label;
    std::string Text;
    int Width;
    Lines Expected;
  } cases[] = {
      {"nothing", "", 20, {}},
      {"one line that fits", "Mirror version done", 20, {"Mirror version done"}},
      {"exactly the width", "Mirror version done!", 20, {"Mirror version done!"}},
      {"broken at spaces, each keeping its space",
       "Reverse version done; The chain lift of element 2 now sits on a descent",
       24,
       {"Reverse version done; ", "The chain lift of ", "element 2 now sits on a ", "descent"}},
      {"a run of spaces stays at the end of its line", "abc   def", 4, {"abc   ", "def"}},
      {"a word too long for a line is cut where it must be",
       "saved; /home/player/.wine/drive_c/Tracks/Wild MouseMirror.TP4 could not",
       16,
       {"saved; ", "/home/player/.wi", "ne/drive_c/Track", "s/Wild ", "MouseMirror.TP4 ",
        "could not"}},
      {"never inside a character",
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
       2,
       {"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
      {"a line of one character where not even that fits", "ab", 0, {"a", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Label);
    const StatusLines wrapped = WrapStatusText(c.Text, c.Width, 100, Characters);
    EXPECT_EQ(wrapped.Lines, c.Expected);
    EXPECT_FALSE(wrapped.Cut);
    std::string joined;
    for (const std::string& line : wrapped.Lines) {
      joined += line;
      std::string_view drawn = line;
      // Spaces at the end of a line may hang past the width: "abc   " is six characters in a width
      // of 4, but only "abc" is measured.
      while (!drawn.empty() && drawn.back() == ' ') {
        drawn.remove_suffix(1);
      }
      // At width 0 a line still takes one character, so the bound is never below 1.
      EXPECT_LE(Characters(drawn), std::max(c.Width, 1)) << line;
    }
    // Joining the lines must give back every byte, the spaces at the breaks included.
    EXPECT_EQ(joined, c.Text);
  }
}

TEST(StatusArea, MoreLinesThanTheScreenHoldsEndWithTheMarkAndSaySo) {
  // The mark is one character of three bytes and counts towards the width: "three fo" is 8, and
  // the mark makes 9. The last line is filled up to it even inside a word.
  const StatusLines wrapped = WrapStatusText("one two three four five six seven", 9, 2, Characters);
  EXPECT_TRUE(wrapped.Cut);
  EXPECT_EQ(wrapped.Lines, (Lines{"one two ", "three fo\xE2\x80\xA6"}));  // as much as fits
  // As many as it needs, and not one more, is no cut.
  const StatusLines whole = WrapStatusText("one two three", 9, 2, Characters);
  EXPECT_FALSE(whole.Cut);
  EXPECT_EQ(whole.Lines, (Lines{"one two ", "three"}));
}

// The first line is part of the base height, so none and one both give 19, and three give 19 + 2 *
// 15 = 49.
TEST(StatusArea, TheAreaGrowsByALineSpacingForEachFurtherLine) {
  EXPECT_EQ(StatusAreaHeight(19, 15, 0), 19);
  EXPECT_EQ(StatusAreaHeight(19, 15, 1), 19);
  EXPECT_EQ(StatusAreaHeight(19, 15, 3), 49);
  EXPECT_EQ(StatusAreaHeight(38, 30, 2), 68);  // at 200%
  EXPECT_EQ(StatusLinesThatFit(49, 19, 15), 3u);
  // A fourth line needs 19 + 3 * 15 = 64 pixels, so 63 still holds three.
  EXPECT_EQ(StatusLinesThatFit(63, 19, 15), 3u);
  // Less than the base height still counts as one line, never zero.
  EXPECT_EQ(StatusLinesThatFit(10, 19, 15), 1u);
}

}  // namespace
}  // namespace flipwright::app::testing
