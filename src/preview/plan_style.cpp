// The maze plan's look, decided once for the SVG drawing and both windows.
#include "preview/plan_style.h"

#include <algorithm>
#include <cstdio>

namespace flipwright::preview {

namespace {

// Pen widths as parts of a tile, with the least a thin tile still shows.
constexpr double kHedgePerTile = 0.1;
constexpr double kHedgeMinPixels = 2;
constexpr double kDoorPerTile = 0.14;
constexpr double kDoorMinPixels = 3;

}  // namespace

uint32_t KindColour(PrimitiveKind kind) {
  switch (kind) {
    case PrimitiveKind::Grid:
      return 0xB8B8B8;
    case PrimitiveKind::Path:
      return 0xF2EBCF;
    case PrimitiveKind::Hedge:
      return 0x1F5F1F;
    case PrimitiveKind::Entrance:
      return 0x2A62C8;
    case PrimitiveKind::Exit:
      return 0xC83A2A;
  }
  // Reached only by a value outside the enum: the switch has no default, so a compiler can warn
  // when a new kind lacks a colour.
  return 0;
}

std::string HexColour(uint32_t rgb) {
  // Room for '#', six digits and the terminator; the mask below keeps a set top byte from adding
  // digits that would be cut off.
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFFu));
  return text;
}

uint32_t KindFillColour(PrimitiveKind kind) {
  const uint32_t colour = KindColour(kind);
  if (kind != PrimitiveKind::Entrance && kind != PrimitiveKind::Exit) {
    return colour;
  }
  // A quarter of the colour over white.
  uint32_t tint = 0;
  for (unsigned shift = 0; shift < 24; shift += 8) {
    const uint32_t channel = (colour >> shift) & 0xFFu;
    // Rounds down and never exceeds 255, so no channel spills into the next: the entrance's
    // 0x2A62C8 becomes 0xC9D7F1.
    tint |= ((channel + 3u * 0xFFu) / 4u) << shift;
  }
  return tint;
}

const char* KindLabel(PrimitiveKind kind) {
  switch (kind) {
    case PrimitiveKind::Entrance:
      return "Entrance";
    case PrimitiveKind::Exit:
      return "Exit";
    default:
      // Empty, not null, as callers read the first character to test for a label.
      return "";
  }
}

bool IsDoor(const Primitive& p) {
  return p.IsLine && (p.Kind == PrimitiveKind::Entrance || p.Kind == PrimitiveKind::Exit);
}

LineStyle PlanLineStyle(const Primitive& line, double unitPixels) {
  const double tile = kTileUnits * unitPixels;
  LineStyle style;
  style.Colour = KindColour(line.Kind);
  if (line.Kind == PrimitiveKind::Grid) {
    return style;  // one pixel at any scale: it counts tiles, it is no wall
  }
  // Must come before the hedge's pen, which takes every line left over. At 14 pixels a unit a door
  // is 7.84 wide, a hedge 5.6.
  if (IsDoor(line)) {
    style.Width = std::max(kDoorMinPixels, tile * kDoorPerTile);
    return style;
  }
  style.Width = std::max(kHedgeMinPixels, tile * kHedgePerTile);
  style.Cap = LineCap::Square;
  return style;
}

int LabelPixels(double unitPixels) {
  // The cast drops the fraction: 14 pixels a unit gives 56 / 5, so 11.
  return std::max(7, static_cast<int>(kTileUnits * unitPixels / 5));
}

PlanFit FitPlan(const MazePlan& plan, double width, double height) {
  PlanFit fit;
  // Keeps the divisions below from a zero size.
  if (plan.Width <= 0 || plan.Height <= 0) {
    return fit;
  }
  // The tighter direction decides: 40 by 20 units in 416 by 416 pixels gives min(10, 20) = 10,
  // with Left 8 and Top 108.
  const double room = std::min((width - 2.0 * kPlanMargin) / plan.Width,
                               (height - 2.0 * kPlanMargin) / plan.Height);
  fit.Scale = std::clamp(room, kMinUnitPixels, static_cast<double>(kPlanUnitPixels));
  // Negative when the plan at the least scale is wider than the area, so it overhangs both sides
  // equally.
  fit.Left = (width - plan.Width * fit.Scale) / 2;
  fit.Top = (height - plan.Height * fit.Scale) / 2;
  return fit;
}

}  // namespace flipwright::preview
