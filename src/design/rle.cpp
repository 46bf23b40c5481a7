// The run-length codec of a track design file's body.
#include "design/rle.h"

#include <algorithm>
#include <bit>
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

// The most bytes one block stands for (a repeat block with control byte 0x80), and the
// slack behind the decoded bytes that lets a block be written in a few fixed-size stores.
constexpr size_t kLongestBlock = 129;
constexpr size_t kSlack = 128;

// What the body decodes to: walks the control bytes only, and throws DecodedTooLarge where
// the limit is passed.
size_t DecodedSize(const uint8_t* src, size_t size, size_t bodyEnd) {
  uint64_t length = 0;
  size_t pos = 0;
  while (pos < bodyEnd) {
    const uint8_t c = src[pos++];
    uint64_t n = 0;
    if (c < 0x80) {
      n = std::min<uint64_t>(uint64_t{c} + 1, size - pos);
      pos += static_cast<size_t>(n);
    } else {
      n = RepeatCount(c);
      ++pos;
    }
    length += n;
    if (length > kMaxDesignBytes) {
      throw DecodedTooLarge(length);
    }
  }
  return static_cast<size_t>(length);
}

}  // namespace

DecodeResult DecodeRLE(ByteStream& source, ByteStream& target) {
  const uint8_t* src = source.Data();
  const size_t size = source.Size();
  const size_t bodyEnd = size > 4 ? size - 4 : 0;
  DecodeResult result;

  // Sized first, before the target is touched, so that a design past the size limit leaves
  // the target as it was; and so that the target is made the size it takes: a guess from
  // the body's length would clear many times the bytes the design holds.
  const uint64_t most = uint64_t{(bodyEnd + 1) / 2} * kLongestBlock;
  size_t capacity = DecodedSize(src, size, bodyEnd);

  // Decoded straight into the target, a block at a time in fixed-size stores that may run
  // into the slack behind the end. Most literals are a few bytes and most repeats either
  // short or the longest the encoder writes, so each kind stores its common size first,
  // where a loop over pieces ended at a count the processor could not foresee.
  std::vector<uint8_t>& out = target.Contents();
  out.resize(capacity + kSlack);
  uint8_t* base = out.data();
  size_t length = 0;
  size_t pos = 0;
  // A literal that starts before here may be read in fixed-size pieces.
  const size_t wideEnd = size > kLongestBlock ? size - kLongestBlock : 0;
  while (pos < bodyEnd) {
    // The common case, kept free of the checks below: room for the longest block in the
    // target, and a repeat, or a literal far enough from the end of the source.
    while (pos < bodyEnd && length + kLongestBlock <= capacity) {
      const size_t c = src[pos];
      uint8_t* dst = base + length;
      if (c < 0x80) {
        if (pos >= wideEnd) [[unlikely]] {
          break;
        }
        std::memcpy(dst, src + pos + 1, 16);
        if (c >= 16) [[unlikely]] {
          std::memcpy(dst + 16, src + pos + 17, 48);
          if (c >= 64) {
            std::memcpy(dst + 64, src + pos + 65, 64);
          }
        }
        length += c + 1;
        pos += c + 2;
      } else {
        const uint8_t b = src[pos + 1];
        const size_t n = RepeatCount(static_cast<uint8_t>(c));
        std::memset(dst, b, 32);
        if (n > 32) {
          std::memset(dst + 32, b, 96);
          if (n > 128) [[unlikely]] {
            dst[128] = b;
          }
        }
        length += n;
        pos += 2;
      }
    }
    if (pos >= bodyEnd) {
      break;
    }

    // A literal near the end of the source, or a block the target may have to grow for.
    const uint8_t c = src[pos++];
    const bool literal = c < 0x80;
    size_t n = literal ? size_t{c} + 1 : RepeatCount(c);
    if (literal && n > size - pos) {
      n = size - pos;
      result.Truncated = true;
    }
    if (length + n > capacity) {
      capacity = static_cast<size_t>(std::min<uint64_t>(most, std::max(capacity * 2, length + n)));
      out.resize(capacity + kSlack);
      base = out.data();
    }
    if (literal) {
      std::memcpy(base + length, src + pos, n);
      pos += n;
    } else {
      std::memset(base + length, src[pos++], n);
    }
    length += n;
  }
  source.SetPosition(pos);
  out.resize(length);
  target.SetPosition(length);
  return result;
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
  // Worst case: 4 bytes for every 3, a 1-byte literal before each run of 2, plus a last
  // short literal; the slack behind it lets a literal be copied in fixed-size pieces.
  constexpr size_t kLiteralPiece = 32;
  // Encoded into a buffer kept from one design to the next, then copied out at the size it
  // takes: the worst case's buffer, made anew and cleared for each design, cost more than
  // the encoding, and a batch keeping many encoded designs would keep it whole.
  thread_local std::vector<uint8_t> blocks;
  if (blocks.size() < n + n / 3 + 4 + 128) {
    blocks.resize(n + n / 3 + 4 + 128);
  }
  uint8_t* out = blocks.data();
  const size_t wideEnd = n > 128 ? n - 128 : 0;

  size_t i = 0;
  while (i < n) {
    const size_t run = RunLength(in, i, std::min<size_t>(125, n - i));
    if (run >= 2) {
      out[0] = static_cast<uint8_t>(1 - static_cast<int32_t>(run));
      out[1] = in[i];
      out += 2;
      i += run;
      continue;
    }
    // A literal: bytes i.. up to the first pair of equal bytes whose second byte would be
    // at most the 125th of the block.
    const size_t room = std::min<size_t>(125, n - i);
    const size_t last = i + room - 1;  // the last byte the block may take
    const size_t pair = room >= 2 ? FirstPair(in, i + 1, last) : last;
    const size_t length = pair < last ? pair - i : room;
    *out++ = static_cast<uint8_t>(length - 1);
    if (i < wideEnd) {
      for (size_t k = 0; k < length; k += kLiteralPiece) {
        std::memcpy(out + k, in + i + k, kLiteralPiece);
      }
    } else {
      std::memcpy(out, in + i, length);
    }
    out += length;
    i += length;
  }

  std::vector<uint8_t> encoded;
  encoded.reserve(static_cast<size_t>(out - blocks.data()) + 4);  // and the checksum behind
  encoded.assign(blocks.data(), out);
  stream.Contents().swap(encoded);
  stream.SetPosition(stream.Size());
}

}  // namespace flipwright
