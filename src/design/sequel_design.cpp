// Reading the lists of a sequel's body, and what a person is told of them.
#include "design/sequel_design.h"

#include <cstdio>
#include <string_view>

#include "design/contents.h"
#include "design/errors.h"
#include "design/open_design.h"
#include "design/sequel_ride_types.h"

namespace flipwright {
namespace {

// Turns the body of a sequel's design into offsets and counts, and from these into the texts a
// person reads. SequelLayoutFault checks the header and walks the lists in the order they lie in,
// since where one starts is known only once the one before it has ended. ReadSequelLists throws
// where that walk finds a fault. CountSequelContents and SequelRideFault then go straight to the
// records by those offsets without checking bounds again, so they need lists filled from the same
// body.
std::string RunsPast(std::string_view list) {
  return "its " + std::string(list) + " runs past the end of its body without its end marker";
}

// Walks records of size bytes from at up to one whose first byte is the end marker, which
// it steps over; false where the body ends first.
bool WalkList(const uint8_t* data, size_t size, size_t& at, size_t record, size_t& count) {
  count = 0;
  // Only the first byte of a record is tested, so 0xFF further in is plain data: from 0xA3, the
  // track bytes 01 FF 02 00 FF give two records, with the marker at 0xA7 and at left on 0xA8.
  while (at < size && data[at] != kSequelListEnd) {
    // at is below size here, so the subtraction cannot wrap.
    if (size - at < record) {
      return false;
    }
    at += record;
    ++count;
  }
  if (at >= size) {
    return false;
  }
  ++at;
  return true;
}

std::string Counted(int32_t count, std::string_view one, std::string_view many) {
  if (count == 0) {
    return "no " + std::string(many);
  }
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

std::string HexByteText(uint8_t byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", unsigned{byte});
  return text;
}

// lists is assigned only once the whole walk has succeeded; on a fault it keeps what it held.
std::string SequelLayoutFault(const ByteStream& body, SequelLists& lists) {
  const uint8_t* const data = body.Data();
  const size_t size = body.Size();
  if (size <= kSequelHeaderBytes) {
    return "its body is " + std::to_string(size) + " bytes, no longer than the sequel's header (" +
           std::to_string(kSequelHeaderBytes) + " bytes)";
  }
  // 0x0A masks to 0x08 and passes; 0x0E masks to 0x0C and is refused.
  if ((data[kFlagsOffset] & kSequelFlagsMask) != kSequelFlagsMark) {
    return "byte 7 of its header is " + HexByteText(data[kFlagsOffset]) + ", which " +
           std::string(GameName(DesignFormat::Sequel)) +
           " never writes (bit 3 set and bit 2 clear)";
  }
  SequelLists found;
  found.Maze = data[kRideTypeOffset] == kHedgeMaze;
  size_t at = kSequelHeaderBytes;
  if (found.Maze) {
    for (;;) {
      // at grows only by records found whole, so it never passes size and this difference cannot
      // wrap.
      if (size - at < kSequelMazeRecordBytes) {
        return RunsPast("maze");
      }
      const uint8_t* r = data + at;
      at += kSequelMazeRecordBytes;
      // A maze ends at four zero bytes, not at 0xFF. They are already stepped over and stay
      // uncounted, so at is where the scenery starts.
      if ((r[0] | r[1] | r[2] | r[3]) == 0) {
        break;
      }
      ++found.TrackCount;
    }
  } else {
    if (!WalkList(data, size, at, kSequelTrackRecordBytes, found.TrackCount)) {
      return RunsPast("track");
    }
    found.Entrances = at;
    if (!WalkList(data, size, at, kSequelEntranceRecordBytes, found.EntranceCount)) {
      return RunsPast("list of entrances and exits");
    }
  }
  found.Scenery = at;
  if (!WalkList(data, size, at, kSceneryRecordBytes, found.SceneryCount)) {
    return RunsPast("scenery list");
  }
  // Equals size when nothing follows the scenery's end marker, so it may not be a readable offset.
  found.Rest = at;
  lists = found;
  return "";
}

SequelLists ReadSequelLists(const ByteStream& body) {
  SequelLists lists;
  if (const std::string fault = SequelLayoutFault(body, lists); !fault.empty()) {
    throw DesignError(fault);
  }
  return lists;
}

SequelContents CountSequelContents(const ByteStream& body, const SequelLists& lists) {
  const uint8_t* const data = body.Data();
  SequelContents c;
  if (lists.Maze) {
    for (size_t i = 0; i < lists.TrackCount; ++i) {
      // The last of the record's four bytes tells a door from a hedge tile.
      const uint8_t high = data[lists.Track + i * kSequelMazeRecordBytes + 3];
      c.EntrancesAndExits += IsMazeDoorMark(high) ? 1 : 0;
    }
  } else {
    c.EntrancesAndExits = static_cast<int32_t>(lists.EntranceCount);
  }
  for (size_t i = 0; i < lists.SceneryCount; ++i) {
    // The high nibble is dropped, so 0x23 counts as a wall. A nibble of 0 or of 6 to 15 names no
    // kind and reaches default.
    switch (static_cast<SceneryKind>(data[lists.Scenery + i * kSceneryRecordBytes] & 0x0F)) {
      case SceneryKind::Small:
        ++c.SmallObjects;
        break;
      case SceneryKind::Large:
        ++c.LargeObjects;
        break;
      case SceneryKind::Wall:
        ++c.Walls;
        break;
      case SceneryKind::Banner:
        ++c.Banners;
        break;
      case SceneryKind::Path:
        ++c.Paths;
        break;
      default:
        ++c.OtherKinds;
        break;
    }
  }
  return c;
}

std::string SequelContentsText(const SequelContents& c) {
  std::string text = Counted(c.EntrancesAndExits, "entrance or exit", "entrances and exits") +
                     ", " + Counted(c.SmallObjects, "small object", "small objects") + ", " +
                     Counted(c.Walls, "wall", "walls") + ", " + Counted(c.Paths, "path", "paths") +
                     ", " + Counted(c.LargeObjects, "large object", "large objects") + ", " +
                     Counted(c.Banners, "banner", "banners");
  if (c.OtherKinds > 0) {
    text += ", " + Counted(c.OtherKinds, "object of a kind the game does not write",
                           "objects of kinds the game does not write");
  }
  return text;
}

std::string SequelRideTypeName(const ByteStream& body) {
  if (body.Size() == 0) {
    return "unknown ride type";
  }
  if (body.Size() >= kSequelVehicleOffset + kSequelVehicleBytes) {
    std::string_view vehicle(reinterpret_cast<const char*>(body.Data()) + kSequelVehicleOffset,
                             kSequelVehicleBytes);
    // "ARRT2" and three spaces is cut to 5 characters. For a name of spaces alone, npos + 1 wraps
    // to 0 and the empty view matches no ride in the table.
    vehicle = vehicle.substr(0, vehicle.find_last_not_of(' ') + 1);
    for (const SequelVehicleRide& ride : kSequelVehicleRides) {
      if (ride.Vehicle == vehicle) {
        return std::string(ride.Ride);
      }
    }
  }
  const uint8_t code = body.Data()[kRideTypeOffset];
  // The table has 256 entries, so no byte can index past its end.
  const SequelRideType& type = kSequelRideTypes[code];
  if (type.Name.empty()) {
    return "unknown ride type " + HexByteText(code);
  }
  return std::string(type.Name);
}

std::string SequelRideFault(const ByteStream& body, const SequelLists& lists) {
  const uint8_t code = body.Data()[kRideTypeOffset];
  const SequelRideType& type = kSequelRideTypes[code];
  // The type is judged before the contents, so a design with several faults is told of its ride
  // type first.
  if (type.Kind == SequelRideKind::Unknown) {
    return "its ride type, " + HexByteText(code) + ", is no ride of " +
           std::string(GameName(DesignFormat::Sequel));
  }
  if (type.Kind == SequelRideKind::FlatRide) {
    return "its ride type, " + HexByteText(code) +
           (type.Name.empty() ? std::string() : " (" + std::string(type.Name) + ")") +
           ", is a flat ride or stall, which the game never saves as a design";
  }
  if (lists.Maze) {
    bool hedge = false;
    for (size_t i = 0; i < lists.TrackCount && !hedge; ++i) {
      const uint8_t high = body.Data()[lists.Track + i * kSequelMazeRecordBytes + 3];
      hedge = !IsMazeDoorMark(high);
    }
    // A maze of doors alone ends here, and so does one with no records.
    if (!hedge) {
      return "its maze has no hedge tiles";
    }
  }
  for (size_t i = 0; i < lists.SceneryCount; ++i) {
    const unsigned kind = body.Data()[lists.Scenery + i * kSceneryRecordBytes] & 0x0Fu;
    // The bounds are SceneryKind's lowest and highest values, and the number in the text counts
    // from 0.
    if (kind < 1 || kind > 5) {
      return "its scenery object " + std::to_string(i) + " is of kind " + std::to_string(kind) +
             ", which the game does not write";
    }
  }
  return "";
}

}  // namespace flipwright
