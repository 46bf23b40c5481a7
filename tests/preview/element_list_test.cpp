// Element rows as the scans see the list, maze entry rows, and the pairing of each row of a
// design after the mirror or the reverse with the row it came from.
#include "preview/element_list.h"

#include <gtest/gtest.h>

#include "design/contents.h"
#include "design/element_names.h"
#include "mirror/mirror.h"
#include "support/designs.h"
#include "support/maze_fixture.h"

namespace flipwright {
namespace {

using preview::ElementRow;
using preview::EntryKind;
using Design = test::Bytes;
using test::MazeEntry;
using test::PatternedDesign;

struct Opened {
  ByteStream data;
  DesignState state;
};

Opened Open(const Design& design) {
  OpenedDesign d = test::OpenedFromFile(design);
  return {std::move(d.TrackData), d.State};
}

TEST(TrackElementRows, AreTheRecordsTheCountSees) {
  // 0x00 0xFF is an element; the end marker and what follows it are not.
  const Opened o =
      Open(PatternedDesign(54, true, {0x10, 0x01, 0x00, 0xFF, 0xB9, 0x07, 0xFF, 0x00, 0x11, 0x00}));
  const auto rows = preview::TrackElementRows(o.data, o.state);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Index, 0);
  EXPECT_EQ(rows[0].Type, 0x10);
  EXPECT_EQ(rows[0].Name, "left quarter turn (5 tiles)");
  EXPECT_EQ(rows[0].Flags, 0x01);
  EXPECT_EQ(rows[1].Name, "flat");
  EXPECT_EQ(rows[1].Flags, 0xFF);
  EXPECT_EQ(rows[2].Index, 2);
  EXPECT_EQ(rows[2].Name, "right large half loop down");
  EXPECT_EQ(preview::RowText(rows[2]), "2  0xB9  right large half loop down");
}

TEST(TrackElementRows, StopAtTheEndOfTheDesign) {
  struct Case {
    const char* what;
    Design design;
    DesignState state;  // unset fields are filled by the scan
    bool scan;
    size_t rows;
  };
  DesignState pastEnd;
  pastEnd.ElementsOffset = 1000;
  pastEnd.ElementCount = 4000;
  DesignState negative;
  negative.ElementsOffset = -4;
  negative.ElementCount = 4000;
  DesignState huge;
  huge.ElementsOffset = 56;
  huge.ElementCount = INT32_MAX;
  const Case cases[] = {
      // The scan says 4000 for a list without an end marker; only whole records are rows.
      {"no end marker, odd byte", PatternedDesign(0, false, {0x10, 0, 0x11, 0, 0x12}), {}, true, 2},
      {"nothing after the header", PatternedDesign(0, false, {}), {}, true, 0},
      {"list outside the design", PatternedDesign(0, false, {1, 2, 3, 4}), pastEnd, false, 0},
      {"offset before the design", PatternedDesign(0, false, {1, 2, 3, 4}), negative, false, 0},
      {"count beyond any scan", PatternedDesign(0, false, {1, 2, 3, 4, 5}), huge, false, 2},
  };
  for (const Case& c : cases) {
    ByteStream data(c.design);
    DesignState state = c.state;
    if (c.scan) {
      CountTrackElements(data, state);
    }
    EXPECT_EQ(preview::TrackElementRows(data, state).size(), c.rows) << c.what;
  }
}

TEST(MazeEntryRows, TakeCoordinatesAsSignedBytesAndTellEntriesApart) {
  const Opened o =
      Open(PatternedDesign(20, false,
                           test::Concat({MazeEntry(255, 128, 0x0008), MazeEntry(127, 0, 0x0803),
                                         MazeEntry(3, 4, 0x8001), MazeEntry(9, 9, 0)})));
  const auto rows = preview::MazeEntryRows(o.data, o.state);
  ASSERT_EQ(rows.size(), 3u);  // nothing behind the end entry
  EXPECT_EQ(rows[0].X, -1);
  EXPECT_EQ(rows[0].Y, -128);
  EXPECT_EQ(rows[0].Kind, EntryKind::Tile);
  EXPECT_EQ(rows[1].X, 127);
  EXPECT_EQ(rows[1].Kind, EntryKind::Entrance);
  EXPECT_EQ(rows[2].Kind, EntryKind::Exit);
  EXPECT_EQ(preview::RowText(rows[0]), "0  x=-1 y=-128  tile  0x0008  solid SW");
  EXPECT_EQ(preview::RowText(rows[1]), "1  x=127 y=0  entrance  0x0803  joins on the south");
  EXPECT_EQ(preview::RowText(rows[2]), "2  x=3 y=4  exit  0x8001  joins on the north");
}

TEST(MazeEntryRows, NameEveryWallBitOnce) {
  const auto all = preview::WallNames(0xFFFF);
  ASSERT_EQ(all.size(), 16u);
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = i + 1; j < all.size(); ++j) {
      EXPECT_NE(all[i], all[j]);
    }
  }
  EXPECT_EQ(preview::WallNames(0x2013),
            (std::vector<std::string>{"S side w", "W side s", "W side n", "S side e"}));
  EXPECT_EQ(preview::EntrySides({0, 0, 0, 0x0000, EntryKind::Tile}), "open");
  EXPECT_EQ(preview::EntrySides({0, 0, 0, 0x8007, EntryKind::Exit}), "joins on the direction 7");
}

