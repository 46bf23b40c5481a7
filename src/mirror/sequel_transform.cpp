// The sequel's transforms: each list rewritten record by record into a new body of the same
// size, so that nothing is written until every record is known to fit.
#include "mirror/sequel_transform.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "design/contents.h"
#include "design/element_names.h"
#include "design/sequel_design.h"
#include "mirror/mirror.h"

namespace flipwright {
namespace {

// How a place and a direction change: the mirror across y, or the half turn of Reverse.
enum class Move { Mirror, HalfTurn };

uint8_t Turned(uint8_t direction, Move move) {
  return static_cast<uint8_t>((move == Move::Mirror ? (4u - (direction & 3u)) : (direction + 2u)) &
                              3u);
}

// bits 0-1 of byte replaced by their direction moved.
uint8_t WithTurnedDirection(uint8_t byte, Move move) {
  return static_cast<uint8_t>((byte & ~3u) | Turned(byte, move));
}

class Refusal {
 public:
  explicit Refusal(Move move) : Moving(move) {}
  [[noreturn]] void Throw(const std::string& why) const {
    if (Moving == Move::Mirror) {
      throw CannotTransform("Cannot mirror: " + why);
    }
    throw CannotReverse(CannotReverse::Why::Refused, why);
  }

 private:
  Move Moving;
};

int16_t Read16(const uint8_t* at) {
  return static_cast<int16_t>(static_cast<uint16_t>(at[0] | (at[1] << 8)));
}

void Write16(uint8_t* at, int32_t value) {
  const auto word = static_cast<uint16_t>(value);
  at[0] = static_cast<uint8_t>(word & 0xFFu);
  at[1] = static_cast<uint8_t>(word >> 8);
}

// A signed byte's new value, refused where it would leave the byte.
uint8_t Fitted8(int32_t value, const char* what, size_t index, const Refusal& refuse) {
  if (value < -128 || value > 127) {
    refuse.Throw(std::string(what) + " " + std::to_string(index) + " would lie at " +
                 std::to_string(value) + ", outside the field that holds it");
  }
  return static_cast<uint8_t>(static_cast<int8_t>(value));
}

int32_t Fitted16(int32_t value, const char* what, size_t index, const Refusal& refuse) {
  if (value < -32768 || value > 32767) {
    refuse.Throw(std::string(what) + " " + std::to_string(index) + " would lie at " +
                 std::to_string(value) + ", outside the field that holds it");
  }
  return value;
}

std::string HexWord(uint8_t low, uint8_t high) {
  return HexByteText(high) + HexByteText(low).substr(2);
}

int32_t Signed(uint8_t byte) {
  return static_cast<int8_t>(byte);
}

bool IsMazeDoor(const uint8_t* record) {
  return IsMazeDoorMark(record[3]);
}

// A path's flags: edge bit i joins toward direction i, bit 4 a slope rising toward the
// direction in bits 5-6, bit 7 a queue.
uint8_t MovedPathFlags(uint8_t flags, Move move) {
  const unsigned edges = flags & 0x0Fu;
  unsigned moved = 0;
  for (unsigned d = 0; d < 4; ++d) {
    if ((edges & (1u << d)) != 0) {
      moved |= 1u << Turned(static_cast<uint8_t>(d), move);
    }
  }
  unsigned result = (flags & 0xF0u) | moved;
  if ((flags & 0x10u) != 0) {
    const auto rise = static_cast<uint8_t>((flags >> 5) & 3u);
    result = (result & ~0x60u) | (static_cast<unsigned>(Turned(rise, move)) << 5);
  }
  return static_cast<uint8_t>(result);
}

// A small object's flags: its facing in bits 0-1, its quarter of the tile in bits 2-3
// (0 toward -x -y, 1 -x +y, 2 +x +y, 3 +x -y).
uint8_t MovedSmallFlags(uint8_t flags, Move move) {
  const unsigned quarter = (flags >> 2) & 3u;
  const unsigned moved = quarter ^ (move == Move::Mirror ? 1u : 2u);
  return static_cast<uint8_t>((WithTurnedDirection(flags, move) & ~0x0Cu) | (moved << 2));
}

struct Transformed {
  std::vector<uint8_t> Body;
  SequelLeftOut LeftOut;
};

Transformed Rebuild(const ByteStream& source, const SequelLists& lists, Move move,
                    const Refusal& refuse) {
  const uint8_t* const data = source.Data();
  Transformed made;
  std::vector<uint8_t>& out = made.Body;
  out.reserve(source.Size());
  out.insert(out.end(), data, data + lists.Track);

  // The mirror keeps a maze on its tiles: y to c - y, c the smallest plus the largest y of
  // its hedge. The track's start tile is (0,0): y to -y; the half turn is about the edge
  // between tiles (0,0) and (1,0).
  int32_t mazeAxis = 0;
  if (lists.Maze) {
    int32_t low = 127;
    int32_t high = -128;
    for (size_t i = 0; i < lists.TrackCount; ++i) {
      const uint8_t* r = data + lists.Track + i * kSequelMazeRecordBytes;
      if (!IsMazeDoor(r)) {
        low = std::min(low, Signed(r[1]));
        high = std::max(high, Signed(r[1]));
      }
    }
    mazeAxis = low + high;
  }
  auto movedTile = [&](uint8_t x, uint8_t y, const char* what, size_t index, uint8_t& newX,
                       uint8_t& newY) {
    if (move == Move::Mirror) {
      newX = x;
      newY = Fitted8(mazeAxis - Signed(y), what, index, refuse);
    } else {
      newX = Fitted8(1 - Signed(x), what, index, refuse);
      newY = Fitted8(-Signed(y), what, index, refuse);
    }
  };

  if (lists.Maze) {
    for (size_t i = 0; i < lists.TrackCount; ++i) {
      const uint8_t* r = data + lists.Track + i * kSequelMazeRecordBytes;
      uint8_t record[kSequelMazeRecordBytes] = {r[0], r[1], r[2], r[3]};
      movedTile(r[0], r[1], "maze tile", i, record[0], record[1]);
      if (IsMazeDoor(r)) {
        record[2] = WithTurnedDirection(r[2], move);
      } else {
        const uint16_t walls = MirroredWallsY(static_cast<uint16_t>(r[2] | (r[3] << 8)));
        record[2] = static_cast<uint8_t>(walls & 0xFFu);
        record[3] = static_cast<uint8_t>(walls >> 8);
        // No hedge the game draws has a solid quarter without its sides, which is what such
        // walls would be: mirrored, they would read as an entrance or an exit.
        if (IsMazeDoor(record)) {
          refuse.Throw("maze tile " + std::to_string(i) + "'s walls, " + HexWord(r[2], r[3]) +
                       ", would read as an entrance or an exit once mirrored");
        }
      }
      // Four zero bytes end the maze: a tile that came out so would cut off the rest.
      if ((record[0] | record[1] | record[2] | record[3]) == 0) {
        refuse.Throw("maze tile " + std::to_string(i) +
                     " would come out as the four zero bytes that end a maze's tiles");
      }
      out.insert(out.end(), record, record + kSequelMazeRecordBytes);
    }
    out.insert(out.end(), kSequelMazeRecordBytes, 0);
  } else {
    const uint8_t* track = data + lists.Track;
    const size_t n = lists.TrackCount;
    for (size_t i = 0; i < n; ++i) {
      const size_t from = move == Move::Mirror ? i : ReversedFrom(i, n);
      const uint8_t piece = track[from * kSequelTrackRecordBytes];
      const std::optional<uint8_t> moved = move == Move::Mirror
                                               ? MirrorElementType(piece, DesignFormat::Sequel)
                                               : ReverseElementType(piece, DesignFormat::Sequel);
      if (!moved) {
        throw CannotReverse(CannotReverse::Why::NoSureReverse, static_cast<int32_t>(from), piece,
                            DesignFormat::Sequel);
      }
      out.push_back(*moved);
      out.push_back(track[from * kSequelTrackRecordBytes + 1]);
    }
    out.push_back(kSequelListEnd);
    for (size_t i = 0; i < lists.EntranceCount; ++i) {
      const uint8_t* r = data + lists.Entrances + i * kSequelEntranceRecordBytes;
      uint8_t record[kSequelEntranceRecordBytes] = {
          r[0], WithTurnedDirection(r[1], move), r[2], r[3], r[4], r[5]};
      // In 1/32 of a tile: the half turn takes x to one tile less x.
      if (move == Move::Mirror) {
        Write16(record + 4, Fitted16(-Read16(r + 4), "entrance or exit", i, refuse));
      } else {
        Write16(record + 2, Fitted16(32 - Read16(r + 2), "entrance or exit", i, refuse));
        Write16(record + 4, Fitted16(-Read16(r + 4), "entrance or exit", i, refuse));
      }
      out.insert(out.end(), record, record + kSequelEntranceRecordBytes);
    }
    out.push_back(kSequelListEnd);
  }

  size_t leftOutBytes = 0;
  for (size_t i = 0; i < lists.SceneryCount; ++i) {
    const uint8_t* r = data + lists.Scenery + i * kSceneryRecordBytes;
    const auto kind = static_cast<SceneryKind>(r[0] & 0x0Fu);
    if (kind == SceneryKind::Banner || (kind == SceneryKind::Large && move == Move::Mirror)) {
      ++(kind == SceneryKind::Banner ? made.LeftOut.Banners : made.LeftOut.LargeObjects);
      leftOutBytes += kSceneryRecordBytes;
      continue;
    }
    uint8_t record[kSceneryRecordBytes];
    std::copy(r, r + kSceneryRecordBytes, record);
    uint8_t* place = record + kSceneryPlaceOffset;
    if (move == Move::Mirror && !lists.Maze) {
      place[1] = Fitted8(-Signed(r[kSceneryPlaceOffset + 1]), "scenery object", i, refuse);
    } else {
      movedTile(r[kSceneryPlaceOffset], r[kSceneryPlaceOffset + 1], "scenery object", i, place[0],
                place[1]);
    }
    uint8_t& flags = place[3];
    switch (kind) {
      case SceneryKind::Path:
        flags = MovedPathFlags(flags, move);
        break;
      case SceneryKind::Small:
        ++made.LeftOut.SmallObjects;
        flags = MovedSmallFlags(flags, move);
        break;
      case SceneryKind::Wall:
      case SceneryKind::Large:
        flags = WithTurnedDirection(flags, move);
        break;
      case SceneryKind::Banner:
        break;
    }
    out.insert(out.end(), record, record + kSceneryRecordBytes);
  }
  out.push_back(kSequelListEnd);
  out.insert(out.end(), leftOutBytes, 0);
  out.insert(out.end(), data + lists.Rest, data + source.Size());
  return made;
}

// The lists of body, refused where no transform can take its ride or its scenery.
SequelLists TransformableLists(const ByteStream& body, const Refusal& refuse) {
  const SequelLists lists = ReadSequelLists(body);
  if (const std::string fault = SequelRideFault(body, lists); !fault.empty()) {
    refuse.Throw(fault);
  }
  return lists;
}

// body rebuilt by move from lists, already read and judged.
SequelLeftOut Transform(ByteStream& body, DesignState& state, Move move, const SequelLists& lists,
                        const Refusal& refuse) {
  Transformed made = Rebuild(body, lists, move, refuse);
  body = ByteStream(std::move(made.Body));
  state.ElementsOffset = static_cast<int32_t>(lists.Track);
  state.ElementCount = static_cast<int32_t>(lists.TrackCount);
  return made.LeftOut;
}

std::string Counted(int32_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

SequelLeftOut MirrorSequelDesign(ByteStream& body, DesignState& state) {
  const Refusal refuse(Move::Mirror);
  return Transform(body, state, Move::Mirror, TransformableLists(body, refuse), refuse);
}

SequelLeftOut ReverseSequelDesign(ByteStream& body, DesignState& state) {
  const Refusal refuse(Move::HalfTurn);
  // A maze has no direction, whatever else would refuse it.
  if (body.Data()[kRideTypeOffset] == kHedgeMaze) {
    throw CannotReverse(CannotReverse::Why::Maze, 0, 0);
  }
  const SequelLists lists = TransformableLists(body, refuse);
  if (body.Data()[kRideTypeOffset] == kMultiDimensionCoaster) {
    refuse.Throw(
        "the Multi-Dimension Roller Coaster's seats turn with its track, which a "
        "reversed track would not give back");
  }
  const uint8_t mode = body.Data()[kSequelModeOffset];
  if (mode != kContinuousCircuitMode && mode != kBlockSectionedMode && mode != kRaceMode) {
    refuse.Throw("its operating mode, " + HexByteText(mode) +
                 ", need not bring the train back to where it started: only a design run as a "
                 "continuous circuit, a block-sectioned circuit or a race ends where it starts");
  }
  return Transform(body, state, Move::HalfTurn, lists, refuse);
}

std::string LeftOutText(const SequelLeftOut& leftOut, bool mirrored) {
  std::string text;
  const int32_t gone = leftOut.LargeObjects + leftOut.Banners;
  if (gone > 0) {
    std::string what;
    if (leftOut.LargeObjects > 0) {
      what = Counted(leftOut.LargeObjects, "large object", "large objects");
    }
    if (leftOut.Banners > 0) {
      what += (what.empty() ? "" : " and ") + Counted(leftOut.Banners, "banner", "banners");
    }
    text = what + (gone == 1 ? " is" : " are") +
           " left out: the game keeps the shape of such an object in the object's own file, "
           "not in the design, so it cannot be " +
           (mirrored ? "mirrored" : "turned round");
  }
  if (mirrored && leftOut.SmallObjects > 0) {
    text += (text.empty() ? "" : "; ") +
            Counted(leftOut.SmallObjects, "small object keeps its own picture",
                    "small objects keep their own pictures") +
            ", which the game does not mirror";
  }
  return text;
}

}  // namespace flipwright
