// EncodeRLE on an arbitrary design: its output keeps to the blocks the encoder may write,
// and decoding it, closed by any stored checksum, gives the design back exactly. The whole
// file that Save writes opens again as the same design in the same version.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "design/byte_stream.h"
#include "design/open_design.h"
#include "design/rle.h"
#include "design/save_design.h"
#include "design/track_file.h"
#include "fuzz_check.h"

using namespace flipwright;

namespace {

// Walks the encoded body block by block and checks each against what the encoder writes:
// literal blocks of 1 to 125 bytes with no two equal bytes side by side, repeat blocks of
// 2 to 125, and nothing left over.
void CheckBlocks(const std::vector<uint8_t>& body) {
  size_t pos = 0;
  while (pos < body.size()) {
    const uint8_t c = body[pos++];
    if (c < 0x80) {
      FUZZ_CHECK(c <= 0x7C);
      const size_t n = size_t{c} + 1;
      FUZZ_CHECK(pos + n <= body.size());
      for (size_t i = 1; i < n; ++i) {
        FUZZ_CHECK(body[pos + i] != body[pos + i - 1]);
      }
      pos += n;
    } else {
      FUZZ_CHECK(c >= 0x84);
      FUZZ_CHECK(pos < body.size());
      ++pos;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> design(data, data + size);

  ByteStream stream(design);
  stream.SetPosition(size / 2);  // the encoder takes the whole design, wherever it stands
  EncodeRLE(stream);
  FUZZ_CHECK(stream.Position() == stream.Size());
  CheckBlocks(stream.Contents());
  // Worst case: 4 bytes for every 3 (a lone byte, then a pair), rounded up.
  FUZZ_CHECK(stream.Size() <= (4 * size + 2) / 3);

  const uint8_t version = size > 0 ? static_cast<uint8_t>(data[0] % 3) : 0;
  AppendChecksum(stream, version);
  ByteStream decoded;
  FUZZ_CHECK(!DecodeRLE(stream, decoded).Truncated);
  FUZZ_CHECK(decoded.Contents() == design);

  const ByteStream file = EncodeTrackFile(ByteStream(design), version);
  FUZZ_CHECK(file == stream);
  const OpenedDesign reopened = OpenTrackBytes(file, "fuzz");
  FUZZ_CHECK(reopened.TrackData.Contents() == design);
  const uint8_t flags = design.size() > 7 ? design[7] : 0;
  const uint8_t expectedVersion = version == 2 ? 2 : ((flags & 4) != 0 ? 1 : 0);
  FUZZ_CHECK(reopened.State.FileVersion == expectedVersion);
  return 0;
}
