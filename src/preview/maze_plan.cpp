// The maze plan: tiles, walls, entrance and exit turned into rectangles and lines.
#include "preview/maze_plan.h"

#include <algorithm>
#include <array>

#include "preview/element_list.h"

namespace flipwright::preview {

namespace {

// Which way the maze's x and y run on screen. Nothing saved by the game has confirmed the
// choice, so it is made here and nowhere else: x grows to the right, y grows upward, the
// picture in which the wall bits' quarters are named.
constexpr bool kMazeXRunsRight = true;
constexpr bool kMazeYRunsUp = true;

constexpr int kHalf = kTileUnits / 2;

// A segment or a solid quarter within one tile, in maze units from the tile's lower-left
// corner (x toward larger maze x, y toward larger maze y).
struct Shape {
  bool solid;
  int x0, y0, x1, y1;
};

constexpr Shape Line(int x0, int y0, int x1, int y1) {
  return {false, x0, y0, x1, y1};
}
constexpr Shape Quarter(int x0, int y0) {
  return {true, x0, y0, x0 + kHalf, y0 + kHalf};
}

constexpr int T = kTileUnits;
constexpr int H = kHalf;

// Bit n of a tile word: lower left quarter (0..H, 0..H), upper left (0..H, H..T), upper
// right (H..T, H..T), lower right (H..T, 0..H).
constexpr std::array<Shape, 16> kWallShapes = {
    Line(0, 0, H, 0),  // 0: lower left, bottom
    Line(0, 0, 0, H),  // 1: lower left, left
    Line(0, H, H, H),  // 2: between the two left quarters
    Quarter(0, 0),     // 3: lower left solid
    Line(0, H, 0, T),  // 4: upper left, left
    Line(0, T, H, T),  // 5: upper left, top
    Line(H, H, H, T),  // 6: between the two upper quarters
    Quarter(0, H),     // 7: upper left solid
    Line(H, T, T, T),  // 8: upper right, top
    Line(T, H, T, T),  // 9: upper right, right
    Line(H, H, T, H),  // 10: between the two right quarters
    Quarter(H, H),     // 11: upper right solid
    Line(T, 0, T, H),  // 12: lower right, right
    Line(H, 0, T, 0),  // 13: lower right, bottom
    Line(H, 0, H, H),  // 14: between the two lower quarters
    Quarter(H, 0),     // 15: lower right solid
};

// Maps maze units (tile x * kTileUnits + offset, likewise y) to plan units.
class Placement {
 public:
  Placement(const MazePlan& plan)
      : Left(plan.MinX * T),
        Right((plan.MaxX + 1) * T),
        Bottom(plan.MinY * T),
        Top((plan.MaxY + 1) * T) {}

  Primitive Place(PrimitiveKind kind, bool isLine, int x0, int y0, int x1, int y1) const {
    Primitive p{kind, isLine, PlanX(x0), PlanY(y0), PlanX(x1), PlanY(y1)};
    if (!isLine) {
      if (p.X0 > p.X1) {
        std::swap(p.X0, p.X1);
      }
      if (p.Y0 > p.Y1) {
        std::swap(p.Y0, p.Y1);
      }
    }
    return p;
  }

 private:
  int PlanX(int x) const { return kMazeXRunsRight ? x - Left : Right - x; }
  int PlanY(int y) const { return kMazeYRunsUp ? Top - y : y - Bottom; }

  int Left, Right, Bottom, Top;
};

PrimitiveKind FloorKind(EntryKind kind) {
  switch (kind) {
    case EntryKind::Entrance:
      return PrimitiveKind::Entrance;
    case EntryKind::Exit:
      return PrimitiveKind::Exit;
    case EntryKind::Tile:
      break;
  }
  return PrimitiveKind::Path;
}

}  // namespace

MazePlan BuildMazePlan(const ByteStream& TrackData, const DesignState& state) {
  const std::vector<MazeEntryRow> entries = MazeEntryRows(TrackData, state);
  MazePlan plan;
  if (entries.empty()) {
    return plan;
  }
  plan.Empty = false;
  plan.MinX = plan.MaxX = entries.front().X;
  plan.MinY = plan.MaxY = entries.front().Y;
  for (const MazeEntryRow& e : entries) {
    plan.MinX = std::min(plan.MinX, e.X);
    plan.MaxX = std::max(plan.MaxX, e.X);
    plan.MinY = std::min(plan.MinY, e.Y);
    plan.MaxY = std::max(plan.MaxY, e.Y);
  }
  const int columns = plan.MaxX - plan.MinX + 1;  // signed bytes: at most kMaxPlanTiles
  const int rows = plan.MaxY - plan.MinY + 1;
  plan.Width = columns * T;
  plan.Height = rows * T;

  std::vector<Primitive>& out = plan.Primitives;
  const Placement place(plan);
  for (const MazeEntryRow& e : entries) {
    const int x = e.X * T;
    const int y = e.Y * T;
    out.push_back(place.Place(FloorKind(e.Kind), false, x, y, x + T, y + T));
  }
  // The grid over the floors, so that every tile can be counted.
  for (int c = 0; c <= columns; ++c) {
    out.push_back({PrimitiveKind::Grid, true, c * T, 0, c * T, plan.Height});
  }
  for (int r = 0; r <= rows; ++r) {
    out.push_back({PrimitiveKind::Grid, true, 0, r * T, plan.Width, r * T});
  }

  for (const MazeEntryRow& e : entries) {
    if (e.Kind != EntryKind::Tile) {
      continue;
    }
    const int x = e.X * T;
    const int y = e.Y * T;
    for (unsigned bit = 0; bit < 16; ++bit) {
      if ((static_cast<unsigned>(e.Word) >> bit) & 1u) {
        const Shape& s = kWallShapes[bit];
        out.push_back(
            place.Place(PrimitiveKind::Hedge, !s.solid, x + s.x0, y + s.y0, x + s.x1, y + s.y1));
      }
    }
  }
  // The door: the side of the entrance's or exit's tile on which it joins the maze.
  for (const MazeEntryRow& e : entries) {
    if (e.Kind == EntryKind::Tile) {
      continue;
    }
    const int x = e.X * T;
    const int y = e.Y * T;
    const PrimitiveKind kind = FloorKind(e.Kind);
    switch (static_cast<Side>(e.Word & 0xFF)) {
      case Side::West:
        out.push_back(place.Place(kind, true, x, y, x, y + T));
        break;
      case Side::North:
        out.push_back(place.Place(kind, true, x, y + T, x + T, y + T));
        break;
      case Side::East:
        out.push_back(place.Place(kind, true, x + T, y, x + T, y + T));
        break;
      case Side::South:
        out.push_back(place.Place(kind, true, x, y, x + T, y));
        break;
      default:
        break;  // No side the plan can show; the tile is still marked.
    }
  }
  return plan;
}

}  // namespace flipwright::preview
