// Reading the sequel's designs: the lists by their end markers, what they hold, the ride's
// name, and the bodies that are refused with what is wrong in them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/errors.h"
#include "design/open_design.h"
#include "design/rle.h"
#include "design/sequel_design.h"
#include "design/track_file.h"
#include "support/designs.h"

namespace flipwright {
namespace {

using test::Bytes;
using test::OpenedSequel;
using test::SequelDesign;
using test::SequelEntrance;
using test::SequelMazeDesign;
using test::SequelScenery;

constexpr uint8_t kWoodenCoaster = 0x34;

// A wooden coaster of three pieces, its entrance and exit, one scenery object of each kind,
// and leftovers after its last list.
Bytes EveryKindRide() {
  return SequelDesign(
      kWoodenCoaster, kContinuousCircuitMode, {0x02, 0x00, 0x10, 0x80, 0x01, 0x00},
      {SequelEntrance(0, 0x01, 64, -32), SequelEntrance(0, 0x83, 96, 32)},
      {SequelScenery(1, 1, 2, 0x05), SequelScenery(2, -1, 3, 0x02), SequelScenery(3, 0, -2, 0x21),
       SequelScenery(4, 2, 2, 0x00), SequelScenery(5, 1, 1, 0x13), SequelScenery(5, 1, 0, 0x0A)},
      {0x11, 0x22, 0x33});
}

TEST(SequelDesign, OpensByItsListsAndTellsWhatItHolds) {
  const Bytes body = EveryKindRide();
  const OpenedDesign d = OpenedSequel(body);
  EXPECT_EQ(d.State.Format, DesignFormat::Sequel);
  EXPECT_EQ(d.State.FileVersion, 2);
  EXPECT_EQ(d.RideType, kWoodenCoaster);
  EXPECT_EQ(d.State.ElementsOffset, 0xA3);
  EXPECT_EQ(d.State.ElementCount, 3);
  EXPECT_TRUE(ChecksumValid(d));
  EXPECT_EQ(d.TrackData.Contents(), body);
  EXPECT_EQ(DesignRideTypeName(d), "Wooden Roller Coaster");
  EXPECT_EQ(DesignVersionText(d), "RollerCoaster Tycoon 2");
  EXPECT_TRUE(DesignNotes(d).empty());

  const SequelLists lists = ReadSequelLists(d.TrackData);
  EXPECT_EQ(lists.Entrances, 0xA3 + 6 + 1u);
  EXPECT_EQ(lists.EntranceCount, 2u);
  EXPECT_EQ(lists.Scenery, lists.Entrances + 12 + 1);
  EXPECT_EQ(lists.SceneryCount, 6u);
  EXPECT_EQ(lists.Rest, body.size() - 3);
  EXPECT_EQ(SequelContentsText(CountSequelContents(d.TrackData, lists)),
            "2 entrances and exits, 1 small object, 1 wall, 2 paths, 1 large object, 1 banner");
}

TEST(SequelDesign, AMazeCountsItsRecordsWithItsEntranceAndExit) {
  const Bytes body =
      SequelMazeDesign({test::MazeEntry(0, 0, 0x0123), test::MazeEntry(1, 0, 0x0801),
                        test::MazeEntry(2, 1, 0x0F00), test::MazeEntry(3, 1, 0x8003)},
                       {SequelScenery(1, 1, 1, 0x00)});
  const OpenedDesign d = OpenedSequel(body);
  EXPECT_EQ(d.RideType, kHedgeMaze);
  EXPECT_EQ(d.State.ElementCount, 4);
  EXPECT_EQ(DesignRideTypeName(d), "Maze");
  EXPECT_EQ(SequelContentsText(CountSequelContents(d.TrackData, ReadSequelLists(d.TrackData))),
            "2 entrances and exits, 1 small object, no walls, no paths, no large objects, no "
            "banners");
}

TEST(SequelDesign, TheRideIsNamedByTheSequelsListOrItsVehicle) {
  const struct {
    uint8_t type;
    const char* vehicle;
    const char* name;
  } cases[] = {
      {0x34, "PTCT1", "Wooden Roller Coaster"},
      {0x33, "ARRT2", "Hypercoaster"},             // named by the vehicle, padded with spaces
      {0x33, "ARRT2X", "Twister Roller Coaster"},  // a longer name is another vehicle
      {0x36, "WMSPIN", "Spinning Wild Mouse"},
      {0x40, "PTCT1", "unknown ride type 0x40"},
      {0xFE, "PTCT1", "unknown ride type 0xFE"},
  };
  for (const auto& c : cases) {
    const Bytes body =
        SequelDesign(c.type, kContinuousCircuitMode, {0x00, 0x00}, {}, {}, {}, c.vehicle);
    EXPECT_EQ(DesignRideTypeName(OpenedSequel(body)), c.name) << c.vehicle;
  }
}

// Each fault of the body refuses it on Open, with what is wrong named; a design of the first
// game's rules is read as it always was.
TEST(SequelDesign, ABodyThatContradictsTheSequelsLayoutIsRefusedOnOpen) {
  const Bytes ride = EveryKindRide();
  Bytes firstGameFlags = ride;
  firstGameFlags[7] = 0x04;
  Bytes bothBits = ride;
  bothBits[7] = 0x0D;
  const Bytes header = test::SequelHeader(kWoodenCoaster, 1);
  const Bytes noTrackEnd = test::Concat({header, {0x00, 0x00, 0x10}});
  const Bytes noEntranceEnd =
      test::Concat({header, {0x00, 0x00, 0xFF}, SequelEntrance(0, 1, 0, 0)});
  const Bytes noSceneryEnd =
      test::Concat({header, {0x00, 0x00, 0xFF, 0xFF}, SequelScenery(1, 0, 0, 0)});
  const Bytes object = SequelScenery(1, 0, 0, 0);
  const Bytes cutScenery =
      test::Concat({header, {0x00, 0x00, 0xFF, 0xFF}, Bytes(object.begin(), object.begin() + 10)});
  const Bytes mazeUnended =
      test::Concat({test::SequelHeader(kHedgeMaze, 0x0B), test::MazeEntry(0, 0, 0x0123), {1, 2}});
  const struct {
    Bytes body;
    const char* told;
  } cases[] = {
      {header, "its body is 163 bytes, no longer than the sequel's header (163 bytes)"},
      {Bytes(20, 0x08), "its body is 20 bytes, no longer than the sequel's header (163 bytes)"},
      {firstGameFlags, "byte 7 of its header is 0x04, which RollerCoaster Tycoon 2 never writes"},
      {bothBits, "byte 7 of its header is 0x0D, which RollerCoaster Tycoon 2 never writes"},
      {noTrackEnd, "its track runs past the end of its body without its end marker"},
      {noEntranceEnd,
       "its list of entrances and exits runs past the end of its body without its end marker"},
      {noSceneryEnd, "its scenery list runs past the end of its body without its end marker"},
      {cutScenery, "its scenery list runs past the end of its body without its end marker"},
      {mazeUnended, "its maze runs past the end of its body without its end marker"},
  };
  for (const auto& c : cases) {
    try {
      OpenedSequel(c.body, "Bad.TD6");
      ADD_FAILURE() << c.told << ": it opened";
    } catch (const DesignError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(std::string("Cannot open file Bad.TD6: ") + c.told, 0),
                0u)
          << e.what();
    }
  }
  // The same bytes under the first game's extension are the first game's design.
  EXPECT_EQ(test::OpenedFromFile(firstGameFlags).State.Format, DesignFormat::FirstGame);
}

TEST(SequelDesign, ARunLengthCodeThatEndsInsideABlockIsRefused) {
  Bytes file = test::TrackFile(EveryKindRide(), 2);
  // A literal block of 100 bytes just before the checksum: it runs into the checksum.
  file.insert(file.end() - 4, {0x63, 0x01});
  try {
    OpenTrackBytes(ByteStream(file), "Cut.td6");
    ADD_FAILURE() << "it opened";
  } catch (const DesignError& e) {
    EXPECT_STREQ(e.what(),
                 "Cannot open file Cut.td6: its run-length code does not end where its checksum "
                 "begins");
  }
}

// The sequel's checksum is the Loopy Landscapes one over the encoded body; one that does not
// match is told and the design still opens.
TEST(SequelDesign, AChecksumThatDoesNotMatchIsToldAndTheDesignOpens) {
  Bytes file = test::TrackFile(EveryKindRide(), 2);
  ByteStream encoded(Bytes(file.begin(), file.end() - 4));
  EXPECT_EQ(StoredChecksum(ByteStream(file)),
            TrackChecksum(encoded.Data(), encoded.Size()) - 120001u);
  file.back() ^= 0x01;
  const OpenedDesign d = OpenTrackBytes(ByteStream(file), "Wrong.TD6");
  EXPECT_FALSE(ChecksumValid(d));
  ASSERT_EQ(DesignNotes(d).size(), 1u);
  EXPECT_EQ(DesignNotes(d)[0].Label, kChecksumLabel);
}

}  // namespace
}  // namespace flipwright
