// The maze transform: axis and direction, reflected coordinates, direction entries and the
// wall bits of tile entries.
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

#include "design/contents.h"
#include "design/open_design.h"
#include "mirror/mirror.h"
#include "support/designs.h"

namespace flipwright {
namespace {

using Design = test::Bytes;
using test::MazeEntry;
using test::PatternedDesign;
using test::WordAt;

constexpr size_t kList = test::kShortHeaderBytes;

// The new wall bit for each old one, y reflected and x reflected.
constexpr int kTableY[16] = {5, 4, 2, 7, 1, 0, 14, 3, 13, 12, 10, 15, 9, 8, 6, 11};
constexpr int kTableX[16] = {13, 12, 10, 15, 9, 8, 6, 11, 5, 4, 2, 7, 1, 0, 14, 3};

struct Maze {
  ByteStream data;
  DesignState state;
};

// A maze with the given entries at offset 56 and the state a scan would leave, except that
// the largest coordinates and the direction are given outright.
Maze MakeMaze(const Design& entries, uint8_t direction, uint8_t maxX = 0, uint8_t maxY = 0,
              const Design& tail = {}) {
  Maze m{ByteStream(PatternedDesign(kHedgeMaze, false, entries, tail)), {}};
  m.state.ElementsOffset = static_cast<int32_t>(kList);
  m.state.ElementCount = static_cast<int32_t>(entries.size() / 4);
  m.state.MazeDirection = direction;
  m.state.MazeMaxX = maxX;
  m.state.MazeMaxY = maxY;
  return m;
}

// The word one tile entry gets on the axis that direction selects.
uint16_t MirroredWord(uint16_t word, uint8_t direction) {
  Maze m = MakeMaze(MazeEntry(0, 0, word), direction, 1, 1);
  MirrorMaze(m.data, m.state);
  return WordAt(m.data.Contents(), kList + 2);
}

TEST(MirrorMaze, DirectionChoosesTheAxisAndIsReversed) {
  struct Case {
    uint8_t direction;
    bool yAxis;
    uint8_t newDirection;
  };
  const Case cases[] = {
      {0, false, 2}, {1, true, 3}, {2, false, 0}, {3, true, 1}, {5, false, 7}, {255, false, 253},
  };
  for (const Case& c : cases) {
    // A tile at (3, 4) with wall bit 0 in a 10 by 10 maze, and an end entry.
    Maze m = MakeMaze(test::Concat({MazeEntry(3, 4, 0x0001), MazeEntry(2, 0, 0x8000)}), c.direction,
                      10, 10);
    MirrorMaze(m.data, m.state);
    const Design& d = m.data.Contents();
    EXPECT_EQ(m.state.MazeDirection, c.newDirection) << "direction " << unsigned{c.direction};
    if (c.yAxis) {
      EXPECT_EQ(MazeEntry(d[kList], d[kList + 1], WordAt(d, kList + 2)),
                MazeEntry(3, 5, 1u << kTableY[0]));
    } else {
      EXPECT_EQ(MazeEntry(d[kList], d[kList + 1], WordAt(d, kList + 2)),
                MazeEntry(6, 4, 1u << kTableX[0]));
    }
    EXPECT_EQ(WordAt(d, kList + 6), 0x8000 | c.newDirection);
  }
}

TEST(MirrorMaze, ReflectsOneCoordinateAsMaximumLessOneLessValue) {
  struct Case {
    uint8_t direction;  // 0: x reflected, 1: y reflected
    uint8_t max;
    uint8_t value;
    uint8_t reflected;
  };
  const Case cases[] = {
      {0, 10, 0, 9},  {0, 10, 3, 6}, {0, 10, 9, 0},    {0, 10, 10, 255},
      {1, 0, 0, 255}, {1, 10, 3, 6}, {1, 255, 0, 254}, {0, 0, 200, 55},
  };
  for (const Case& c : cases) {
    const bool yAxis = c.direction == 1;
    // The other coordinate holds the same value and must keep it.
    Maze m = MakeMaze(MazeEntry(c.value, c.value, 0x0000), c.direction, yAxis ? 0 : c.max,
                      yAxis ? c.max : 0);
    MirrorMaze(m.data, m.state);
    const Design& d = m.data.Contents();
    EXPECT_EQ(d[kList + (yAxis ? 1 : 0)], c.reflected)
        << "max " << unsigned{c.max} << " value " << unsigned{c.value};
    EXPECT_EQ(d[kList + (yAxis ? 0 : 1)], c.value);
  }
}

// West and east lie along x, north and south along y: an entrance's side turns round when
// it lies along the reflected axis and stays when it lies across it, whatever the exit holds.
TEST(MirrorMaze, EntranceSideIsReflectedAndTheExitTakesTheNewDirection) {
  struct Case {
    uint8_t entrance;
    uint8_t exit;
    uint8_t newEntrance;
    uint8_t newExit;
  };
  const Case cases[] = {
      // x reflected (exit 0, 2 or above 3)
      {0, 0, 2, 2},
      {1, 0, 1, 2},
      {2, 0, 0, 2},
      {3, 0, 3, 2},
      {0, 2, 2, 0},
      {3, 2, 3, 0},
      {4, 5, 6, 7},
      {0xFF, 4, 0xFF, 6},
      // y reflected (exit 1 or 3)
      {0, 3, 0, 1},
      {1, 3, 3, 1},
      {2, 3, 2, 1},
      {3, 3, 1, 1},
      {1, 1, 3, 3},
      {2, 1, 2, 3},
      {5, 1, 7, 3},
      {0xFF, 3, 0xFD, 1},
  };
  for (const Case& c : cases) {
    const Design entries = test::Concat(
        {MazeEntry(0, 1, static_cast<uint16_t>(0x0800 | c.entrance)), MazeEntry(1, 1, 0x0000),
         MazeEntry(2, 3, static_cast<uint16_t>(0x8000 | c.exit))});
    Maze m = MakeMaze(entries, c.exit, 2, 3);
    MirrorMaze(m.data, m.state);
    const Design& d = m.data.Contents();
    EXPECT_EQ(WordAt(d, kList + 2), 0x0800 | c.newEntrance)
        << "entrance " << unsigned{c.entrance} << " exit " << unsigned{c.exit};
    EXPECT_EQ(WordAt(d, kList + 10), 0x8000 | c.newExit)
        << "entrance " << unsigned{c.entrance} << " exit " << unsigned{c.exit};
    EXPECT_EQ(m.state.MazeDirection, c.newExit);

    MirrorMaze(m.data, m.state);
    EXPECT_EQ(m.data.Contents(), MakeMaze(entries, c.exit).data.Contents())
        << "mirrored twice: entrance " << unsigned{c.entrance} << " exit " << unsigned{c.exit};
    EXPECT_EQ(m.state.MazeDirection, c.exit);
  }
}

TEST(MirrorMaze, EntrancesAcrossTheAxisKeepTheirSideAndAreReflectedLikeTiles) {
  // The end entry holds direction 1, so y is reflected: west and east entrances stay.
  Maze m = MakeMaze(test::Concat({MazeEntry(1, 1, 0x0802), MazeEntry(2, 2, 0x0800),
                                  MazeEntry(3, 3, 0x0801), MazeEntry(4, 4, 0x8001)}),
                    1, 4, 4);
  MirrorMaze(m.data, m.state);
  const Design& d = m.data.Contents();
  EXPECT_EQ(WordAt(d, kList + 2), 0x0802);
  EXPECT_EQ(WordAt(d, kList + 6), 0x0800);
  EXPECT_EQ(WordAt(d, kList + 10), 0x0803);
  EXPECT_EQ(WordAt(d, kList + 14), 0x8003);
  // y becomes 4 - 1 - y, x stays.
  EXPECT_EQ(MazeEntry(d[kList], d[kList + 1], 0), MazeEntry(1, 2, 0));
  EXPECT_EQ(MazeEntry(d[kList + 8], d[kList + 9], 0), MazeEntry(3, 0, 0));
  EXPECT_EQ(d[kList + 13], 255);
}

TEST(MirrorMaze, TileWordsFollowTheTable) {
  struct Case {
    uint8_t direction;  // 0: table X, 1: table Y
    uint16_t word;
    uint16_t mirrored;
  };
  const Case cases[] = {
      {1, 0x0000, 0x0000},
      {1, 0xFFFF, 0xFFFF},
      {0, 0x0000, 0x0000},
      {0, 0xFFFF, 0xFFFF},
      {1, 0x0001, 0x0020},
      {0, 0x0001, 0x2000},
      {1, 0x0404, 0x0404},
      {0, 0x4040, 0x4040},
      // The new word's high byte is then 0x80 or 0x08; it is written as it comes.
      {0, 0x0008, 0x8000},
      {0, 0x0080, 0x0800},
      // High bytes close to the direction marks are tile words.
      {0, 0x8100, 0x0028},
      {1, 0x0900, 0xA000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MirroredWord(c.word, c.direction), c.mirrored)
        << std::hex << "word " << c.word << " direction " << unsigned{c.direction};
  }
  for (int bit = 0; bit < 16; ++bit) {
    const auto word = static_cast<uint16_t>(1u << bit);
    if (bit == 11 || bit == 15) {
      continue;  // alone they make a direction entry (0x0800, 0x8000)
    }
    EXPECT_EQ(MirroredWord(word, 1), 1u << kTableY[bit]) << "bit " << bit;
    EXPECT_EQ(MirroredWord(word, 3), 1u << kTableY[bit]) << "bit " << bit;
    EXPECT_EQ(MirroredWord(word, 0), 1u << kTableX[bit]) << "bit " << bit;
  }
}

bool IsDirectionWord(uint16_t word) {
  return (word >> 8) == 0x80 || (word >> 8) == 0x08;
}

// What the second of two mirrors leaves of a tile word whose first mirror is once.
uint16_t SecondPass(uint16_t once, bool yAxis, uint8_t direction, uint16_t original) {
  if ((once >> 8) == 0x80) {
    return static_cast<uint16_t>(0x8000 | direction);
  }
  if ((once >> 8) == 0x08) {
    const bool alongY = (once & 1u) != 0;
    return static_cast<uint16_t>(alongY == yAxis ? once ^ 2u : once);
  }
  return original;
}

// Every tile word at once: each table keeps the number of walls, is its own inverse, and
// table X is table Y with the two bytes exchanged.
TEST(MirrorMaze, WallTablesArePairingsAndXIsYWithBytesExchanged) {
  Design entries;
  std::vector<uint16_t> words;
  for (unsigned w = 0; w < 0x10000; ++w) {
    if (!IsDirectionWord(static_cast<uint16_t>(w))) {
      words.push_back(static_cast<uint16_t>(w));
      const Design e = MazeEntry(0, 0, static_cast<uint16_t>(w));
      entries.insert(entries.end(), e.begin(), e.end());
    }
  }
  Maze y = MakeMaze(entries, 1);
  Maze x = MakeMaze(entries, 0);
  MirrorMaze(y.data, y.state);
  MirrorMaze(x.data, x.state);
  std::vector<uint16_t> onceY;
  std::vector<uint16_t> onceX;
  for (size_t i = 0; i < words.size(); ++i) {
    const uint16_t w = words[i];
    onceY.push_back(WordAt(y.data.Contents(), kList + 4 * i + 2));
    onceX.push_back(WordAt(x.data.Contents(), kList + 4 * i + 2));
    ASSERT_EQ(std::popcount(onceY[i]), std::popcount(w)) << std::hex << w;
    ASSERT_EQ(onceX[i], static_cast<uint16_t>(onceY[i] << 8 | onceY[i] >> 8)) << std::hex << w;
  }
  // Mirrored again on the same axis each word comes back, except where the first pass
  // made it look like a direction entry: the second pass then reads it as one, an exit
  // taking the direction and an entrance its side reflected.
  MirrorMaze(y.data, y.state);
  MirrorMaze(x.data, x.state);
  ASSERT_EQ(y.state.MazeDirection, 1);
  ASSERT_EQ(x.state.MazeDirection, 0);
  for (size_t i = 0; i < words.size(); ++i) {
    const uint16_t twiceY = WordAt(y.data.Contents(), kList + 4 * i + 2);
    const uint16_t twiceX = WordAt(x.data.Contents(), kList + 4 * i + 2);
    ASSERT_EQ(twiceY, SecondPass(onceY[i], true, 1, words[i])) << std::hex << words[i];
    ASSERT_EQ(twiceX, SecondPass(onceX[i], false, 0, words[i])) << std::hex << words[i];
  }
}

TEST(MirrorMaze, TouchesOnlyTheCountedEntries) {
  const Design tail = test::Concat({MazeEntry(5, 5, 0x0001), MazeEntry(6, 6, 0x8002)});
  Maze m =
      MakeMaze(test::Concat({MazeEntry(1, 2, 0x0001), MazeEntry(3, 4, 0x8000)}), 0, 4, 4, tail);
  m.data.SetPosition(1);
  MirrorMaze(m.data, m.state);
  EXPECT_EQ(
      m.data.Contents(),
      PatternedDesign(kHedgeMaze, false,
                      test::Concat({MazeEntry(2, 2, 0x2000), MazeEntry(0, 4, 0x8002)}), tail));
  EXPECT_EQ(m.data.Position(), kList + 8);
}

TEST(MirrorMaze, NoEntriesStillReversesTheDirection) {
  for (const int32_t count : {0, -3}) {
    Maze m = MakeMaze(MazeEntry(1, 2, 0x0001), 1, 4, 4);
    m.state.ElementCount = count;
    const Design before = m.data.Contents();
    MirrorMaze(m.data, m.state);
    EXPECT_EQ(m.data.Contents(), before);
    EXPECT_EQ(m.state.MazeDirection, 3);
    EXPECT_EQ(m.data.Position(), kList);
  }
}

// A maze list that runs to the end of the design: the scan counts to its limit, whole
// entries are mirrored, and a partial entry at the end keeps its bytes.
TEST(MirrorMaze, PartialEntryAtTheEndIsLeftAlone) {
  struct Case {
    Design partial;
  };
  const Case cases[] = {{{}}, {{7}}, {{7, 8}}, {{7, 8, 0x01}}};
  for (const Case& c : cases) {
    const Design entries = test::Concat({MazeEntry(1, 2, 0x0001), MazeEntry(3, 0, 0x0010)});
    ByteStream data(PatternedDesign(kHedgeMaze, false, entries, c.partial));
    DesignState state;
    ScanMaze(data, state);
    ASSERT_EQ(state.MazeDirection, 0);  // no end entry
    MirrorMaze(data, state);
    EXPECT_EQ(state.MazeDirection, 2);
    // The largest x is 3, or 7 when the partial entry holds its x; x becomes max - 1 - x.
    const Design mirrored = c.partial.empty()
                                ? test::Concat({MazeEntry(1, 2, 0x2000), MazeEntry(255, 0, 0x0200)})
                                : test::Concat({MazeEntry(5, 2, 0x2000), MazeEntry(3, 0, 0x0200)});
    EXPECT_EQ(data.Contents(), PatternedDesign(kHedgeMaze, false, mirrored, c.partial))
        << "partial entry of " << c.partial.size() << " bytes";
  }
}

TEST(MirrorMaze, DesignTooShortForOneEntryIsLeftAlone) {
  const Design design = PatternedDesign(kHedgeMaze, false, {9, 9, 1});
  ByteStream data(design);
  DesignState state;
  ScanMaze(data, state);
  MirrorMaze(data, state);
  EXPECT_EQ(data.Contents(), design);
  EXPECT_EQ(state.MazeDirection, 2);
}

uint16_t ThroughTable(uint16_t word, const int (&table)[16]) {
  unsigned out = 0;
  for (int bit = 0; bit < 16; ++bit) {
    if ((static_cast<unsigned>(word) >> bit & 1u) != 0) {
      out |= 1u << table[bit];
    }
  }
  return static_cast<uint16_t>(out);
}

// A random maze as a file, opened, mirrored twice with the state the first run left: the
// whole design comes back, every entrance's side included.
TEST(MirrorMaze, MazeMirroredTwiceGivesBackCoordinatesAndTileWords) {
  std::mt19937 rng(1994);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 100; ++i) {
    const auto direction = static_cast<uint8_t>(byte(rng) % 4);
    const auto& table = direction == 1 || direction == 3 ? kTableY : kTableX;
    Design entries;
    const int tiles = std::uniform_int_distribution<int>(0, 400)(rng);
    for (int t = 0; t < tiles; ++t) {
      uint16_t word = static_cast<uint16_t>(byte(rng) | byte(rng) << 8);
      if (t % 7 == 3) {
        word = static_cast<uint16_t>(0x0800 | byte(rng));  // a direction entry
      } else if ((word >> 8) == 0x80 || IsDirectionWord(ThroughTable(word, table))) {
        // Not the end entry; and not a tile whose mirror image reads as a direction entry,
        // which the second pass would treat as one (see the test above).
        word = 0x0000;
      }
      const Design e = MazeEntry(static_cast<uint8_t>(byte(rng) % 40),
                                 static_cast<uint8_t>(byte(rng) % 40), word);
      entries.insert(entries.end(), e.begin(), e.end());
    }
    const Design end =
        MazeEntry(static_cast<uint8_t>(byte(rng) % 40), static_cast<uint8_t>(byte(rng) % 40),
                  static_cast<uint16_t>(0x8000 | direction));
    const Design design = PatternedDesign(kHedgeMaze, i % 2 == 0, test::Concat({entries, end}),
                                          {0x80, 0x80, 0x80, 0x80});
    OpenedDesign d = OpenTrackBytes(ByteStream(test::TrackFile(design, 2)), "maze");
    ASSERT_EQ(d.State.ElementCount, tiles + 1);
    MirrorDesign(d.TrackData, d.State);
    ASSERT_NE(d.TrackData.Contents(), design);
    MirrorDesign(d.TrackData, d.State);
    ASSERT_EQ(d.TrackData.Contents(), design) << "maze " << i;
    ASSERT_EQ(d.State.MazeDirection, direction) << "maze " << i;
  }
}

}  // namespace
}  // namespace flipwright
