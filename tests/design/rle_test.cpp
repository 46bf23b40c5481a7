// The run-length code: the encoder's blocks and the decoder's reading of every control byte.
#include "design/rle.h"

#include <gtest/gtest.h>

#include <random>

#include "design/errors.h"
#include "rle_reference.h"
#include "support/test_files.h"

namespace flipwright {
namespace {

using test::Bytes;
using test::Concat;
using test::Repeat;

Bytes Ascending(uint8_t from, size_t n) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) {
    b[i] = static_cast<uint8_t>(from + i);
  }
  return b;
}

Bytes Encode(const Bytes& design) {
  ByteStream s(design);
  EncodeRLE(s);
  EXPECT_EQ(s.Position(), s.Size());
  return s.Contents();
}

Bytes Decode(const Bytes& file, DecodeResult* result = nullptr) {
  ByteStream src(file);
  ByteStream dst(Bytes{0xEE, 0xEE});  // must be emptied first
  const DecodeResult r = DecodeRLE(src, dst);
  if (result != nullptr) {
    *result = r;
  }
  EXPECT_EQ(dst.Position(), dst.Size());
  return dst.Contents();
}

const Bytes kChecksumStandIn = {1, 2, 3, 4};

struct EncodeCase {
  const char* name;
  Bytes input;
  Bytes encoded;
};

TEST(EncodeRLE, WritesTheBlocksOfTheTable) {
  const uint8_t A = 0x41, B = 0x42, C = 0x43, X = 0x58;
  const std::vector<EncodeCase> cases = {
      {"empty", {}, {}},
      {"A", {A}, {0x00, A}},
      {"AA", {A, A}, {0xFF, A}},
      {"AAA", {A, A, A}, {0xFE, A}},
      {"ABC", {A, B, C}, {0x02, A, B, C}},
      {"AAB", {A, A, B}, {0xFF, A, 0x00, B}},
      {"ABB", {A, B, B}, {0x00, A, 0xFF, B}},
      {"ABCC", {A, B, C, C}, {0x01, A, B, 0xFF, C}},
      {"ABCCC", {A, B, C, C, C}, {0x01, A, B, 0xFE, C}},
      {"ABBC", {A, B, B, C}, {0x00, A, 0xFF, B, 0x00, C}},
      {"ABAB", {A, B, A, B}, {0x03, A, B, A, B}},
      {"AABBB", {A, A, B, B, B}, {0xFF, A, 0xFE, B}},
      {"X*124", Repeat(X, 124), {0x85, X}},
      {"X*125", Repeat(X, 125), {0x84, X}},
      {"X*126", Repeat(X, 126), {0x84, X, 0x00, X}},
      {"X*127", Repeat(X, 127), {0x84, X, 0xFF, X}},
      {"X*250", Repeat(X, 250), {0x84, X, 0x84, X}},
      {"X*251", Repeat(X, 251), {0x84, X, 0x84, X, 0x00, X}},
      {"00..7B", Ascending(0, 124), Concat({{0x7B}, Ascending(0, 124)})},
      {"00..7C", Ascending(0, 125), Concat({{0x7C}, Ascending(0, 125)})},
      {"00..7D", Ascending(0, 126), Concat({{0x7C}, Ascending(0, 125), {0x00, 0x7D}})},
      {"00..7B 7B 7B", Concat({Ascending(0, 124), {0x7B, 0x7B}}),
       Concat({{0x7A}, Ascending(0, 123), {0xFE, 0x7B}})},
  };
  for (const EncodeCase& c : cases) {
    EXPECT_EQ(Encode(c.input), c.encoded) << c.name;
  }
}

struct DecodeCase {
  const char* name;
  Bytes body;
  Bytes decoded;
};

TEST(DecodeRLE, ReadsTheBlocksOfTheTable) {
  const std::vector<DecodeCase> cases = {
      {"82 41", {0x82, 0x41}, Repeat(0x41, 127)},
      {"FF 41", {0xFF, 0x41}, {0x41, 0x41}},
      {"00 41", {0x00, 0x41}, {0x41}},
      {"7F + 128", Concat({{0x7F}, Ascending(0x10, 128)}), Ascending(0x10, 128)},
      {"84 58 00 58", {0x84, 0x58, 0x00, 0x58}, Repeat(0x58, 126)},
      {"literal into checksum", {0x05, 0x41, 0x42}, {0x41, 0x42, 1, 2, 3, 4}},
      {"empty body", {}, {}},
      // Control bytes the encoder never writes repeat 257 - c times.
      {"80", {0x80, 0x61}, Repeat(0x61, 129)},
      {"81", {0x81, 0x62, 0x00, 0x63}, Concat({Repeat(0x62, 128), {0x63}})},
  };
  for (const DecodeCase& c : cases) {
    DecodeResult r;
    EXPECT_EQ(Decode(Concat({c.body, kChecksumStandIn}), &r), c.decoded) << c.name;
    EXPECT_FALSE(r.Truncated) << c.name;
  }
}

