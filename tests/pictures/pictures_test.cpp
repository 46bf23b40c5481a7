// The pictures as drawn: glyphs beside their grey twins, the icon's sizes, the about picture.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "pictures/pictures.h"

namespace flipwright::pictures {
namespace {

using Rgb = std::tuple<int, int, int>;

bool Opaque(const DecodedPicture& p, int x, int y) {
  return p.Pixel(x, y)[3] == 255;
}

bool Grey(const DecodedPicture& p, int x, int y) {
  const std::uint8_t* px = p.Pixel(x, y);
  return px[0] == px[1] && px[1] == px[2];
}

// The opaque colours within a rectangle of the picture.
std::set<Rgb> Colours(const DecodedPicture& p, int left, int width) {
  std::set<Rgb> colours;
  for (int y = 0; y < p.Height; ++y) {
    for (int x = left; x < left + width; ++x) {
      if (Opaque(p, x, y)) {
        const std::uint8_t* px = p.Pixel(x, y);
        colours.insert({px[0], px[1], px[2]});
      }
    }
  }
  return colours;
}

DecodedPicture MustDecode(XpmLines xpm) {
  auto picture = DecodePicture(xpm);
  EXPECT_TRUE(picture);
  return picture ? *picture : DecodedPicture{};
}

struct GlyphCase {
  const char* name;
  const ScaledPicture* glyph;
  int scale;  // percent
};

// Test names and failure messages show a case by its name: printed byte by byte, as
// GoogleTest would otherwise, its padding is memory nothing has written.
void PrintTo(const GlyphCase& c, std::ostream* os) {
  *os << c.name << " at " << c.scale << "%";
}

class Glyph : public testing::TestWithParam<GlyphCase> {};

TEST_P(Glyph, HoldsTheEnabledImageBesideItsGreyTwinInSixteenColours) {
  const int dpi = 96 * GetParam().scale / 100;
  const DecodedPicture glyph = MustDecode(GetParam().glyph->ForDpi(dpi));
  const int kGlyphSize = GlyphSizeAt(GetParam().scale);
  ASSERT_EQ(kGlyphSize, 20 * GetParam().scale / 100);
  ASSERT_EQ(glyph.Width, kGlyphSize * kNumGlyphs);
  ASSERT_EQ(glyph.Height, kGlyphSize);
  ASSERT_EQ(kNumGlyphs, 2);

  const std::set<Rgb> enabled = Colours(glyph, 0, kGlyphSize);
  const std::set<Rgb> disabled = Colours(glyph, kGlyphSize, kGlyphSize);
  EXPECT_LE(Colours(glyph, 0, glyph.Width).size(), 16u);
  for (int y = 0; y < glyph.Height; ++y) {
    for (int x = kGlyphSize; x < glyph.Width; ++x) {
      EXPECT_TRUE(!Opaque(glyph, x, y) || Grey(glyph, x, y)) << "disabled pixel " << x << "," << y;
    }
  }
  EXPECT_GE(disabled.size(), 2u) << "the twin must show a shape, not a flat patch";
  bool coloured = false;
  for (const auto& [r, g, b] : enabled) {
    coloured = coloured || r != g || g != b;
  }
  EXPECT_TRUE(coloured) << "the enabled image belongs on the left";

  // Transparent corners let the button's face show around the drawing.
  EXPECT_FALSE(Opaque(glyph, 0, kGlyphSize - 1));
  EXPECT_FALSE(Opaque(glyph, kGlyphSize, kGlyphSize - 1));
}

std::vector<GlyphCase> GlyphCases() {
  std::vector<GlyphCase> cases;
  for (int scale : kPictureScales) {
    cases.push_back({"OpenBtn", &OpenBtnGlyph, scale});
    cases.push_back({"SaveBtn", &SaveBtnGlyph, scale});
    cases.push_back({"ExitBtn", &ExitBtnGlyph, scale});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(ToolButtons, Glyph, testing::ValuesIn(GlyphCases()), [](const auto& test) {
  return std::string(test.param.name) + "At" + std::to_string(test.param.scale);
});

TEST(PictureScale, IsTheNearestDrawnScaleAndTheSmallerOfTwoEquallyNear) {
  const std::pair<int, int> cases[] = {{72, 100},  {96, 100},  {119, 100}, {120, 100},
                                       {121, 150}, {144, 150}, {168, 150}, {169, 200},
                                       {192, 200}, {288, 200}, {480, 200}};
  for (const auto& [dpi, scale] : cases) {
    EXPECT_EQ(PictureScaleFor(dpi), scale) << dpi;
  }
  // Each scale takes its own drawing.
  EXPECT_EQ(OpenBtnGlyph.ForDpi(96).data(), OpenBtnGlyph.Xpm[0].data());
  EXPECT_EQ(OpenBtnGlyph.ForDpi(144).data(), OpenBtnGlyph.Xpm[1].data());
  EXPECT_EQ(OpenBtnGlyph.ForDpi(192).data(), OpenBtnGlyph.Xpm[2].data());
}

// The pictures at 150% and 200% are drawn anew, not the 100% one enlarged: an enlarged
// picture repeats the pixel of the smaller one that it lies over nearly everywhere.
TEST(ScaledPictures, AreNoEnlargementOfTheHundredPercentOnes) {
  for (const ScaledPicture* picture :
       {&OpenBtnGlyph, &SaveBtnGlyph, &ExitBtnGlyph, &ProgramIconPicture}) {
    const DecodedPicture small = MustDecode(picture->Xpm[0]);
    for (std::size_t i = 1; i < kPictureScales.size(); ++i) {
      const DecodedPicture big = MustDecode(picture->Xpm[i]);
      ASSERT_GT(big.Width, small.Width);
      int same = 0;
      int drawn = 0;  // the ground around a glyph would match whatever was drawn
      for (int y = 0; y < big.Height; ++y) {
        for (int x = 0; x < big.Width; ++x) {
          const std::uint8_t* at = big.Pixel(x, y);
          const std::uint8_t* under =
              small.Pixel(x * small.Width / big.Width, y * small.Height / big.Height);
          drawn += at[3] != 0 || under[3] != 0 ? 1 : 0;
          same += (at[3] != 0 || under[3] != 0) && std::equal(at, at + 4, under) ? 1 : 0;
        }
      }
      EXPECT_LT(same, drawn * 9 / 10) << kPictureScales[i] << "%";
    }
  }
}

TEST(MainFormIcon, ComesAtTheSmallAndLargeSizesOfEachScaleAnd256AndTheSmallestInSixteenColours) {
  std::vector<int> sizes;
  for (const IconImage& icon : MainFormIcon) {
    sizes.push_back(icon.Size);
    const DecodedPicture picture = MustDecode(icon.Xpm);
    EXPECT_EQ(picture.Width, icon.Size);
    EXPECT_EQ(picture.Height, icon.Size);
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 256}));
  const DecodedPicture smallest = MustDecode(MainFormIcon[0].Xpm);
  EXPECT_LE(Colours(smallest, 0, smallest.Width).size(), 16u);
}

TEST(MainFormIcon, HasWhiteLettersOnGreenAboveTheirReflectionInACyanBand) {
  for (const IconImage& icon : MainFormIcon) {
    const DecodedPicture p = MustDecode(icon.Xpm);
    ASSERT_EQ(p.Width, icon.Size);
    // Count the kinds of pixel in each half: the top half must be mostly green with some
    // white, the bottom mostly cyan (much green and blue, some red at most).
    int topGreen = 0, topWhite = 0, bottomCyan = 0, opaque = 0;
    for (int y = 0; y < p.Height; ++y) {
      for (int x = 0; x < p.Width; ++x) {
        const std::uint8_t* px = p.Pixel(x, y);
        opaque += px[3] == 255;
        if (y < p.Height / 2) {
          topGreen += px[1] > 2 * px[0] && px[1] > 2 * px[2];
          topWhite += px[0] > 240 && px[1] > 240 && px[2] > 240;
        } else {
          bottomCyan += px[1] > 150 && px[2] > 150 && px[0] < 130;
        }
      }
    }
    const int half = p.Width * p.Height / 2;
    EXPECT_EQ(opaque, 2 * half) << icon.Size;
    EXPECT_GT(topGreen, half / 2) << icon.Size;
    EXPECT_GT(topWhite, half / 40) << icon.Size;
    EXPECT_GT(bottomCyan, half / 2) << icon.Size;
  }
}

TEST(ProgramIconPicture, IsAnOpaque137By90PictureScaledToTheNearestPixel) {
  const std::tuple<int, int, int> sizes[] = {{96, 137, 90}, {144, 206, 135}, {192, 274, 180}};
  for (const auto& [dpi, width, height] : sizes) {
    const DecodedPicture picture = MustDecode(ProgramIconPicture.ForDpi(dpi));
    EXPECT_EQ(picture.Width, width) << dpi;
    EXPECT_EQ(picture.Height, height) << dpi;
    for (int y = 0; y < picture.Height; ++y) {
      for (int x = 0; x < picture.Width; ++x) {
        ASSERT_TRUE(Opaque(picture, x, y)) << dpi << ": " << x << "," << y;
      }
    }
  }
  const DecodedPicture picture = MustDecode(ProgramIconPicture.ForDpi(96));
  EXPECT_EQ(picture.Width, 137);
  EXPECT_EQ(picture.Height, 90);
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      ASSERT_TRUE(Opaque(picture, x, y)) << x << "," << y;
    }
  }
  // A picture in 24-bit colour, not reduced to a small palette.
  EXPECT_GT(Colours(picture, 0, picture.Width).size(), 256u);
}

}  // namespace
}  // namespace flipwright::pictures
