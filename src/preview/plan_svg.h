// A maze plan as an SVG drawing: what `flipwright-cli plan` writes, made by a pure function
// so that every program showing a plan as SVG shows the same one.
#pragma once

#include <string>
#include <vector>

#include "preview/maze_plan.h"

namespace flipwright::preview {

struct TitledPlan {
  std::string Title;  // bytes of the file name: shown as UTF-8 where valid
  MazePlan Plan;
};

// The plans side by side, left to right, each under its title, at kPlanUnitPixels to the
// plan unit, with a line telling the scale. Every primitive is one element whose class
// names its kind ("grid", "path", "hedge", "entrance", "exit"), and a door's also "door".
std::string PlanSvg(const std::vector<TitledPlan>& plans);

// A page that sets a plan's words as its own text, so that they wrap and grow with its
// zoom, shows the plan as this picture: the same drawing at kPlanUnitPixels to the unit,
// kPlanMargin clear around it, with neither title nor labels nor scale line; empty for a
// plan that holds nothing to draw (kNoMazeEntriesText).
std::string PlanPictureSvg(const MazePlan& plan);

// A label of PlanPictureSvg's picture: its text and kind, centred on the point X, Y given
// as fractions of the picture's width and height.
struct PlanLabel {
  PrimitiveKind Kind = PrimitiveKind::Entrance;
  std::string Text;
  double X = 0;
  double Y = 0;
};
std::vector<PlanLabel> PlanLabels(const MazePlan& plan);

// The line under the plans, said as a player knows it: a tile is what the park's land is
// laid out in.
inline constexpr char kPlanScaleText[] = "One square is one tile of the park.";
// What stands in place of a plan that holds nothing to draw.
inline constexpr char kNoMazeEntriesText[] = "no maze entries";

// The titles of a maze's two plans side by side: name is the file's name, mirrorName the
// name its mirror image goes by.
std::string AsOpenedTitle(const std::string& name);
std::string MirrorImageTitle(const std::string& mirrorName);

}  // namespace flipwright::preview
