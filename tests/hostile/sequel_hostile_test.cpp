// Hostile designs of the sequel: lists cut off anywhere, huge lists, every kind and flags
// byte, garbage under the sequel's extension. Each is refused with its reason or opened, and
// what opens is mirrored and reversed, or refused, without ever changing the body's size,
// its header or what follows its lists.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "design/errors.h"
#include "design/open_design.h"
#include "design/sequel_design.h"
#include "mirror/mirror.h"
#include "mirror/transform.h"
#include "support/designs.h"
#include "support/run_program.h"
#include "support/test_files.h"

namespace flipwright::test {
namespace {

Bytes RichRide() {
  return SequelCoaster(kSequelWoodenCoaster, kContinuousCircuitMode, 7);
}

// What a body that opens must keep through whatever is made of it.
void CheckMade(const OpenedDesign& d, std::vector<Transform> done) {
  const Bytes& body = d.TrackData.Contents();
  try {
    const TransformedDesign made = TransformDesign(d.TrackData, d.State, done);
    const Bytes& out = made.TrackData.Contents();
    ASSERT_EQ(out.size(), body.size());
    EXPECT_TRUE(std::equal(body.begin(), body.begin() + kSequelHeaderBytes, out.begin()));
    const SequelLists lists = ReadSequelLists(d.TrackData);
    EXPECT_TRUE(std::equal(body.begin() + static_cast<std::ptrdiff_t>(lists.Rest), body.end(),
                           out.begin() + static_cast<std::ptrdiff_t>(lists.Rest)));
    // What is made opens again as the sequel's design, its track as long as before.
    const OpenedDesign again = OpenedSequel(out);
    EXPECT_EQ(again.State.ElementCount, d.State.ElementCount);
    // Made again, it is what it was: nothing more is left out the second time.
    const TransformedDesign twice = TransformDesign(made.TrackData, made.State, done);
    const TransformedDesign back = TransformDesign(twice.TrackData, twice.State, done);
    EXPECT_EQ(back.TrackData.Contents(), made.TrackData.Contents());
  } catch (const CannotTransform& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Cannot ", 0), 0u) << e.what();
  }
}

// Open either refuses with the reason or gives a design whose lists hold.
void CheckOpened(const Bytes& body, const std::string& what) {
  try {
    const OpenedDesign d = OpenedSequel(body);
    EXPECT_EQ(d.State.ElementsOffset, static_cast<int32_t>(kSequelHeaderBytes)) << what;
    CheckMade(d, {Transform::Mirror});
    CheckMade(d, {Transform::Reverse});
    CheckMade(d, {Transform::Mirror, Transform::Reverse});
  } catch (const CannotTransform&) {
    ADD_FAILURE() << what << ": Open raised a transform's refusal";
  } catch (const DesignError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Cannot open file design.TD6: ", 0), 0u)
        << what << ": " << e.what();
  }
}

TEST(SequelHostile, AListCutOffAnywhereIsRefusedOrWhole) {
  const Bytes whole = RichRide();
  int opened = 0;
  for (size_t n = 0; n <= whole.size(); ++n) {
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    CheckOpened(cut, "cut to " + std::to_string(n));
    SequelLists lists;
    opened += SequelLayoutFault(ByteStream(cut), lists).empty() ? 1 : 0;
  }
  // Only from the scenery's end marker on: the whole design and its leftovers cut short.
  EXPECT_EQ(opened, 8);
}

TEST(SequelHostile, EveryFlagsKindAndPlaceByteIsTakenOrRefused) {
  for (unsigned b = 0; b < 256; ++b) {
    Bytes flags = RichRide();
    flags[kFlagsOffset] = static_cast<uint8_t>(b);
    SequelLists lists;
    EXPECT_EQ(SequelLayoutFault(ByteStream(flags), lists).empty(), (b & 0x0C) == 0x08) << b;
    for (const size_t at :
         {size_t{0}, kSceneryPlaceOffset, kSceneryPlaceOffset + 1, kSceneryPlaceOffset + 3}) {
      Bytes kind = RichRide();
      const SequelLists l = ReadSequelLists(ByteStream(kind));
      for (size_t i = 0; i < l.SceneryCount; ++i) {
        kind[l.Scenery + i * kSceneryRecordBytes + at] = static_cast<uint8_t>(b + i);
      }
      CheckOpened(kind, "scenery byte " + std::to_string(at) + " = " + std::to_string(b));
    }
    Bytes entrance = RichRide();
    const SequelLists l = ReadSequelLists(ByteStream(entrance));
    for (size_t k = 0; k < kSequelEntranceRecordBytes; ++k) {
      entrance[l.Entrances + k] = static_cast<uint8_t>(b);
    }
    CheckOpened(entrance, "entrance bytes = " + std::to_string(b));
  }
}

// A list as long as the limit allows: read by its end marker, or refused at the body's end.
TEST(SequelHostile, HugeListsAreReadOrRefusedWithoutGrowing) {
  const Bytes header = SequelHeader(0x34, kContinuousCircuitMode);
  const size_t n = 400000;
  Bytes track(2 * n);
  for (size_t i = 0; i < n; ++i) {
    track[2 * i] = static_cast<uint8_t>(i % 0xFF);
  }
  CheckOpened(Concat({header, track}), "track without its end marker");
  Bytes scenery;
  for (size_t i = 0; i < 20000; ++i) {
    scenery = Concat({scenery, SequelScenery(static_cast<uint8_t>(1 + i % 5),
                                             static_cast<int8_t>(i % 200 - 100), 3, 0x15)});
  }
  const Bytes big = Concat({header, {0x00, 0x00, 0xFF, 0xFF}, scenery, {0xFF}});
  const OpenedDesign d = OpenedSequel(big);
  EXPECT_EQ(ReadSequelLists(d.TrackData).SceneryCount, 20000u);
  CheckMade(d, {Transform::Mirror});
}

TEST(SequelHostile, GarbageUnderTheSequelsExtensionIsRefusedOrMadeSoundly) {
  std::mt19937 rng(6);
  for (int round = 0; round < 300; ++round) {
    Bytes body = SequelHeader(static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng() % 0x30));
    const size_t n = rng() % 600;
    for (size_t i = 0; i < n; ++i) {
      // Mostly small values, so that lists run on and end markers turn up.
      const auto r = static_cast<uint32_t>(rng());
      body.push_back(static_cast<uint8_t>(r % 4 == 0 ? 0xFF : r % 3 == 0 ? 0 : (r >> 8) % 16));
    }
    CheckOpened(body, "round " + std::to_string(round));
  }
}

// Through the binary: a cut design is refused by every command and nothing is written.
TEST(SequelHostile, TheCliRefusesACutDesignAndWritesNothing) {
  const TempDir dir;
  const Bytes whole = RichRide();
  WriteFile(dir / "Cut.TD6", TrackFile(Bytes(whole.begin(), whole.end() - 10), kSequelFileVersion));
  for (const char* command : {"info", "mirror", "reverse", "elements"}) {
    const RunResult r = RunProgram({CliProgram(), command, dir / "Cut.TD6"});
    EXPECT_EQ(r.Status, 1) << command;
    EXPECT_EQ(r.Err, "flipwright-cli: Cannot open file " + dir / "Cut.TD6" +
                         ": its scenery list runs past the end of its body without its end "
                         "marker\n")
        << command;
  }
  EXPECT_EQ(Listing(dir), std::vector<std::string>{"Cut.TD6"});
}

}  // namespace
}  // namespace flipwright::test
