// A design that opens must not be saved as a file that cannot be opened again. The file
// limit and the design limit are both 16 MiB, but the encoder can take 4 bytes for every
// 3 of a design, so a design of 12 MiB or more may encode past the file limit: such a
// save is refused, while everything below it is written and opens again.
#include <gtest/gtest.h>

#include "design/errors.h"
#include "design/open_design.h"
#include "design/save_design.h"
#include "design/track_file.h"
#include "support/test_files.h"

namespace flipwright {
namespace {

using test::Bytes;

// The encoder's worst case: a lone byte and then a pair, each written as its own block.
Bytes LoneThenPair(size_t n) {
  Bytes d(n);
  for (size_t i = 0; i < n; ++i) {
    d[i] = i % 3 == 0 ? 0x41 : 0x42;
  }
  return d;
}

// The same design as a file another program might write: literal blocks of 128 bytes,
// barely larger than the design, so the file opens.
Bytes InLiteralBlocks(const Bytes& design) {
  Bytes file;
  for (size_t i = 0; i < design.size(); i += 128) {
    const size_t n = std::min<size_t>(128, design.size() - i);
    file.push_back(static_cast<uint8_t>(n - 1));
    file.insert(file.end(), design.begin() + static_cast<std::ptrdiff_t>(i),
                design.begin() + static_cast<std::ptrdiff_t>(i + n));
  }
  file.insert(file.end(), {0, 0, 0, 0});
  return file;
}

// 12 MiB of the worst case: the smallest such design whose encoding, 16 MiB, and its
// checksum pass the file limit. Before the check, Save wrote 16777220 bytes that Open then
// refused as too large.
TEST(SaveSizeLimit, DesignWhoseFileWouldPassTheLimitIsRefused) {
  const Bytes design = LoneThenPair(12u * 1024u * 1024u);
  const OpenedDesign opened = OpenTrackBytes(ByteStream(InLiteralBlocks(design)), "big.TD4");
  ASSERT_EQ(opened.TrackData.Contents(), design);
  try {
    EncodeTrackFile(opened.TrackData, opened.State.FileVersion);
    FAIL() << "a file of more than 16 MiB was made";
  } catch (const EncodedTooLarge& e) {
    EXPECT_EQ(e.FileSize, kMaxDesignBytes + 4);
  }
}

TEST(SaveSizeLimit, LargestSavableDesignIsWrittenAndOpensAgain) {
  const test::TempDir dir;
  const Bytes design = LoneThenPair(12u * 1024u * 1024u - 3);
  const ByteStream file = EncodeTrackFile(ByteStream(design), 2);
  EXPECT_EQ(file.Size(), kMaxDesignBytes);
  test::WriteFile(dir / "largest.TD4", file.Contents());
  const OpenedDesign reopened = OpenTrackFile(dir / "largest.TD4");
  EXPECT_EQ(reopened.TrackData.Contents(), design);
  EXPECT_EQ(reopened.State.FileVersion, 2);
}

}  // namespace
}  // namespace flipwright
