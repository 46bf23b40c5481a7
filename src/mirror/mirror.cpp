// The two mirror transforms: track elements by their counterparts, maze entries by reflection.
#include "mirror/mirror.h"

#include <array>
#include <cstddef>

#include "design/contents.h"

namespace flipwright {

namespace {

enum class Exchange { LowBit, OddUp };

struct ElementRange {
  unsigned first;
  unsigned last;
  Exchange rule;
};

// Each exchanging range starts on the first member of a pair and ends on the second, so
// no pair straddles two ranges and the table is its own inverse.
constexpr ElementRange kExchangingRanges[] = {
    {16, 55, Exchange::LowBit},   {58, 61, Exchange::LowBit},  {81, 98, Exchange::OddUp},
    {102, 109, Exchange::LowBit}, {133, 140, Exchange::OddUp}, {158, 171, Exchange::LowBit},
    {174, 181, Exchange::LowBit}, {183, 190, Exchange::OddUp}, {193, 196, Exchange::OddUp},
    {199, 200, Exchange::OddUp},  {211, 212, Exchange::OddUp},
};

constexpr std::array<uint8_t, 256> MakeCounterparts() {
  std::array<uint8_t, 256> table{};
  for (unsigned t = 0; t < 256; ++t) {
    unsigned mirrored = t;
    for (const ElementRange& range : kExchangingRanges) {
      if (t < range.first || t > range.last) {
        continue;
      }
      mirrored = range.rule == Exchange::LowBit ? t ^ 1u : (t & 1u) != 0 ? t + 1 : t - 1;
    }
    table[t] = static_cast<uint8_t>(mirrored);
  }
  return table;
}

constexpr std::array<uint8_t, 256> kCounterparts = MakeCounterparts();

// New wall bit for each old one. Table X is table Y with the word's two bytes exchanged.
constexpr std::array<uint8_t, 16> kWallBitsY = {5,  4,  2,  7,  1, 0, 14, 3,
                                                13, 12, 10, 15, 9, 8, 6,  11};

// The tile word's two bytes map independently, so a word goes through two 256-entry
// lookups instead of sixteen bit tests.
struct WallTables {
  std::array<uint16_t, 256> low;
  std::array<uint16_t, 256> high;
};

constexpr WallTables MakeWallTables(bool exchangeBytes) {
  WallTables tables{};
  for (unsigned b = 0; b < 256; ++b) {
    unsigned fromLow = 0;
    unsigned fromHigh = 0;
    for (unsigned bit = 0; bit < 8; ++bit) {
      if ((b & (1u << bit)) == 0) {
        continue;
      }
      const unsigned swap = exchangeBytes ? 8u : 0u;
      fromLow |= 1u << (kWallBitsY[bit] ^ swap);
      fromHigh |= 1u << (kWallBitsY[bit + 8] ^ swap);
    }
    tables.low[b] = static_cast<uint16_t>(fromLow);
    tables.high[b] = static_cast<uint16_t>(fromHigh);
  }
  return tables;
}

constexpr WallTables kWallTablesY = MakeWallTables(false);
constexpr WallTables kWallTablesX = MakeWallTables(true);

static_assert(kCounterparts[16] == 17 && kCounterparts[81] == 82 && kCounterparts[212] == 211);
static_assert(kWallTablesX.low[0x08] == 0x8000 && kWallTablesX.low[0x80] == 0x0800);

// Where the list starts and how far it may reach, clipped to the design: a list cut short
// by the end of the data, or one said to start outside it, writes nothing there.
struct ListSpan {
  uint8_t* first = nullptr;  // valid only when count is not 0
  size_t count = 0;          // whole or partial items inside the design
};

ListSpan ClipList(ByteStream& TrackData, const DesignState& state, size_t itemSize,
                  size_t minimumInside) {
  ListSpan span;
  const size_t size = TrackData.Size();
  if (state.ElementsOffset < 0 || state.ElementCount <= 0 ||
      static_cast<size_t>(state.ElementsOffset) >= size) {
    return span;
  }
  const auto begin = static_cast<size_t>(state.ElementsOffset);
  const size_t room = size - begin;
  const size_t fit = room / itemSize + (room % itemSize >= minimumInside ? 1 : 0);
  const auto wanted = static_cast<size_t>(state.ElementCount);
  span.count = wanted < fit ? wanted : fit;
  span.first = TrackData.Contents().data() + begin;
  return span;
}

// An entrance's booth joins the maze on its own side, which need not be the exit's. A side
// along the reflected axis turns round and a side across it stays: west and east (even
// values) lie along x, north and south (odd values) along y, and larger values keep to
// their parity. Its own inverse, so a second mirror gives the entrance back.
uint8_t MirroredEntranceSide(uint8_t side, bool yAxis) {
  const bool alongY = (side & 1u) != 0;
  return alongY == yAxis ? static_cast<uint8_t>(side ^ 2u) : side;
}

// The position the walk of the list ends on, also where the list ran past the end.
void PositionAfterList(ByteStream& TrackData, const DesignState& state, size_t itemSize) {
  int64_t end = state.ElementsOffset;
  if (state.ElementCount > 0) {
    end += static_cast<int64_t>(itemSize) * state.ElementCount;
  }
  TrackData.SetPosition(end < 0 ? 0 : static_cast<size_t>(end));
}

}  // namespace

uint8_t MirrorElementType(uint8_t type) {
  return kCounterparts[type];
}

void MirrorTrackElements(ByteStream& TrackData, const DesignState& state) {
  // A record whose second byte lies past the end still has its element type mirrored.
  const ListSpan span = ClipList(TrackData, state, 2, 1);
  uint8_t* const records = span.first;
  for (size_t i = 0; i < span.count; ++i) {
    records[2 * i] = kCounterparts[records[2 * i]];
  }
  PositionAfterList(TrackData, state, 2);
}

void MirrorMaze(ByteStream& TrackData, DesignState& state) {
  const bool yAxis = state.MazeDirection == 1 || state.MazeDirection == 3;
  state.MazeDirection = static_cast<uint8_t>(state.MazeDirection ^ 2u);

  // Only whole entries are rewritten; a partial one at the end keeps its bytes.
  const ListSpan span = ClipList(TrackData, state, 4, 4);
  const WallTables& walls = yAxis ? kWallTablesY : kWallTablesX;
  const uint8_t reflectFrom = static_cast<uint8_t>((yAxis ? state.MazeMaxY : state.MazeMaxX) - 1);
  const size_t axisByte = yAxis ? 1 : 0;
  uint8_t* entry = span.first;
  for (size_t i = 0; i < span.count; ++i, entry += 4) {
    entry[axisByte] = static_cast<uint8_t>(reflectFrom - entry[axisByte]);
    // The high byte marks a direction entry and stays.
    const uint8_t high = entry[3];
    if (high == kMazeExitMark) {
      entry[2] = state.MazeDirection;
    } else if (high == kMazeEntranceMark) {
      entry[2] = MirroredEntranceSide(entry[2], yAxis);
    } else {
      const auto word = static_cast<uint16_t>(walls.low[entry[2]] | walls.high[high]);
      entry[2] = static_cast<uint8_t>(word & 0xFFu);
      entry[3] = static_cast<uint8_t>(word >> 8);
    }
  }
  PositionAfterList(TrackData, state, 4);
}

void MirrorDesign(ByteStream& TrackData, DesignState& state) {
  if (ReadRideType(TrackData) == kHedgeMaze) {
    MirrorMaze(TrackData, state);
  } else {
    MirrorTrackElements(TrackData, state);
  }
}

}  // namespace flipwright
