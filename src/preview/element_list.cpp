// Reading a design's element list into rows, naming a maze tile's walls, and pairing each
// row of a design as it is now with the row it came from.
#include "preview/element_list.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "design/contents.h"
#include "design/element_names.h"
#include "mirror/mirror.h"
#include "preview/view_words.h"

namespace flipwright::preview {

namespace {

// How many whole items of itemSize the list holds: at most ElementCount, and no more than
// lie inside the design from ElementsOffset on.
size_t WholeItems(const ByteStream& TrackData, const DesignState& state, size_t itemSize) {
  // Both fields are signed and are cast to size_t below, where a negative one would wrap to a huge
  // number, so they are turned away first.
  if (state.ElementsOffset < 0 || state.ElementCount <= 0) {
    return 0;
  }
  const auto begin = static_cast<size_t>(state.ElementsOffset);
  // Without this test the unsigned subtraction below would wrap for an offset past the end.
  if (begin >= TrackData.Size()) {
    return 0;
  }
  // The division drops a cut-off last item: with 11 bytes left, 4-byte items and an ElementCount
  // of 5, fit is 2 and so is the result.
  const size_t fit = (TrackData.Size() - begin) / itemSize;
  return std::min(fit, static_cast<size_t>(state.ElementCount));
}

// The place in the array is the bit number in a tile's word, so the order must match kWallShapes
// in maze_plan.cpp: bit 3 is the lower left solid quarter in both.
constexpr std::array<const char*, 16> kWallNames = {
    "S side w", "W side s", "middle w", "solid SW", "W side n", "N side w", "middle n", "solid NW",
    "N side e", "E side n", "middle e", "solid NE", "E side s", "S side e", "middle s", "solid SE",
};

// The pairs point into before and after rather than copying rows, so both vectors must outlive the
// pairs and stay unmodified. The caller's same decides what counts as an equal row.
template <typename Row, typename Same>
std::vector<RowPair<Row>> Pair(const std::vector<Row>& before, const std::vector<Row>& after,
                               RowOrder order, Same same) {
  std::vector<RowPair<Row>> pairs(std::max(before.size(), after.size()));
  for (size_t i = 0; i < pairs.size(); ++i) {
    RowPair<Row>& pair = pairs[i];
    // ReversedFrom is asked just for places inside the list before. For a later row, from stays i,
    // which fails the bounds test below and leaves Before null.
    const bool reversed = order == RowOrder::Reversed && i < before.size();
    const size_t from = reversed ? ReversedFrom(i, before.size()) : i;
    pair.Before = from < before.size() ? &before[from] : nullptr;
    pair.After = i < after.size() ? &after[i] : nullptr;
    // The null tests come first, so same is called with two existing rows.
    pair.Changed = !pair.Before || !pair.After || !same(*pair.Before, *pair.After);
  }
  return pairs;
}

}  // namespace

std::vector<ElementRow> TrackElementRows(const ByteStream& TrackData, const DesignState& state) {
  const size_t count = WholeItems(TrackData, state, 2);
  std::vector<ElementRow> rows(count);
  // With no items the offset may be negative or past the end, so no pointer is formed from it.
  const uint8_t* record = count ? TrackData.Data() + state.ElementsOffset : nullptr;
  for (size_t i = 0; i < count; ++i, record += 2) {
    rows[i] = {static_cast<int32_t>(i), record[0], ElementName(record[0], state.Format), record[1]};
  }
  return rows;
}

std::vector<MazeEntryRow> MazeEntryRows(const ByteStream& TrackData, const DesignState& state) {
  const size_t count = WholeItems(TrackData, state, 4);
  std::vector<MazeEntryRow> rows(count);
  const uint8_t* entry = count ? TrackData.Data() + state.ElementsOffset : nullptr;
  for (size_t i = 0; i < count; ++i, entry += 4) {
    MazeEntryRow& row = rows[i];
    row.Index = static_cast<int32_t>(i);
    // The cast makes the byte signed before it widens to int: 0xFF becomes -1, not 255.
    row.X = static_cast<int8_t>(entry[0]);
    row.Y = static_cast<int8_t>(entry[1]);
    // The low byte is stored first: 0x34 then 0x12 gives 0x1234. The high byte also decides the
    // kind below, which leaves the low byte of an entrance or exit for its direction.
    row.Word = static_cast<uint16_t>(entry[2] | entry[3] << 8);
    row.Kind = entry[3] == kMazeExitMark       ? EntryKind::Exit
               : entry[3] == kMazeEntranceMark ? EntryKind::Entrance
                                               : EntryKind::Tile;
  }
  return rows;
}

std::string SideName(uint8_t direction) {
  // Side has a fixed underlying type, so casting any byte is defined. A value such as 7 matches no
  // case and falls through to "direction 7".
  switch (static_cast<Side>(direction)) {
    case Side::West:
      return "west";
    case Side::North:
      return "north";
    case Side::East:
      return "east";
    case Side::South:
      return "south";
  }
  return "direction " + std::to_string(direction);
}

const char* EntryKindName(EntryKind kind) {
  switch (kind) {
    case EntryKind::Entrance:
      return "entrance";
    case EntryKind::Exit:
      return "exit";
    case EntryKind::Tile:
      break;
  }
  return "tile";
}

std::vector<std::string> WallNames(uint16_t word) {
  std::vector<std::string> names;
  for (unsigned bit = 0; bit < 16; ++bit) {
    // For the word 0x0009, bits 0 and 3 are set, which gives "S side w" and "solid SW".
    if ((static_cast<unsigned>(word) >> bit) & 1u) {
      names.emplace_back(kWallNames[bit]);
    }
  }
  return names;
}

std::string EntrySides(const MazeEntryRow& row) {
  if (row.Kind != EntryKind::Tile) {
    return "joins on the " + SideName(static_cast<uint8_t>(row.Word & 0xFF));
  }
  std::string text;
  for (const std::string& name : WallNames(row.Word)) {
    text += text.empty() ? name : ", " + name;
  }
  return text.empty() ? "open" : text;
}

std::vector<RowPair<ElementRow>> PairRows(const std::vector<ElementRow>& before,
                                          const std::vector<ElementRow>& after, RowOrder order) {
  std::vector<RowPair<ElementRow>> pairs =
      Pair(before, after, order, [](const ElementRow& a, const ElementRow& b) {
        return a.Type == b.Type && a.Flags == b.Flags;
      });
  // Type and Flags are all that the comparison looks at, so a changed pair with equal types must
  // differ in its flags.
  for (RowPair<ElementRow>& pair : pairs) {
    pair.FlagsShown =
        pair.Changed && pair.Before && pair.After && pair.Before->Type == pair.After->Type;
  }
  return pairs;
}

std::vector<RowPair<MazeEntryRow>> PairRows(const std::vector<MazeEntryRow>& before,
                                            const std::vector<MazeEntryRow>& after,
                                            RowOrder order) {
  // Index is not compared, so a piece that merely moved is not Changed. FlagsShown stays false, as
  // a maze row's text always includes its whole word.
  return Pair(before, after, order, [](const MazeEntryRow& a, const MazeEntryRow& b) {
    return a.X == b.X && a.Y == b.Y && a.Word == b.Word;
  });
}

namespace {

// Pads on the left: 7 at width 2 becomes " 7". An index wider than width is kept whole.
std::string Index(int32_t index, size_t width) {
  std::string text = std::to_string(index);
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// A row's text after its index.
std::string Body(const ElementRow& row, bool flagsShown) {
  char code[8];
  std::snprintf(code, sizeof code, "0x%02X", unsigned{row.Type});
  std::string text = code + ("  " + std::string(row.Name));
  if (flagsShown) {
    char flags[8];
    std::snprintf(flags, sizeof flags, "0x%02X", unsigned{row.Flags});
    text += std::string("  flags ") + flags;
  }
  return text;
}

// The unused bool gives both Body overloads the same call, which the templates below rely on.
std::string Body(const MazeEntryRow& row, bool) {
  char word[8];
  std::snprintf(word, sizeof word, "0x%04X", unsigned{row.Word});
  return "x=" + std::to_string(row.X) + " y=" + std::to_string(row.Y) + "  " +
         EntryKindName(row.Kind) + "  " + word + "  " + EntrySides(row);
}

template <typename Row>
std::string Text(const Row& row, const RowPair<Row>& pair, size_t width) {
  return Index(row.Index, width) + "  " + Body(row, pair.FlagsShown);
}

template <typename Row>
std::string Source(const RowPair<Row>& pair) {
  if (!pair.Before || !pair.After) {
    return {};
  }
  // Moved is tested before Changed, so a piece from another place names its old index even when it
  // is otherwise the same.
  if (pair.Moved()) {
    return "from " + std::to_string(pair.Before->Index) + ": " +
           Body(*pair.Before, pair.FlagsShown);
  }
  return pair.Changed ? "was " + Body(*pair.Before, pair.FlagsShown) : std::string();
}

// The pairs must have been built from these same two lists, since the lists serve here just to set
// the index width.
template <typename Row>
std::vector<PairText> Texts(const std::vector<Row>& before, const std::vector<Row>& after,
                            const std::vector<RowPair<Row>>& pairs) {
  const size_t rows = std::max(before.size(), after.size());
  // The width is that of the largest index: 10 rows end at 9 and need 1, 11 rows end at 10 and
  // need 2. For no rows, rows - 1 would wrap.
  const size_t width = rows == 0 ? 1 : std::to_string(rows - 1).size();
  std::vector<PairText> texts;
  for (const RowPair<Row>& pair : pairs) {
    const std::string mark = pair.Changed ? kChangedRowMark : kUnchangedRowMark;
    texts.push_back({pair.Before != nullptr ? mark + Text(*pair.Before, pair, width) : "",
                     pair.After != nullptr ? mark + Text(*pair.After, pair, width) : "",
                     pair.Changed});
  }
  return texts;
}

}  // namespace

std::string RowText(const ElementRow& row, size_t indexWidth) {
  // A row without its pair has nothing to differ from, so its flags are left out.
  return Index(row.Index, indexWidth) + "  " + Body(row, false);
}

std::string RowText(const MazeEntryRow& row, size_t indexWidth) {
  return Index(row.Index, indexWidth) + "  " + Body(row, false);
}

std::string RowText(const ElementRow& row, const RowPair<ElementRow>& pair, size_t indexWidth) {
  return Text(row, pair, indexWidth);
}

std::string RowText(const MazeEntryRow& row, const RowPair<MazeEntryRow>& pair, size_t indexWidth) {
  return Text(row, pair, indexWidth);
}

std::string SourceText(const RowPair<ElementRow>& pair) {
  return Source(pair);
}

std::string SourceText(const RowPair<MazeEntryRow>& pair) {
  return Source(pair);
}

std::vector<PairText> PairTexts(const std::vector<ElementRow>& before,
                                const std::vector<ElementRow>& after, RowOrder order) {
  // The temporary pairs last until Texts returns, and the result holds its own strings, so it does
  // not depend on before or after.
  return Texts(before, after, PairRows(before, after, order));
}

std::vector<PairText> PairTexts(const std::vector<MazeEntryRow>& before,
                                const std::vector<MazeEntryRow>& after, RowOrder order) {
  return Texts(before, after, PairRows(before, after, order));
}

}  // namespace flipwright::preview
