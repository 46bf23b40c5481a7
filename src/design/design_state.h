// The design-state fields that reading a design settles and the mirror transforms use.
#pragma once

#include <cstdint>

namespace flipwright {

// Which game's design a file holds, known by its extension: the two bodies differ in
// layout, so every rule that reads one asks this first.
enum class DesignFormat : uint8_t {
  FirstGame,  // *.TD4
  Sequel,     // *.TD6, design/sequel_design.h
};

struct DesignState {
  DesignFormat Format = DesignFormat::FirstGame;
  // 0 or 1: read with the older version constant, settled from the flags byte;
  // 2: the stored checksum had the version-2 form; 3: not yet settled (never seen
  // outside the Open sequence).
  uint8_t FileVersion = 0;
  int32_t ElementsOffset = 0;  // 56 or 196 once scanned; the sequel's 163
  int32_t ElementCount = 0;    // the sequel's maze: its records, entrance and exit included
  uint8_t MazeDirection = 0;
  uint8_t MazeMaxX = 0;
  uint8_t MazeMaxY = 0;
};

}  // namespace flipwright
