// A hedge maze's plan as plain drawing primitives, so that every painter (SVG, QPainter,
// GDI) draws the same picture from the same list and knows nothing of the maze format.
#pragma once

#include <vector>

#include "design/byte_stream.h"
#include "design/design_state.h"

namespace flipwright::preview {

// Plan units: a tile is kTileUnits wide, so a tile's quarter is half of that.
inline constexpr int kTileUnits = 4;
// A plan never spans more tiles than a signed byte has values.
inline constexpr int kMaxPlanTiles = 256;

enum class PrimitiveKind { Grid, Path, Hedge, Entrance, Exit };
inline constexpr PrimitiveKind kPrimitiveKinds[] = {PrimitiveKind::Grid, PrimitiveKind::Path,
                                                    PrimitiveKind::Hedge, PrimitiveKind::Entrance,
                                                    PrimitiveKind::Exit};

// A rectangle (X0, Y0 its top-left corner, X1, Y1 its bottom-right, X0 <= X1, Y0 <= Y1) or a
// line from (X0, Y0) to (X1, Y1), in plan units. The plan's space runs x to the right and y
// downward from its top-left corner (0, 0), as screens and SVG do.
struct Primitive {
  PrimitiveKind Kind = PrimitiveKind::Grid;
  bool IsLine = false;
  int X0 = 0;
  int Y0 = 0;
  int X1 = 0;
  int Y1 = 0;
  friend bool operator==(const Primitive&, const Primitive&) = default;
};

struct MazePlan {
  bool Empty = true;  // no entry lies inside the design
  // The extents in maze tiles, the stored coordinates taken as signed bytes.
  int MinX = 0;
  int MaxX = 0;
  int MinY = 0;
  int MaxY = 0;
  // The plan's size in plan units.
  int Width = 0;
  int Height = 0;
  // Painted in order: the floors (paths, entrance and exit tiles), the grid over them, then
  // the hedges, then the doors where the entrance and exit join the maze.
  std::vector<Primitive> Primitives;
};

// The plan of the entries that ScanMaze counted (MazeEntryRows), as far as they lie whole
// inside the design. At most kMaxPlanTiles tiles each way, whatever the design holds.
MazePlan BuildMazePlan(const ByteStream& TrackData, const DesignState& state);

}  // namespace flipwright::preview
