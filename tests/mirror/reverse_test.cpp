// The reverse of a piece, of a ride's element list and of a design as one operation.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "design/contents.h"
#include "design/element_names.h"
#include "design/open_design.h"
#include "design/save_design.h"
#include "mirror/mirror.h"
#include "mirror/transform.h"
#include "support/designs.h"
#include "support/preview_pictures.h"

namespace flipwright {
namespace {

using Design = test::Bytes;
using test::PatternedDesign;
using test::Records;

constexpr int kNone = -1;

struct Piece {
  unsigned type;
  int reverse;  // kNone: refused
};

// Each rule from both sides, and each family that is refused.
constexpr Piece kPieces[] = {
    // A state seen backwards.
    {0x00, 0x00},
    {0x04, 0x0A},
    {0x0B, 0x05},
    {0x20, 0x21},
    {0x21, 0x20},
    {0x7E, 0x7F},
    {0x44, 0x44},
    {0x46, 0x4C},
    {0x8D, 0x8D},
    {0x8E, 0x94},
    {0xAB, 0xAA},
    // From A to B becomes from B reversed to A reversed.
    {0x06, 0x0F},
    {0x0F, 0x06},
    {0x07, 0x0E},
    {0x0D, 0x08},
    {0x12, 0x15},
    {0x13, 0x14},
    {0x18, 0x1F},
    {0x1B, 0x1C},
    {0x1E, 0x19},
    {0x3E, 0x41},
    {0x3F, 0x40},
    {0x80, 0x81},
    {0x83, 0x82},
    {0x47, 0x50},
    {0x4A, 0x4D},
    {0x90, 0x99},
    {0x9B, 0x9C},
    {0x9E, 0xA1},
    {0xA2, 0xA9},
    {0xA5, 0xA6},
    // A turn turns the other way, its slope reversed.
    {0x10, 0x11},
    {0x11, 0x10},
    {0x16, 0x17},
    {0x22, 0x25},
    {0x23, 0x24},
    {0x2A, 0x2B},
    {0x2E, 0x31},
    {0x30, 0x2F},
    {0x32, 0x33},
    {0x51, 0x52},
    {0x55, 0x56},
    {0x5F, 0x62},
    {0x61, 0x60},
    {0x57, 0x5A},
    {0x58, 0x59},
    {0x5B, 0x5E},
    {0x5D, 0x5C},
    {0x66, 0x69},
    {0x6B, 0x6C},
    {0x6A, 0x6D},
    {0x85, 0x88},
    {0x86, 0x87},
    {0x88, 0x85},
    {0x89, 0x8C},
    {0x8B, 0x8A},
    {0xB2, 0xB5},
    {0xB3, 0xB4},
    {0xB5, 0xB2},
    // A sideways shift keeps its side.
    {0x26, 0x26},
    {0x27, 0x27},
    {0x28, 0x28},
    {0x29, 0x29},
    {0x53, 0x53},
    {0x54, 0x54},
    // Stations and the pieces that stay.
    {0x01, 0x02},
    {0x02, 0x01},
    {0x03, 0x03},
    {0x38, 0x39},
    {0x39, 0x38},
    {0x63, 0x63},
    {0x64, 0x64},
    {0x70, 0x70},
    {0x71, 0x71},
    {0x72, 0x72},
    {0x75, 0x75},
    {0x78, 0x78},
    {0xAD, 0xAD},
    // Twists, corkscrews, large half loops, barrel rolls, the flyer's and heartline pieces.
    {0x34, kNone},
    {0x37, kNone},
    {0x3A, kNone},
    {0x3D, kNone},
    {0xB7, kNone},
    {0xBA, kNone},
    {0xAE, kNone},
    {0xB1, kNone},
    {0xBB, kNone},
    {0xBF, kNone},
    {0xC0, kNone},
    {0xC4, kNone},
    {0xC5, kNone},
    {0xC8, kNone},
    // The reversers, powered lift, brake for drop, reverse whoa belly, tower, mini golf,
    // the air-powered pieces.
    {0xAC, kNone},
    {0xD3, kNone},
    {0xD4, kNone},
    {0xB6, kNone},
    {0x84, kNone},
    {0x7C, kNone},
    {0x7D, kNone},
    {0x42, kNone},
    {0x43, kNone},
    {0xC9, kNone},
    {0xCC, kNone},
    {0xD5, kNone},
    {0xD7, kNone},
    // The sequel's pieces, codes that are no piece, and the end marker.
    {0xCD, kNone},
    {0xD8, kNone},
    {0xE1, kNone},
    {0xFE, kNone},
    {0x65, kNone},
    {0x6E, kNone},
    {0x7B, kNone},
    {0xFF, kNone},
};

TEST(ReverseElementType, FollowsEachRuleAndRefusesEachFamily) {
  for (const Piece& p : kPieces) {
    const std::optional<uint8_t> reverse = ReverseElementType(static_cast<uint8_t>(p.type));
    const int got = reverse ? int{*reverse} : kNone;
    EXPECT_EQ(got, p.reverse) << ElementName(static_cast<uint8_t>(p.type));
  }
}

TEST(ReverseElementType, IsItsOwnInverseAndCommutesWithTheMirrorOverEveryCode) {
  int withReverse = 0;
  for (unsigned code = 0; code < 256; ++code) {
    const auto t = static_cast<uint8_t>(code);
    const std::optional<uint8_t> r = ReverseElementType(t);
    const std::optional<uint8_t> mirroredFirst = ReverseElementType(MirrorElementType(t));
    ASSERT_EQ(r.has_value(), mirroredFirst.has_value()) << ElementName(t);
    if (!r) {
      continue;
    }
    ++withReverse;
    EXPECT_EQ(ReverseElementType(*r), t) << ElementName(t);
    EXPECT_EQ(MirrorElementType(*r), *mirroredFirst) << ElementName(t);
  }
  EXPECT_EQ(withReverse, 154);
}

// The pieces that go down are the reverses of those that go up: the two lists of the table
// cannot drift apart.
TEST(GoesDown, IsEveryPieceWhoseReverseClimbs) {
  for (unsigned code = 0; code < 256; ++code) {
    const auto t = static_cast<uint8_t>(code);
    const std::optional<uint8_t> r = ReverseElementType(t);
    if (!r) {
      EXPECT_FALSE(GoesDown(t)) << ElementName(t);
      continue;
    }
    const bool reverseClimbs = ElementName(*r).find(" up") != std::string_view::npos;
    EXPECT_EQ(GoesDown(t), reverseClimbs) << ElementName(t);
  }
}

struct ListCase {
  const char* what;
  Design list;      // without the end marker
  Design reversed;  // what the reverse leaves there
};

// A design for each rule. Second bytes are each record's own, and some are types the rule
// would change, so one taken for a type, or left behind, shows.
const ListCase kLists[] = {
    {"a lift hill and its drop",
     Records({{0x02, 0x10},
              {0x06, 0x81},
              {0x04, 0x82},
              {0x09, 0x83},
              {0x0C, 0x04},
              {0x0F, 0x05},
              {0x01, 0x06}}),
     Records({{0x02, 0x06},
              {0x06, 0x05},
              {0x09, 0x04},
              {0x0C, 0x83},
              {0x0A, 0x82},
              {0x0F, 0x81},
              {0x01, 0x10}})},
    {"banked turns and an S-bend",
     Records({{0x12, 0x11}, {0x16, 0x12}, {0x14, 0x13}, {0x26, 0x14}, {0x2E, 0x15}, {0xB2, 0x16}}),
     Records({{0xB5, 0x16}, {0x31, 0x15}, {0x26, 0x14}, {0x13, 0x13}, {0x17, 0x12}, {0x15, 0x11}})},
    {"a diagonal and its eighth turns",
     Records({{0x85, 0x00}, {0x8D, 0x01}, {0x90, 0x02}, {0x9E, 0x03}, {0x87, 0x04}}),
     Records({{0x86, 0x04}, {0xA1, 0x03}, {0x99, 0x02}, {0x8D, 0x01}, {0x88, 0x00}})},
    {"a helix, a loop and a half loop, the middle one reversed in place",
     Records({{0x57, 0x30}, {0x28, 0x31}, {0x38, 0x32}, {0x29, 0x33}, {0x66, 0x34}}),
     Records({{0x69, 0x34}, {0x29, 0x33}, {0x39, 0x32}, {0x28, 0x31}, {0x5A, 0x30}})},
    {"one piece", Records({{0x7E, 0xFF}}), Records({{0x7F, 0xFF}})},
    {"none", {}, {}},
};

TEST(ReverseTrackElements, ReversesTheOrderAndEachPieceAndLeavesEverythingElse) {
  for (const ListCase& c : kLists) {
    for (const bool longHeader : {false, true}) {
      const Design tail = {0xFF, 0x06, 0x04, 0x12, 0x85};
      ByteStream data(PatternedDesign(9, longHeader, c.list, tail));
      DesignState state;
      CountTrackElements(data, state);
      const DesignState scanned = state;
      data.SetPosition(5);

      ReverseTrackElements(data, state);

      EXPECT_EQ(data.Contents(), PatternedDesign(9, longHeader, c.reversed, tail)) << c.what;
      EXPECT_EQ(data.Position(), static_cast<size_t>(state.ElementsOffset) + c.list.size());
      EXPECT_EQ(state.ElementCount, scanned.ElementCount);
    }
  }
}

// Each record of the reversed list is the one ReversedFrom names, turned round with its own
// second byte: what the element lists pair each row now with.
TEST(ReversedFrom, NamesTheRecordEachReversedRecordCameFrom) {
  for (const ListCase& c : kLists) {
    ByteStream data(PatternedDesign(9, false, c.list, {0xFF, 0x00}));
    DesignState state;
    CountTrackElements(data, state);
    const auto count = static_cast<size_t>(state.ElementCount);
    ASSERT_EQ(count, c.list.size() / 2) << c.what;
    ReverseTrackElements(data, state);
    const uint8_t* now = data.Data() + state.ElementsOffset;
    for (size_t i = 0; i < count; ++i) {
      const size_t from = ReversedFrom(i, count);
      ASSERT_LT(from, count) << c.what;
      EXPECT_EQ(from, count - 1 - i) << c.what;
      EXPECT_EQ(now[2 * i], ReverseElementType(c.list[2 * from])) << c.what << ", record " << i;
      EXPECT_EQ(now[2 * i + 1], c.list[2 * from + 1]) << c.what << ", record " << i;
    }
  }
}

// The list runs into the end of the design: the scan counts the whole records there, and
// they are reversed as the mirror mirrors them; a byte of a record cut in two lies outside
// the list and stays as it is. A count that would take in a record cut in two (one not
// made by the scan) cannot move that record with its second byte, so the reverse refuses
// and changes nothing.
TEST(ReverseTrackElements, AListWithoutItsEndMarkerIsReversedAsFarAsItGoes) {
  ByteStream data(PatternedDesign(9, false, Records({{0x06, 1}, {0x04, 2}, {0x10, 3}})));
  DesignState state;
  CountTrackElements(data, state);
  ASSERT_EQ(state.ElementCount, 3);
  const size_t size = data.Size();
  ReverseTrackElements(data, state);
  EXPECT_EQ(data.Size(), size);
  EXPECT_EQ(data.Contents(), PatternedDesign(9, false, Records({{0x11, 3}, {0x0A, 2}, {0x0F, 1}})));

  ByteStream cut(PatternedDesign(9, false, {0x06, 1, 0x04, 2, 0x10}));
  CountTrackElements(cut, state);
  ASSERT_EQ(state.ElementCount, 2);
  ReverseTrackElements(cut, state);
  EXPECT_EQ(cut.Contents(), PatternedDesign(9, false, {0x0A, 2, 0x0F, 1, 0x10}));
}

TEST(ReverseTrackElements, ARecordCutShortByTheEndIsRefusedAndNothingChanges) {
  const Design design = PatternedDesign(9, false, {0x06, 1, 0x04, 2, 0x10});
  ByteStream data(design);
  DesignState state;
  CountTrackElements(data, state);
  state.ElementCount = 3;  // the stray byte taken for a record
  try {
    ReverseTrackElements(data, state);
    FAIL() << "reversed a record without its second byte";
  } catch (const CannotReverse& e) {
    EXPECT_EQ(e.Reason, CannotReverse::Why::CutShort);
    EXPECT_EQ(e.Index, 2);
    EXPECT_STREQ(e.what(),
                 "Cannot reverse: the design ends inside element 2, which cannot be turned round "
                 "without the rest of its record");
  }
  EXPECT_EQ(data.Contents(), design);
}

TEST(ReverseTrackElements, AListOutsideTheDesignOrOfNoRecordsWritesNothing) {
  struct Case {
    Design design;
    int32_t offset;
    int32_t count;
  };
  const Case cases[] = {
      {{7, 0, 0, 0, 0, 0, 0, 0, 0x06, 0x04}, 56, 4000},
      {PatternedDesign(9, false, Records({{0x06, 1}, {0xFF, 0}})), 56, 0},
      {PatternedDesign(9, false, Records({{0x06, 1}, {0xFF, 0}})), 56, -1},
  };
  for (const Case& c : cases) {
    ByteStream data(c.design);
    DesignState state;
    state.ElementsOffset = c.offset;
    state.ElementCount = c.count;
    ReverseTrackElements(data, state);
    EXPECT_EQ(data.Contents(), c.design);
  }
}

TEST(ReverseTrackElements, RefusesTheFirstPieceWithoutAReverseByItsPlaceAndName) {
  Design list = test::TrackRecords(37, [](int) { return uint8_t{0x00}; });
  list = test::Concat({list, Records({{0x3A, 0}, {0x04, 0}, {0x34, 0}, {0xFF, 0}})});
  const Design design = PatternedDesign(9, true, list);
  ByteStream data(design);
  DesignState state;
  CountTrackElements(data, state);
  try {
    ReverseTrackElements(data, state);
    FAIL() << "reversed a corkscrew";
  } catch (const CannotReverse& e) {
    EXPECT_STREQ(e.what(),
                 "Cannot reverse: element 37, left corkscrew up, has no reverse that Flipwright "
                 "can be sure of");
    EXPECT_EQ(e.Reason, CannotReverse::Why::NoSureReverse);
    EXPECT_EQ(e.Index, 37);
    EXPECT_EQ(e.Type, 0x3A);
  }
  EXPECT_EQ(data.Contents(), design);
}

TEST(ReverseDesign, RefusesAHedgeMazeUnchanged) {
  const Design maze = test::SmallMaze();
  ByteStream data(maze);
  DesignState state;
  ScanMaze(data, state);
  const DesignState scanned = state;
  try {
    ReverseDesign(data, state);
    FAIL() << "reversed a maze";
  } catch (const CannotReverse& e) {
    EXPECT_EQ(e.Reason, CannotReverse::Why::Maze);
    EXPECT_STREQ(e.what(), "Cannot reverse: a hedge maze has no direction to reverse");
  }
  EXPECT_EQ(data.Contents(), maze);
  EXPECT_EQ(state.MazeDirection, scanned.MazeDirection);
}

// A ride of random pieces that all have a reverse, random second bytes and a random tail.
Design RandomReversibleDesign(std::mt19937& rng) {
  std::vector<uint8_t> reversible;
  for (unsigned t = 0; t < 256; ++t) {
    if (ReverseElementType(static_cast<uint8_t>(t))) {
      reversible.push_back(static_cast<uint8_t>(t));
    }
  }
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<size_t> piece(0, reversible.size() - 1);
  Design list;
  const int count = std::uniform_int_distribution<int>(0, 300)(rng);
  for (int i = 0; i < count; ++i) {
    list.push_back(reversible[piece(rng)]);
    list.push_back(static_cast<uint8_t>(byte(rng)));
  }
  list.push_back(0xFF);
  list.push_back(static_cast<uint8_t>(byte(rng)));
  Design tail(static_cast<size_t>(std::uniform_int_distribution<int>(0, 40)(rng)));
  for (uint8_t& b : tail) {
    b = static_cast<uint8_t>(byte(rng));
  }
  // A ride of the game: a code with no ride is no design, and neither transform takes it.
  auto rideType = static_cast<uint8_t>(byte(rng) % 85);
  if (rideType == kHedgeMaze || std::string_view(RideTypeName(rideType)) == "(reserved)") {
    rideType = 0;
  }
  return PatternedDesign(rideType, byte(rng) % 2 == 0, list, tail);
}

// Every design of the tables above and 200 random ones, each as the file Save writes.
std::vector<Design> DesignsOfTheTests() {
  std::vector<Design> designs;
  for (const ListCase& c : kLists) {
    designs.push_back(PatternedDesign(9, false, test::Concat({c.list, {0xFF, 0}}), {1, 2}));
    designs.push_back(PatternedDesign(9, true, test::Concat({c.reversed, {0xFF, 7}})));
  }
  std::mt19937 rng(20261217);
  for (int i = 0; i < 200; ++i) {
    designs.push_back(RandomReversibleDesign(rng));
  }
  return designs;
}

Design Reversed(const Design& file) {
  const OpenedDesign d = OpenTrackBytes(ByteStream(file), "d.TD4");
  return MadeFiles(TransformDesign(d.TrackData, d.State, {Transform::Reverse}), nullptr, "d.TD4")
      .Files[0]
      .Bytes.Contents();
}

Design Mirrored(const Design& file) {
  const OpenedDesign d = OpenTrackBytes(ByteStream(file), "d.TD4");
  return MadeFiles(TransformDesign(d.TrackData, d.State, {Transform::Mirror}), nullptr, "d.TD4")
      .Files[0]
      .Bytes.Contents();
}

TEST(TransformDesign, ReverseTwiceGivesBackTheVeryFileAndCommutesWithTheMirror) {
  int changedByOne = 0;
  int i = 0;
  for (const Design& design : DesignsOfTheTests()) {
    const Design file = test::TrackFile(design, static_cast<uint8_t>(i++ % 3));
    const Design once = Reversed(file);
    changedByOne += once != file ? 1 : 0;
    ASSERT_EQ(Reversed(once), file) << "design " << i;
    ASSERT_EQ(Mirrored(once), Reversed(Mirrored(file))) << "design " << i;
    // Done together in either order, they make the same file.
    const OpenedDesign d = OpenTrackBytes(ByteStream(file), "d.TD4");
    ASSERT_EQ(
        MadeFiles(TransformDesign(d.TrackData, d.State, {Transform::Mirror, Transform::Reverse}),
                  nullptr, "d.TD4")
            .Files[0]
            .Bytes.Contents(),
        Mirrored(once))
        << "design " << i;
  }
  // A reverse that did nothing would pass both alone.
  EXPECT_GT(changedByOne, 200);
}

class ReverseTest : public ::testing::Test {
 protected:
  const OpenedDesign Coaster = test::OpenedFromFile(
      PatternedDesign(54, false, test::Concat({kLists[0].list, {0xFF, 0}}), {9, 9}));
  const DesignPicture Picture{"Tracks/Wild Mouse.TP4", ByteStream(test::GamePicture(5)), ""};
};

TEST_F(ReverseTest, GivesTheReversedDesignAndThePictureAsItIs) {
  const TransformedDesign r =
      TransformDesign(Coaster.TrackData, Coaster.State, {Transform::Reverse});
  const DesignFiles saved = MadeFiles(r, &Picture, "Out/Wild MouseReverse.TD4");

  ByteStream expected = Coaster.TrackData;
  DesignState state = Coaster.State;
  ReverseTrackElements(expected, state);
  EXPECT_EQ(r.TrackData.Contents(), expected.Contents());
  EXPECT_EQ(r.State.ElementCount, Coaster.State.ElementCount);
  ASSERT_EQ(saved.Files.size(), 2u);
  EXPECT_EQ(saved.Files[0].Path, "Out/Wild MouseReverse.TD4");
  EXPECT_EQ(saved.Files[0].Bytes, EncodeTrackFile(expected, Coaster.State.FileVersion));
  EXPECT_EQ(saved.Files[1].Path, "Out/Wild MouseReverse.TP4");
  EXPECT_EQ(saved.Files[1].Bytes, Picture.Bytes);
  EXPECT_TRUE(saved.PictureNote.empty());
}

// The lift hill's chain, on 0x06, 0x04 and 0x09, now lies on 0x0C, 0x0A and 0x0F.
TEST_F(ReverseTest, AChainLiftThatNowGoesDownIsTold) {
  const TransformedDesign r =
      TransformDesign(Coaster.TrackData, Coaster.State, {Transform::Reverse});
  EXPECT_EQ(r.ChainNote,
            "The chain lift now sits on 3 pieces that go down (the first is element 3, flat to "
            "25° down); the game may not accept a chain lift on a descent");

  // Reversed again, the chain climbs as it did: nothing to tell.
  EXPECT_EQ(TransformDesign(r.TrackData, r.State, {Transform::Reverse}).ChainNote, "");

  const OpenedDesign one = test::OpenedFromFile(
      PatternedDesign(54, false, Records({{0x00, 0x80}, {0x3E, 0x80}, {0x05, 0x00}, {0xFF, 0}})));
  EXPECT_EQ(TransformDesign(one.TrackData, one.State, {Transform::Reverse}).ChainNote,
            "The chain lift now sits on 1 piece that goes down (element 1, 60° down to flat); "
            "the game may not accept a chain lift on a descent");
}

TEST_F(ReverseTest, ADesignThatCannotBeReversedMakesNothing) {
  const OpenedDesign maze = test::OpenedFromFile(test::SmallMaze());
  EXPECT_THROW(TransformDesign(maze.TrackData, maze.State, {Transform::Reverse}), CannotReverse);
  const OpenedDesign twist =
      test::OpenedFromFile(PatternedDesign(51, false, Records({{0x00, 0}, {0x34, 0}, {0xFF, 0}})));
  EXPECT_THROW(
      TransformDesign(twist.TrackData, twist.State, {Transform::Mirror, Transform::Reverse}),
      CannotReverse);
}

}  // namespace
}  // namespace flipwright
