// The whole road of a design through Open, for the callers that want a design read in one
// step: the window's commands, the CLI, the fuzz targets. Save's is save_design.h.
#pragma once

#include <cstdint>
#include <string>

#include "design/byte_stream.h"
#include "design/design_state.h"

namespace flipwright {

struct OpenedDesign {
  ByteStream RawData;    // the file's bytes as read
  ByteStream TrackData;  // the decoded design
  DesignState State;     // settled FileVersion and the scan's results
  uint8_t RideType = 255;
  bool Truncated = false;  // a literal block ran past the end of the file
};

// Load, decode, settle the version, read the ride type and scan, as Open does. Throws
// DesignError, whose text names path, when the file cannot be read or is too large.
OpenedDesign OpenTrackFile(const std::string& path);

// The same from a file's bytes already in memory; name is used in error texts.
OpenedDesign OpenTrackBytes(ByteStream raw, const std::string& name);

// Decodes raw, settles the version and scans into design; the shared step of the two above.
void ReadDesign(OpenedDesign& design, const std::string& name);

}  // namespace flipwright
