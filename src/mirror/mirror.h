// The two mirror transforms, one for a hedge maze and one for every other ride, and the
// reverse of a ride's track. Each rewrites the decoded design in place from the results of
// the Open scan; the names the results are offered under are in file_name.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "design/byte_stream.h"
#include "design/design_state.h"
#include "design/errors.h"

namespace flipwright {

// The mirror counterpart of a track element type; its own inverse. The first game's, and
// format's.
uint8_t MirrorElementType(uint8_t type);
uint8_t MirrorElementType(uint8_t type, DesignFormat format);

// Exchanges the element type of each of the first ElementCount records after
// ElementsOffset for its counterpart. Writes nothing at or past the design's end.
void MirrorTrackElements(ByteStream& TrackData, const DesignState& state);

// Reflects the first ElementCount maze entries across the axis that MazeDirection selects
// and sets MazeDirection to its mirror, which the exit takes; each entrance's own side is
// reflected across the same axis. An entry not whole inside the design is left alone.
void MirrorMaze(ByteStream& TrackData, DesignState& state);

// Make Mirror Image's transform by the ride type at offset 0: the maze transform for a
// hedge maze, the track element transform for anything else.
void MirrorDesign(ByteStream& TrackData, DesignState& state);

// The reverse of a track element type: the piece that lies on the same track and is driven
// from its end to its start (reverse_table.h). None where geometry alone cannot tell it.
// Its own inverse, and it commutes with MirrorElementType. The first game's, and format's.
std::optional<uint8_t> ReverseElementType(uint8_t type);
std::optional<uint8_t> ReverseElementType(uint8_t type, DesignFormat format);

// Whether the piece of a type with a reverse goes down somewhere along it.
bool GoesDown(uint8_t type);

// Why a design is neither mirrored nor reversed; what() is what a person reads ("Cannot
// mirror: ..."), and a caller puts the file's name before it.
class CannotTransform : public DesignError {
 public:
  using DesignError::DesignError;
};

// Why a design is not reversed. Index counts the records from 0, as the element list shows
// them.
class CannotReverse : public CannotTransform {
 public:
  enum class Why {
    NoSureReverse,  // the piece at Index has none
    CutShort,       // the design ends inside the record at Index
    Maze,           // a hedge maze has no direction
    Refused,        // the design as a whole: its ride or its mode (the text says which)
  };
  CannotReverse(Why reason, int32_t index, uint8_t type,
                DesignFormat format = DesignFormat::FirstGame);
  // A refusal that names no piece: text is what follows "Cannot reverse: ".
  CannotReverse(Why reason, const std::string& text);
  Why Reason;
  int32_t Index;
  uint8_t Type;
};

// A hedge maze tile's wall bits reflected across the x axis (y to -y): top and bottom
// exchanged.
uint16_t MirroredWallsY(uint16_t word);

// Puts the first ElementCount records after ElementsOffset, as far as they lie inside the
// design, in the opposite order, each element type replaced by its reverse and each
// record keeping its own second byte. Throws CannotReverse, with the design unchanged, for
// the first piece without a reverse, or for a record cut short by the end of the design,
// which the reverse could only move without its second byte.
void ReverseTrackElements(ByteStream& TrackData, const DesignState& state);

// Which record of the list as opened the record at index of the reversed list of count
// records came from: the last first, the middle one of an odd list staying where it was.
// index must be below count.
size_t ReversedFrom(size_t index, size_t count);

// Reverse's transform: the track element reverse for any ride but a hedge maze, which it
// refuses (CannotReverse) unchanged.
void ReverseDesign(ByteStream& TrackData, DesignState& state);

// What a person is told of a design in which a chain lift sits on a piece that goes down,
// as the reverse leaves a lift hill; empty when none does.
std::string ChainLiftOnDescentNote(const ByteStream& TrackData, const DesignState& state);

}  // namespace flipwright
