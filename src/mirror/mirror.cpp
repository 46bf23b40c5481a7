// The two mirror transforms: track elements by their counterparts, maze entries by
// reflection; and the reverse of the track, record by record from the far end.
#include "mirror/mirror.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "design/contents.h"
#include "design/element_names.h"
#include "mirror/reverse_table.h"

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

// The sequel's own pairs besides the first game's: banked slopes, curved lift hills, and the
// banked, diagonal-bank and vertical turns it added at the top of the codes. Codes 0x6E-0x7B
// mean other pieces in each game, so a design is mirrored by its own game's table.
constexpr ElementRange kSequelExchangingRanges[] = {
    {0x6E, 0x6F, Exchange::LowBit},
    {0x73, 0x74, Exchange::OddUp},
    {0xD1, 0xD2, Exchange::OddUp},
    {0xD9, 0xFC, Exchange::OddUp},
};

// t's partner among ranges, or t where no range holds it.
template <size_t N>
constexpr unsigned Exchanged(unsigned t, const ElementRange (&ranges)[N]) {
  for (const ElementRange& range : ranges) {
    if (t >= range.first && t <= range.last) {
      return range.rule == Exchange::LowBit ? t ^ 1u : (t & 1u) != 0 ? t + 1 : t - 1;
    }
  }
  return t;
}

constexpr std::array<uint8_t, 256> MakeCounterparts(bool sequel) {
  std::array<uint8_t, 256> table{};
  for (unsigned t = 0; t < 256; ++t) {
    const unsigned mirrored = Exchanged(t, kExchangingRanges);
    table[t] = static_cast<uint8_t>(sequel && mirrored == t ? Exchanged(t, kSequelExchangingRanges)
                                                            : mirrored);
  }
  return table;
}

constexpr std::array<uint8_t, 256> kCounterparts = MakeCounterparts(false);
constexpr std::array<uint8_t, 256> kSequelCounterparts = MakeCounterparts(true);

// The reverses of the pieces the sequel added, each pair once; the two that are their own
// reverse are pairs with themselves. Every other piece whose meaning the sequel kept has the
// first game's reverse, and a code whose meaning changed has none unless it is here.
struct ReversePair {
  uint8_t a;
  uint8_t b;
};
constexpr ReversePair kSequelReversePairs[] = {
    {0x64, 0x64}, {0x6E, 0x74}, {0x6F, 0x73}, {0x76, 0x79}, {0x77, 0x7A},
    {0xCF, 0xD0}, {0xD8, 0xD8}, {0xD9, 0xDC}, {0xDA, 0xDB}, {0xDD, 0xE0},
    {0xDE, 0xDF}, {0xE1, 0xE8}, {0xE2, 0xE7}, {0xE3, 0xE6}, {0xE4, 0xE5},
    {0xE9, 0xF0}, {0xEA, 0xEF}, {0xEB, 0xEE}, {0xEC, 0xED}, {0xF1, 0xF8},
    {0xF2, 0xF7}, {0xF3, 0xF6}, {0xF4, 0xF5}, {0xF9, 0xFC}, {0xFA, 0xFB},
};

constexpr bool KeptMeaning(uint8_t type) {
  return ElementName(type, DesignFormat::Sequel) == ElementName(type, DesignFormat::FirstGame);
}

constexpr std::array<uint8_t, 256> MakeSequelReverses() {
  std::array<uint8_t, 256> table{};
  for (unsigned t = 0; t < 256; ++t) {
    const auto type = static_cast<uint8_t>(t);
    const uint8_t first = kReverses[type];
    table[t] = first != kNoReverse && KeptMeaning(type) && KeptMeaning(first) ? first : kNoReverse;
  }
  for (const ReversePair& p : kSequelReversePairs) {
    table[p.a] = p.b;
    table[p.b] = p.a;
  }
  return table;
}

