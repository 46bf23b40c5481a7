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

// The titles of a maze's two plans side by side: name is the file's name, mirrorName the
// name its mirror image goes by.
std::string AsOpenedTitle(const std::string& name);
std::string MirrorImageTitle(const std::string& mirrorName);

}  // namespace flipwright::preview
