// The XPM decoder: the subset it reads and every kind of text it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/pictures.h"

namespace flipwright::pictures {
namespace {

// Feeds small XPM texts, written out as literals, to DecodePicture and checks either the exact
// RGBA bytes it gives or that it gives nothing. Decode hands over the vector's pointer and length,
// so header, colour lines and pixel rows reach the decoder just as a test lists them. Good text
// has its whole Rgba buffer compared, while malformed text runs through one parameterised test
// with a BadCase for each way to break the format.
std::optional<DecodedPicture> Decode(const std::vector<const char*>& lines) {
  return DecodePicture(XpmLines(lines.data(), lines.size()));
}

TEST(DecodePicture, GivesEachPixelItsColourRowByRowAndNoneAsTransparent) {
  // The header reads width 3, height 2, 3 colours, 2 characters per pixel, so each row has six
  // characters: "ab..Ab" splits into "ab", "..", "Ab". The first colour line has a tab after its
  // key, the others a space.
  const auto picture = Decode({"3 2 3 2", "..\tc None", "ab c #1a2B3c", "Ab c #FF8000",
                               "ab..Ab",  // the pixel keys differ in case only
                               "Abab.."});
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width, 3);
  EXPECT_EQ(picture->Height, 2);
  const std::vector<std::uint8_t> expected = {
      0x1A, 0x2B, 0x3C, 255, 0,    0,    0,    0,   0xFF, 0x80, 0x00, 255,  // top row
      0xFF, 0x80, 0x00, 255, 0x1A, 0x2B, 0x3C, 255, 0,    0,    0,    0};   // bottom row
  EXPECT_EQ(picture->Rgba, expected);
  // Pixel(2, 0) starts at byte (0 * 3 + 2) * 4 = 8 of the buffer, and its [1] is green; Pixel(0,
  // 1) starts at byte 12.
  EXPECT_EQ(picture->Pixel(2, 0)[1], 0x80);
  EXPECT_EQ(picture->Pixel(0, 1)[0], 0xFF);
}

// Keys of one, two and more characters, each of which the decoder looks up its own way; the
// keys of three differ in their last character only, and in bytes above 127.
TEST(DecodePicture, TakesKeysOfAnyLengthUpToEight) {
  const auto three = Decode({"2 1 2 3", "ab1 c #010203", "ab2 c None", "ab2ab1"});
  ASSERT_TRUE(three);
  EXPECT_EQ(three->Rgba, (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 2, 3, 255}));
  // The two keys hold the same two bytes in opposite order, so a lookup that lost their order
  // would confuse green with blue.
  const auto high =
      Decode({"2 1 2 2", "\xe9\xff c #0000FF", "\xff\xe9 c #00FF00", "\xff\xe9\xe9\xff"});
  ASSERT_TRUE(high);
  EXPECT_EQ(high->Rgba, (std::vector<std::uint8_t>{0, 255, 0, 255, 0, 0, 255, 255}));
  const auto eight = Decode({"1 1 1 8", "abcdefgh c #FFFFFF", "abcdefgh"});
  ASSERT_TRUE(eight);
  EXPECT_EQ(eight->Rgba, (std::vector<std::uint8_t>{255, 255, 255, 255}));
}

TEST(DecodePicture, AcceptsBlankKeysAndIgnoresOtherKeysAndHeaderExtras) {
  // The key is the line's first character even when that is a space, so "  c none" declares a
  // blank key. The "m" entries are skipped on either side of "c", and the last two header numbers
  // change nothing.
  const auto picture = Decode({"2 1 2 1 0 0", "  c none m white", "# m black c #000000", " #"});
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Rgba, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 255}));
}

struct BadCase {
  // Turned into the test's name by the generator below, so it must stay unique and hold only
  // letters, digits, spaces and hyphens.
  const char* what;
  std::vector<const char*> lines;
};

class DecodePictureRefuses : public testing::TestWithParam<BadCase> {};

TEST_P(DecodePictureRefuses, MalformedText) {
  EXPECT_FALSE(Decode(GetParam().lines));
}

const char* const kWide = "2000 1 1 1";

// Both signed colours keep six characters after the "#", so a length check alone would let them
// through. In "abcabd" the undeclared key "abd" differs from the declared one in its last
// character only.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodePictureRefuses,
    testing::Values(BadCase{"no lines", {}}, BadCase{"null header", {nullptr}},
                    BadCase{"short header", {"1 1 1", "a c #000000", "a"}},
                    BadCase{"non-numeric header", {"1 x 1 1", "a c #000000", "a"}},
                    BadCase{"trailing junk in a number", {"1 1z 1 1", "a c #000000", "a"}},
                    BadCase{"zero width", {"0 1 1 1", "a c #000000", ""}},
                    BadCase{"negative height", {"1 -1 1 1", "a c #000000"}},
                    BadCase{"too wide", {kWide, "a c #000000", "a"}},
                    BadCase{"zero chars per pixel", {"1 1 1 0", " c #000000", ""}},
                    BadCase{"no colours", {"1 1 0 1", "a"}},
                    BadCase{"fewer rows than the header says", {"1 2 1 1", "a c #000000", "a"}},
                    BadCase{"fewer colours than the header says", {"1 1 2 1", "a c #000000", "a"}},
                    BadCase{"null row", {"1 1 1 1", "a c #000000", nullptr}},
                    BadCase{"null colour line", {"1 1 1 1", nullptr, "a"}},
                    BadCase{"row too short", {"2 1 1 1", "a c #000000", "a"}},
                    BadCase{"row too long", {"2 1 1 1", "a c #000000", "aaa"}},
                    BadCase{"undeclared pixel", {"2 1 1 1", "a c #000000", "ab"}},
                    BadCase{"undeclared pixel of two", {"2 1 1 2", "ab c #000000", "abba"}},
                    BadCase{"undeclared pixel of three", {"2 1 1 3", "abc c #000000", "abcabd"}},
                    BadCase{"colour line shorter than its key", {"1 1 1 2", "a", "aa"}},
                    BadCase{"colour without value", {"1 1 1 1", "a c", "a"}},
                    BadCase{"no c key", {"1 1 1 1", "a m #000000", "a"}},
                    BadCase{"named colour", {"1 1 1 1", "a c red", "a"}},
                    BadCase{"short hex colour", {"1 1 1 1", "a c #FFF", "a"}},
                    BadCase{"long hex colour", {"1 1 1 1", "a c #FFFF00000000", "a"}},
                    BadCase{"non-hex digit", {"1 1 1 1", "a c #00G000", "a"}},
                    BadCase{"signed channel", {"1 1 1 1", "a c #-10000", "a"}},
                    BadCase{"plus-signed channel", {"1 1 1 1", "a c #00+100", "a"}},
                    BadCase{"key declared twice", {"1 1 2 1", "a c #000000", "a c #FFFFFF", "a"}}),
    [](const testing::TestParamInfo<BadCase>& test) {
      // GoogleTest takes only letters, digits and underscores in these names: "non-hex digit"
      // becomes "non_hex_digit".
      std::string name;
      for (const char* c = test.param.what; *c != '\0'; ++c) {
        name += (*c == ' ' || *c == '-') ? '_' : *c;
      }
      return name;
    });

}  // namespace
}  // namespace flipwright::pictures
