// The track design file as a container: the stored checksum that closes the encoded body
// and the file version it marks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "design/byte_stream.h"

namespace flipwright {

inline constexpr uint32_t kVersion2Constant = 120001;      // FileVersion 2
inline constexpr uint32_t kVersion0And1Constant = 108156;  // FileVersion 0 and 1
inline constexpr uint8_t kVersionUndetermined = 3;
// The sequel closes its designs with the Loopy Landscapes constant.
inline constexpr uint8_t kSequelFileVersion = 2;

uint32_t TrackChecksum(const uint8_t* bytes, size_t n);

// Reads the file whole into RawData (position 0) and returns the file version its stored
// checksum marks: 2, or 3 when it leaves the version undetermined. Throws DesignError when
// the file cannot be opened or read or is too large; RawData is then left empty.
uint8_t LoadTrackFile(const std::string& path, ByteStream& RawData);

// The version that the stored checksum of a file held whole in RawData marks: 2 or 3.
uint8_t StoredFileVersion(const ByteStream& RawData);
// The same for a body whose TrackChecksum is known already (BodyChecksum).
uint8_t StoredFileVersion(const ByteStream& RawData, uint32_t bodyChecksum);

// The TrackChecksum of the body of a file held whole in raw: all but its last 4 bytes.
uint32_t BodyChecksum(const ByteStream& raw);

// The stored checksum of a file held whole in raw: its last 4 bytes, little-endian, or 0
// for a file shorter than 4 bytes.
uint32_t StoredChecksum(const ByteStream& raw);

// The version-settling step of Open: returns 0 or 1 from the flags byte of the decoded
// design when FileVersion is 3, else FileVersion unchanged.
uint8_t SettleFileVersion(ByteStream& TrackData, uint8_t FileVersion);

// The version constant that FileVersion selects.
inline uint32_t VersionConstant(uint8_t FileVersion) {
  return FileVersion == 2 ? kVersion2Constant : kVersion0And1Constant;
}

// Appends the 4-byte stored checksum of FileVersion to the encoded body held in stream and
// leaves the position at the new end.
void AppendChecksum(ByteStream& stream, uint8_t FileVersion);

}  // namespace flipwright
