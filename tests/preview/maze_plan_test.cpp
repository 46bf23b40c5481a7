// The maze plan: the primitives of a maze known by hand, before and after mirroring, and
// the bounds that hold for any design.
#include "preview/maze_plan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "design/contents.h"
#include "mirror/mirror.h"
#include "support/designs.h"
#include "support/maze_fixture.h"

namespace flipwright {
namespace {

using preview::MazePlan;
using preview::Primitive;
using preview::PrimitiveKind;
using Design = test::Bytes;
using test::MazeEntry;
using test::PatternedDesign;

struct Maze {
  ByteStream data;
  DesignState state;
};

Maze Scanned(const Design& design) {
  OpenedDesign d = test::OpenedFromFile(design);
  return {std::move(d.TrackData), d.State};
}

size_t CountOf(const MazePlan& plan, PrimitiveKind kind, bool line) {
  return static_cast<size_t>(
      std::count_if(plan.Primitives.begin(), plan.Primitives.end(),
                    [&](const Primitive& p) { return p.Kind == kind && p.IsLine == line; }));
}

bool Has(const MazePlan& plan, const Primitive& wanted) {
  return std::find(plan.Primitives.begin(), plan.Primitives.end(), wanted) != plan.Primitives.end();
}

// A primitive reflected across the plan's vertical centre line, in a canonical form.
Primitive Reflected(const Primitive& p, int width) {
  Primitive r = p;
  r.X0 = width - p.X1;
  r.X1 = width - p.X0;
  return r;
}

// The same across the horizontal centre line.
Primitive ReflectedUpsideDown(const Primitive& p, int height) {
  Primitive r = p;
  r.Y0 = height - p.Y1;
  r.Y1 = height - p.Y0;
  return r;
}

Primitive Canonical(Primitive p) {
  if (p.IsLine && (p.X0 > p.X1 || (p.X0 == p.X1 && p.Y0 > p.Y1))) {
    std::swap(p.X0, p.X1);
    std::swap(p.Y0, p.Y1);
  }
  return p;
}

std::vector<Primitive> Sorted(std::vector<Primitive> ps) {
  for (Primitive& p : ps) {
    p = Canonical(p);
  }
  std::sort(ps.begin(), ps.end(), [](const Primitive& a, const Primitive& b) {
    return std::tie(a.Kind, a.IsLine, a.X0, a.Y0, a.X1, a.Y1) <
           std::tie(b.Kind, b.IsLine, b.X0, b.Y0, b.X1, b.Y1);
  });
  return ps;
}

TEST(MazePlan, SmallMazeAsOpened) {
  const Maze m = Scanned(test::KnownPlanMaze());
  const MazePlan plan = preview::BuildMazePlan(m.data, m.state);
  ASSERT_FALSE(plan.Empty);
  EXPECT_EQ(plan.MinX, 0);
  EXPECT_EQ(plan.MaxX, 4);
  EXPECT_EQ(plan.MinY, 0);
  EXPECT_EQ(plan.MaxY, 2);
  EXPECT_EQ(plan.Width, 5 * preview::kTileUnits);
  EXPECT_EQ(plan.Height, 3 * preview::kTileUnits);

  EXPECT_EQ(CountOf(plan, PrimitiveKind::Hedge, true), size_t{test::kSmallMazeHedgeLines});
  EXPECT_EQ(CountOf(plan, PrimitiveKind::Hedge, false), size_t{test::kSmallMazeSolidQuarters});
  EXPECT_EQ(CountOf(plan, PrimitiveKind::Path, false), 9u);
  EXPECT_EQ(CountOf(plan, PrimitiveKind::Grid, true), 6u + 4u);

  // x to the right, y upward: maze y 2 is the top row, plan y 0 to 4.
  // The north-east quarter of (2, 2).
  EXPECT_TRUE(Has(plan, {PrimitiveKind::Hedge, false, 10, 0, 12, 2}));
  // The west side of (1, 0), south half, and the south side of (3, 0), east half.
  EXPECT_TRUE(Has(plan, {PrimitiveKind::Hedge, true, 4, 12, 4, 10}));
  EXPECT_TRUE(Has(plan, {PrimitiveKind::Hedge, true, 14, 12, 16, 12}));
  // The entrance at (0, 1), its door on its east side; the exit at (4, 1), door west.
  EXPECT_TRUE(Has(plan, {PrimitiveKind::Entrance, false, 0, 4, 4, 8}));
  EXPECT_TRUE(Has(plan, {PrimitiveKind::Entrance, true, 4, 8, 4, 4}));
  EXPECT_TRUE(Has(plan, {PrimitiveKind::Exit, false, 16, 4, 20, 8}));
  EXPECT_TRUE(Has(plan, {PrimitiveKind::Exit, true, 16, 8, 16, 4}));
  // No hedge on the two openings the doors lead into.
  EXPECT_FALSE(Has(plan, {PrimitiveKind::Hedge, true, 4, 8, 4, 6}));
  EXPECT_FALSE(Has(plan, {PrimitiveKind::Hedge, true, 16, 6, 16, 4}));

  // Painting order: floors, the grid over them, hedges, doors.
  auto rank = [](const Primitive& p) {
    if (p.Kind == PrimitiveKind::Grid) {
      return 1;
    }
    if (p.Kind == PrimitiveKind::Hedge) {
      return 2;
    }
    return p.IsLine ? 3 : 0;
  };
  EXPECT_TRUE(
      std::is_sorted(plan.Primitives.begin(), plan.Primitives.end(),
                     [&](const Primitive& a, const Primitive& b) { return rank(a) < rank(b); }));
}

TEST(MazePlan, MirrorImageIsTheSameMazeReflectedOneTileOver) {
  Maze m = Scanned(test::KnownPlanMaze());
  const MazePlan before = preview::BuildMazePlan(m.data, m.state);
  MirrorMaze(m.data, m.state);
  const MazePlan after = preview::BuildMazePlan(m.data, m.state);

  // The exit at x 4 is now at 255, which as a signed byte is -1: one tile to the west of
  // the maze, not 255 tiles to the east.
  EXPECT_EQ(after.MinX, -1);
  EXPECT_EQ(after.MaxX, 3);
  EXPECT_EQ(after.Width, before.Width);
  EXPECT_EQ(after.Height, before.Height);

  // Doors included: both booths still face the maze.
  std::vector<Primitive> reflected;
  for (const Primitive& p : before.Primitives) {
    reflected.push_back(Reflected(p, before.Width));
  }
  EXPECT_EQ(Sorted(after.Primitives), Sorted(reflected));

  // The solid quarter is now the north-west one of (1, 2).
  EXPECT_TRUE(Has(after, {PrimitiveKind::Hedge, false, 8, 0, 10, 2}));
  EXPECT_TRUE(Has(after, {PrimitiveKind::Exit, false, 0, 4, 4, 8}));
  EXPECT_TRUE(Has(after, {PrimitiveKind::Entrance, false, 16, 4, 20, 8}));
  // The exit joins on its east side and the entrance on its west side, toward the maze.
  EXPECT_TRUE(Has(after, {PrimitiveKind::Exit, true, 4, 8, 4, 4}));
  EXPECT_TRUE(Has(after, {PrimitiveKind::Entrance, true, 16, 8, 16, 4}));
}

// One tile between an entrance to its south and an exit to its north: the exit's direction
// picks y, and the plan turns upside down with both doors still on the tile.
TEST(MazePlan, MirrorImageAcrossYKeepsBothDoorsOnTheMaze) {
  Maze m = Scanned(PatternedDesign(
      kHedgeMaze, false,
      test::Concat({MazeEntry(0, 1, 0x1212), MazeEntry(0, 0, 0x0801), MazeEntry(0, 2, 0x8003)})));
  const MazePlan before = preview::BuildMazePlan(m.data, m.state);
  MirrorMaze(m.data, m.state);
  const MazePlan after = preview::BuildMazePlan(m.data, m.state);
  ASSERT_EQ(after.Height, before.Height);

  std::vector<Primitive> reflected;
  for (const Primitive& p : before.Primitives) {
    reflected.push_back(ReflectedUpsideDown(p, before.Height));
  }
  EXPECT_EQ(Sorted(after.Primitives), Sorted(reflected));
  // The entrance's tile is now the top one, its door on its lower edge, the tile's top.
  EXPECT_TRUE(Has(after, {PrimitiveKind::Entrance, false, 0, 0, 4, 4}));
  EXPECT_TRUE(Has(after, {PrimitiveKind::Entrance, true, 0, 4, 4, 4}));
  EXPECT_TRUE(Has(after, {PrimitiveKind::Exit, true, 0, 8, 4, 8}));
}

TEST(MazePlan, StaysBoundedOnHostileMazes) {
  // 2000 entries, coordinates over the whole byte range, every wall bit set, no end entry.
  Design entries;
  for (unsigned i = 0; i < 2500; ++i) {
    const Design e = MazeEntry(static_cast<uint8_t>(i * 37), static_cast<uint8_t>(i * 91 + 3),
                               i % 7 == 0 ? 0x0801 : 0xFFFF);
    entries.insert(entries.end(), e.begin(), e.end());
  }
  const Maze full = Scanned(PatternedDesign(20, false, entries));
  ASSERT_EQ(full.state.ElementCount, kMaxMazeEntries);
  const MazePlan plan = preview::BuildMazePlan(full.data, full.state);
  EXPECT_EQ(plan.MinX, -128);
  EXPECT_EQ(plan.MaxX, 127);
  EXPECT_LE(plan.Width, preview::kMaxPlanTiles * preview::kTileUnits);
  EXPECT_LE(plan.Height, preview::kMaxPlanTiles * preview::kTileUnits);
  EXPECT_LE(plan.Primitives.size(),
            size_t{2 * (preview::kMaxPlanTiles + 1)} + size_t{kMaxMazeEntries} * (1 + 16 + 1));
  for (const Primitive& p : plan.Primitives) {
    ASSERT_GE(std::min(p.X0, p.X1), 0);
    ASSERT_LE(std::max(p.X0, p.X1), plan.Width);
    ASSERT_GE(std::min(p.Y0, p.Y1), 0);
    ASSERT_LE(std::max(p.Y0, p.Y1), plan.Height);
  }

  // The same list cut in the middle of an entry: only the whole entries are drawn.
  const Design cut =
      PatternedDesign(20, false, Design(entries.begin(), entries.begin() + 4 * 5 + 2));
  const Maze shortMaze = Scanned(cut);
  const MazePlan part = preview::BuildMazePlan(shortMaze.data, shortMaze.state);
  EXPECT_EQ(CountOf(part, PrimitiveKind::Path, false), 4u);

  // A state no scan gives: a list said to start past the end, or to run for ever.
  DesignState wild = full.state;
  wild.ElementsOffset = static_cast<int32_t>(full.data.Size());
  EXPECT_TRUE(preview::BuildMazePlan(full.data, wild).Empty);
  wild.ElementsOffset = 56;
  wild.ElementCount = INT32_MAX;
  EXPECT_LE(preview::BuildMazePlan(full.data, wild).Width,
            preview::kMaxPlanTiles * preview::kTileUnits);
}

TEST(MazePlan, EmptyDesignHasNoPicture) {
  Maze m = Scanned(PatternedDesign(20, false, {}));
  const MazePlan plan = preview::BuildMazePlan(m.data, m.state);
  EXPECT_TRUE(plan.Empty);
  EXPECT_TRUE(plan.Primitives.empty());
}

}  // namespace
}  // namespace flipwright
