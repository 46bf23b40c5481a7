// The page's interface to the core, natively: the rules it adds to the core's own (the names
// handed out together, a handle's answers) checked without a browser.
#include "web/core_interface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "design/track_file.h"
#include "support/designs.h"
#include "support/maze_fixture.h"

namespace flipwright {
namespace {

using test::Bytes;

int32_t Open(const std::string& name, const Bytes& file) {
  return FlipwrightOpen(name.c_str(), file.data(), static_cast<uint32_t>(file.size()));
}

std::vector<std::string> FileNames(int32_t h) {
  std::vector<std::string> names;
  for (int32_t i = 0; i < FlipwrightMirrorFileCount(h); ++i) {
    names.emplace_back(FlipwrightMirrorFileName(h, i));
  }
  return names;
}

Bytes DesignBytes(int32_t h) {
  const uint8_t* p = FlipwrightMirrorFileBytes(h, 0);
  return {p, p + FlipwrightMirrorFileSize(h, 0)};
}

// Names that the game's folders take for one (the same, or differing only in case) meet in
// one zip: the first keeps its name, each later one gets the first number free, keeps it in
// a second run and alone, and its bytes are its own mirror image's.
TEST(TakeNames, ALaterDesignOfATakenNameGetsTheFirstFreeNumberAndKeepsIt) {
  const Bytes file = test::TrackFile(test::OrdinaryDesign(54, 5), 2);
  const Bytes other = test::TrackFile(test::OrdinaryDesign(51, 9), 0);
  const struct {
    std::string Name;
    Bytes File;
    std::string Offered;
    std::string Told;
  } table[] = {
      {"Coaster.TD4", file, "CoasterMirror.TD4", ""},
      {"Coaster.TD4", other, "CoasterMirror (2).TD4",
       "CoasterMirror.TD4 is the mirror image of Coaster.TD4; that of Coaster.TD4 is "
       "CoasterMirror (2).TD4"},
      {"coaster.td4", file, "coasterMirror (3).td4",
       "coasterMirror.td4 is the mirror image of Coaster.TD4; that of coaster.td4 is "
       "coasterMirror (3).td4"},
      {"Loop.TD4", other, "LoopMirror.TD4", ""},
  };
  std::vector<int32_t> handles;
  for (const auto& row : table) {
    handles.push_back(Open(row.Name, row.File));
    ASSERT_EQ(FlipwrightMirror(handles.back()), 1) << row.Name;
  }
  const Bytes alone = DesignBytes(handles[1]);
  for (int run = 0; run < 2; ++run) {
    FlipwrightNamesBegin();
    for (size_t i = 0; i < handles.size(); ++i) {
      EXPECT_EQ(FlipwrightTakeNames(handles[i]), run == 0 ? table[i].Told : "") << i;
      EXPECT_EQ(FileNames(handles[i]), std::vector<std::string>{table[i].Offered}) << i;
    }
  }
  EXPECT_EQ(DesignBytes(handles[1]), alone);
  for (const int32_t h : handles) {
    FlipwrightClose(h);
  }
}

// 12 bytes that decode to 257: 100 whole records and no end marker. Every text the page
// shows of it agrees with the element list.
TEST(Texts, TheCountTheNotesAndTheListOfADesignWithoutAnEndMarkerAgree) {
  Bytes body = {0x84, 0x41, 0xFD, 0x41, 0x84, 0x42, 0xFE, 0x42};
  ByteStream file(body);
  AppendChecksum(file, 2);
  const int32_t h = Open("Twelve.TD4", file.Contents());
  EXPECT_STREQ(FlipwrightOpenError(h), "");
  EXPECT_STREQ(FlipwrightCountText(h), "100 Track Elements");
  EXPECT_STREQ(FlipwrightNotes(h),
               "damaged: the element list has no end marker: the design ends inside it\n");
  EXPECT_STREQ(FlipwrightFileVersionText(h), "2 (Loopy Landscapes)");
  const std::string rows = FlipwrightElementRows(h);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 100);
  EXPECT_STREQ(FlipwrightDesignTitle(h), "Design - Twelve.TD4");
  FlipwrightClose(h);

  const int32_t empty = Open("Empty.TD4", {});
  EXPECT_STREQ(FlipwrightNotes(empty),
               "empty: the file holds nothing (0 bytes)\nchecksum: does not match\n");
  FlipwrightClose(empty);
}

// A changed row carries the windows' mark on both sides, an unchanged one the blank that
// lines it up, under the windows' headings.
TEST(Texts, TheListsCarryTheWindowsWords) {
  const int32_t h =
      Open("Wild Mouse.TD4", test::TrackFile(test::OrdinaryDesign(54, 40, 0, test::EveryType), 2));
  EXPECT_STREQ(FlipwrightViewHeadings(), "As opened\tAs it is now");
  const std::string rows = FlipwrightElementRows(h);
  bool anyChanged = false;
  for (size_t at = 0; at < rows.size();) {
    const size_t end = rows.find('\n', at);
    const std::string line = rows.substr(at, end - at);
    const std::string mark = line[0] == '1' ? "* " : "  ";
    anyChanged = anyChanged || line[0] == '1';
    EXPECT_EQ(line.substr(2, 2), mark) << line;
    EXPECT_EQ(line.substr(line.find('\t', 2) + 1, 2), mark) << line;
    at = end + 1;
  }
  EXPECT_TRUE(anyChanged);
  FlipwrightClose(h);
}

struct Label {
  std::string Kind;
  std::string Colour;
  double X = 0;
  double Y = 0;
  std::string Text;
};

std::vector<Label> Labels(int32_t h, int32_t side) {
  std::vector<Label> labels;
  std::istringstream lines(FlipwrightPlanLabels(h, side));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    Label l;
    std::getline(fields, l.Kind, '\t');
    std::getline(fields, l.Colour, '\t');
    fields >> l.X >> l.Y;
    fields.ignore(1);
    std::getline(fields, l.Text);
    labels.push_back(l);
  }
  return labels;
}

