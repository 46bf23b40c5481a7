// The stored checksum, the file version it marks, and files over the size limit.
#include "design/track_file.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <filesystem>

#include "design/errors.h"
#include "design/open_design.h"
#include "design/rle.h"
#include "design/save_design.h"
#include "support/test_files.h"

namespace flipwright {
namespace {

using test::Bytes;
using test::Concat;
using test::Le32;
using test::Repeat;

uint32_t Checksum(const Bytes& b) {
  return TrackChecksum(b.data(), b.size());
}

TEST(TrackChecksum, MatchesTheWorkedExamples) {
  EXPECT_EQ(Checksum({}), 0u);
  EXPECT_EQ(Checksum({0x61}), 0x00000308u);
  EXPECT_EQ(Checksum({0x61, 0x62}), 0x00001B50u);
  EXPECT_EQ(Checksum({0x61, 0x62, 0x63}), 0x0000DD98u);
  EXPECT_EQ(Checksum({0xFF, 0x10}), 0x00003840u);     // the carry out of the low byte is dropped
  EXPECT_EQ(Checksum(Repeat(0x80, 9)), 0x92492404u);  // bit 31 rotates back to bit 2
}

TEST(AppendChecksum, AppendsTheStoredChecksumOfTheVersion) {
  struct Case {
    Bytes body;
    uint8_t version;
    Bytes appended;
  };
  const Bytes abc = {0x61, 0x62, 0x63};
  const std::vector<Case> cases = {
      {abc, 2, {0xD7, 0x08, 0xFF, 0xFF}}, {abc, 0, {0x1C, 0x37, 0xFF, 0xFF}},
      {abc, 1, {0x1C, 0x37, 0xFF, 0xFF}}, {{}, 2, {0x3F, 0x2B, 0xFE, 0xFF}},
      {{}, 0, {0x84, 0x59, 0xFE, 0xFF}},  {{}, 1, {0x84, 0x59, 0xFE, 0xFF}},
  };
  for (const Case& c : cases) {
    ByteStream s(c.body);
    s.SetPosition(0);  // appended at the end whatever the position
    AppendChecksum(s, c.version);
    EXPECT_EQ(s.Contents(), Concat({c.body, c.appended})) << int{c.version};
    EXPECT_EQ(s.Position(), s.Size());
  }
}

class TrackFileOnDisk : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const Bytes& bytes) {
    const std::string path = Dir / name;
    test::WriteFile(path, bytes);
    return path;
  }
  test::TempDir Dir;
};

TEST_F(TrackFileOnDisk, LoadTrackFileTellsVersionTwoByItsStoredChecksumAlone) {
  struct Case {
    const char* name;
    Bytes file;
    uint8_t version;
  };
  const Bytes body = {0x02, 0x41, 0x42, 0x43};
  const std::vector<Case> cases = {
      {"minus 120001 alone", {0x3F, 0x2B, 0xFE, 0xFF}, 2},
      {"minus 108156 alone", {0x84, 0x59, 0xFE, 0xFF}, 3},
      {"four zero bytes", {0, 0, 0, 0}, 3},
      {"empty", {}, 3},
      {"shorter than 4", {0x3F, 0x2B, 0xFE}, 3},
      {"version 2 body", Concat({body, Le32(Checksum(body) - 120001)}), 2},
      {"version 0/1 body", Concat({body, Le32(Checksum(body) - 108156)}), 3},
      {"damaged checksum", Concat({body, Le32(Checksum(body) - 120000)}), 3},
  };
  for (const Case& c : cases) {
    ByteStream raw(Bytes{7, 7});
    EXPECT_EQ(LoadTrackFile(Write("f.TD4", c.file), raw), c.version) << c.name;
    EXPECT_EQ(raw.Contents(), c.file) << c.name;
    EXPECT_EQ(raw.Position(), 0u);
  }
}

TEST(SettleFileVersion, TakesTheFlagsBitOfValueFourOnlyWhenUndetermined) {
  struct Case {
    Bytes design;
    uint8_t before;
    uint8_t after;
  };
  const auto withFlags = [](uint8_t flags) { return Concat({Repeat(0, 7), {flags}, {1, 2}}); };
  const std::vector<Case> cases = {
      {withFlags(0x04), 3, 1},
      {withFlags(0xFF), 3, 1},
      {withFlags(0x00), 3, 0},
      {withFlags(0xFB), 3, 0},
      {withFlags(0x04), 2, 2},
      // Too short for a flags byte: settles as if it were 0.
      {Repeat(0xFF, 7), 3, 0},
      {{}, 3, 0},
  };
  for (const Case& c : cases) {
    ByteStream design(c.design);
    EXPECT_EQ(SettleFileVersion(design, c.before), c.after);
  }
}

TEST_F(TrackFileOnDisk, SavedFilesReopenInTheVersionTheyWereWrittenWith) {
  for (const uint8_t flags : {uint8_t{0x00}, uint8_t{0x04}}) {
    const Bytes design = Concat({{54}, Repeat(0, 6), {flags}, Repeat(0x33, 300), {0xFF, 0}});
    for (const uint8_t version : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
      const ByteStream file = EncodeTrackFile(ByteStream(design), version);
      const OpenedDesign d = OpenTrackFile(Write("v.TD4", file.Contents()));
      EXPECT_EQ(d.TrackData.Contents(), design);
      // 0 and 1 share a constant: what comes back is what the flags byte says.
      const uint8_t expected = version == 2 ? 2 : (flags & 4 ? 1 : 0);
      EXPECT_EQ(d.State.FileVersion, expected) << int{flags} << " " << int{version};
    }
  }
}

