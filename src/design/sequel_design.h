// The sequel's designs (*.TD6): the same run-length code and checksum as the first game's
// Loopy Landscapes files over a body of another layout, a header and then lists, each of
// records up to its end marker: the track (or a hedge maze's tiles), the entrances and
// exits, the scenery. Whatever follows the last list is kept where it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "design/byte_stream.h"

namespace flipwright {

inline constexpr size_t kSequelHeaderBytes = 0xA3;
inline constexpr size_t kSequelModeOffset = 0x06;
inline constexpr size_t kSequelVehicleOffset = 0x74;
inline constexpr size_t kSequelVehicleBytes = 8;
// Byte 7 of every design the sequel writes has bit 3 set and bit 2, the first game's long
// header, clear; bits 0-1 are the colour scheme.
inline constexpr uint8_t kSequelFlagsMask = 0x0C;
inline constexpr uint8_t kSequelFlagsMark = 0x08;

inline constexpr size_t kSequelTrackRecordBytes = 2;     // piece, qualifier
inline constexpr size_t kSequelEntranceRecordBytes = 6;  // z, flags, x, y (16-bit)
inline constexpr size_t kSequelMazeRecordBytes = 4;      // x, y, word (16-bit)
inline constexpr size_t kSceneryRecordBytes = 22;        // object (16), x, y, z, flags, colours
inline constexpr size_t kSceneryPlaceOffset = 16;        // x, then y, z and flags
inline constexpr uint8_t kSequelListEnd = 0xFF;

// The operating modes in which a train comes back to where it left: only such a track ends
// where it starts.
inline constexpr uint8_t kContinuousCircuitMode = 0x01;
inline constexpr uint8_t kRaceMode = 0x0C;
inline constexpr uint8_t kBlockSectionedMode = 0x22;

// Its seats turn with the track by pieces of its own: not reversed.
inline constexpr uint8_t kMultiDimensionCoaster = 0x37;

// The low nibble of a scenery record's first byte.
enum class SceneryKind : uint8_t { Small = 1, Large = 2, Wall = 3, Banner = 4, Path = 5 };

// Where the lists of a sequel's body lie: offsets of their first records and how many
// records each holds (not counting its end marker).
struct SequelLists {
  bool Maze = false;
  size_t Track = kSequelHeaderBytes;  // the track's records, or a maze's
  size_t TrackCount = 0;
  size_t Entrances = 0;  // a maze has none: its entrance and exit are among its records
  size_t EntranceCount = 0;
  size_t Scenery = 0;
  size_t SceneryCount = 0;
  size_t Rest = 0;  // the first byte after the scenery's end marker
};

// A byte as the texts about a design give it: "0x04".
std::string HexByteText(uint8_t byte);

// Why body cannot be read as a design of the sequel ("its scenery list runs past the end
// of its body without its end marker"); empty when it can, and then lists is filled.
std::string SequelLayoutFault(const ByteStream& body, SequelLists& lists);

// The lists of a body that SequelLayoutFault takes; throws DesignError for one it does not.
SequelLists ReadSequelLists(const ByteStream& body);

// What a design of the sequel holds besides its track.
struct SequelContents {
  int32_t EntrancesAndExits = 0;
  int32_t SmallObjects = 0;
  int32_t Walls = 0;
  int32_t Paths = 0;
  int32_t LargeObjects = 0;
  int32_t Banners = 0;
  int32_t OtherKinds = 0;  // a scenery record of a kind the sequel does not write
};
SequelContents CountSequelContents(const ByteStream& body, const SequelLists& lists);

// "2 entrances and exits, 3 small objects, no walls, 12 paths, 1 large object, no banners".
std::string SequelContentsText(const SequelContents& contents);

// The ride by the sequel's own names, by its vehicle where the public table names the ride
// after it ("Hypercoaster"), "unknown ride type 0x40" for a code the list lacks.
std::string SequelRideTypeName(const ByteStream& body);

// Why Make Mirror Image or Reverse cannot take a design of the sequel whatever is done
// to it (a flat ride, a ride type the list lacks, a scenery kind the sequel does not write,
// a maze without hedge tiles); empty when they can.
std::string SequelRideFault(const ByteStream& body, const SequelLists& lists);

}  // namespace flipwright
