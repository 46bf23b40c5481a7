// The one scaling of the windows: what 96-DPI pixels and fonts become at other DPIs.
#include "app/scaling.h"

#include <gtest/gtest.h>

#include <string>

#include "app/layout.h"

namespace flipwright::app::testing {
namespace {

struct Case {
  int Pixels, Dpi, Expected;
};

TEST(Scaling, PixelsAreRoundedToTheNearestWithHalvesAwayFromZero) {
  const Case cases[] = {
      {0, 144, 0},     {1, 96, 1},      {227, 96, 227}, {227, 120, 284},  // 283.75
      {10, 120, 13},                                                      // 12.5, a half
      {13, 144, 20},                                                      // 19.5, a half
      {11, 144, 17},                                                      // 16.5
      {25, 144, 38},                                                      // 37.5
      {176, 192, 352}, {19, 168, 33},                                     // 33.25
      {-10, 120, -13}, {-13, 144, -20},  // halves away from zero below it too
      {1, 48, 1},      {1, 47, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaledPixels(c.Pixels, c.Dpi), c.Expected) << c.Pixels << " at " << c.Dpi;
  }
}

TEST(Scaling, AtNinetySixDpiEveryRectangleStaysAsLaidOut) {
  for (const auto& p : kMainFormLayout) {
    const Bounds b = ScaledBounds(p.Rect, 96);
    EXPECT_EQ(b.Left, p.Rect.Left);
    EXPECT_EQ(b.Top, p.Rect.Top);
    EXPECT_EQ(b.Width, p.Rect.Width);
    EXPECT_EQ(b.Height, p.Rect.Height);
  }
}

TEST(Scaling, EdgesAreScaledSoThatComponentsThatMeetStillMeet) {
  // 157 + 19 = 176: the status bar ends where the client area does, at every scale, where
  // scaling its top and height apart would leave a gap or an overlap at 125% and 175%.
  for (int dpi : {96, 120, 144, 168, 192, 240, 288}) {
    const Bounds form = ScaledPlaceOf(kMainFormLayout, "MainForm", dpi);
    const Bounds bar = ScaledPlaceOf(kMainFormLayout, "StatusBar", dpi);
    EXPECT_EQ(bar.Top + bar.Height, form.Height) << dpi;
    EXPECT_EQ(bar.Width, form.Width) << dpi;
  }
  const Bounds open = ScaledPlaceOf(kMainFormLayout, "OpenBtn", 120);
  EXPECT_EQ(open.Left, 13);   // 12.5
  EXPECT_EQ(open.Width, 31);  // 43.75 - 12.5 as 44 - 13
  const Bounds ok = ScaledPlaceOf(kAboutBoxLayout, "OKButton", 144);
  EXPECT_EQ(ok.Left, 180);
  EXPECT_EQ(ok.Top, 315);
  EXPECT_EQ(ok.Width, 98);   // 277.5 - 180 as 278 - 180
  EXPECT_EQ(ok.Height, 35);  // 349.5 - 315 as 350 - 315
}

struct FontCase {
  FontSpec At96;
  int Dpi;
  FontSpec Expected;
};

TEST(Scaling, BitmapFacesGiveWayToTheirOutlineSubstituteAwayFromNinetySixDpi) {
  const FontCase cases[] = {
      {{"MS Sans Serif", 11}, 96, {"MS Sans Serif", 11}},
      {{"System", 13}, 96, {"System", 13}},
      {{"MS Sans Serif", 11}, 144, {"Microsoft Sans Serif", 17}},
      {{"MS Sans Serif", 11}, 192, {"Microsoft Sans Serif", 22}},
      {{"MS Sans Serif", 11}, 120, {"Microsoft Sans Serif", 14}},
      {{"System", 13}, 144, {"Microsoft Sans Serif", 20}},
      {{"Courier New", 13}, 192, {"Courier New", 26}},  // an outline face already
      {{"Arial", 9}, 144, {"Arial", 14}},
  };
  for (const FontCase& c : cases) {
    const FontSpec font = ScaledFont(c.At96, c.Dpi);
    const std::string what = std::string(c.At96.Face) + " at " + std::to_string(c.Dpi);
    EXPECT_EQ(font.Face, c.Expected.Face) << what;
    EXPECT_EQ(font.Pixels, c.Expected.Pixels) << what;
  }
}

// A window on a screen: cut to the work area where it is larger, then moved the least that
// brings it wholly inside; one that fits stays where it was asked to stand.
TEST(Scaling, AWindowIsFittedIntoTheWorkAreaOfItsScreen) {
  const struct {
    const char* Label;
    Bounds Wanted, Area, Expected;
  } cases[] = {
      {"fits where it is", {100, 50, 300, 200}, {0, 0, 1280, 1024}, {100, 50, 300, 200}},
      // The Design dialog at 200% on a 1280-pixel-wide screen: 1440 x 800 centred on it.
      {"wider than the screen", {-80, 112, 1440, 800}, {0, 0, 1280, 1024}, {0, 112, 1280, 800}},
      {"taller than the work area", {10, 10, 400, 900}, {0, 30, 1024, 738}, {10, 30, 400, 738}},
      {"off the right and bottom", {1000, 700, 400, 200}, {0, 0, 1280, 800}, {880, 600, 400, 200}},
      {"off the left and top", {-50, -20, 400, 200}, {0, 0, 1280, 800}, {0, 0, 400, 200}},
      {"a second screen's work area",
       {1300, 0, 2000, 500},
       {1280, 24, 1920, 1056},
       {1280, 24, 1920, 500}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Label);
    const Bounds b = FitInArea(c.Wanted, c.Area);
    EXPECT_EQ(b.Left, c.Expected.Left);
    EXPECT_EQ(b.Top, c.Expected.Top);
    EXPECT_EQ(b.Width, c.Expected.Width);
    EXPECT_EQ(b.Height, c.Expected.Height);
  }
  // Centred on its owner first, then fitted.
  const Bounds centred = CentredInArea(1440, 800, {400, 300, 454, 352}, {0, 0, 1280, 1024});
  EXPECT_EQ(centred.Left, 0);
  EXPECT_EQ(centred.Top, 76);
  EXPECT_EQ(centred.Width, 1280);
  EXPECT_EQ(centred.Height, 800);
}

}  // namespace
}  // namespace flipwright::app::testing
