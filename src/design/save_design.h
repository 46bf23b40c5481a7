// The file Save writes for a decoded design, for the window's Save, the CLI and the tests.
#pragma once

#include <cstdint>

#include "design/byte_stream.h"

namespace flipwright {

// The whole file that Save writes for the decoded design: its encoded body and the stored
// checksum of FileVersion. TrackData itself is left as it is. Throws EncodedTooLarge when
// that file would be too large to be opened again.
ByteStream EncodeTrackFile(const ByteStream& TrackData, uint8_t FileVersion);

}  // namespace flipwright