constexpr std::array<uint8_t, 256> kSequelReverses = MakeSequelReverses();

// The sequel's pieces with a reverse that go down somewhere along them, by their names.
constexpr std::array<bool, 256> MakeSequelDescents() {
  std::array<bool, 256> table{};
  for (unsigned t = 0; t < 256; ++t) {
    const std::string_view name = ElementName(static_cast<uint8_t>(t), DesignFormat::Sequel);
    table[t] = kSequelReverses[t] != kNoReverse &&
               (name.starts_with("down") || name.find(" down") != std::string_view::npos);
  }
  return table;
}

constexpr std::array<bool, 256> kSequelDescents = MakeSequelDescents();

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
static_assert(kSequelCounterparts[0x6E] == 0x6F && kSequelCounterparts[0x74] == 0x73 &&
              kSequelCounterparts[0xFC] == 0xFB && kCounterparts[0x6E] == 0x6E);
static_assert(kWallTablesX.low[0x08] == 0x8000 && kWallTablesX.low[0x80] == 0x0800);

// Where the list starts and how far it may reach, clipped to the design: a list cut short
// by the end of the data, or one said to start outside it, writes nothing there.
struct ListSpan {
  size_t begin = 0;  // offset of the first item, valid only when count is not 0
  size_t count = 0;  // whole or partial items inside the design
};

ListSpan ClipList(const ByteStream& TrackData, const DesignState& state, size_t itemSize,
                  size_t minimumInside) {
  ListSpan span;
  const size_t size = TrackData.Size();
  if (state.ElementsOffset < 0 || state.ElementCount <= 0 ||
      static_cast<size_t>(state.ElementsOffset) >= size) {
    return span;
  }
  span.begin = static_cast<size_t>(state.ElementsOffset);
  const size_t room = size - span.begin;
  const size_t fit = room / itemSize + (room % itemSize >= minimumInside ? 1 : 0);
  const auto wanted = static_cast<size_t>(state.ElementCount);
  span.count = wanted < fit ? wanted : fit;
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

constexpr std::array<bool, 256> MakeDescents() {
  std::array<bool, 256> table{};
  for (const uint8_t type : kDescending) {
    table[type] = true;
  }
  return table;
}

constexpr std::array<bool, 256> kDescents = MakeDescents();

std::string CannotReverseText(CannotReverse::Why reason, int32_t index, uint8_t type,
                              DesignFormat format) {
  const std::string element = "element " + std::to_string(index);
  switch (reason) {
    case CannotReverse::Why::NoSureReverse:
      return "Cannot reverse: " + element + ", " + std::string(ElementName(type, format)) +
             ", has no reverse that Flipwright can be sure of";
    case CannotReverse::Why::CutShort:
      return "Cannot reverse: the design ends inside " + element +
             ", which cannot be turned round without the rest of its record";
    case CannotReverse::Why::Maze:
    case CannotReverse::Why::Refused:
      break;
  }
  return "Cannot reverse: a hedge maze has no direction to reverse";
}

}  // namespace

uint8_t MirrorElementType(uint8_t type) {
  return kCounterparts[type];
}

uint8_t MirrorElementType(uint8_t type, DesignFormat format) {
  return format == DesignFormat::Sequel ? kSequelCounterparts[type] : kCounterparts[type];
}

