// A 3 x 3 hedge maze whose plan is known by hand, shared by the suites that list or draw it.
//   KnownPlanMazeEntries, KnownPlanMaze   its entries; the decoded design that holds them
//   kEntranceWord, kExitWord              the words of its entrance and exit
//   kSmallMazeHedgeLines, ...SolidQuarters what its plan draws
//
// Tiles x 1..3, y 0..2 (y grows north); a hedge runs round the outside except on the west
// side of (1, 1), where the entrance at (0, 1) joins it, and the east side of (3, 1), where
// the exit at (4, 1) joins it. Tile (2, 2) has its north-east quarter solid. The exit is
// the end entry, direction 0, so the mirror reflects x: x becomes 3 - x.
#pragma once

#include <cstdint>

#include "support/designs.h"

namespace flipwright::test {

inline constexpr uint16_t kEntranceWord = 0x0802;  // joins the maze on its east side
inline constexpr uint16_t kExitWord = 0x8000;      // joins the maze on its west side

inline Bytes KnownPlanMazeEntries() {
  return Concat({
      MazeEntry(1, 0, 0x2013),  // west and south sides
      MazeEntry(2, 0, 0x2001),  // south side
      MazeEntry(3, 0, 0x3201),  // south and east sides
      MazeEntry(1, 1, 0x0000),
      MazeEntry(2, 1, 0x0000),
      MazeEntry(3, 1, 0x0000),
      MazeEntry(1, 2, 0x0132),  // west and north sides
      MazeEntry(2, 2, 0x0F60),  // north side, north-east quarter solid with its segments
      MazeEntry(3, 2, 0x1320),  // north and east sides
      MazeEntry(0, 1, kEntranceWord),
      MazeEntry(4, 1, kExitWord),
  });
}

// Outer hedge segments of the fixture, plus those round its solid quarter.
inline constexpr int kSmallMazeHedgeLines = 23;
inline constexpr int kSmallMazeSolidQuarters = 1;

inline Bytes KnownPlanMaze() {
  return PatternedDesign(kHedgeMaze, false, KnownPlanMazeEntries(), {0x11, 0x22});
}

}  // namespace flipwright::test
