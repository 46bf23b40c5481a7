// flipwright-cli elements and plan in-process: the lists by name before and after the
// mirror, the maze's entries, and the SVG's hedges.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "run_cli.h"
#include "support/designs.h"
#include "support/json_lines.h"
#include "support/maze_fixture.h"
#include "support/test_files.h"

namespace flipwright {
namespace {

using test::PatternedDesign;

// A piece with no counterpart between two that change; the last record's second byte is
// the end marker's value and still an element.
const test::Bytes kWildMouse =
    PatternedDesign(54, false, {0x10, 0x00, 0x00, 0x01, 0xB9, 0x00, 0x51, 0xFF, 0xFF, 0x00});

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa". The plan tests rely on exact counts, where a plain find would miss a shape or
// title drawn twice.
size_t Occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

// Each test gets a new fixture object, and so a new folder holding one ordinary ride and one maze.
// An SVG that one test writes can't be found by the next.
class ElementsCli : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFile(Dir / "Wild Mouse.TD4", test::TrackFile(kWildMouse, 2));
    test::WriteFile(Dir / "maze.TD4", test::TrackFile(test::KnownPlanMaze(), 0));
  }
  test::TempDir Dir;
};

// Bytes are read in pairs, code then flags, so the codes come from offsets 0, 2, 4 and 6. The 0xFF
// at offset 7 is a flags byte, and the one at offset 8 ends the list, which leaves four lines.
TEST_F(ElementsCli, ListsEachPieceByName) {
  const test::CliRun r = test::RunCli({"elements", Dir / "Wild Mouse.TD4"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "0  0x10  left quarter turn (5 tiles)\n"
            "1  0x00  flat\n"
            "2  0xB9  right large half loop down\n"
            "3  0x51  left quarter turn (5 tiles) covered\n");
}

// In this design each code that changes goes up by one: 0x10 to 0x11, 0xB9 to 0xBA, 0x51 to 0x52.
// Code 0x00 stays, and its line starts with two spaces where the others have "* ", so the numbers
// stay in one column.
TEST_F(ElementsCli, MirroredExchangesLeftAndRightAndMarksTheChangedLines) {
  const test::CliRun r = test::RunCli({"elements", Dir / "Wild Mouse.TD4", "--mirrored"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "* 0  0x11  right quarter turn (5 tiles)  (was 0x10  left quarter turn (5 tiles))\n"
            "  1  0x00  flat\n"
            "* 2  0xBA  left large half loop down  (was 0xB9  right large half loop down)\n"
            "* 3  0x52  right quarter turn (5 tiles) covered  (was 0x51  left quarter turn (5 "
            "tiles) covered)\n");
}

TEST_F(ElementsCli, JsonCarriesCodeNameAndFlags) {
  const test::CliRun r = test::RunCli({"elements", Dir / "Wild Mouse.TD4", "--json", "--mirrored"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = test::JsonLines(r.out);
  ASSERT_EQ(lines.size(), 4u);
  // "Type" is the code after mirroring and "Was" holds the one before. The flags byte passes
  // through unchanged at 0xFF.
  EXPECT_EQ(lines[3]["Type"], 0x52);
  EXPECT_EQ(lines[3]["Name"], "right quarter turn (5 tiles) covered");
  EXPECT_EQ(lines[3]["Flags"], 0xFF);
  EXPECT_EQ(lines[3]["Changed"], true);
  EXPECT_EQ(lines[3]["Was"]["Type"], 0x51);
  EXPECT_EQ(lines[1]["Changed"], false);
  // An unchanged piece has no "Was" key at all, rather than a null or a copy of itself.
  EXPECT_FALSE(lines[1].contains("Was"));
}

TEST_F(ElementsCli, MazePrintsItsEntries) {
  const test::CliRun r = test::RunCli({"elements", Dir / "maze.TD4"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Entries are numbered from 0 and the exit is number 10, so a line for each makes 11.
  EXPECT_EQ(Occurrences(r.out, "\n"), 11u);
  EXPECT_NE(r.out.find("7  x=2 y=2  tile  0x0F60  N side w, middle n, N side e, E side n, "
                       "middle e, solid NE\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("9  x=0 y=1  entrance  0x0802  joins on the east\n"), std::string::npos);
  EXPECT_NE(r.out.find("10  x=4 y=1  exit  0x8000  joins on the west\n"), std::string::npos);

  const test::CliRun m = test::RunCli({"elements", Dir / "maze.TD4", "--mirrored"});
  EXPECT_EQ(m.status, 0) << m.err;
  // The mirror turns x into 3 - x for this maze, so the exit at x=4 lands on -1 and is printed as
  // a signed number. The side it joins changes with it: the low digit goes from 0 to 2.
  EXPECT_NE(m.out.find("* 10  x=-1 y=1  exit  0x8002  joins on the east  (was x=4 y=1  exit  "
                       "0x8000  joins on the west)\n"),
            std::string::npos)
      << m.out;
  // By the same rule the entrance goes from x=0 to x=3, and its low digit from 2 to 0.
  EXPECT_NE(m.out.find("* 9  x=3 y=1  entrance  0x0800  joins on the west  (was x=0 y=1  "
                       "entrance  0x0802  joins on the east)\n"),
            std::string::npos)
      << m.out;
}

TEST_F(ElementsCli, PlanDrawsEachHedgeOnce) {
  const test::CliRun r = test::RunCli({"plan", Dir / "maze.TD4", "--both", "-o", Dir / "p.svg"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  const test::Bytes bytes = test::ReadFile(Dir / "p.svg");
  const std::string svg(bytes.begin(), bytes.end());
  // With --both the SVG holds the plan as opened and its mirror image, so each shape count is
  // twice that of one plan. A hedge drawn from both of its neighbouring tiles would push the count
  // over.
  EXPECT_EQ(Occurrences(svg, "<rect class=\"hedge\""), 2u * test::kSmallMazeSolidQuarters);
  EXPECT_EQ(Occurrences(svg, "<line class=\"hedge\""), 2u * test::kSmallMazeHedgeLines);
  EXPECT_EQ(Occurrences(svg, ">maze.TD4 (as opened)<"), 1u);
  // No mirror command runs in this test, so plan has to work out the mirror's file name by itself.
  // The ">" and "<" around the title make the match cover the whole text of its element.
  EXPECT_EQ(Occurrences(svg, ">mazeMirror.TD4 (mirror image)<"), 1u);
}

// The mirror image's plan is titled with the name that mirror writes, cut short where it
// would pass the longest name a file system takes. (On Windows a path that long passes
// its 260 characters, which is another matter.)
#ifndef _WIN32
TEST_F(ElementsCli, PlanTitlesTheMirrorImageWithTheNameMirrorWrites) {
  // 250 letters and ".TD4" make 254 characters, which fits the usual limit of 255. Adding "Mirror"
  // would make 260, so the name has to be cut.
  const std::string name = Dir / (std::string(250, 'm') + ".TD4");
  test::WriteFile(name, test::TrackFile(test::KnownPlanMaze(), 0));
  std::filesystem::create_directory(Dir / "out");
  ASSERT_EQ(test::RunCli({"mirror", "--out-dir", Dir / "out", name}).status, 0);
  // The expected title is read back from the folder mirror wrote to, which keeps the two commands
  // in step however the cut is made. The folder has to be a separate one, so that the listing
  // holds the mirror's file alone.
  const std::vector<std::string> written = test::Listing(Dir.Path / "out");
  ASSERT_EQ(written.size(), 1u);
  const test::CliRun r = test::RunCli({"plan", name, "--both", "-o", Dir / "p.svg"});
  ASSERT_EQ(r.status, 0) << r.err;
  const test::Bytes bytes = test::ReadFile(Dir / "p.svg");
  const std::string svg(bytes.begin(), bytes.end());
  EXPECT_EQ(Occurrences(svg, ">" + written[0] + " (mirror image)<"), 1u) << written[0];
}
#endif

TEST_F(ElementsCli, PlanRefusesAnOrdinaryRideAndWritesNothing) {
  const test::CliRun r =
      test::RunCli({"plan", Dir / "Wild Mouse.TD4", "-o", Dir / "p.svg", "--force"});
  // A design of the wrong kind ends with status 1, and --force doesn't override that.
  EXPECT_EQ(r.status, 1);
  // "/" binds tighter than "+", so the path is joined before the text is added around it.
  EXPECT_EQ(r.err, "flipwright-cli: " + Dir / "Wild Mouse.TD4" +
                       " is not a hedge maze; try flipwright-cli elements\n");
  EXPECT_TRUE(test::ReadFile(Dir / "p.svg").empty());
}

TEST_F(ElementsCli, TitlesAreEscaped) {
#ifdef _WIN32
  // Windows file names cannot hold "<" or ">".
  const std::string name = Dir / "a&b.TD4";
  const std::string title = ">a&amp;b.TD4<";
#else
  // The name holds the characters that have a meaning in XML. In the expected title they appear as
  // entities, while the outer ">" and "<" belong to the tags around it.
  const std::string name = Dir / "a&b <c>.TD4";
  const std::string title = ">a&amp;b &lt;c&gt;.TD4<";
#endif
  test::WriteFile(name, test::TrackFile(test::KnownPlanMaze(), 0));
  const test::CliRun r = test::RunCli({"plan", name, "-o", Dir / "p.svg"});
  ASSERT_EQ(r.status, 0) << r.err;
  const test::Bytes bytes = test::ReadFile(Dir / "p.svg");
  const std::string svg(bytes.begin(), bytes.end());
  EXPECT_NE(svg.find(title), std::string::npos) << svg;
}

}  // namespace
}  // namespace flipwright