TEST_F(TrackFileOnDisk, AFileOverTheSizeLimitIsRefusedBeforeItIsRead) {
  const std::string path = Dir / "Wild Mouse.TD4";
  { std::ofstream f(path, std::ios::binary); }
  std::filesystem::resize_file(path, 20971520);  // sparse: nothing is really written
  ByteStream raw(Bytes{1, 2, 3});
  try {
    LoadTrackFile(path, raw);
    FAIL() << "no error";
  } catch (const DesignError& e) {
    EXPECT_EQ(std::string(e.what()), path + " is too large to be a track design (20971520 bytes)");
  }
  EXPECT_EQ(raw.Size(), 0u);

  std::filesystem::resize_file(path, kMaxDesignBytes);  // at the limit it is read
  EXPECT_EQ(LoadTrackFile(path, raw), 3);
  EXPECT_EQ(raw.Size(), kMaxDesignBytes);
}

TEST_F(TrackFileOnDisk, OpeningABodyThatDecodesPastTheLimitNamesTheFile) {
  Bytes body;
  for (size_t i = 0; i <= kMaxDesignBytes / 127; ++i) {
    body.insert(body.end(), {0x82, 0x00});
  }
  const std::string path = Write("bomb.TD4", Concat({body, {0, 0, 0, 0}}));
  try {
    OpenTrackFile(path);
    FAIL() << "no error";
  } catch (const DesignError& e) {
    EXPECT_EQ(std::string(e.what()).rfind(path + " is too large to be a track design", 0), 0u)
        << e.what();
  }
}

// Bytes read by the caller (the page reads its files itself) are held to the limit that a
// file on disk is held to; before, they opened at any size.
TEST(OpenTrackBytes, BytesOverTheSizeLimitAreRefusedByName) {
  try {
    OpenTrackBytes(ByteStream(Bytes(kMaxDesignBytes + 1)), "Wild Mouse.TD4");
    FAIL() << "no error";
  } catch (const DesignError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Wild Mouse.TD4 is too large to be a track design (16777217 bytes)");
  }
  EXPECT_EQ(OpenTrackBytes(ByteStream(Bytes(kMaxDesignBytes)), "x").RawData.Size(),
            kMaxDesignBytes);
}

// 12 bytes that decode to 257: a short header and 100 whole records of 0x41 and 0x42, one
// byte more, and no end marker. The count is of the records the design holds.
TEST(OpenTrackBytes, AListThatMeetsTheEndOfTheDataCountsTheWholeRecordsThere) {
  ByteStream file(Bytes{0x84, 0x41, 0xFD, 0x41, 0x84, 0x42, 0xFE, 0x42});
  AppendChecksum(file, 2);
  const OpenedDesign opened = OpenTrackBytes(file, "Twelve.TD4");
  EXPECT_EQ(opened.TrackData.Size(), 257u);
  EXPECT_EQ(opened.State.ElementCount, 100);
  EXPECT_TRUE(ChecksumValid(opened));
}

TEST(FileVersionText, NamesTheEditionThatWritesEachVersion) {
  EXPECT_EQ(FileVersionText(0), "0 (RollerCoaster Tycoon)");
  EXPECT_EQ(FileVersionText(1), "1 (Added Attractions)");
  EXPECT_EQ(FileVersionText(2), "2 (Loopy Landscapes)");
}

TEST(DesignNotes, TellAStoredChecksumThatDoesNotMatchAndABodyCutShort) {
  const Bytes design = Concat({{0}, Repeat(0, 6), {0x04}, Repeat(0x55, 200), {0xFF, 0}});
  const Bytes v1 = EncodeTrackFile(ByteStream(design), 1).Contents();
  Bytes wrongSum = v1;
  wrongSum.back() ^= 0x5A;
  // A literal block that claims 17 bytes where 3 follow, under a checksum made for it.
  Bytes cut = Concat({{v1.begin(), v1.end() - 4}, {0x10, 1, 2, 3}});
  ByteStream cutFile(cut);
  AppendChecksum(cutFile, 2);
  const std::string mismatch = "checksum: does not match";
  const std::string damaged = "damaged: the last block runs past the end of the file";
  const std::string unended =
      "damaged: the element list has no end marker: the design ends inside it";
  // Only a checksum, of a body of nothing; and a body whose list runs to the end.
  ByteStream checksumOnly;
  AppendChecksum(checksumOnly, 2);
  ByteStream noEnd(Bytes{0x84, 0x41, 0xFD, 0x41, 0x84, 0x42, 0xFE, 0x42});
  AppendChecksum(noEnd, 2);
  const struct {
    const char* Name;
    Bytes File;
    std::vector<std::string> Notes;
  } cases[] = {
      {"as written, version 0 or 1", v1, {}},
      {"as written, version 2", EncodeTrackFile(ByteStream(design), 2).Contents(), {}},
      {"stored checksum changed", wrongSum, {mismatch}},
      {"last block cut short", cutFile.Contents(), {damaged}},
      {"empty", {}, {"empty: the file holds nothing (0 bytes)", mismatch}},
      {"a checksum alone", checksumOnly.Contents(), {"empty: its body decodes to nothing"}},
      {"no end marker", noEnd.Contents(), {unended}},
  };
  for (const auto& c : cases) {
    const OpenedDesign opened = OpenTrackBytes(ByteStream(c.File), c.Name);
    std::vector<std::string> notes;
    for (const DesignNote& note : DesignNotes(opened)) {
      notes.push_back(std::string(note.Label) + ": " + std::string(note.Text));
    }
    EXPECT_EQ(notes, c.Notes) << c.Name;
    EXPECT_EQ(ChecksumValid(opened),
              std::find(c.Notes.begin(), c.Notes.end(), mismatch) == c.Notes.end())
        << c.Name;
  }
}

}  // namespace
}  // namespace flipwright
