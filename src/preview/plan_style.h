// How a maze plan looks, for every painter alike (the SVG writer, QPainter, GDI): the
// colours, the pens of its lines, which lines are doors, the labels and the fit of the plan
// into an area. A painter only turns these into its toolkit's calls.
#pragma once

#include <cstdint>
#include <string>

#include "preview/maze_plan.h"

namespace flipwright::preview {

// The most pixels a plan unit is drawn at, and the size of the SVG drawing: a small maze
// in a large window stays a plan, not a poster.
inline constexpr int kPlanUnitPixels = 14;
// The fewest, so that a huge maze in a small window is still drawn, if crowded.
inline constexpr double kMinUnitPixels = 0.5;
// Pixels kept clear around a plan fitted into an area.
inline constexpr int kPlanMargin = 8;

// Colours as 0xRRGGBB: hedges dark green, paths light, the entrance blue, the exit red.
uint32_t KindColour(PrimitiveKind kind);

// A colour as a style sheet writes it: "#RRGGBB".
std::string HexColour(uint32_t rgb);

// The fill of a rectangle: the kind's colour, but an entrance's or exit's tile only
// tinted with it, so that its label and its door stand out.
uint32_t KindFillColour(PrimitiveKind kind);

// The label drawn on an entrance's or exit's tile: "Entrance" or "Exit"; empty otherwise.
const char* KindLabel(PrimitiveKind kind);

// A door is where an entrance or exit joins the maze: a line of either kind, and nothing
// else. Doors are drawn wider than hedges and end flush with the tile's side.
bool IsDoor(const Primitive& p);

enum class LineCap {
  Flat,   // ends where the line does: grid lines and doors
  Square  // runs on half the pen's width: hedge segments meet at corners without a notch
};

struct LineStyle {
  uint32_t Colour = 0;  // 0xRRGGBB
  double Width = 1;     // pixels
  LineCap Cap = LineCap::Flat;
};

// The pen of a line primitive drawn at unitPixels pixels to the plan unit.
LineStyle PlanLineStyle(const Primitive& line, double unitPixels);

// The pixel height of the labels' bold font at unitPixels: a fifth of a tile, but legible.
int LabelPixels(double unitPixels);

// Where a plan goes in an area: Scale pixels to the plan unit, the plan's top-left corner
// at (Left, Top) from the area's.
struct PlanFit {
  double Scale = kPlanUnitPixels;
  double Left = 0;
  double Top = 0;
};

// The plan as large as fits the area inside kPlanMargin, between kMinUnitPixels and
// kPlanUnitPixels to the unit, centred.
PlanFit FitPlan(const MazePlan& plan, double width, double height);

}  // namespace flipwright::preview
