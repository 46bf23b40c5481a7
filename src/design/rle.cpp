#include "design/rle.h"

#include <cstring>
#include <vector>

#include "design/errors.h"

namespace flipwright {

namespace {

// Bytes a repeat block with control byte c stands for. 0x80 and 0x81, which the encoder
// never writes, count 257 - c like every other control byte with the high bit set.
inline uint32_t RepeatCount(uint8_t c) {
  return 257u - c;
}

}  // namespace

DecodeResult DecodeRLE(ByteStream& source, ByteStream& target) {
  const uint8_t* src = source.Data();
  const size_t size = source.Size();
  const size_t bodyEnd = size > 4 ? size - 4 : 0;
  DecodeResult result;

  // First pass: the decoded size, so the design is refused before any memory is taken
  // for it and the second pass writes into one exact allocation.
  uint64_t decoded = 0;
  size_t pos = 0;
  while (pos < bodyEnd) {
    const uint8_t c = src[pos++];
    if (c < 0x80) {
      const size_t want = size_t{c} + 1;
      const size_t have = size - pos;
      const size_t take = want < have ? want : have;
      if (take < want) {
        result.Truncated = true;
      }
      decoded += take;
      pos += take;
    } else {
      decoded += RepeatCount(c);
      pos += 1;  // At least the 4 checksum bytes follow every control byte read here.
    }
    if (decoded > kMaxDesignBytes) {
      throw DecodedTooLarge(decoded);
    }
  }

  target.Clear();
  std::vector<uint8_t>& out = target.Contents();
  out.resize(static_cast<size_t>(decoded));
  uint8_t* dst = out.data();
  pos = 0;
  while (pos < bodyEnd) {
    const uint8_t c = src[pos++];
    if (c < 0x80) {
      const size_t want = size_t{c} + 1;
      const size_t have = size - pos;
      const size_t take = want < have ? want : have;
      std::memcpy(dst, src + pos, take);
      dst += take;
      pos += take;
    } else {
      const uint32_t n = RepeatCount(c);
      std::memset(dst, src[pos++], n);
      dst += n;
    }
  }
  source.SetPosition(pos);
  target.SetPosition(target.Size());
  return result;
}

void WriteRLEBlock(ByteStream& target, uint8_t mode, const uint8_t* pending, int32_t count) {
  if (mode == kRLERun) {
    const uint8_t block[2] = {static_cast<uint8_t>(1 - count), pending[0]};
    target.Write(block, 2);
  } else {
    target.WriteByte(static_cast<uint8_t>(count - 1));
    target.Write(pending, static_cast<size_t>(count));
  }
}

void EncodeRLE(ByteStream& stream) {
  const std::vector<uint8_t>& in = stream.Contents();
  ByteStream blocks;
  // Worst case: one control byte per 125 literal bytes, plus a last short block.
  blocks.Contents().reserve(in.size() + in.size() / 125 + 2);

  uint8_t state = kRLEStart;
  uint8_t pending[125];
  int32_t pendingLength = 0;
  int32_t runLength = 0;

  for (const uint8_t b : in) {
    switch (state) {
      case kRLEStart:
        if (pendingLength == 0) {
          pending[0] = b;
          pendingLength = 1;
          runLength = 1;
        } else if (b == pending[0]) {
          runLength = 2;
          state = kRLERun;
        } else {
          pending[1] = b;
          pendingLength = 2;
          state = kRLELiteral;
        }
        break;
      case kRLERun:
        if (b == pending[0] && runLength + 1 == 125) {
          WriteRLEBlock(blocks, kRLERun, pending, 125);
          pendingLength = 0;
          state = kRLEStart;
        } else if (b == pending[0]) {
          ++runLength;
        } else {
          WriteRLEBlock(blocks, kRLERun, pending, runLength);
          pending[0] = b;
          pendingLength = 1;
          runLength = 1;
          state = kRLEStart;
        }
        break;
      default:  // kRLELiteral
        if (b == pending[pendingLength - 1]) {
          WriteRLEBlock(blocks, kRLELiteral, pending, pendingLength - 1);
          pending[0] = b;
          pendingLength = 1;
          runLength = 2;
          state = kRLERun;
        } else if (pendingLength + 1 == 125) {
          pending[pendingLength] = b;
          WriteRLEBlock(blocks, kRLELiteral, pending, 125);
          pendingLength = 0;
          state = kRLEStart;
        } else {
          pending[pendingLength++] = b;
        }
        break;
    }
  }
  if (state == kRLERun) {
    WriteRLEBlock(blocks, kRLERun, pending, runLength);
  } else if (state == kRLELiteral || pendingLength == 1) {
    WriteRLEBlock(blocks, state, pending, pendingLength);
  }

  stream.Contents().swap(blocks.Contents());
  stream.SetPosition(stream.Size());
}

}  // namespace flipwright