void MirrorTrackElements(ByteStream& TrackData, const DesignState& state) {
  // A record whose second byte lies past the end still has its element type mirrored.
  const ListSpan span = ClipList(TrackData, state, 2, 1);
  uint8_t* const records = TrackData.Contents().data() + span.begin;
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
  uint8_t* entry = TrackData.Contents().data() + span.begin;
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

std::optional<uint8_t> ReverseElementType(uint8_t type) {
  if (kReverses[type] == kNoReverse) {
    return std::nullopt;
  }
  return kReverses[type];
}

std::optional<uint8_t> ReverseElementType(uint8_t type, DesignFormat format) {
  if (format == DesignFormat::FirstGame) {
    return ReverseElementType(type);
  }
  if (kSequelReverses[type] == kNoReverse) {
    return std::nullopt;
  }
  return kSequelReverses[type];
}

bool GoesDown(uint8_t type) {
  return kDescents[type];
}

CannotReverse::CannotReverse(Why reason, int32_t index, uint8_t type, DesignFormat format)
    : CannotTransform(CannotReverseText(reason, index, type, format)),
      Reason(reason),
      Index(index),
      Type(type) {}

CannotReverse::CannotReverse(Why reason, const std::string& text)
    : CannotTransform("Cannot reverse: " + text), Reason(reason), Index(-1), Type(0) {}

uint16_t MirroredWallsY(uint16_t word) {
  return static_cast<uint16_t>(kWallTablesY.low[word & 0xFFu] | kWallTablesY.high[word >> 8]);
}

void ReverseTrackElements(ByteStream& TrackData, const DesignState& state) {
  // The same records as the mirror visits: a list that runs to the end of the data without
  // its end marker is reversed as far as it goes.
  const size_t whole = ClipList(TrackData, state, 2, 2).count;
  const ListSpan span = ClipList(TrackData, state, 2, 1);
  uint8_t* const records = TrackData.Contents().data() + span.begin;
  for (size_t i = 0; i < whole; ++i) {
    if (kReverses[records[2 * i]] == kNoReverse) {
      throw CannotReverse(CannotReverse::Why::NoSureReverse, static_cast<int32_t>(i),
                          records[2 * i]);
    }
  }
  if (whole < span.count) {
    throw CannotReverse(CannotReverse::Why::CutShort, static_cast<int32_t>(whole),
                        records[2 * whole]);
  }
  for (size_t i = 0; i < (whole + 1) / 2; ++i) {
    const size_t j = ReversedFrom(i, whole);
    // Records i and j change places, each with its own second byte; the middle one of an
    // odd list is its own j and is reversed in place.
    const uint8_t type = records[2 * i];
    const uint8_t flags = records[2 * i + 1];
    records[2 * i] = kReverses[records[2 * j]];
    records[2 * i + 1] = records[2 * j + 1];
    records[2 * j] = kReverses[type];
    records[2 * j + 1] = flags;
  }
  PositionAfterList(TrackData, state, 2);
}

size_t ReversedFrom(size_t index, size_t count) {
  return count - 1 - index;
}

void ReverseDesign(ByteStream& TrackData, DesignState& state) {
  if (ReadRideType(TrackData) == kHedgeMaze) {
    throw CannotReverse(CannotReverse::Why::Maze, 0, 0);
  }
  ReverseTrackElements(TrackData, state);
}

std::string ChainLiftOnDescentNote(const ByteStream& TrackData, const DesignState& state) {
  const ListSpan span = ClipList(TrackData, state, 2, 2);
  const uint8_t* const records = TrackData.Data() + span.begin;
  const std::array<bool, 256>& descending =
      state.Format == DesignFormat::Sequel ? kSequelDescents : kDescents;
  size_t descents = 0;
  size_t first = 0;
  for (size_t i = 0; i < span.count; ++i) {
    const uint8_t* record = records + 2 * i;
    if ((record[1] & kChainLiftFlag) != 0 && descending[record[0]]) {
      if (descents++ == 0) {
        first = i;
      }
    }
  }
  if (descents == 0) {
    return {};
  }
  const uint8_t type = records[2 * first];
  const std::string where =
      "element " + std::to_string(first) + ", " + std::string(ElementName(type, state.Format));
  return "The chain lift now sits on " +
         (descents == 1
              ? "1 piece that goes down (" + where + ")"
              : std::to_string(descents) + " pieces that go down (the first is " + where + ")") +
         "; the game may not accept a chain lift on a descent";
}

}  // namespace flipwright
