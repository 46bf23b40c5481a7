// The tests' own helpers, held to what their headers promise: a helper that drifts makes
// every suite built on it test something else, and quietly.
//   the design builder (designs.h): where each part of a design lies, and that the core
//                          reads back what it builds
//   the refused files (refused_files.h): each refused by Open with its error as listed
//   the program runner (run_program.h): the status, the two streams apart, every
//                          argument whole, a program that cannot start
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "design/byte_stream.h"
#include "design/errors.h"
#include "design/open_design.h"
#include "support/designs.h"
#include "support/refused_files.h"
#include "support/run_program.h"
#include "support/test_files.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace flipwright::test {
namespace {

Bytes Part(const Bytes& d, size_t from, size_t to) {
  return Bytes(d.begin() + static_cast<std::ptrdiff_t>(from),
               d.begin() + static_cast<std::ptrdiff_t>(to));
}

// --- The design builder ------------------------------------------------------------------

TEST(DesignBuilder, TrackFileOpensBackToTheDesignInItsVersion) {
  struct Case {
    const char* what;
    Bytes design;
    uint8_t version;
  };
  // Versions 0 and 1 are told apart by the flags byte alone, so each goes with its header.
  const Case cases[] = {
      {"short header, version 0", OrdinaryDesign(54, 3), 0},
      {"long header, version 1", OrdinaryDesign(15, 40, kLongHeaderFlag), 1},
      {"short header, version 2", PatternedDesign(54, false, {16, 0, 0xFF, 0}, {1, 2}), 2},
      {"long header, version 2", PatternedDesign(51, true, TrackRecords(300, EveryType)), 2},
      {"maze, version 2", SmallMaze(), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes file = TrackFile(c.design, c.version);
    EXPECT_NE(file, c.design) << "the file holds the design encoded, not as it is";
    const OpenedDesign opened = OpenTrackBytes(ByteStream(file), "design.TD4");
    EXPECT_EQ(opened.RawData.Contents(), file);
    EXPECT_EQ(opened.TrackData.Contents(), c.design);
    EXPECT_EQ(opened.State.FileVersion, c.version);
    EXPECT_EQ(opened.RideType, c.design[kRideTypeOffset]);
    EXPECT_TRUE(ChecksumValid(opened));
    EXPECT_FALSE(opened.Truncated);
  }
}

TEST(DesignBuilder, OpenedFromFileIsTheDesignOpenedFromVersionTwo) {
  const Bytes design = OrdinaryDesign(54, 5, kLongHeaderFlag);
  const OpenedDesign opened = OpenedFromFile(design);
  EXPECT_EQ(opened.RawData.Contents(), TrackFile(design, 2));
  EXPECT_EQ(opened.TrackData.Contents(), design);
  EXPECT_EQ(opened.State.FileVersion, 2);
  EXPECT_EQ(opened.RideType, 54);
  EXPECT_EQ(opened.State.ElementsOffset, static_cast<int32_t>(kLongHeaderBytes));
  EXPECT_EQ(opened.State.ElementCount, 5);
}

// The flags byte alone decides the header's length: its other bits change nothing.
TEST(DesignBuilder, TheElementListSitsAtHeaderBytesOfTheFlags) {
  const Bytes list = Concat({TrackRecords(5), {0xFF, 0x00}});
  const Bytes tail = {0x11, 0x22, 0x33};
  for (const uint8_t flags : {uint8_t{0x00}, uint8_t{0x04}, uint8_t{0xFB}, uint8_t{0xFF}}) {
    SCOPED_TRACE(static_cast<int>(flags));
    const size_t header = HeaderBytes(flags);
    EXPECT_EQ(header, (flags & kLongHeaderFlag) != 0 ? kLongHeaderBytes : kShortHeaderBytes);
    const Bytes d = MakeDesign(54, flags, list, tail, Patterned);
    ASSERT_EQ(d.size(), header + list.size() + tail.size());
    EXPECT_EQ(d[kRideTypeOffset], 54);
    EXPECT_EQ(d[kFlagsOffset], flags);
    for (size_t i = 1; i < header; ++i) {
      if (i != kFlagsOffset) {
        ASSERT_EQ(d[i], Patterned(i)) << "header byte " << i;
      }
    }
    EXPECT_EQ(Part(d, header, header + list.size()), list);
    EXPECT_EQ(Part(d, header + list.size(), d.size()), tail);
    // The core finds the list where the builder put it: the five records, then the end.
    const OpenedDesign opened = OpenedFromFile(d);
    EXPECT_EQ(opened.State.ElementsOffset, static_cast<int32_t>(header));
    EXPECT_EQ(opened.State.ElementCount, 5);
  }
}

TEST(DesignBuilder, APatternedHeaderHoldsNoZeroByte) {
  for (const bool longHeader : {false, true}) {
    SCOPED_TRACE(longHeader ? "long header" : "short header");
    const Bytes list = {0x00, 0x00, 0xFF, 0x00};
    const Bytes d = PatternedDesign(54, longHeader, list, {0x07});
    const uint8_t flags = d[kFlagsOffset];
    EXPECT_EQ((flags & kLongHeaderFlag) != 0, longHeader);
    EXPECT_NE(flags & ~kLongHeaderFlag, 0) << "the flags byte's other bits are set too";
    const size_t header = longHeader ? kLongHeaderBytes : kShortHeaderBytes;
    ASSERT_EQ(d.size(), header + list.size() + 1);
    EXPECT_EQ(d[kRideTypeOffset], 54);
    for (size_t i = 0; i < header; ++i) {
      EXPECT_NE(d[i], 0) << "header byte " << i;
    }
    EXPECT_EQ(Part(d, header, header + list.size()), list);
  }
}

// An ordinary ride's header is zero up to its flags byte and carries bytes after it, and
// its list ends before a tail the core keeps.
TEST(DesignBuilder, AnOrdinaryDesignCarriesHeaderBytesAfterItsFlags) {
  for (const uint8_t flags : {uint8_t{0}, kLongHeaderFlag}) {
    SCOPED_TRACE(static_cast<int>(flags));
    const Bytes d = OrdinaryDesign(54, 3, flags);
    const size_t header = HeaderBytes(flags);
    ASSERT_EQ(d.size(), header + 3 * 2 + 2 + 3);
    EXPECT_EQ(Part(d, 1, kFlagsOffset), Bytes(kFlagsOffset - 1, 0));
    for (size_t i = kFlagsOffset + 1; i < header; ++i) {
      EXPECT_NE(d[i], 0) << "header byte " << i;
    }
    EXPECT_EQ(Part(d, header, d.size()),
              Concat({TrackRecords(3), {0xFF, 0x00}, {0x11, 0x22, 0x33}}));
  }
}

TEST(DesignBuilder, TrackRecordsAreNumberedAndHoldNoEndMarker) {
  for (const RecordType typeOf : {&FewSymmetric, &EveryType}) {
    const Bytes list = TrackRecords(1000, typeOf);
    ASSERT_EQ(list.size(), 2000u);
    for (size_t i = 0; i < 1000; ++i) {
      ASSERT_NE(list[2 * i], 0xFF) << "record " << i << " would end the list";
      ASSERT_EQ(list[2 * i + 1], static_cast<uint8_t>(i)) << "record " << i;
    }
  }
  // Every type a list may hold, each once in 255 records.
  const Bytes every = TrackRecords(255, EveryType);
  std::set<uint8_t> types;
  for (size_t i = 0; i < every.size(); i += 2) {
    types.insert(every[i]);
  }
  EXPECT_EQ(types.size(), 255u);
  EXPECT_EQ(Records({{0x10, 0x80}, {0x00, 0x01}}), (Bytes{0x10, 0x80, 0x00, 0x01}));
}

TEST(DesignBuilder, MazeEntriesHoldTheirWordLittleEndianAfterTheShortHeader) {
  const Bytes entry = MazeEntry(3, 9, 0x8012);
  EXPECT_EQ(entry, (Bytes{3, 9, 0x12, 0x80}));
  EXPECT_EQ(WordAt(entry, 2), 0x8012);

  const Bytes maze = MazeDesign({MazeEntry(1, 2, 0x0001), MazeEntry(4, 0, 0x8003)});
  ASSERT_EQ(maze.size(), kShortHeaderBytes + 8);
  EXPECT_EQ(maze[kRideTypeOffset], kHedgeMaze);
  EXPECT_EQ(maze[kFlagsOffset], 0);
  EXPECT_EQ(Part(maze, kShortHeaderBytes, maze.size()),
            (Bytes{1, 2, 0x01, 0x00, 4, 0, 0x03, 0x80}));

  // The small maze is one the core reads whole: four entries, the last one the end entry.
  const OpenedDesign small = OpenedFromFile(SmallMaze());
  EXPECT_EQ(small.RideType, kHedgeMaze);
  EXPECT_EQ(small.State.ElementCount, 4);
  EXPECT_EQ(small.State.MazeMaxX, 2);
  EXPECT_EQ(small.State.MazeMaxY, 2);
}

// --- The refused files -------------------------------------------------------------------

bool CanBypassPermissions() {
#ifdef _WIN32
  return false;
#else
  return ::geteuid() == 0;
#endif
}

// Each file of the table, made as it says, is refused by Open with an error that begins as
// listed and names the file. A file refused only for want of the power to bypass
// permissions opens for who has it: the table's mark is as true as its error.
TEST(RefusedFiles, EachIsRefusedByOpenWithItsErrorStart) {
  const TempDir dir;
  std::set<std::string> names;
  for (const RefusedFile& r : RefusedFiles()) {
    SCOPED_TRACE(r.Name);
    EXPECT_TRUE(names.insert(r.Name).second) << "one row of each name";
    const std::string path = r.Make(Utf8Of(dir.Path));
    const std::string start = r.Error(path);
    EXPECT_NE(start.find(path), std::string::npos) << "the error names the file: " << start;
    if (r.NeedsUnprivileged && CanBypassPermissions()) {
      EXPECT_NO_THROW(OpenTrackFile(path));
      continue;
    }
    try {
      OpenTrackFile(path);
      ADD_FAILURE() << path << " opened";
    } catch (const DesignError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(start, 0), 0u)
          << "error: " << e.what() << "\nexpected to begin: " << start;
    }
  }
}

// --- The program runner ------------------------------------------------------------------

const std::string& Printer() {
  static const std::string program = BuiltProgram("print_arguments");
  return program;
}

#ifdef _WIN32
constexpr const char* kLineEnd = "\r\n";
#else
constexpr const char* kLineEnd = "\n";
#endif

// The status as the program exits with it, standard output and standard error each in its
// own text, and standard input empty.
TEST(RunProgram, GivesTheExitStatusAndEachStreamApart) {
  for (const int status : {0, 1, 3, 42}) {
    SCOPED_TRACE(status);
    const RunResult r = RunProgram({Printer(), std::to_string(status), "out"});
    EXPECT_EQ(r.Status, status);
    EXPECT_EQ(r.Out, "[out]\n");
    EXPECT_EQ(r.Err, "0 bytes on standard input\n");
    EXPECT_EQ(run_program_detail::Text(r.OutBytes), std::string("[out]") + kLineEnd);
  }
}

TEST(RunProgram, PassesEachArgumentWhole) {
  // What a shell or a command line's quoting would change: spaces, quotes, backslashes
  // before a quote and at the end, an empty argument, a shell's own signs.
  const std::vector<std::string> args = {
      "two words", "\"quoted\"", "a \"quote\" inside", "",  "back\\slash", "trailing\\",
      "\\\"",      "\\\\\" ",    "'single'",           "*", "$HOME",       "a;b|c>d",
  };
  std::vector<std::string> argv = {Printer(), "0"};
  argv.insert(argv.end(), args.begin(), args.end());
  std::string expected;
  for (const std::string& a : args) {
    expected += "[" + a + "]\n";
  }
  const RunResult r = RunProgram(argv);
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, expected);
}

