// The element-type counterpart and the transform of an ordinary ride's element list.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "design/contents.h"
#include "design/open_design.h"
#include "mirror/mirror.h"
#include "support/designs.h"

namespace flipwright {
namespace {

using Design = test::Bytes;
using test::PatternedDesign;
using test::Records;

struct Counterpart {
  unsigned type;
  unsigned mirrored;
};

// Both ends of every range, and a value inside each kind of range.
constexpr Counterpart kCounterparts[] = {
    {0, 0},     {15, 15},   {16, 17},   {17, 16},   {30, 31},   {55, 54},   {56, 56},   {57, 57},
    {58, 59},   {61, 60},   {62, 62},   {80, 80},   {81, 82},   {82, 81},   {90, 89},   {98, 97},
    {99, 99},   {101, 101}, {102, 103}, {109, 108}, {110, 110}, {132, 132}, {133, 134}, {140, 139},
    {141, 141}, {157, 157}, {158, 159}, {165, 164}, {171, 170}, {172, 172}, {173, 173}, {174, 175},
    {181, 180}, {182, 182}, {183, 184}, {186, 185}, {190, 189}, {191, 191}, {192, 192}, {193, 194},
    {196, 195}, {197, 197}, {198, 198}, {199, 200}, {200, 199}, {201, 201}, {210, 210}, {211, 212},
    {212, 211}, {213, 213}, {255, 255},
};

TEST(MirrorElementType, MapsRangeEndsAndInnerValues) {
  for (const Counterpart& c : kCounterparts) {
    EXPECT_EQ(MirrorElementType(static_cast<uint8_t>(c.type)), c.mirrored) << "type " << c.type;
  }
}

TEST(MirrorElementType, IsItsOwnInverseAndChanges116Values) {
  int changed = 0;
  for (unsigned t = 0; t < 256; ++t) {
    const uint8_t m = MirrorElementType(static_cast<uint8_t>(t));
    EXPECT_EQ(MirrorElementType(m), t) << "type " << t;
    // Every pair is two neighbours, so nothing is sent further than one step.
    EXPECT_LE(m > t ? m - t : t - m, 1u) << "type " << t;
    changed += m != t ? 1 : 0;
  }
  EXPECT_EQ(changed, 116);
}

TEST(MirrorTrackElements, ExchangesTypesOnlyAndLeavesEverythingElse) {
  for (const bool longHeader : {false, true}) {
    // Second bytes lie in exchanging ranges, and the tail after the marker holds values
    // that the rule would change.
    const Design list = Records({{16, 16}, {81, 58}, {0, 17}, {212, 255}, {56, 199}});
    const Design tail = {0xFF, 16, 81, 102, 199, 211};
    ByteStream data(PatternedDesign(7, longHeader, list, tail));
    DesignState state;
    CountTrackElements(data, state);
    ASSERT_EQ(state.ElementCount, 5);
    data.SetPosition(3);  // the command hands the design over wherever it stands

    MirrorTrackElements(data, state);

    const Design expected = PatternedDesign(
        7, longHeader, Records({{17, 16}, {82, 58}, {0, 17}, {211, 255}, {56, 199}}), tail);
    EXPECT_EQ(data.Contents(), expected);
    EXPECT_EQ(data.Position(), static_cast<size_t>(state.ElementsOffset) + 10);
  }
}

TEST(MirrorTrackElements, EmptyListWritesNothing) {
  for (const int32_t count : {0, -1}) {
    const Design design = PatternedDesign(7, false, Records({{16, 17}, {255, 0}}));
    ByteStream data(design);
    DesignState state;
    state.ElementsOffset = 56;
    state.ElementCount = count;
    MirrorTrackElements(data, state);
    EXPECT_EQ(data.Contents(), design);
    EXPECT_EQ(data.Position(), 56u);
  }
}

// The list runs into the end of the design: the scan counts the whole records there, and
// the transform mirrors each of them and no more; a half record's lone byte is no element
// (no count, list or view has it) and stays as it is.
TEST(MirrorTrackElements, ListCutShortByTheEndKeepsTheLength) {
  struct Case {
    Design list;
    Design expected;
  };
  const Case cases[] = {
      {{16, 1, 81, 2, 102}, {17, 1, 82, 2, 102}},
      {{16, 1, 81, 2}, {17, 1, 82, 2}},
      {{193}, {193}},  // not one whole record: the scan counts none
      {{}, {}},
  };
  for (const Case& c : cases) {
    ByteStream data(PatternedDesign(7, false, c.list));
    DesignState state;
    CountTrackElements(data, state);
    const size_t size = data.Size();
    MirrorTrackElements(data, state);
    EXPECT_EQ(data.Size(), size);
    EXPECT_EQ(data.Contents(), PatternedDesign(7, false, c.expected)) << c.list.size() << " bytes";
  }
}

TEST(MirrorTrackElements, ListStartingPastTheEndWritesNothing) {
  const Design design = {7, 0, 0, 0, 0, 0, 0, 0, 16, 17};
  ByteStream data(design);
  DesignState state;
  state.ElementsOffset = 56;
  state.ElementCount = 4000;
  MirrorTrackElements(data, state);
  EXPECT_EQ(data.Contents(), design);
}

TEST(MirrorDesign, ChoosesTheTransformByTheRideTypeAtOffsetZero) {
  // One list that reads as two maze entries or as two records and more, so the result
  // tells which transform ran: the element transform exchanges 16 and 81; the maze one
  // reflects x (10 - 1 - x) and sends the tile word's bits 0, 4 and 6 to 13, 9 and 6.
  const Design list = {16, 5, 81, 0x00, 3, 0, 0x00, 0x80};
  const Design asMaze = {249, 5, 0x40, 0x22, 6, 0, 0x02, 0x80};
  const Design asTrack = {17, 5, 82, 0x00, 3, 0, 0x00, 0x80};
  struct Case {
    uint8_t rideType;
    const Design& expected;
  };
  const Case cases[] = {
      {kHedgeMaze, asMaze}, {0, asTrack},  {19, asTrack},  {21, asTrack},
      {84, asTrack},        {85, asTrack}, {255, asTrack},
  };
  for (const Case& c : cases) {
    ByteStream data(PatternedDesign(c.rideType, false, list));
    DesignState state;
    state.ElementsOffset = 56;
    state.ElementCount = 2;
    state.MazeMaxX = 10;
    state.MazeDirection = 0;
    MirrorDesign(data, state);
    EXPECT_EQ(data.Contents(), PatternedDesign(c.rideType, false, c.expected))
        << "ride type " << unsigned{c.rideType};
  }
}

// A random ordinary ride: any ride type but the maze, up to 300 elements, a random tail.
Design RandomOrdinaryDesign(std::mt19937& rng) {
  std::uniform_int_distribution<int> byte(0, 255);
  auto rideType = static_cast<uint8_t>(byte(rng));
  if (rideType == kHedgeMaze) {
    rideType = 0;
  }
  Design list;
  const int count = std::uniform_int_distribution<int>(0, 300)(rng);
  for (int i = 0; i < count; ++i) {
    // Now and then a record equal to the last, or of two equal bytes, so that the encoder
    // meets runs as well as literals.
    const int shape = byte(rng) % 4;
    if (shape == 0 && !list.empty()) {
      list.push_back(list[list.size() - 2]);
      list.push_back(list[list.size() - 2]);
      continue;
    }
    const auto type = static_cast<uint8_t>(byte(rng) % 255);  // never the end marker
    list.push_back(type);
    list.push_back(shape == 1 ? type : static_cast<uint8_t>(byte(rng)));
  }
  list.push_back(0xFF);
  list.push_back(static_cast<uint8_t>(byte(rng)));
  Design tail(static_cast<size_t>(std::uniform_int_distribution<int>(0, 40)(rng)));
  for (uint8_t& b : tail) {
    b = static_cast<uint8_t>(byte(rng));
  }
  return test::PatternedDesign(rideType, byte(rng) % 2 == 0, list, tail);
}

TEST(MirrorTrackElements, OrdinaryFileMirroredTwiceIsTheSameFile) {
  std::mt19937 rng(20240611);
  int changedByOnePass = 0;
  for (int i = 0; i < 200; ++i) {
    const Design design = RandomOrdinaryDesign(rng);
    const auto version = static_cast<uint8_t>(i % 3);
    const Design file = test::TrackFile(design, version);

    Design current = file;
    for (int pass = 0; pass < 2; ++pass) {
      OpenedDesign d = OpenTrackBytes(ByteStream(current), "random");
      MirrorDesign(d.TrackData, d.State);
      current = EncodeTrackFile(d.TrackData, d.State.FileVersion).Contents();
      if (pass == 0 && current != file) {
        ++changedByOnePass;
      }
    }
    ASSERT_EQ(current, file) << "design " << i;
  }
  // Nearly every random list holds an exchanging type; a transform that did nothing would
  // pass the round trip alone.
  EXPECT_GT(changedByOnePass, 190);
}

}  // namespace
}  // namespace flipwright
