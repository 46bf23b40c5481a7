// The design's contents: ride type names, the flags byte and the two scans.
#include "design/contents.h"

#include <gtest/gtest.h>

#include "support/designs.h"
#include "support/test_files.h"

namespace flipwright {
namespace {

using test::Bytes;
using test::Concat;
using test::MakeDesign;
using test::Repeat;

// Designs are built in memory, scanned through Count or Maze, and judged by the DesignState that
// results. CountTrackElements takes two-byte records up to one whose first byte is 0xFF and leaves
// that one out of the count, with 4000 as the highest count. ScanMaze takes four-byte entries up
// to one whose last byte is 0x80, counts that one too, and stops at 2000. A flag bit decides
// whether either list starts at 56 or 196. Records supplies n equal records without an end marker,
// so a test adds its own or leaves it out.
Bytes Records(size_t n, uint8_t type = 0x10, uint8_t second = 0x00) {
  Bytes b;
  for (size_t i = 0; i < n; ++i) {
    b.push_back(type);
    b.push_back(second);
  }
  return b;
}

// Besides returning the state, this checks on each call that the ordinary scan leaves the maze
// fields alone: 11 and 12 must come out as they went in.
DesignState Count(const Bytes& design) {
  ByteStream s(design);
  DesignState st;
  st.MazeMaxX = 11;  // left alone by the ordinary scan
  st.MazeDirection = 12;
  CountTrackElements(s, st);
  EXPECT_EQ(st.MazeMaxX, 11);
  EXPECT_EQ(st.MazeDirection, 12);
  return st;
}

// The 99s would show up in the result if a scan kept the old values instead of starting from zero.
DesignState Maze(const Bytes& design) {
  ByteStream s(design);
  DesignState st;
  st.MazeMaxX = 99;  // set afresh by every maze scan
  st.MazeMaxY = 99;
  st.MazeDirection = 99;
  ScanMaze(s, st);
  return st;
}

// Code 84 is the last with a name of its own; 85, just past it, and 255, the highest a byte can
// hold, both give "ERROR!". Reserved codes lie inside the table and have their own text.
TEST(RideTypeName, NamesTheTableEndsAndTheReservedCodes) {
  const std::vector<std::pair<unsigned, std::string>> cases = {
      {0, "Wooden Roller Coaster"},
      {20, "Hedge Maze"},
      {54, "Steel Wild Mouse Roller Coaster"},
      {64, "(reserved)"},
      {68, "(reserved)"},
      {84, "Lemonade Stall"},
      {85, "ERROR!"},
      {255, "ERROR!"},
      {19, "Steel Corkcrew Roller Coaster"},
  };
  for (const auto& [code, name] : cases) {
    EXPECT_EQ(RideTypeName(code), name) << code;
  }
}

TEST(Scans, TheFlagsBitOfValueFourPutsTheListBehindTheLongHeader) {
  // 0xFB is 0xFF without the bit of value 4, so the pairs show that this bit alone moves the list
  // from 56 to 196 and that the other seven have no say.
  for (const auto& [flags, offset] :
       std::vector<std::pair<uint8_t, int32_t>>{{0x04, 196}, {0xFF, 196}, {0x00, 56}, {0xFB, 56}}) {
    const Bytes d = MakeDesign(1, flags, Concat({Records(3), {0xFF, 0}}));
    EXPECT_EQ(Count(d).ElementsOffset, offset);
    EXPECT_EQ(Count(d).ElementCount, 3);
    EXPECT_EQ(Maze(MakeDesign(20, flags, {1, 1, 0, 0x80})).ElementsOffset, offset);
  }
}

TEST(CountTrackElements, CountsTheRecordsBeforeTheEndMarker) {
  struct Case {
    const char* name;
    Bytes list;
    int32_t count;
  };
  // Only the first byte of a record can end the list: {0x00, 0xFF} counts twice before {0xFF,
  // 0x12} ends it, giving 2. With 4001 records the count stays at 4000.
  const std::vector<Case> cases = {
      {"end marker first", {0xFF, 0x00, 0x10, 0x00}, 0},
      {"second byte 0xFF is no end", {0x00, 0xFF, 0x00, 0xFF, 0xFF, 0x12}, 2},
      {"4000 records", Concat({Records(4000), {0xFF, 0}}), 4000},
      {"3999 records", Concat({Records(3999), {0xFF, 0}}), 3999},
      {"4001 records", Concat({Records(4001), {0xFF, 0}}), 4000},
      // A list that meets the end of the data holds the whole records that are there.
      {"no end marker in the data", Records(5), 5},
      // A last half record: its one byte is the low byte of the word, and 0xFF ends it.
      {"half record 0xFF", Concat({Records(2), {0xFF}}), 2},
      {"half record other", Concat({Records(2), {0x12}}), 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Count(MakeDesign(54, 0, c.list)).ElementCount, c.count) << c.name;
  }
}

TEST(CountTrackElements, ReadsNoMoreThan4001Records) {
  ByteStream s(MakeDesign(54, 0, Records(5000)));
  DesignState st;
  CountTrackElements(s, st);
  // The scan reads one record more than it can count, so it stops at 56 + 8002 = 8058 although
  // 5000 records are there.
  EXPECT_EQ(s.Position(), 56u + 2 * 4001);
}

TEST(CountTrackElements, ADesignWithoutAWholeFirstRecordHasNoElements) {
  // The sizes go from nothing, through a cut header, to a header with one byte of a record behind
  // it. The last design is 7 + 1 + 189 = 197 bytes with the flag bit set, so its list starts at
  // 196 and again holds a single byte.
  for (const Bytes& d : {Bytes{}, Bytes{54}, Repeat(0, 40), Repeat(0, 56), Repeat(0, 57),
                         Concat({Repeat(0, 7), {4}, Repeat(0, 189)})}) {
    EXPECT_EQ(Count(d).ElementCount, 0) << d.size();
  }
  EXPECT_EQ(Count(Repeat(0, 58)).ElementCount, 1);  // one whole record, no end marker
}

TEST(ScanMaze, CountsUpToAndIncludingTheEndEntry) {
  struct Case {
    const char* name;
    Bytes list;
    int32_t count;
    uint8_t direction, maxX, maxY;
  };
  // The direction is the third byte of the end entry, and that entry's coordinates count towards
  // the maxima. The unsigned case would give 100 instead of 200 if bytes were compared as signed,
  // since 200 would then be -56.
  const std::vector<Case> cases = {
      {"end entry first", {3, 5, 0x02, 0x80}, 1, 2, 3, 5},
      {"end entry low 0x00", {1, 1, 0x00, 0x00, 2, 2, 0x00, 0x80}, 2, 0, 2, 2},
      {"end entry low 0xFF", {1, 1, 0x00, 0x00, 2, 2, 0xFF, 0x80}, 2, 0xFF, 2, 2},
      {"no end: 0x0080, 0x08xx, 0x81xx, 0xFFxx",
       {1, 1, 0x80, 0x00, 1, 1, 0x01, 0x08, 1, 1, 0x00, 0x81, 1, 1, 0x00, 0xFF, 1, 1, 3, 0x80},
       5,
       3,
       1,
       1},
      {"unsigned maxima", {100, 7, 0, 0, 200, 9, 0, 0, 150, 8, 1, 0x80}, 3, 1, 200, 9},
      {"second end entry ignored", {1, 2, 1, 0x80, 50, 60, 3, 0x80}, 1, 1, 1, 2},
      {"all zero coordinates", {0, 0, 0, 0, 0, 0, 2, 0x80}, 2, 2, 0, 0},
  };
  for (const Case& c : cases) {
    const DesignState st = Maze(MakeDesign(20, 0, c.list));
    EXPECT_EQ(st.ElementCount, c.count) << c.name;
    EXPECT_EQ(st.MazeDirection, c.direction) << c.name;
    EXPECT_EQ(st.MazeMaxX, c.maxX) << c.name;
    EXPECT_EQ(st.MazeMaxY, c.maxY) << c.name;
  }
}

TEST(ScanMaze, WithoutAnEndEntryStopsAt2000WithDirectionZero) {
  Bytes list;
  for (int i = 0; i < 2500; ++i) {
    // The coordinates run through 0 to 6 and 0 to 4, which gives the maxima 6 and 4 expected
    // below; reading the entry of 250s would raise both.
    list.insert(list.end(), {static_cast<uint8_t>(i % 7), static_cast<uint8_t>(i % 5), 1, 0});
  }
  list.insert(list.begin() + 2000 * 4, {250, 250, 1, 0x80});  // place 2001: never read
  ByteStream s(MakeDesign(20, 4, list));
  DesignState st;
  ScanMaze(s, st);
  EXPECT_EQ(st.ElementCount, 2000);
  EXPECT_EQ(st.MazeDirection, 0);
  EXPECT_EQ(st.MazeMaxX, 6);
  EXPECT_EQ(st.MazeMaxY, 4);
  EXPECT_EQ(s.Position(), 196u + 4 * 2000);

  // A list that meets the end of the data: the maxima of the entries present.
  const DesignState shortList = Maze(MakeDesign(20, 0, {9, 3, 0, 0, 4, 12, 0}));
  // The second entry lacks its last byte, yet its 4 and 12 are still compared. With no end entry
  // seen, the count is the limit of 2000, not the number of entries present.
  EXPECT_EQ(shortList.ElementCount, 2000);
  EXPECT_EQ(shortList.MazeDirection, 0);
  EXPECT_EQ(shortList.MazeMaxX, 9);
  EXPECT_EQ(shortList.MazeMaxY, 12);
}

TEST(ScanMaze, ADesignWithoutAWholeFirstEntryCountsTheBytesThatAreThere) {
  struct Case {
    Bytes design;
    uint8_t maxX, maxY;
  };
  // Bytes that are there count and missing ones stay 0: {7} gives the maxima 7 and 0. In the last
  // case 0x80 is the third byte, not the fourth, so it does not make an end entry and the
  // direction stays 0.
  const std::vector<Case> cases = {
      {{}, 0, 0},
      {Repeat(0, 20), 0, 0},
      {MakeDesign(20, 0, {}), 0, 0},
      {MakeDesign(20, 0, {7}), 7, 0},
      {MakeDesign(20, 0, {7, 9, 0x00}), 7, 9},
      {MakeDesign(20, 0, {7, 9, 0x80}), 7, 9},
  };
  for (const Case& c : cases) {
    const DesignState st = Maze(c.design);
    EXPECT_EQ(st.ElementCount, 1) << c.design.size();
    EXPECT_EQ(st.MazeDirection, 0);
    EXPECT_EQ(st.MazeMaxX, c.maxX);
    EXPECT_EQ(st.MazeMaxY, c.maxY);
  }
}

TEST(ReadRideType, AnEmptyDesignIsTheUnknownType255) {
  ByteStream empty;
  EXPECT_EQ(ReadRideType(empty), 255);
  // STREQ compares the text itself; comparing two C strings with EXPECT_EQ would compare their
  // addresses.
  EXPECT_STREQ(RideTypeName(ReadRideType(empty)), "ERROR!");
  ByteStream one(Bytes{20});
  EXPECT_EQ(ReadRideType(one), 20);
}

TEST(Scans, NoStateCarriesOverFromOneDesignToTheNext) {
  // The first design leaves an end-marker word and large maxima behind; a design too
  // short for its list must not see them.
  DesignState st;
  // One DesignState goes through all four scans. If values were kept, the second maze would show
  // the maxima 200 and the direction 5.
  ByteStream first(MakeDesign(20, 0, {200, 200, 5, 0x80}));
  ScanMaze(first, st);
  ByteStream second(MakeDesign(20, 0, {}));
  ScanMaze(second, st);
  EXPECT_EQ(st.MazeMaxX, 0);
  EXPECT_EQ(st.MazeDirection, 0);
  ByteStream ordinaryFirst(MakeDesign(1, 0, {0xFF, 0}));
  CountTrackElements(ordinaryFirst, st);
  // Only half a record is present, and it is not 0xFF. The count of 0 shows that it is neither
  // completed from the scan before nor counted as a record.
  ByteStream ordinarySecond(MakeDesign(1, 0, {0x10}));
  CountTrackElements(ordinarySecond, st);
  EXPECT_EQ(st.ElementCount, 0);
}

}  // namespace
}  // namespace flipwright
