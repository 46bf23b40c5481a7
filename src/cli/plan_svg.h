// A maze plan as an SVG drawing: what `flipwright-cli plan` writes.
#pragma once

#include <string>
#include <vector>

#include "preview/maze_plan.h"

namespace flipwright::cli {

// Pixels of the drawing to one plan unit: a tile is kTileUnits times this.
inline constexpr int kSvgUnitPixels = 14;

struct TitledPlan {
  std::string Title;  // bytes of the file name: shown as UTF-8 where valid
  preview::MazePlan Plan;
};

// The plans side by side, left to right, each under its title, with a line telling the
// scale. Every primitive is one element whose class names its kind ("grid", "path",
// "hedge", "entrance", "exit").
std::string PlanSvg(const std::vector<TitledPlan>& plans);

}  // namespace flipwright::cli
