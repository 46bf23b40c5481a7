// A design's element list as rows a person can read: an ordinary ride's track elements by
// name, a maze's entries by kind and walls, and the two lists of a design before and after
// Make Mirror Image or Reverse, each row now beside the row it came from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "design/byte_stream.h"
#include "design/design_state.h"

namespace flipwright::preview {

// One track element record.
struct ElementRow {
  int32_t Index = 0;  // from 0, in list order
  uint8_t Type = 0;
  std::string_view Name;  // ElementName(Type)
  uint8_t Flags = 0;      // the record's second byte
};

// The records that CountTrackElements counted: the first ElementCount records after
// ElementsOffset, as far as they lie whole inside the design (a list that runs to the
// end of the data without an end marker yields the records that are there, not 4000).
std::vector<ElementRow> TrackElementRows(const ByteStream& TrackData, const DesignState& state);

enum class EntryKind { Tile, Entrance, Exit };

// One maze entry. Coordinates are the stored bytes taken as signed.
struct MazeEntryRow {
  int32_t Index = 0;
  int X = 0;
  int Y = 0;
  uint16_t Word = 0;
  EntryKind Kind = EntryKind::Tile;
};

// The entries that ScanMaze counted, as far as they lie whole inside the design.
std::vector<MazeEntryRow> MazeEntryRows(const ByteStream& TrackData, const DesignState& state);

// The direction byte of an entrance or exit: the side on which it joins the maze.
enum class Side : uint8_t { West = 0, North = 1, East = 2, South = 3 };

// "west", "north", "east", "south"; "direction N" for any other byte.
std::string SideName(uint8_t direction);

// "tile", "entrance", "exit".
const char* EntryKindName(EntryKind kind);

// A tile word's set bits by where they lie on the tile, in bit order: "solid SW" for a
// solid quarter, "W side s" for the south half of the west side, "middle n" for the north
// half of the line between the west and east quarters, and so on. West is smaller x, south
// smaller y, as for the direction entries.
std::vector<std::string> WallNames(uint16_t word);

// What an entry holds, in words: a tile's walls ("open" when there are none), or the side
// an entrance or exit joins the maze on.
std::string EntrySides(const MazeEntryRow& row);

// How the list as it is now holds the pieces of the list as opened: each in its own place,
// as the mirror leaves them, or from the far end, as Reverse puts them (ReversedFrom).
enum class RowOrder { Kept, Reversed };

// A row of the list as it is now beside the row of the list as opened that its piece came
// from. Changed marks a pair whose piece (type) or flags differ, or whose row is missing
// on one side; FlagsShown, a pair that differs in its flags alone, which the texts of its
// rows then show, since their pieces read the same.
template <typename Row>
struct RowPair {
  const Row* Before = nullptr;  // null where the list before is shorter
  const Row* After = nullptr;
  bool Changed = false;
  bool FlagsShown = false;
  // After came from another place in the list.
  bool Moved() const {
    return Before != nullptr && After != nullptr && Before->Index != After->Index;
  }
};

// How a changed row stands out wherever the two lists are shown side by side: in bold, on
// this ground (0xRRGGBB).
inline constexpr uint32_t kChangedRowGround = 0xFFF0B0;

// The pairs in the order of the list as it is now; where one list is longer, its further
// rows paired with none. A maze's entries, which only the mirror changes, are Kept.
std::vector<RowPair<ElementRow>> PairRows(const std::vector<ElementRow>& before,
                                          const std::vector<ElementRow>& after, RowOrder order);
std::vector<RowPair<MazeEntryRow>> PairRows(const std::vector<MazeEntryRow>& before,
                                            const std::vector<MazeEntryRow>& after, RowOrder order);

// One row as a line of text: "<index>  0x<code>  <name>" for a track element, "<index>
// x=<x> y=<y>  <kind>  <sides>" for a maze entry, the index padded on the left with spaces
// to indexWidth characters. Both front-ends and the CLI show these.
std::string RowText(const ElementRow& row, size_t indexWidth = 0);
std::string RowText(const MazeEntryRow& row, size_t indexWidth = 0);

// A row of a pair as a line of text: RowText, and after it the record's flags ("  flags
// 0x80") where the pair is FlagsShown.
std::string RowText(const ElementRow& row, const RowPair<ElementRow>& pair, size_t indexWidth = 0);
std::string RowText(const MazeEntryRow& row, const RowPair<MazeEntryRow>& pair,
                    size_t indexWidth = 0);

// What the row now of a pair came from, for a line that shows that row alone (flipwright-cli
// elements --mirrored and --reversed): "from 41: 0x2A  left quarter turn (3 tiles)" for a
// row that Moved, "was 0x10  left quarter turn (5 tiles)" for a changed row in its own
// place; empty for an unchanged row in its own place, and for one that came from none.
std::string SourceText(const RowPair<ElementRow>& pair);
std::string SourceText(const RowPair<MazeEntryRow>& pair);

// A pair of rows as the two lists side by side show them, one line for each of PairRows's
// pairs, so that each row now stands beside the row it came from (a reversed list's rows as
// opened from the last up): each row's text after the mark of a changed row or the blank
// that lines it up, every index padded to the widest of both lists, so that the columns
// stay put from row 9 to row 10 and on; an empty text where that list is shorter.
struct PairText {
  std::string Before;
  std::string After;
  bool Changed = false;
};
std::vector<PairText> PairTexts(const std::vector<ElementRow>& before,
                                const std::vector<ElementRow>& after, RowOrder order);
std::vector<PairText> PairTexts(const std::vector<MazeEntryRow>& before,
                                const std::vector<MazeEntryRow>& after, RowOrder order);

}  // namespace flipwright::preview
