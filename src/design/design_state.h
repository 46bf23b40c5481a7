// The design-state fields that reading a design settles and the mirror transforms use.
#pragma once

#include <cstdint>

namespace flipwright {

struct DesignState {
  // 0 or 1: read with the older version constant, settled from the flags byte;
  // 2: the stored checksum had the version-2 form; 3: not yet settled (never seen
  // outside the Open sequence).
  uint8_t FileVersion = 0;
  int32_t ElementsOffset = 0;  // 56 or 196 once scanned
  int32_t ElementCount = 0;
  uint8_t MazeDirection = 0;
  uint8_t MazeMaxX = 0;
  uint8_t MazeMaxY = 0;
};

}  // namespace flipwright
