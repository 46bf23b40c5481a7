// The maze plan's look: which lines are doors, the pens every painter takes, and the fit
// of a plan into an area.
#include "preview/plan_style.h"

#include <gtest/gtest.h>

namespace flipwright {
namespace {

using preview::LineCap;
using preview::PrimitiveKind;

preview::Primitive Line(PrimitiveKind kind) {
  return {kind, true, 0, 0, 4, 0};
}

TEST(PlanStyle, OnlyTheLinesOfAnEntranceOrExitAreDoors) {
  for (const PrimitiveKind kind : preview::kPrimitiveKinds) {
    const bool booth = kind == PrimitiveKind::Entrance || kind == PrimitiveKind::Exit;
    EXPECT_EQ(preview::IsDoor(Line(kind)), booth) << static_cast<int>(kind);
    // A booth's tile is a floor, not a door.
    EXPECT_FALSE(preview::IsDoor({kind, false, 0, 0, 4, 4})) << static_cast<int>(kind);
  }
}

TEST(PlanStyle, PensFollowTheScaleWithALeastWidth) {
  struct Case {
    PrimitiveKind Kind;
    double UnitPixels;
    double Width;
    LineCap Cap;
  };
  // At 14 pixels a unit a tile is 56 pixels: hedges a tenth of it, doors 0.14.
  const Case cases[] = {
      {PrimitiveKind::Grid, 14, 1, LineCap::Flat},
      {PrimitiveKind::Grid, 0.5, 1, LineCap::Flat},
      {PrimitiveKind::Hedge, 14, 5.6, LineCap::Square},
      {PrimitiveKind::Hedge, 2, 2, LineCap::Square},
      {PrimitiveKind::Path, 14, 5.6, LineCap::Square},
      {PrimitiveKind::Entrance, 14, 7.84, LineCap::Flat},
      {PrimitiveKind::Exit, 14, 7.84, LineCap::Flat},
      {PrimitiveKind::Exit, 2, 3, LineCap::Flat},
  };
  for (const Case& c : cases) {
    const preview::LineStyle pen = preview::PlanLineStyle(Line(c.Kind), c.UnitPixels);
    EXPECT_DOUBLE_EQ(pen.Width, c.Width) << static_cast<int>(c.Kind) << " at " << c.UnitPixels;
    EXPECT_EQ(pen.Cap, c.Cap) << static_cast<int>(c.Kind) << " at " << c.UnitPixels;
    EXPECT_EQ(pen.Colour, preview::KindColour(c.Kind));
  }
}

TEST(PlanStyle, DoorsAreWiderThanHedgesAtEveryScale) {
  for (const double unitPixels : {0.5, 1.0, 3.0, 7.0, 14.0}) {
    EXPECT_GT(preview::PlanLineStyle(Line(PrimitiveKind::Entrance), unitPixels).Width,
              preview::PlanLineStyle(Line(PrimitiveKind::Hedge), unitPixels).Width)
        << unitPixels;
  }
}

TEST(PlanStyle, BoothTilesAreTintedAndLabelled) {
  // A quarter of the colour over white.
  EXPECT_EQ(preview::KindFillColour(PrimitiveKind::Entrance), 0xC9D7F1u);
  EXPECT_EQ(preview::KindFillColour(PrimitiveKind::Exit), 0xF1CDC9u);
  EXPECT_EQ(preview::KindFillColour(PrimitiveKind::Hedge),
            preview::KindColour(PrimitiveKind::Hedge));
  EXPECT_STREQ(preview::KindLabel(PrimitiveKind::Entrance), "Entrance");
  EXPECT_STREQ(preview::KindLabel(PrimitiveKind::Exit), "Exit");
  EXPECT_STREQ(preview::KindLabel(PrimitiveKind::Path), "");
  EXPECT_EQ(preview::LabelPixels(14), 11);
  EXPECT_EQ(preview::LabelPixels(1), 7);
}

TEST(PlanStyle, FitCentresThePlanAtTheLargestScaleThatFits) {
  preview::MazePlan plan;
  plan.Empty = false;
  plan.Width = 20;  // five tiles by three
  plan.Height = 12;
  struct Case {
    double Width, Height;
    double Scale, Left, Top;
  };
  const Case cases[] = {
      // Room for 10 pixels a unit across, 20 down: the width decides.
      {216, 256, 10, 8, 68},
      // The height decides.
      {400, 76, 5, 150, 8},
      // A huge area: no more than the drawing's own size, centred.
      {2000, 1000, 14, 860, 416},
      // An area smaller than its margins: the least scale, centred over the area.
      {10, 10, 0.5, 0, 2},
  };
  for (const Case& c : cases) {
    const preview::PlanFit fit = preview::FitPlan(plan, c.Width, c.Height);
    EXPECT_DOUBLE_EQ(fit.Scale, c.Scale) << c.Width << " x " << c.Height;
    EXPECT_DOUBLE_EQ(fit.Left, c.Left) << c.Width << " x " << c.Height;
    EXPECT_DOUBLE_EQ(fit.Top, c.Top) << c.Width << " x " << c.Height;
  }
}

}  // namespace
}  // namespace flipwright
