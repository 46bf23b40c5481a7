// Make Mirror Image and Reverse of the sequel's designs, rule by rule, through the one door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/errors.h"
#include "design/open_design.h"
#include "design/sequel_design.h"
#include "design/track_file.h"
#include "mirror/mirror.h"
#include "mirror/transform.h"
#include "support/designs.h"

namespace flipwright {
namespace {

using test::Bytes;
using test::Concat;
using test::MazeEntry;
using test::SequelDesign;
using test::SequelEntrance;
using test::SequelMazeDesign;
using test::SequelScenery;

constexpr uint8_t kWoodenCoaster = 0x34;
const Bytes kRest = {0x11, 0x22, 0x33, 0x00, 0x44};

Bytes Made(const Bytes& body, std::vector<Transform> done) {
  const OpenedDesign d = test::OpenedSequel(body);
  return TransformDesign(d.TrackData, d.State, done).TrackData.Contents();
}

std::string Refusal(const Bytes& body, Transform transform) {
  const OpenedDesign d = test::OpenedSequel(body);
  try {
    TransformDesign(d.TrackData, d.State, {transform});
  } catch (const CannotTransform& e) {
    return e.what();
  }
  return "made";
}

// Pieces by the sequel's pairs (0x6E-0x7B mean other pieces in the first game), entrances,
// every scenery kind: the mirror's every rule on one design.
TEST(SequelMirror, EachRuleOfTheMirrorOnATrackedRide) {
  const Bytes body = SequelDesign(
      kWoodenCoaster, kContinuousCircuitMode,
      {0x02, 0x00, 0x10, 0x80, 0x6E, 0x01, 0x73, 0x02, 0xD9, 0x03, 0xD1, 0x04, 0x70, 0x05},
      {SequelEntrance(3, 0x41, 64, -32), SequelEntrance(-2, 0x83, 96, 32)},
      {SequelScenery(1, 1, 2, 0x05, 1), SequelScenery(2, -1, 3, 0x02, 2),
       SequelScenery(3, 0, -2, 0x21, 3), SequelScenery(4, 2, 2, 0x00, 4),
       SequelScenery(5, 1, 1, 0x13, 5), SequelScenery(5, 1, 0, 0x0A, 6),
       SequelScenery(5, 4, -3, 0xB5, 7)},
      kRest);
  const Bytes mirrored = SequelDesign(
      kWoodenCoaster, kContinuousCircuitMode,
      {0x02, 0x00, 0x11, 0x80, 0x6F, 0x01, 0x74, 0x02, 0xDA, 0x03, 0xD2, 0x04, 0x70, 0x05},
      // y to -y; direction 1 and 3 exchanged; the exit bit and bit 6 kept.
      {SequelEntrance(3, 0x43, 64, 32), SequelEntrance(-2, 0x81, 96, -32)},
      // A small object faces 3 for 1 and moves from quarter 1 to 0; a wall on edge 1 stands
      // on edge 3, its colour kept; a path's edge bits 1 and 3 exchange, its rise 1 goes to 3.
      {SequelScenery(1, 1, -2, 0x03, 1), SequelScenery(3, 0, 2, 0x23, 3),
       SequelScenery(5, 1, -1, 0x19, 5), SequelScenery(5, 1, 0, 0x0A, 6),
       SequelScenery(5, 4, 3, 0xF5, 7)},
      // The large object and the banner are left out; the rest stays where it was.
      Concat({Bytes(2 * kSceneryRecordBytes, 0), kRest}));
  const OpenedDesign d = test::OpenedSequel(body);
  const TransformedDesign made = TransformDesign(d.TrackData, d.State, {Transform::Mirror});
  EXPECT_EQ(made.TrackData.Contents(), mirrored);
  EXPECT_EQ(made.TrackData.Size(), body.size());
  EXPECT_EQ(made.LeftOutNote,
            "1 large object and 1 banner are left out: the game keeps the shape of such an object "
            "in the object's own file, not in the design, so it cannot be mirrored; 1 small "
            "object keeps its own picture, which the game does not mirror");
  // Twice: the design again, but for what was left out.
  EXPECT_EQ(Made(mirrored, {Transform::Mirror}),
            SequelDesign(kWoodenCoaster, kContinuousCircuitMode,
                         {0x02, 0x00, 0x10, 0x80, 0x6E, 0x01, 0x73, 0x02, 0xD9, 0x03, 0xD1, 0x04,
                          0x70, 0x05},
                         {SequelEntrance(3, 0x41, 64, -32), SequelEntrance(-2, 0x83, 96, 32)},
                         {SequelScenery(1, 1, 2, 0x05, 1), SequelScenery(3, 0, -2, 0x21, 3),
                          SequelScenery(5, 1, 1, 0x13, 5), SequelScenery(5, 1, 0, 0x0A, 6),
                          SequelScenery(5, 4, -3, 0xB5, 7)},
                         Concat({Bytes(2 * kSceneryRecordBytes, 0), kRest})));
}

// A maze stays on its tiles: y to c - y, c the smallest plus the largest y of its hedge
// (an entrance outside it does not count); its walls top for bottom.
TEST(SequelMirror, AMazeStaysOnItsTilesWithItsWallsEntranceAndScenery) {
  const Bytes body =
      SequelMazeDesign({MazeEntry(0, 0, 0x0001), MazeEntry(1, 2, 0x0008), MazeEntry(2, 1, 0x0000),
                        MazeEntry(1, static_cast<uint8_t>(-1), 0x0801), MazeEntry(2, 3, 0x80F3)},
                       {SequelScenery(1, 1, 0, 0x04), SequelScenery(2, 0, 0, 0x00)}, kRest);
  const Bytes mirrored = SequelMazeDesign(
      {MazeEntry(0, 2, 0x0020), MazeEntry(1, 0, 0x0080), MazeEntry(2, 1, 0x0000),
       MazeEntry(1, 3, 0x0803), MazeEntry(2, static_cast<uint8_t>(-1), 0x80F1)},
      {SequelScenery(1, 1, 2, 0x00)}, Concat({Bytes(kSceneryRecordBytes, 0), kRest}));
  EXPECT_EQ(Made(body, {Transform::Mirror}), mirrored);
  EXPECT_EQ(Made(mirrored, {Transform::Mirror}),
            SequelMazeDesign(
                {MazeEntry(0, 0, 0x0001), MazeEntry(1, 2, 0x0008), MazeEntry(2, 1, 0x0000),
                 MazeEntry(1, static_cast<uint8_t>(-1), 0x0801), MazeEntry(2, 3, 0x80F3)},
                {SequelScenery(1, 1, 0, 0x04)}, Concat({Bytes(kSceneryRecordBytes, 0), kRest})));
}

// A closed circuit, its pieces each with a reverse: the old last piece first, each by its
// reverse with its own qualifier; everything turned half round about the edge between
// tiles (0,0) and (1,0); large objects kept, banners left out.
TEST(SequelReverse, TheWholeDesignTurnsHalfRound) {
  const Bytes body = SequelDesign(
      kWoodenCoaster, kBlockSectionedMode, {0x02, 0x00, 0x04, 0x80, 0x10, 0x01, 0x01, 0x00},
      {SequelEntrance(3, 0x41, 64, -32)},
      {SequelScenery(1, 1, 2, 0x05, 1), SequelScenery(2, -1, 3, 0x02, 2),
       SequelScenery(3, 0, -2, 0x21, 3), SequelScenery(4, 2, 2, 0x00, 4),
       SequelScenery(5, 1, 1, 0x13, 5)},
      kRest);
  const Bytes reversed = SequelDesign(
      kWoodenCoaster, kBlockSectionedMode, {0x02, 0x00, 0x11, 0x01, 0x0A, 0x80, 0x01, 0x00},
      {SequelEntrance(3, 0x43, -32, 32)},
      // Tiles (x, y) to (1 - x, -y); directions +2; a small object's quarter +2; a path's
      // edges turned by two places and its rise +2.
      {SequelScenery(1, 0, -2, 0x0F, 1), SequelScenery(2, 2, -3, 0x00, 2),
       SequelScenery(3, 1, 2, 0x23, 3), SequelScenery(5, 0, -1, 0x5C, 5)},
      Concat({Bytes(kSceneryRecordBytes, 0), kRest}));
  const OpenedDesign d = test::OpenedSequel(body);
  const TransformedDesign made = TransformDesign(d.TrackData, d.State, {Transform::Reverse});
  EXPECT_EQ(made.TrackData.Contents(), reversed);
  EXPECT_EQ(made.LeftOutNote,
            "1 banner is left out: the game keeps the shape of such an object in the object's own "
            "file, not in the design, so it cannot be turned round");
  EXPECT_EQ(made.ChainNote,
            "The chain lift now sits on 1 piece that goes down (element 2, 25° down); the game "
            "may not accept a chain lift on a descent");
  EXPECT_EQ(Made(reversed, {Transform::Reverse}),
            SequelDesign(kWoodenCoaster, kBlockSectionedMode,
                         {0x02, 0x00, 0x04, 0x80, 0x10, 0x01, 0x01, 0x00},
                         {SequelEntrance(3, 0x41, 64, -32)},
                         {SequelScenery(1, 1, 2, 0x05, 1), SequelScenery(2, -1, 3, 0x02, 2),
                          SequelScenery(3, 0, -2, 0x21, 3), SequelScenery(5, 1, 1, 0x13, 5)},
                         Concat({Bytes(kSceneryRecordBytes, 0), kRest})));
  // Reverse and the mirror commute: only the order in the name differs.
  EXPECT_EQ(Made(body, {Transform::Mirror, Transform::Reverse}),
            Made(body, {Transform::Reverse, Transform::Mirror}));
}

// The sequel's tables: each its own inverse, and the reverse of a piece's mirror the mirror
// of its reverse, so that mirroring twice, reversing twice and either order hold piece by piece.
TEST(SequelTables, TheMirrorAndTheReverseAreInvolutionsThatCommute) {
  int reversible = 0;
  for (unsigned t = 0; t < 0xFF; ++t) {
    const auto type = static_cast<uint8_t>(t);
    const uint8_t m = MirrorElementType(type, DesignFormat::Sequel);
    EXPECT_EQ(MirrorElementType(m, DesignFormat::Sequel), t) << t;
    const std::optional<uint8_t> r = ReverseElementType(type, DesignFormat::Sequel);
    EXPECT_EQ(ReverseElementType(m, DesignFormat::Sequel).has_value(), r.has_value()) << t;
    if (!r) {
      continue;
    }
    ++reversible;
    EXPECT_EQ(ReverseElementType(*r, DesignFormat::Sequel), type) << t;
    EXPECT_EQ(ReverseElementType(m, DesignFormat::Sequel),
              MirrorElementType(*r, DesignFormat::Sequel))
        << t;
  }
  // As the sequel's table of pieces gives them.
  EXPECT_EQ(reversible, 201);
}

TEST(SequelTransforms, RefuseWhatTheyCannotTakeWithTheReason) {
  const Bytes track = {0x02, 0x00, 0x00, 0x00, 0x01, 0x00};
  auto ride = [&](uint8_t type, uint8_t mode, std::initializer_list<Bytes> scenery = {},
                  std::initializer_list<Bytes> entrances = {}) {
    return SequelDesign(type, mode, track, entrances, scenery);
  };
  const struct {
    Bytes body;
    Transform transform;
    const char* told;
  } cases[] = {
      {ride(0x21, 1), Transform::Mirror,
       "Cannot mirror: its ride type, 0x21 (Merry-Go-Round), is a flat ride or stall, which the "
       "game never saves as a design"},
      {ride(0x1D, 1), Transform::Reverse,
       "Cannot reverse: its ride type, 0x1D, is a flat ride or stall, which the game never saves "
       "as a design"},
      {ride(0x40, 1), Transform::Mirror,
       "Cannot mirror: its ride type, 0x40, is no ride of RollerCoaster Tycoon 2"},
      {ride(kWoodenCoaster, 1, {SequelScenery(1, 0, 0, 0), SequelScenery(7, 0, 0, 0)}),
       Transform::Mirror,
       "Cannot mirror: its scenery object 1 is of kind 7, which the game does not write"},
      {ride(kWoodenCoaster, 1, {SequelScenery(0, 0, 0, 0)}), Transform::Reverse,
       "Cannot reverse: its scenery object 0 is of kind 0, which the game does not write"},
      {SequelMazeDesign({MazeEntry(0, 0, 0x0800), MazeEntry(1, 0, 0x8000)}, {}), Transform::Mirror,
       "Cannot mirror: its maze has no hedge tiles"},
      // Walls the game never draws (a solid quarter alone) that would mirror into a door.
      {SequelMazeDesign({MazeEntry(1, 0, 0x0001), MazeEntry(0, 1, 0x4800)}, {}), Transform::Mirror,
       "Cannot mirror: maze tile 1's walls, 0x4800, would read as an entrance or an exit once "
       "mirrored"},
      // An open tile on the axis's far side would come out as the maze's end.
      {SequelMazeDesign({MazeEntry(1, 0, 0x0001), MazeEntry(0, 2, 0x0000)}, {}), Transform::Mirror,
       "Cannot mirror: maze tile 1 would come out as the four zero bytes that end a maze's "
       "tiles"},
      {ride(kWoodenCoaster, 1, {SequelScenery(1, 0, -128, 0)}), Transform::Mirror,
       "Cannot mirror: scenery object 0 would lie at 128, outside the field that holds it"},
      {ride(kWoodenCoaster, 1, {}, {SequelEntrance(0, 0, 0, -32768)}), Transform::Mirror,
       "Cannot mirror: entrance or exit 0 would lie at 32768, outside the field that holds it"},
      {ride(kWoodenCoaster, 1, {SequelScenery(1, -127, 0, 0)}), Transform::Reverse,
       "Cannot reverse: scenery object 0 would lie at 128, outside the field that holds it"},
      {ride(kWoodenCoaster, 1, {}, {SequelEntrance(0, 0, -32768, 0)}), Transform::Reverse,
       "Cannot reverse: entrance or exit 0 would lie at 32800, outside the field that holds it"},
      {ride(kWoodenCoaster, 0x04), Transform::Reverse,
       "Cannot reverse: its operating mode, 0x04, need not bring the train back to where it "
       "started: only a design run as a continuous circuit, a block-sectioned circuit or a race "
       "ends where it starts"},
      {ride(kMultiDimensionCoaster, 1), Transform::Reverse,
       "Cannot reverse: the Multi-Dimension Roller Coaster's seats turn with its track, which a "
       "reversed track would not give back"},
      {SequelMazeDesign({MazeEntry(0, 0, 0x0001)}, {}), Transform::Reverse,
       "Cannot reverse: a hedge maze has no direction to reverse"},
      {SequelDesign(kWoodenCoaster, kRaceMode, {0x02, 0x00, 0x65, 0x00}, {}, {}),
       Transform::Reverse,
       "Cannot reverse: element 1, inverted vertical up to flat quarter loop (4D coaster), has "
       "no reverse that Flipwright can be sure of"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Refusal(c.body, c.transform), c.told);
  }
  // The race and the continuous circuit close theirs too.
  EXPECT_NO_THROW(Made(ride(kWoodenCoaster, kRaceMode), {Transform::Reverse}));
  EXPECT_NO_THROW(Made(ride(kWoodenCoaster, kContinuousCircuitMode), {Transform::Reverse}));
}

// The files made: the sequel's name, the sequel's checksum, never a picture; and never a
// design of one game under the other's extension.
TEST(SequelTransforms, TheMadeFileIsTheSequelsDesignUnderItsName) {
  const Bytes body = SequelDesign(kWoodenCoaster, 1, {0x10, 0x00}, {}, {});
  const OpenedDesign d = test::OpenedSequel(body, "Black Widow.TD6");
  const TransformedDesign made = TransformDesign(d.TrackData, d.State, {Transform::Mirror});
  const DesignFiles files =
      MadeFiles(made, nullptr, MadeName("Black Widow.TD6", {Transform::Mirror}));
  ASSERT_EQ(files.Files.size(), 1u);
  EXPECT_EQ(files.Files[0].Path, "Black WidowMirror.TD6");
  const OpenedDesign again = OpenTrackBytes(files.Files[0].Bytes, "Black WidowMirror.TD6");
  EXPECT_TRUE(ChecksumValid(again));
  EXPECT_EQ(again.TrackData.Contents(), made.TrackData.Contents());
  EXPECT_THROW(MadeFiles(made, nullptr, "Black WidowMirror.TD4"), DesignError);
  const OpenedDesign first = test::OpenedFromFile(test::OrdinaryDesign(54, 3));
  EXPECT_THROW(MadeFiles(TransformDesign(first.TrackData, first.State, {Transform::Mirror}),
                         nullptr, "ViperMirror.td6"),
               DesignError);
}

}  // namespace
}  // namespace flipwright