// The decoder reads a block one way near the end of the file and another far from it, and
// stores a block in pieces whose ends need not be the block's: every control byte, in
// both places and between other blocks, must give exactly its bytes.
TEST(DecodeRLE, EveryControlByteGivesItsBytesNearAndFarFromTheEndOfTheFile) {
  const Bytes before = {0xFE, 0x11, 0x00, 0x22};  // 3 x 11, then 22
  const Bytes beforeDecoded = {0x11, 0x11, 0x11, 0x22};
  Bytes filler;  // 150 blocks of 1-byte literals: 300 bytes of body
  Bytes fillerDecoded;
  for (int i = 0; i < 150; ++i) {
    filler.insert(filler.end(), {0x00, static_cast<uint8_t>(0x30 + i % 7)});
    fillerDecoded.push_back(static_cast<uint8_t>(0x30 + i % 7));
  }
  for (int c = 0; c < 256; ++c) {
    Bytes block = {static_cast<uint8_t>(c)};
    Bytes decoded;
    if (c < 0x80) {
      const Bytes literal = Ascending(0x40, static_cast<size_t>(c) + 1);
      block.insert(block.end(), literal.begin(), literal.end());
      decoded = literal;
    } else {
      block.push_back(0x5A);
      decoded = Repeat(0x5A, 257 - static_cast<size_t>(c));
    }
    DecodeResult r;
    EXPECT_EQ(Decode(Concat({before, block, kChecksumStandIn}), &r),
              Concat({beforeDecoded, decoded}))
        << "near the end, control byte " << c;
    EXPECT_FALSE(r.Truncated);
    EXPECT_EQ(Decode(Concat({before, block, before, filler, kChecksumStandIn}), &r),
              Concat({beforeDecoded, decoded, beforeDecoded, fillerDecoded}))
        << "far from the end, control byte " << c;
    EXPECT_FALSE(r.Truncated);
  }
}

// A body far more compressed than designs are makes the target grow while blocks are read.
TEST(DecodeRLE, ABodyThatDecodesToManyTimesItsSizeComesBackWhole) {
  Bytes body;
  Bytes decoded;
  for (int i = 0; i < 400; ++i) {
    const auto b = static_cast<uint8_t>(i);
    body.insert(body.end(), {0x80, b, 0xFE, b, 0x00, b});
    decoded.insert(decoded.end(), 129 + 3 + 1, b);
  }
  EXPECT_EQ(Decode(Concat({body, kChecksumStandIn})), decoded);
}

TEST(DecodeRLE, FilesOfFourBytesOrFewerDecodeToNothing) {
  for (size_t n = 0; n <= 4; ++n) {
    EXPECT_TRUE(Decode(Repeat(0x7F, n)).empty()) << n;
  }
}

TEST(DecodeRLE, ALiteralBlockPastTheEndWritesOnlyTheBytesThereAndIsReported) {
  // A literal block of 8 whose control byte lies just before the checksum: 4 bytes remain.
  DecodeResult r;
  EXPECT_EQ(Decode({0x00, 0x41, 0x07, 9, 8, 7, 6}, &r), (Bytes{0x41, 9, 8, 7, 6}));
  EXPECT_TRUE(r.Truncated);
}

TEST(DecodeRLE, LeavesTheSourcePositionWhereDecodingStopped) {
  ByteStream src(Bytes{0x05, 0x41, 0x42, 1, 2, 3, 4});  // the block swallows the checksum
  ByteStream dst;
  DecodeRLE(src, dst);
  EXPECT_EQ(src.Position(), 7u);
  ByteStream src2(Bytes{0xFF, 0x41, 1, 2, 3, 4});
  DecodeRLE(src2, dst);
  EXPECT_EQ(src2.Position(), 2u);
}

