// Designs for the benchmarks, made the same way on every run.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "design/contents.h"
#include "support/designs.h"

namespace flipwright::bench {

// A decoded design of the size the game writes (8198 bytes), laid out like one: a long
// header with a few dozen set bytes, a track of 300 elements in which straight pieces
// repeat, and a tail of zeros with a handful of scattered values; each seed another one.
inline std::vector<uint8_t> RealisticDesign(uint32_t seed = 8198) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> d = test::MakeDesign(54, kLongHeaderFlag, {}, {}, [&rng](size_t offset) {
    return offset > kFlagsOffset && rng() % 5 == 0 ? static_cast<uint8_t>(rng()) : uint8_t{0};
  });
  for (int r = 0; r < 300;) {
    const uint8_t type = rng() % 2 == 0 ? 0 : static_cast<uint8_t>(rng() % 213);
    const int repeat = type == 0 ? 1 + static_cast<int>(rng() % 6) : 1;
    for (int k = 0; k < repeat && r < 300; ++k, ++r) {
      d.push_back(type);
      d.push_back(static_cast<uint8_t>(rng() % 8 == 0 ? rng() % 16 : 0));
    }
  }
  d.insert(d.end(), {0xFF, 0x00});
  const size_t tail = d.size();
  d.resize(8198, 0);
  for (int k = 0; k < 60; ++k) {
    d[tail + rng() % (d.size() - tail)] = static_cast<uint8_t>(rng());
  }
  return d;
}

// 1 MiB of runs and literals of mixed lengths.
inline std::vector<uint8_t> MixedMiB() {
  std::mt19937 rng(1 << 20);
  std::vector<uint8_t> d;
  d.reserve(1 << 20);
  while (d.size() < (1u << 20)) {
    const bool run = rng() % 2 == 0;
    const size_t len = run ? 2 + rng() % 300 : 1 + rng() % 100;
    const auto b = static_cast<uint8_t>(rng());
    for (size_t k = 0; k < len && d.size() < (1u << 20); ++k) {
      d.push_back(run ? b : static_cast<uint8_t>(rng()));
    }
  }
  return d;
}

}  // namespace flipwright::bench
