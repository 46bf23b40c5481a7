// The run-length code of a track design file's body: literal blocks and repeat blocks.
#pragma once

#include <cstdint>

#include "design/byte_stream.h"

namespace flipwright {

struct DecodeResult {
  // A literal block ran past the end of the file: only the bytes present were written,
  // so the design is damaged.
  bool Truncated = false;
};

// Decodes the body of the whole track design file in source (its last 4 bytes, the stored
// checksum, excluded) into target, which is emptied first and left positioned at its end.
// The source's position is left where decoding stopped. Throws DecodedTooLarge, before
// anything is written, when the design would pass kMaxDesignBytes.
DecodeResult DecodeRLE(ByteStream& source, ByteStream& target);

// Replaces the decoded design held in stream by its encoded body, positioned at its end.
void EncodeRLE(ByteStream& stream);

}  // namespace flipwright
