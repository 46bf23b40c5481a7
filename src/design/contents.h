// What the program knows of a decoded design: the ride type, the flags byte, and the
// element list with the two scans that measure it.
#pragma once

#include <cstdint>
#include <string>

#include "design/byte_stream.h"
#include "design/design_state.h"

namespace flipwright {

inline constexpr uint8_t kHedgeMaze = 20;
inline constexpr int32_t kMaxTrackElements = 4000;
inline constexpr int32_t kMaxMazeEntries = 2000;
inline constexpr size_t kRideTypeOffset = 0;
inline constexpr size_t kFlagsOffset = 7;
inline constexpr uint8_t kLongHeaderFlag = 0x04;
// Where the element list starts: behind the short header, or the long one that the flag
// bit marks.
inline constexpr int32_t kShortHeaderBytes = 56;
inline constexpr int32_t kLongHeaderBytes = 196;
inline constexpr int32_t HeaderBytes(uint8_t flags) {
  return (flags & kLongHeaderFlag) != 0 ? kLongHeaderBytes : kShortHeaderBytes;
}
// The bit of a track element record's second byte that puts a chain lift on its piece, as
// descriptions of the format commonly give it; no design saved by the game was at hand to
// check it against, so it is named here alone.
inline constexpr uint8_t kChainLiftFlag = 0x80;
// The high byte of a maze entry's word that makes it a direction entry: the exit (the first
// one ends the list) or an entrance. Any other high byte is a tile's walls.
inline constexpr uint8_t kMazeExitMark = 0x80;
inline constexpr uint8_t kMazeEntranceMark = 0x08;
// Whether a maze record's high byte marks its entrance or exit, not a tile's walls.
inline constexpr bool IsMazeDoorMark(uint8_t high) {
  return high == kMazeEntranceMark || high == kMazeExitMark;
}

// The display name of a ride type; "ERROR!" above 84.
const char* RideTypeName(unsigned code);

// The count a person reads for a design of rideType: "<count> Maze Entries" for a maze,
// "<count> Track Elements" for any other ride.
std::string ElementCountText(uint8_t rideType, int32_t count);

// The ride type at offset 0; 255 for a design with no byte at all.
uint8_t ReadRideType(ByteStream& TrackData);

// The flags byte at offset 7; 0 for a design too short to hold it.
uint8_t ReadFlagsByte(ByteStream& TrackData);

// Why the decoded design is none that a ride can be built from, or empty when it is one: a
// body shorter than its header and one whole record (the element list's offset and 2 bytes
// for a ride, 4 for a maze), or a ride type that is no ride of the game (named "ERROR!" or
// "(reserved)"). Such a file still opens, to show what it holds; but its mirror image or
// reverse would be junk under a valid checksum, which the game would then take for a
// design.
std::string NoDesignReason(const ByteStream& TrackData);

// Whether the design's ride type, at offset 0, is the hedge maze's: what Make Mirror Image
// goes by, and what the mirror never changes.
bool IsMaze(const ByteStream& TrackData);

// Scans an ordinary ride's element list: sets ElementsOffset and ElementCount (0 to 4000),
// the records before the end marker, or the whole records the data holds where it ends
// first.
void CountTrackElements(ByteStream& TrackData, DesignState& state);

// Whether the scanned list of an ordinary ride ends as the game ends one: with its end
// marker, or at the longest list there is.
bool HasEndMarker(const ByteStream& TrackData, const DesignState& state);

// Scans a maze's entry list: sets ElementsOffset, ElementCount (1 to 2000), MazeMaxX,
// MazeMaxY and MazeDirection.
void ScanMaze(ByteStream& TrackData, DesignState& state);

}  // namespace flipwright
