// The two mirror transforms, one for a hedge maze and one for every other ride. Both
// rewrite the decoded design in place from the results of the Open scan; the name the
// mirror image is offered under is in file_name.h.
#pragma once

#include <cstdint>
#include <string>

#include "design/byte_stream.h"
#include "design/design_state.h"

namespace flipwright {

// The mirror counterpart of a track element type; its own inverse.
uint8_t MirrorElementType(uint8_t type);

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

}  // namespace flipwright
