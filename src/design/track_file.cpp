// The stored checksum that closes a track design file, and the file version it marks.
#include "design/track_file.h"

#include "design/contents.h"

namespace flipwright {

uint32_t TrackChecksum(const uint8_t* bytes, size_t n) {
  uint32_t sum = 0;
  for (size_t i = 0; i < n; ++i) {
    // Only the low byte takes the addition; its carry is dropped.
    sum = (sum & 0xFFFFFF00u) | ((sum + bytes[i]) & 0xFFu);
    // Rotates left by 3, so the top three bits return at the bottom and none are lost. For bytes
    // FF 10, the sum goes from 0xFF to 0x7F8, then F8 + 10 leaves 08 in the low byte, and 0x708
    // becomes 0x3840.
    sum = (sum << 3) | (sum >> 29);
  }
  return sum;
}

uint32_t StoredChecksum(const ByteStream& raw) {
  if (raw.Size() < 4) {
    return 0;
  }
  const uint8_t* p = raw.Data() + raw.Size() - 4;
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

uint32_t BodyChecksum(const ByteStream& raw) {
  return TrackChecksum(raw.Data(), raw.Size() > 4 ? raw.Size() - 4 : 0);
}

uint8_t StoredFileVersion(const ByteStream& RawData, uint32_t bodyChecksum) {
  // The subtraction wraps modulo 2^32, as it does in AppendChecksum. A file under 4 bytes compares
  // 0 - 120001 with a stored 0, so it comes out as 3.
  return bodyChecksum - kVersion2Constant == StoredChecksum(RawData) ? 2 : kVersionUndetermined;
}

uint8_t StoredFileVersion(const ByteStream& RawData) {
  return StoredFileVersion(RawData, BodyChecksum(RawData));
}

uint8_t LoadTrackFile(const std::string& path, ByteStream& RawData) {
  RawData.LoadFromFile(path);
  return StoredFileVersion(RawData);
}

uint8_t SettleFileVersion(ByteStream& TrackData, uint8_t FileVersion) {
  if (FileVersion != kVersionUndetermined) {
    return FileVersion;
  }
  return (ReadFlagsByte(TrackData) & 4) != 0 ? 1 : 0;
}

void AppendChecksum(ByteStream& stream, uint8_t FileVersion) {
  // Summed before the write below, so the checksum covers the encoded body and not its own four
  // bytes.
  const uint32_t stored =
      TrackChecksum(stream.Data(), stream.Size()) - VersionConstant(FileVersion);
  const uint8_t bytes[4] = {static_cast<uint8_t>(stored), static_cast<uint8_t>(stored >> 8),
                            static_cast<uint8_t>(stored >> 16), static_cast<uint8_t>(stored >> 24)};
  // The stream's position may be anywhere, and writing there could overwrite part of the body.
  stream.SetPosition(stream.Size());
  stream.Write(bytes, 4);
}

}  // namespace flipwright
