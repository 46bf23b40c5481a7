#include "design/rle.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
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

  // One pass into a buffer of our own: the target keeps what it held if the design is
  // refused, and growth stops at the size limit, so a hostile body cannot take more. The
  // slack behind the end lets short blocks be copied with one fixed-size move.
  constexpr size_t kSlack = 16;
  size_t capacity =
      static_cast<size_t>(std::min<uint64_t>(kMaxDesignBytes, uint64_t{bodyEnd} * 8 + 64));
  std::unique_ptr<uint8_t[]> buffer(new uint8_t[capacity + kSlack]);
  size_t length = 0;
  size_t pos = 0;
  while (pos < bodyEnd) {
    const uint8_t c = src[pos++];
    const bool literal = c < 0x80;
    size_t n = literal ? size_t{c} + 1 : RepeatCount(c);
    if (literal && n > size - pos) {
      n = size - pos;
      result.Truncated = true;
    }
    if (length + n > capacity) {
      if (length + n > kMaxDesignBytes) {
        throw DecodedTooLarge(length + n);
      }
      capacity = std::min<size_t>(kMaxDesignBytes, std::max(capacity * 2, length + n));
      std::unique_ptr<uint8_t[]> grown(new uint8_t[capacity + kSlack]);
      std::memcpy(grown.get(), buffer.get(), length);
      buffer = std::move(grown);
    }
    uint8_t* dst = buffer.get() + length;
    if (literal) {
      // Every control byte read here has at least 4 bytes behind it; a short literal
      // far enough from the end takes one 16-byte move.
      if (n <= kSlack && pos + kSlack <= size) {
        std::memcpy(dst, src + pos, kSlack);
      } else {
        std::memcpy(dst, src + pos, n);
      }
      pos += n;
    } else {
      const uint8_t b = src[pos++];
      if (n <= kSlack) {
        std::memset(dst, b, kSlack);
      } else {
        std::memset(dst, b, n);
      }
    }
    length += n;
  }
  source.SetPosition(pos);
  target.Contents().assign(buffer.get(), buffer.get() + length);
  target.SetPosition(length);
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

namespace {

inline uint64_t Load64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// The word tricks below find the earliest byte as the lowest one.
static_assert(std::endian::native == std::endian::little);

// Index of the lowest zero byte of v, or 8 when there is none.
inline size_t FirstZeroByte(uint64_t v) {
  const uint64_t zero = (v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull;
  return zero == 0 ? 8 : static_cast<size_t>(std::countr_zero(zero)) / 8;
}

// Index of the lowest non-zero byte of v, or 8 when there is none.
inline size_t FirstNonZeroByte(uint64_t v) {
  return v == 0 ? 8 : static_cast<size_t>(std::countr_zero(v)) / 8;
}

// Length of the run of in[i] starting at i, at most limit (limit <= n - i).
inline size_t RunLength(const uint8_t* in, size_t i, size_t limit) {
  const uint64_t pattern = 0x0101010101010101ull * in[i];
  size_t k = 1;
  while (k + 8 <= limit) {
    const size_t d = FirstNonZeroByte(Load64(in + i + k) ^ pattern);
    k += d;
    if (d < 8) {
      return k;
    }
  }
  while (k < limit && in[i + k] == in[i]) {
    ++k;
  }
  return k;
}

// The first j in [from, last) with in[j] == in[j + 1], or last; in[last] must exist.
inline size_t FirstPair(const uint8_t* in, size_t from, size_t last) {
  size_t j = from;
  while (j + 9 <= last + 1) {
    const size_t d = FirstZeroByte(Load64(in + j) ^ Load64(in + j + 1));
    if (d < 8) {
      return j + d;
    }
    j += 8;
  }
  while (j < last && in[j] != in[j + 1]) {
    ++j;
  }
  return j;
}

}  // namespace

// The encoder's state machine, taken a block at a time: a run of 2 or more equal bytes is
// a repeat block of at most 125; anything else is a literal that ends where two equal
// bytes begin a run, or at 125 bytes, after which encoding starts afresh. This writes the
// same blocks as feeding the bytes one by one through the states, far faster.
void EncodeRLE(ByteStream& stream) {
  const std::vector<uint8_t>& bytes = stream.Contents();
  const uint8_t* in = bytes.data();
  const size_t n = bytes.size();
  ByteStream blocks;
  // Worst case: one control byte per 125 literal bytes, plus a last short block.
  blocks.Contents().reserve(n + n / 125 + 2);

  size_t i = 0;
  while (i < n) {
    const size_t run = RunLength(in, i, std::min<size_t>(125, n - i));
    if (run >= 2) {
      WriteRLEBlock(blocks, kRLERun, in + i, static_cast<int32_t>(run));
      i += run;
      continue;
    }
    // A literal: bytes i.. up to the first pair of equal bytes whose second byte would be
    // at most the 125th of the block.
    const size_t room = std::min<size_t>(125, n - i);
    const size_t last = i + room - 1;  // the last byte the block may take
    const size_t pair = room >= 2 ? FirstPair(in, i + 1, last) : last;
    const size_t length = pair < last ? pair - i : room;
    WriteRLEBlock(blocks, length == 1 && i + 1 == n ? kRLEStart : kRLELiteral, in + i,
                  static_cast<int32_t>(length));
    i += length;
  }

  stream.Contents().swap(blocks.Contents());
  stream.SetPosition(stream.Size());
}

}  // namespace flipwright