// Each of a maze's two plans comes as the page sets it: its title, a picture without words,
// and the labels to lay over it, at their tiles of that side: the mirror image's labels are
// the opened plan's, reflected.
TEST(Plans, EachSideOfAMazeHasItsTitleItsPictureAndItsLabels) {
  const int32_t h = Open("Maze.TD4", test::TrackFile(test::KnownPlanMaze(), 0));
  EXPECT_STREQ(FlipwrightPlanTitle(h, 0), "Maze.TD4 (as opened)");
  EXPECT_STREQ(FlipwrightPlanTitle(h, 1), "MazeMirror.TD4 (mirror image)");
  EXPECT_STREQ(FlipwrightPlanAltText(h, 1), "The plan of MazeMirror.TD4 (mirror image)");
  for (const int32_t side : {0, 1}) {
    const std::string picture = FlipwrightPlanPicture(h, side);
    EXPECT_EQ(picture.rfind("<?xml", 0), 0u) << side;
    EXPECT_EQ(picture.find("<text"), std::string::npos) << side;
  }
  const std::vector<Label> opened = Labels(h, 0);
  const std::vector<Label> mirrored = Labels(h, 1);
  ASSERT_EQ(opened.size(), 2u);
  ASSERT_EQ(mirrored.size(), 2u);
  const std::string kinds[] = {opened[0].Kind, opened[1].Kind};
  EXPECT_TRUE((kinds[0] == "entrance" && kinds[1] == "exit") ||
              (kinds[0] == "exit" && kinds[1] == "entrance"));
  for (size_t i = 0; i < 2; ++i) {
    const Label& a = opened[i];
    const Label& b = mirrored[i];
    EXPECT_EQ(a.Text, a.Kind == "exit" ? "Exit" : "Entrance");
    EXPECT_EQ(a.Colour.size(), 7u) << a.Colour;
    EXPECT_EQ(a.Colour[0], '#') << a.Colour;
    EXPECT_EQ(b.Kind, a.Kind);
    EXPECT_GT(a.X, 0);
    EXPECT_LT(a.X, 100);
    EXPECT_GT(a.Y, 0);
    EXPECT_LT(a.Y, 100);
    // One axis kept, the other reflected: the mirror flips the plan across one of them.
    const bool acrossX = std::abs(b.X - a.X) < 0.01 && std::abs(b.Y - (100 - a.Y)) < 0.01;
    const bool acrossY = std::abs(b.Y - a.Y) < 0.01 && std::abs(b.X - (100 - a.X)) < 0.01;
    EXPECT_TRUE(acrossX || acrossY) << a.X << "," << a.Y << " -> " << b.X << "," << b.Y;
  }
  EXPECT_STREQ(FlipwrightPlanTitle(h, 2), "");
  EXPECT_STREQ(FlipwrightPlanPicture(h, -1), "");
  FlipwrightClose(h);

  const int32_t ride = Open("Wild Mouse.TD4", test::TrackFile(test::OrdinaryDesign(54, 5), 2));
  for (const int32_t side : {0, 1}) {
    EXPECT_STREQ(FlipwrightPlanTitle(ride, side), "");
    EXPECT_STREQ(FlipwrightPlanPicture(ride, side), "");
    EXPECT_STREQ(FlipwrightPlanAltText(ride, side), "");
    EXPECT_STREQ(FlipwrightPlanLabels(ride, side), "");
  }
  FlipwrightClose(ride);
}

// A handle the page no longer holds answers as an empty design, and is never mirrored.
TEST(Handles, AClosedHandleAnswersNothing) {
  const int32_t h = Open("Wild Mouse.TD4", test::TrackFile(test::OrdinaryDesign(54, 5), 2));
  FlipwrightClose(h);
  EXPECT_STRNE(FlipwrightOpenError(h), "");
  EXPECT_EQ(FlipwrightMirror(h), 0);
  EXPECT_EQ(FlipwrightMirrorFileCount(h), 0);
  EXPECT_STREQ(FlipwrightTakeNames(h), "");
  EXPECT_STREQ(FlipwrightElementRows(h), "");
}

}  // namespace
}  // namespace flipwright
