// Decoded designs and track design files built by the tests that mirror them.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "design/byte_stream.h"
#include "design/contents.h"
#include "design/open_design.h"

namespace flipwright::test {

using Design = std::vector<uint8_t>;

// A header of 56 bytes, or 196 with the long-header flag, then the list, then the tail. The
// header's other bytes are not zero, so a transform that strays into them shows.
inline Design MakeDesign(uint8_t rideType, bool longHeader, const Design& list,
                         const Design& tail = {}) {
  Design d(longHeader ? 196 : 56);
  for (size_t i = 0; i < d.size(); ++i) {
    d[i] = static_cast<uint8_t>(i * 37 + 11);
  }
  d[kRideTypeOffset] = rideType;
  d[kFlagsOffset] = static_cast<uint8_t>(longHeader ? d[kFlagsOffset] | kLongHeaderFlag
                                                    : d[kFlagsOffset] & ~kLongHeaderFlag);
  d.insert(d.end(), list.begin(), list.end());
  d.insert(d.end(), tail.begin(), tail.end());
  return d;
}

inline Design MazeEntry(uint8_t x, uint8_t y, uint16_t word) {
  return {x, y, static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>(word >> 8)};
}

inline uint16_t WordAt(const Design& d, size_t offset) {
  return static_cast<uint16_t>(d[offset] | d[offset + 1] << 8);
}

inline Design Join(std::initializer_list<Design> parts) {
  Design all;
  for (const Design& p : parts) {
    all.insert(all.end(), p.begin(), p.end());
  }
  return all;
}

// The whole file that Save writes for design in FileVersion.
inline Design TrackFile(const Design& design, uint8_t FileVersion) {
  return EncodeTrackFile(ByteStream(design), FileVersion).Contents();
}

// A random ordinary ride: any ride type but the maze, up to 300 elements, a random tail.
inline Design RandomOrdinaryDesign(std::mt19937& rng) {
  std::uniform_int_distribution<int> byte(0, 255);
  auto rideType = static_cast<uint8_t>(byte(rng));
  if (rideType == kHedgeMaze) {
    rideType = 0;
  }
  Design list;
  const int count = std::uniform_int_distribution<int>(0, 300)(rng);
  for (int i = 0; i < count; ++i) {
    // Now and then a record equal to the last, or of two equal bytes, so that the encoder
    // meets runs as well as literals.
    const int shape = byte(rng) % 4;
    if (shape == 0 && !list.empty()) {
      list.push_back(list[list.size() - 2]);
      list.push_back(list[list.size() - 2]);
      continue;
    }
    const auto type = static_cast<uint8_t>(byte(rng) % 255);  // never the end marker
    list.push_back(type);
    list.push_back(shape == 1 ? type : static_cast<uint8_t>(byte(rng)));
  }
  list.push_back(0xFF);
  list.push_back(static_cast<uint8_t>(byte(rng)));
  Design tail(static_cast<size_t>(std::uniform_int_distribution<int>(0, 40)(rng)));
  for (uint8_t& b : tail) {
    b = static_cast<uint8_t>(byte(rng));
  }
  return MakeDesign(rideType, byte(rng) % 2 == 0, list, tail);
}

}  // namespace flipwright::test
