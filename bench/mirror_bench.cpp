// The two mirror transforms on the largest lists the scans allow.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "design/byte_stream.h"
#include "design/contents.h"
#include "mirror/mirror.h"

namespace flipwright::bench {
namespace {

// An ordinary ride with a long header and 4000 records of every kind of type, then its
// end marker.
ByteStream TrackDesign(DesignState& state) {
  std::mt19937 rng(4000);
  std::vector<uint8_t> d(196, 0);
  d[7] = kLongHeaderFlag;
  for (int32_t r = 0; r < kMaxTrackElements; ++r) {
    d.push_back(static_cast<uint8_t>(rng() % 255));
    d.push_back(static_cast<uint8_t>(rng()));
  }
  d.push_back(0xFF);
  d.push_back(0);
  ByteStream s(std::move(d));
  CountTrackElements(s, state);
  return s;
}

// A maze of 2000 entries, tiles of random walls and a few direction entries, the last
// one its end entry.
ByteStream MazeDesign(DesignState& state) {
  std::mt19937 rng(2000);
  std::vector<uint8_t> d(56, 0);
  d[0] = kHedgeMaze;
  for (int32_t e = 0; e < kMaxMazeEntries; ++e) {
    const bool last = e == kMaxMazeEntries - 1;
    auto high = static_cast<uint8_t>(rng());
    if (high == 0x80) {
      high = 0x81;
    }
    d.push_back(static_cast<uint8_t>(rng() % 64));
    d.push_back(static_cast<uint8_t>(rng() % 64));
    d.push_back(static_cast<uint8_t>(last ? 1 : rng()));
    d.push_back(last ? 0x80 : e % 100 == 7 ? 0x08 : high);
  }
  ByteStream s(std::move(d));
  ScanMaze(s, state);
  return s;
}

// Each pass mirrors the design back and forth, so every pass does the same work.
void BM_MirrorTrackElements(benchmark::State& bm) {
  DesignState state;
  ByteStream design = TrackDesign(state);
  for (auto _ : bm) {
    MirrorTrackElements(design, state);
    benchmark::DoNotOptimize(design.Data());
    benchmark::ClobberMemory();
  }
  bm.SetItemsProcessed(bm.iterations() * state.ElementCount);
}

void BM_MirrorMaze(benchmark::State& bm) {
  DesignState state;
  ByteStream design = MazeDesign(state);
  for (auto _ : bm) {
    MirrorMaze(design, state);
    benchmark::DoNotOptimize(design.Data());
    benchmark::ClobberMemory();
  }
  bm.SetItemsProcessed(bm.iterations() * state.ElementCount);
}

BENCHMARK(BM_MirrorTrackElements);
BENCHMARK(BM_MirrorMaze);

}  // namespace
}  // namespace flipwright::bench