TEST(PairRows, MarkTheRowsTheMirrorChanged) {
  Opened o = Open(PatternedDesign(54, false, {0x10, 0x01, 0x00, 0x00, 0x51, 0x02, 0xFF, 0x00}));
  const auto before = preview::TrackElementRows(o.data, o.state);
  MirrorDesign(o.data, o.state);
  const auto after = preview::TrackElementRows(o.data, o.state);
  const auto pairs = preview::PairRows(before, after, preview::RowOrder::Kept);
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_TRUE(pairs[0].Changed);
  EXPECT_EQ(pairs[0].After->Name, "right quarter turn (5 tiles)");
  EXPECT_FALSE(pairs[1].Changed);
  EXPECT_TRUE(pairs[2].Changed);
  EXPECT_EQ(pairs[2].After->Name, "right quarter turn (5 tiles) covered");
  EXPECT_EQ(pairs[2].After->Flags, 0x02);

  const std::vector<ElementRow> shorter(before.begin(), before.begin() + 1);
  const auto uneven = preview::PairRows(shorter, before, preview::RowOrder::Kept);
  ASSERT_EQ(uneven.size(), 3u);
  EXPECT_FALSE(uneven[0].Changed);
  EXPECT_TRUE(uneven[1].Changed);
  EXPECT_EQ(uneven[1].Before, nullptr);
}

// Each row now is paired with the row its piece came from: its own for the mirror, the far
// end's for the reverse. The star is for a piece or flags that differ from that row's, and
// the flags are shown where they alone differ.
TEST(PairRows, PairEachRowWithTheRowItCameFrom) {
  struct Case {
    const char* what;
    std::vector<ElementRow> before;
    std::vector<ElementRow> after;  // empty: as the reverse leaves before
    preview::RowOrder order;
    std::vector<std::string> texts;  // PairTexts, before and after in turn
    std::vector<std::string> sources;
  };
  const auto row = [](int32_t index, uint8_t type, uint8_t flags) {
    return ElementRow{index, type, ElementName(type), flags};
  };
  const Case cases[] = {
      {"reversed: each piece turned round, the middle one in its place",
       {row(0, 0x2A, 0x00), row(1, 0x00, 0x80), row(2, 0x04, 0x01)},
       {},
       preview::RowOrder::Reversed,
       {"* 2  0x04  25° up", "* 0  0x0A  25° down",  //
        "  1  0x00  flat", "  1  0x00  flat",        //
        "* 0  0x2A  left quarter turn (3 tiles)", "* 2  0x2B  right quarter turn (3 tiles)"},
       {"from 2: 0x04  25° up", "", "from 0: 0x2A  left quarter turn (3 tiles)"}},
      {"reversed: a piece that is its own reverse moves and is not changed",
       {row(0, 0x00, 0x80), row(1, 0x00, 0x00)},
       {},
       preview::RowOrder::Reversed,
       {"  1  0x00  flat", "  0  0x00  flat", "  0  0x00  flat", "  1  0x00  flat"},
       {"from 1: 0x00  flat", "from 0: 0x00  flat"}},
      {"reversed: the flags alone differ from the source's",
       {row(0, 0x00, 0x00), row(1, 0x10, 0x02)},
       {row(0, 0x11, 0x02), row(1, 0x00, 0x80)},
       preview::RowOrder::Reversed,
       {"* 1  0x10  left quarter turn (5 tiles)", "* 0  0x11  right quarter turn (5 tiles)",
        "* 0  0x00  flat  flags 0x00", "* 1  0x00  flat  flags 0x80"},
       {"from 1: 0x10  left quarter turn (5 tiles)", "from 0: 0x00  flat  flags 0x00"}},
      {"kept: the flags alone differ in the row's own place",
       {row(0, 0x10, 0x00), row(1, 0x00, 0x00)},
       {row(0, 0x11, 0x00), row(1, 0x00, 0x80)},
       preview::RowOrder::Kept,
       {"* 0  0x10  left quarter turn (5 tiles)", "* 0  0x11  right quarter turn (5 tiles)",
        "* 1  0x00  flat  flags 0x00", "* 1  0x00  flat  flags 0x80"},
       {"was 0x10  left quarter turn (5 tiles)", "was 0x00  flat  flags 0x00"}},
  };
  for (const Case& c : cases) {
    std::vector<ElementRow> after = c.after;
    if (after.empty()) {
      for (size_t i = 0; i < c.before.size(); ++i) {
        const ElementRow& from = c.before[ReversedFrom(i, c.before.size())];
        after.push_back(row(static_cast<int32_t>(i), *ReverseElementType(from.Type), from.Flags));
      }
    }
    const auto pairs = preview::PairRows(c.before, after, c.order);
    const auto texts = preview::PairTexts(c.before, after, c.order);
    ASSERT_EQ(pairs.size(), c.sources.size()) << c.what;
    ASSERT_EQ(texts.size(), c.sources.size()) << c.what;
    for (size_t i = 0; i < pairs.size(); ++i) {
      EXPECT_EQ(texts[i].Before, c.texts[2 * i]) << c.what << ", row " << i;
      EXPECT_EQ(texts[i].After, c.texts[2 * i + 1]) << c.what << ", row " << i;
      EXPECT_EQ(texts[i].Changed, pairs[i].Changed) << c.what << ", row " << i;
      EXPECT_EQ(pairs[i].After, &after[i]) << c.what << ", row " << i;
      EXPECT_EQ(preview::SourceText(pairs[i]), c.sources[i]) << c.what << ", row " << i;
    }
  }
}

