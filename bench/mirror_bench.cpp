// The two mirror transforms and the reverse on the largest lists the scans allow.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "design/byte_stream.h"
#include "design/contents.h"
#include "mirror/mirror.h"
#include "support/designs.h"

namespace flipwright::bench {
namespace {

// An ordinary ride with a long header and 4000 records of every kind of type, then its
// end marker.
ByteStream TrackDesign(DesignState& state) {
  std::mt19937 rng(4000);
  test::Bytes list;
  for (int32_t r = 0; r < kMaxTrackElements; ++r) {
    list.push_back(static_cast<uint8_t>(rng() % 255));
    list.push_back(static_cast<uint8_t>(rng()));
  }
  list.insert(list.end(), {0xFF, 0x00});
  ByteStream s(test::MakeDesign(0, kLongHeaderFlag, list));
  CountTrackElements(s, state);
  return s;
}

// A maze of 2000 entries, tiles of random walls and a few direction entries, the last
// one its end entry.
ByteStream MazeDesign(DesignState& state) {
  std::mt19937 rng(2000);
  test::Bytes entries;
  for (int32_t e = 0; e < kMaxMazeEntries; ++e) {
    const bool last = e == kMaxMazeEntries - 1;
    auto high = static_cast<uint8_t>(rng());
    if (high == 0x80) {
      high = 0x81;
    }
    const auto x = static_cast<uint8_t>(rng() % 64);
    const auto y = static_cast<uint8_t>(rng() % 64);
    const auto low = static_cast<uint8_t>(last ? 1 : rng());
    high = last ? 0x80 : e % 100 == 7 ? 0x08 : high;
    const test::Bytes entry = test::MazeEntry(x, y, static_cast<uint16_t>(high << 8 | low));
    entries.insert(entries.end(), entry.begin(), entry.end());
  }
  ByteStream s(test::MakeDesign(kHedgeMaze, 0, entries));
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

// 4000 records of pieces that all have a reverse, so that no pass stops at a refusal; each
// pass reverses the design back or forth, the same work every time.
void BM_ReverseTrackElements(benchmark::State& bm) {
  std::vector<uint8_t> reversible;
  for (unsigned t = 0; t < 256; ++t) {
    if (ReverseElementType(static_cast<uint8_t>(t))) {
      reversible.push_back(static_cast<uint8_t>(t));
    }
  }
  std::mt19937 rng(4000);
  test::Bytes list;
  for (int32_t r = 0; r < kMaxTrackElements; ++r) {
    list.push_back(reversible[rng() % reversible.size()]);
    list.push_back(static_cast<uint8_t>(rng()));
  }
  list.insert(list.end(), {0xFF, 0x00});
  ByteStream design(test::MakeDesign(0, kLongHeaderFlag, list));
  DesignState state;
  CountTrackElements(design, state);
  for (auto _ : bm) {
    ReverseTrackElements(design, state);
    benchmark::DoNotOptimize(design.Data());
    benchmark::ClobberMemory();
  }
  bm.SetItemsProcessed(bm.iterations() * state.ElementCount);
}

BENCHMARK(BM_MirrorTrackElements);
BENCHMARK(BM_MirrorMaze);
BENCHMARK(BM_ReverseTrackElements);

}  // namespace
}  // namespace flipwright::bench
