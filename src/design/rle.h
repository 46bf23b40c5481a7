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

// Encoder modes, as the encoder's state is passed to WriteRLEBlock.
enum : uint8_t { kRLEStart = 0, kRLERun = 1, kRLELiteral = 2 };

// Writes one block at target's position: for mode 1 a repeat block of pending[0], count
// times (2 to 125); for modes 0 and 2 a literal block of the first count pending bytes.
void WriteRLEBlock(ByteStream& target, uint8_t mode, const uint8_t* pending, int32_t count);

}  // namespace flipwright