TEST(DecodeRLE, RefusesABodyThatWouldDecodePastTheLimitBeforeWritingAnything) {
  // Every 0x82 block stands for 127 bytes: a 264 KB file that would take more than 16 MiB.
  const size_t blocks = kMaxDesignBytes / 127 + 1;
  Bytes body;
  for (size_t i = 0; i < blocks; ++i) {
    body.push_back(0x82);
    body.push_back(0x00);
  }
  ByteStream src(Concat({body, kChecksumStandIn}));
  ByteStream dst(Bytes{5, 6, 7});
  try {
    DecodeRLE(src, dst);
    FAIL() << "no error";
  } catch (const DecodedTooLarge& e) {
    EXPECT_EQ(e.DecodedSize, uint64_t{blocks} * 127);
  }
  EXPECT_EQ(dst.Contents(), (Bytes{5, 6, 7}));

  // Exactly at the limit is still a design.
  Bytes exact;
  for (size_t i = 0; i < kMaxDesignBytes / 128; ++i) {
    exact.push_back(0x81);  // 128 bytes each
    exact.push_back(0x00);
  }
  EXPECT_EQ(Decode(Concat({exact, kChecksumStandIn})).size(), kMaxDesignBytes);
}

TEST(RunLengthCode, DecodingTheEncodingGivesBackAnyInput) {
  std::mt19937 rng(20261215);
  for (int round = 0; round < 400; ++round) {
    const size_t n = rng() % 3000;
    Bytes input(n);
    // Runs, literals and their borders, in mixed lengths around the block limits.
    size_t i = 0;
    while (i < n) {
      const size_t len = std::min<size_t>(n - i, 1 + rng() % (rng() % 2 ? 4 : 300));
      const bool run = rng() % 2 == 0;
      const auto b = static_cast<uint8_t>(rng() % (round % 3 == 0 ? 3 : 256));
      for (size_t k = 0; k < len; ++k) {
        input[i + k] = run ? b : static_cast<uint8_t>(rng() % (round % 3 == 0 ? 3 : 256));
      }
      i += len;
    }
    const Bytes encoded = Encode(input);
    // Block for block what the byte-at-a-time state machine writes.
    ASSERT_EQ(encoded, test::ReferenceEncode(input)) << "round " << round;
    // Whatever 4 bytes stand in for the checksum.
    const Bytes tail = {static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), 0x80, 0x00};
    ASSERT_EQ(Decode(Concat({encoded, tail})), input) << "round " << round;
    // The encoder writes only the control bytes the game's reader knows.
    for (size_t p = 0; p < encoded.size();) {
      const uint8_t c = encoded[p];
      ASSERT_TRUE(c <= 0x7C || c >= 0x84) << "control byte " << int{c};
      p += c <= 0x7C ? size_t{c} + 2 : 2;
    }
  }
}

TEST(RunLengthCode, TheLongestCodeOfADesignTakesFourBytesForEveryThree) {
  // A lone byte before each pair: a 1-byte literal and a repeat block of 2, each 2 bytes.
  for (size_t triples : {1u, 2u, 43u, 3000u}) {
    Bytes input;
    for (size_t t = 0; t < triples; ++t) {
      input.push_back(static_cast<uint8_t>(2 * t));
      input.push_back(static_cast<uint8_t>(2 * t + 1));
      input.push_back(static_cast<uint8_t>(2 * t + 1));
    }
    input.push_back(0xEE);  // a last lone byte
    const Bytes encoded = Encode(input);
    EXPECT_EQ(encoded.size(), triples * 4 + 2) << triples;
    EXPECT_EQ(encoded, test::ReferenceEncode(input)) << triples;
    EXPECT_EQ(Decode(Concat({encoded, kChecksumStandIn})), input) << triples;
  }
}

TEST(EncodeRLE, WritesEachKindOfBlockWhereTheOneBeforeEnds) {
  const uint8_t A = 0x41, B = 0x42, C = 0x43, D = 0x44, E = 0x45, F = 0x46;
  ByteStream s(Concat({Repeat(A, 125), {B, C, D, E, E, F}}));
  s.SetPosition(1);  // where the stream stands does not matter: the whole design is encoded
  EncodeRLE(s);
  EXPECT_EQ(s.Contents(), (Bytes{0x84, A, 0x02, B, C, D, 0xFF, E, 0x00, F}));
  EXPECT_EQ(s.Position(), s.Size());
}

}  // namespace
}  // namespace flipwright
