// What the Design dialog shows: the design as opened and as it is now, ready for a
// front-end to lay out and paint, with nothing of the track design format left to it.
#pragma once

#include <string>
#include <vector>

#include "preview/maze_plan.h"

namespace flipwright::app {

inline constexpr const char* kDesignCaptionPrefix = "Design - ";
inline constexpr const char* kAsOpenedHeading = "As opened";
inline constexpr const char* kAsItIsNowHeading = "As it is now";
// Put before a row that differs from its neighbour in the other list.
inline constexpr const char* kChangedRowMark = "* ";
inline constexpr const char* kUnchangedRowMark = "  ";

struct DesignRow {
  std::string Text;  // UTF-8, the changed mark in front
  bool Changed = false;
};

struct DesignDialogContents {
  std::string Caption;  // "Design - " + the file name without its folder
  bool IsMaze = false;
  // A maze: its two plans.
  preview::MazePlan PlanAsOpened;
  preview::MazePlan PlanNow;
  // An ordinary ride: its two element lists, row beside row.
  std::vector<DesignRow> RowsAsOpened;
  std::vector<DesignRow> RowsNow;
};

}  // namespace flipwright::app