// The reverse of a real design, through the transform itself: the rows pair as the reverse
// moved the records, which a mirror then leaves in their places.
TEST(PairRows, FollowTheReverseOfADesign) {
  Opened o = Open(PatternedDesign(
      54, false,
      {0x02, 0x01, 0x06, 0x80, 0x04, 0x80, 0x09, 0x02, 0x10, 0x05, 0x01, 0x04, 0xFF, 0}));
  const auto before = preview::TrackElementRows(o.data, o.state);
  ReverseDesign(o.data, o.state);
  MirrorDesign(o.data, o.state);
  const auto after = preview::TrackElementRows(o.data, o.state);
  const auto pairs = preview::PairRows(before, after, preview::RowOrder::Reversed);
  ASSERT_EQ(pairs.size(), 6u);
  for (size_t i = 0; i < pairs.size(); ++i) {
    EXPECT_EQ(pairs[i].Before->Index, static_cast<int32_t>(5 - i));
    EXPECT_EQ(pairs[i].Before->Flags, pairs[i].After->Flags) << "each record keeps its own";
    EXPECT_FALSE(pairs[i].FlagsShown);
  }
  EXPECT_EQ(preview::SourceText(pairs[0]), "from 5: 0x01  end station");
  EXPECT_EQ(preview::RowText(*pairs[0].After, pairs[0]), "0  0x02  begin station");
  // The turn, reversed and mirrored, is itself again, in another place.
  EXPECT_FALSE(pairs[1].Changed);
  EXPECT_EQ(preview::SourceText(pairs[1]), "from 4: 0x10  left quarter turn (5 tiles)");
}

TEST(PairRows, MarkEveryMazeEntryTheMirrorMoved) {
  Opened o = Open(test::KnownPlanMaze());
  const auto before = preview::MazeEntryRows(o.data, o.state);
  MirrorDesign(o.data, o.state);
  const auto after = preview::MazeEntryRows(o.data, o.state);
  const auto pairs = preview::PairRows(before, after, preview::RowOrder::Kept);
  ASSERT_EQ(pairs.size(), 11u);
  // x becomes 3 - x, which moves every entry.
  for (const auto& p : pairs) {
    EXPECT_TRUE(p.Changed) << preview::RowText(*p.Before);
  }
  EXPECT_EQ(preview::RowText(*pairs[10].After), "10  x=-1 y=1  exit  0x8002  joins on the east");
}

// Side by side, every index is padded to the widest of the two lists, so that the columns
// after it stay put from row 9 to row 10; a row that one list lacks is empty there.
TEST(PairTexts, PadEachIndexToTheWidestOfBothLists) {
  Opened o = Open(test::OrdinaryDesign(54, 11));
  const auto before = preview::TrackElementRows(o.data, o.state);
  MirrorDesign(o.data, o.state);
  const auto after = preview::TrackElementRows(o.data, o.state);
  const std::vector<ElementRow> shorter(before.begin(), before.begin() + 9);
  const auto texts = preview::PairTexts(shorter, after, preview::RowOrder::Kept);
  ASSERT_EQ(texts.size(), 11u);
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::string mark = texts[i].Changed ? "* " : "  ";
    EXPECT_EQ(texts[i].After.substr(0, 8), mark + (i < 10 ? " " : "") + std::to_string(i) + "  0x")
        << texts[i].After;
    if (i < 9) {
      EXPECT_EQ(texts[i].Before.substr(0, 8), mark + " " + std::to_string(i) + "  0x");
    } else {
      EXPECT_EQ(texts[i].Before, "") << i;
      EXPECT_TRUE(texts[i].Changed) << i;
    }
  }
  // Ten rows are numbered 0 to 9: one digit, no padding.
  const std::vector<ElementRow> ten(before.begin(), before.begin() + 10);
  EXPECT_EQ(preview::PairTexts(ten, ten, preview::RowOrder::Kept)[9].Before.substr(0, 5), "  9  ");
}

}  // namespace
}  // namespace flipwright
