// DecodeRLE on arbitrary bytes, checked against a plain decoder written the slow, obvious
// way: whatever a damaged file holds, the fast one-pass decoder must give the same design,
// stop at the same place, keep the size limit, and never read outside the file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "design/byte_stream.h"
#include "design/errors.h"
#include "design/rle.h"
#include "fuzz_check.h"

using namespace flipwright;

namespace {

struct Plain {
  std::vector<uint8_t> design;
  size_t stop = 0;
  bool truncated = false;
  bool tooLarge = false;
};

Plain PlainDecode(const uint8_t* src, size_t size) {
  Plain p;
  const size_t bodyEnd = size > 4 ? size - 4 : 0;
  size_t pos = 0;
  while (pos < bodyEnd) {
    const uint8_t c = src[pos++];
    if (c < 0x80) {
      for (unsigned i = 0; i <= c; ++i) {
        if (pos < size) {
          p.design.push_back(src[pos++]);
        } else {
          p.truncated = true;
        }
      }
    } else {
      p.design.insert(p.design.end(), 257u - c, src[pos++]);
    }
    if (p.design.size() > kMaxDesignBytes) {
      p.tooLarge = true;
      return p;
    }
  }
  p.stop = pos;
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> file(data, data + size);
  ByteStream source(file);
  ByteStream target;
  target.Write("left over", 9);  // must not survive into the design
  const Plain expected = PlainDecode(data, size);

  std::optional<DecodeResult> result;
  try {
    result = DecodeRLE(source, target);
  } catch (const DecodedTooLarge& e) {
    FUZZ_CHECK(expected.tooLarge);
    FUZZ_CHECK(e.DecodedSize > kMaxDesignBytes);
    return 0;
  }
  FUZZ_CHECK(!expected.tooLarge);
  FUZZ_CHECK(target.Contents() == expected.design);
  FUZZ_CHECK(target.Position() == target.Size());
  FUZZ_CHECK(result->Truncated == expected.truncated);
  FUZZ_CHECK(source.Position() == expected.stop);
  FUZZ_CHECK(source.Contents() == file);

  // Whatever was decoded, the encoder's code for it decodes back to it.
  ByteStream encoded(target.Contents());
  EncodeRLE(encoded);
  encoded.Write("\x01\x02\x03\x04", 4);
  ByteStream again;
  FUZZ_CHECK(!DecodeRLE(encoded, again).Truncated);
  FUZZ_CHECK(again == target);
  return 0;
}
