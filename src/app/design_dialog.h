// What the Design dialog shows: the design as opened and as it is now, ready for a
// front-end to lay out and paint, with nothing of the track design format left to it.
#pragma once

#include <string>
#include <vector>

#include "preview/maze_plan.h"
#include "preview/view_words.h"

namespace flipwright::app {

using preview::kAsItIsNowHeading;
using preview::kAsOpenedHeading;
using preview::kChangedRowMark;
using preview::kDesignCaptionPrefix;
using preview::kUnchangedRowMark;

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
