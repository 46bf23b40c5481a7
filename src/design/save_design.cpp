// Save's file: the design encoded, its checksum appended, its size held to the limit.
#include "design/save_design.h"

#include "design/errors.h"
#include "design/rle.h"
#include "design/track_file.h"

namespace flipwright {

ByteStream EncodeTrackFile(const ByteStream& TrackData, uint8_t FileVersion) {
  ByteStream file(TrackData.Contents());
  EncodeRLE(file);
  AppendChecksum(file, FileVersion);
  if (file.Size() > kMaxDesignBytes) {
    throw EncodedTooLarge(file.Size());
  }
  return file;
}

}  // namespace flipwright
