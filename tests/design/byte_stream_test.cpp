// The byte stream: reads and writes at its position, and loading a file whole.
#include "design/byte_stream.h"

#include <gtest/gtest.h>

#include "design/errors.h"
#include "support/test_files.h"

namespace flipwright {
namespace {

using test::Bytes;

// Each test puts a ByteStream into a known state, moves its position and checks the contents, the
// position and the count of bytes delivered. A position may lie beyond the end: a read there gives
// nothing, while a write fills the gap.
TEST(ByteStream, ReadDeliversWhatIsThereAndLeavesTheRestOfTheDestination) {
  ByteStream s(Bytes{1, 2, 3});
  uint8_t dest[4] = {9, 9, 9, 9};
  s.SetPosition(1);
  // From position 1 of three bytes only 2 and 3 are left, so four asked for gives two, and the
  // last two nines stay.
  EXPECT_EQ(s.Read(dest, 4), 2u);
  EXPECT_EQ(Bytes(dest, dest + 4), (Bytes{2, 3, 9, 9}));
  EXPECT_EQ(s.Position(), 3u);

  s.SetPosition(10);  // beyond the end
  EXPECT_EQ(s.Read(dest, 1), 0u);
  EXPECT_EQ(dest[0], 2);
  EXPECT_EQ(s.Position(), 10u);
}

TEST(ByteStream, WriteBeyondTheEndGrowsWithZeros) {
  ByteStream s(Bytes{1});
  s.SetPosition(3);
  // With one byte present and the position at 3, places 1 and 2 become zero and the 7 lands at
  // place 3.
  s.WriteByte(7);
  EXPECT_EQ(s.Contents(), (Bytes{1, 0, 0, 7}));
  EXPECT_EQ(s.Position(), 4u);
  s.SetPosition(1);
  s.WriteByte(5);
  EXPECT_EQ(s.Contents(), (Bytes{1, 5, 0, 7}));
}

TEST(ByteStream, LoadFromFileReadsTheWholeFile) {
  test::TempDir dir;
  const Bytes content = {0, 1, 2, 0xFF, 0x1A, 0x0D, 0x0A};  // bytes a text mode would alter
  test::WriteFile(dir / "a.TD4", content);
  ByteStream s(Bytes{42});
  // Old contents and a position other than 0 show that loading replaces the one and resets the
  // other.
  s.SetPosition(1);
  s.LoadFromFile(dir / "a.TD4");
  EXPECT_EQ(s.Contents(), content);
  EXPECT_EQ(s.Position(), 0u);
}

TEST(ByteStream, LoadFromFileFailuresNameTheFileAndLeaveTheStreamEmpty) {
  test::TempDir dir;
  const std::string missing = dir / "missing.TD4";
  const std::string folder = dir.Path.string();
  for (const auto& [path, start] : {std::pair{missing, "Cannot open file " + missing + ": "},
                                    std::pair{folder, FolderNotADesignText(folder)}}) {
    ByteStream s(Bytes{1, 2});
    try {
      s.LoadFromFile(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const DesignError& e) {
      // rfind with start position 0 can match only at the front, so this tests a prefix and leaves
      // the system's own reason open.
      EXPECT_EQ(std::string(e.what()).rfind(start, 0), 0u) << e.what();
    }
    EXPECT_EQ(s.Size(), 0u);
  }
}

}  // namespace
}  // namespace flipwright