TEST(RunProgram, AProgramThatCannotRunGivesStatusMinusOne) {
  struct Case {
    const char* what;
    std::vector<std::string> argv;
  };
  const Case cases[] = {
      {"no program named", {}},
      {"no such file", {BuiltProgram("no-such-program"), "0"}},
      {"no such program on PATH", {"flipwright-no-such-program", "0"}},
#ifndef _WIN32
      {"killed by a signal", {Printer(), "killed"}},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = RunProgram(c.argv);
    EXPECT_EQ(r.Status, -1);
    EXPECT_EQ(r.Out, "");
  }
}

// A name without a folder is looked up as a shell would look it up.
TEST(RunProgram, ANameWithoutAFolderIsLookedUpOnPath) {
#ifndef _WIN32
  const char* before = std::getenv("PATH");
  const std::string saved = before != nullptr ? before : "";
  ::setenv("PATH", (OwnFolder() + ":" + saved).c_str(), 1);
#endif
  // Windows looks beside the running program first, where the build puts them all.
  const RunResult r = RunProgram({"print_arguments", "5", "found"});
#ifndef _WIN32
  ::setenv("PATH", saved.c_str(), 1);
#endif
  EXPECT_EQ(r.Status, 5) << r.Err;
  EXPECT_EQ(r.Out, "[found]\n");
}

}  // namespace
}  // namespace flipwright::test
