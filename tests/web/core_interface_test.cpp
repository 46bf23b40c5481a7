// The page's interface to the core, natively: the rules it adds to the core's own (the names
// handed out together, the operations a row offers and what they make, a handle's answers)
// checked without a browser.
#include "web/core_interface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "design/open_design.h"
#include "design/sequel_design.h"
#include "design/track_file.h"
#include "mirror/file_name.h"
#include "mirror/mirror.h"
#include "mirror/transform.h"
#include "support/designs.h"
#include "support/maze_fixture.h"
#include "support/preview_pictures.h"

namespace flipwright {
namespace {

using test::Bytes;

int32_t Open(const std::string& name, const Bytes& file) {
  return FlipwrightOpen(name.c_str(), file.data(), static_cast<uint32_t>(file.size()));
}

std::vector<std::string> FileNames(int32_t h) {
  std::vector<std::string> names;
  for (int32_t i = 0; i < FlipwrightMadeFileCount(h); ++i) {
    names.emplace_back(FlipwrightMadeFileName(h, i));
  }
  return names;
}

Bytes FileBytes(int32_t h, int32_t file) {
  const uint8_t* p = FlipwrightMadeFileBytes(h, file);
  return {p, p + FlipwrightMadeFileSize(h, file)};
}

Bytes DesignBytes(int32_t h) {
  return FileBytes(h, 0);
}

struct NamedFile {
  std::string Name;
  Bytes Contents;
  bool operator==(const NamedFile&) const = default;
};

std::vector<NamedFile> MadeFiles(int32_t h) {
  std::vector<NamedFile> files;
  for (int32_t i = 0; i < FlipwrightMadeFileCount(h); ++i) {
    files.push_back({FlipwrightMadeFileName(h, i), FileBytes(h, i)});
  }
  return files;
}

// What `flipwright-cli mirror` or `reverse` writes for the files given (a design, then its
// picture where there is one), each run on what the one before wrote.
std::vector<NamedFile> CliStep(const std::vector<NamedFile>& given, int32_t operation) {
  const OpenedDesign d = OpenTrackBytes(ByteStream(given[0].Contents), given[0].Name);
  std::optional<DesignPicture> picture;
  if (given.size() > 1) {
    picture = DesignPicture{given[1].Name, ByteStream(given[1].Contents), {}};
  }
  const DesignPicture* beside = picture ? &*picture : nullptr;
  const Transform transform =
      operation == kFlipwrightMirror ? Transform::Mirror : Transform::Reverse;
  const DesignFiles saved = MadeFiles(TransformDesign(d.TrackData, d.State, {transform}), beside,
                                      MadeNameThatFits(given[0].Name, WordOf(transform)));
  std::vector<NamedFile> files;
  for (const SavedFile& f : saved.Files) {
    files.push_back({f.Path, f.Bytes.Contents()});
  }
  return files;
}

// Begin station, a lift hill with its chain, the drop, a left quarter turn, end station.
const Bytes kLiftHill = test::PatternedDesign(
    54, false, {0x02, 0x01, 0x06, 0x80, 0x04, 0x80, 0x09, 0x02, 0x10, 0x05, 0x01, 0x04, 0xFF, 0},
    {0x06, 0x04});
// Driven the other way: the pieces in the opposite order, each turned round, each keeping its
// own second byte; the chain now comes down the drop.
const Bytes kLiftHillReversed = test::PatternedDesign(
    54, false, {0x02, 0x04, 0x11, 0x05, 0x0C, 0x02, 0x0A, 0x80, 0x0F, 0x80, 0x01, 0x01, 0xFF, 0},
    {0x06, 0x04});
// Element 1 is a left corkscrew up, which has no sure reverse.
const Bytes kCorkscrew = test::PatternedDesign(19, false, {0x00, 0, 0x3A, 0, 0x3C, 0, 0xFF, 0});

// The batch rule over the list as shown, each design by its path: with Make Mirror Image
// done to each, handed out together.
void PlaceAll(const std::vector<std::pair<int32_t, std::string>>& list) {
  FlipwrightBatchBegin();
  for (const auto& [h, path] : list) {
    FlipwrightBatchAdd(
        h, path.c_str(),
        FlipwrightDone(h, kFlipwrightMirror) || FlipwrightDone(h, kFlipwrightReverse));
  }
  FlipwrightBatchPlace();
}

// Names that the game's folders take for one (the same, or differing only in case) meet in
// one zip: the first keeps its name, each later one gets the first number free, told by the
// folders as the page knows them, keeps it in a second run and alone, and its bytes are its
// own mirror image's.
TEST(Batch, ALaterDesignOfATakenNameGetsTheFirstFreeNumberAndKeepsIt) {
  // Each its own, and none its own mirror image.
  const Bytes file = test::TrackFile(test::OrdinaryDesign(54, 5, 0, test::EveryType), 2);
  const Bytes other = test::TrackFile(test::OrdinaryDesign(51, 9, 0, test::EveryType), 0);
  const Bytes third = test::TrackFile(test::OrdinaryDesign(52, 7, 0, test::EveryType), 1);
  const struct {
    std::string Path;
    Bytes File;
    std::string Offered;
    std::string Told;
  } table[] = {
      {"T1/Twin.TD4", file, "TwinMirror.TD4", ""},
      {"Sub/Twin.TD4", other, "TwinMirror (2).TD4",
       "Sub/Twin.TD4 is mirrored as TwinMirror (2).TD4: TwinMirror.TD4 is T1/Twin.TD4's"},
      {"twin.td4", third, "twinMirror (3).td4",
       "twin.td4 is mirrored as twinMirror (3).td4: twinMirror.td4 is T1/Twin.TD4's"},
      {"Loop.TD4", test::TrackFile(kLiftHill, 2), "LoopMirror.TD4", ""},
  };
  std::vector<std::pair<int32_t, std::string>> list;
  for (const auto& row : table) {
    list.emplace_back(Open(row.Path.substr(row.Path.rfind('/') + 1), row.File), row.Path);
    ASSERT_EQ(FlipwrightMake(list.back().first, kFlipwrightMirror), 1) << row.Path;
  }
  const Bytes alone = DesignBytes(list[1].first);
  for (int run = 0; run < 2; ++run) {
    PlaceAll(list);
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(FlipwrightPlacedNote(list[i].first), table[i].Told) << run << ": " << i;
      EXPECT_EQ(FlipwrightPlacedLeft(list[i].first), 0) << i;
      EXPECT_EQ(FileNames(list[i].first), std::vector<std::string>{table[i].Offered}) << i;
      EXPECT_EQ(FlipwrightPlacedChanged(list[i].first), run == 0 && !table[i].Told.empty()) << i;
    }
  }
  EXPECT_EQ(DesignBytes(list[1].first), alone);
  for (const auto& [h, path] : list) {
    FlipwrightClose(h);
  }
}

// A second Make Mirror Image of All over a list that holds the first's outputs: each output
// is left as it is and told so, its operation undone and offered no more, however often the
// batch is run; the designs it came from keep their plain names, so no "(2)" is written.
TEST(Batch, ASecondRunLeavesTheMirrorImagesOfTheFirstAsTheyAre) {
  const Bytes viper = test::TrackFile(test::OrdinaryDesign(54, 5), 2);
  const Bytes storm = test::TrackFile(kLiftHill, 2);
  std::vector<std::pair<int32_t, std::string>> list = {{Open("Viper.TD4", viper), "Viper.TD4"},
                                                       {Open("Storm.TD4", storm), "T2/Storm.TD4"}};
  for (const auto& [h, path] : list) {
    ASSERT_EQ(FlipwrightMake(h, kFlipwrightMirror), 1);
  }
  PlaceAll(list);
  const Bytes viperMirror = DesignBytes(list[0].first);
  const Bytes stormMirror = DesignBytes(list[1].first);
  // The first run's zip, opened again beside its designs.
  list.emplace_back(Open("StormMirror.TD4", stormMirror), "T2/StormMirror.TD4");
  list.emplace_back(Open("ViperMirror.TD4", viperMirror), "ViperMirror.TD4");
  const struct {
    std::string Told;
    int32_t Left;
    std::vector<std::string> Files;
  } expected[] = {
      {"", 0, {"ViperMirror.TD4"}},
      {"", 0, {"StormMirror.TD4"}},
      {"T2/StormMirror.TD4 is the mirror image of T2/Storm.TD4, left as it is", 1, {}},
      {"ViperMirror.TD4 is the mirror image of Viper.TD4, left as it is", 1, {}},
  };
  for (int run = 0; run < 2; ++run) {
    for (const auto& [h, path] : list) {
      if (FlipwrightOffered(h, kFlipwrightMirror) == 1) {
        ASSERT_EQ(FlipwrightMake(h, kFlipwrightMirror), 1) << path;
      }
    }
    PlaceAll(list);
    for (size_t i = 0; i < list.size(); ++i) {
      const int32_t h = list[i].first;
      EXPECT_EQ(FlipwrightPlacedNote(h), expected[i].Told) << run << ": " << i;
      EXPECT_EQ(FlipwrightPlacedLeft(h), expected[i].Left) << i;
      EXPECT_EQ(FileNames(h), expected[i].Files) << i;
      EXPECT_EQ(FlipwrightPlacedChanged(h), run == 0 && expected[i].Left == 1) << i;
    }
    EXPECT_EQ(FlipwrightOffered(list[3].first, kFlipwrightMirror), 0) << "left: not offered again";
    EXPECT_EQ(FlipwrightDone(list[3].first, kFlipwrightMirror), 0);
  }
  // What is left can still be driven the other way, and is then no longer left.
  ASSERT_EQ(FlipwrightMake(list[3].first, kFlipwrightReverse), 1);
  EXPECT_STREQ(FlipwrightPlacedNote(list[3].first), "");
  EXPECT_EQ(FileNames(list[3].first), std::vector<std::string>{"ViperMirrorReverse.TD4"});
  for (const auto& [h, path] : list) {
    FlipwrightClose(h);
  }
}

// Each order of the operations, on a design with its picture, gives what the CLI writes when
// each command is run on what the one before wrote: the name holds the words in the order
// done, the bytes are the same either way, the picture is flipped by the mirror alone.
TEST(Operations, EachOrderGivesWhatTheCliWritesCommandAfterCommand) {
  const Bytes file = test::TrackFile(kLiftHill, 2);
  const Bytes picture = test::GamePicture(3);
  const struct {
    std::vector<int32_t> Done;
    std::string Name;
  } table[] = {
      {{kFlipwrightMirror}, "Lift HillMirror"},
      {{kFlipwrightReverse}, "Lift HillReverse"},
      {{kFlipwrightMirror, kFlipwrightReverse}, "Lift HillMirrorReverse"},
      {{kFlipwrightReverse, kFlipwrightMirror}, "Lift HillReverseMirror"},
  };
  for (const auto& row : table) {
    const int32_t h = Open("Lift Hill.TD4", file);
    FlipwrightAttachPicture(h, "Lift Hill.TP4", picture.data(),
                            static_cast<uint32_t>(picture.size()), "");
    std::vector<NamedFile> cli = {{"Lift Hill.TD4", file}, {"Lift Hill.TP4", picture}};
    for (const int32_t operation : row.Done) {
      ASSERT_EQ(FlipwrightOffered(h, operation), 1) << row.Name;
      ASSERT_EQ(FlipwrightMake(h, operation), 1) << row.Name;
      EXPECT_EQ(FlipwrightOffered(h, operation), 0) << row.Name << ": done once";
      EXPECT_EQ(FlipwrightDone(h, operation), 1) << row.Name;
      cli = CliStep(cli, operation);
    }
    const std::vector<NamedFile> made = MadeFiles(h);
    ASSERT_EQ(made.size(), 2u) << row.Name;
    EXPECT_EQ(made[0].Name, row.Name + ".TD4");
    EXPECT_EQ(made[1].Name, row.Name + ".TP4");
    EXPECT_EQ(made, cli) << row.Name;
    EXPECT_EQ(std::string(FlipwrightOfferedText(h)),
              row.Name + ".TD4 and " + row.Name + ".TP4 offered for download");
    const bool mirrored = std::count(row.Done.begin(), row.Done.end(), kFlipwrightMirror) == 1;
    EXPECT_EQ(made[1].Contents, mirrored ? test::FlippedByHand(picture) : picture) << row.Name;
    // Asked again, nothing is done twice.
    EXPECT_EQ(FlipwrightMake(h, row.Done[0]), 1);
    EXPECT_EQ(MadeFiles(h), made) << row.Name;
    FlipwrightClose(h);
  }
}

// The reverse read back is the design driven the other way, worked out by hand; the chain
// now on the drop is told, and told after the mirror too, of the design as handed out.
TEST(Operations, ReverseIsTheDesignDrivenTheOtherWayAndTellsOfItsChain) {
  const int32_t h = Open("Lift Hill.TD4", test::TrackFile(kLiftHill, 2));
  ASSERT_EQ(FlipwrightMake(h, kFlipwrightMirror), 1);
  EXPECT_STREQ(FlipwrightMadeNotes(h), "");
  ASSERT_EQ(FlipwrightMake(h, kFlipwrightReverse), 1);
  const std::string chain =
      "The chain lift now sits on 2 pieces that go down (the first is element 3, 25° down); the "
      "game may not accept a chain lift on a descent\n";
  EXPECT_EQ(FlipwrightMadeNotes(h), chain);
  FlipwrightClose(h);

  const int32_t r = Open("Lift Hill.TD4", test::TrackFile(kLiftHill, 2));
  ASSERT_EQ(FlipwrightMake(r, kFlipwrightReverse), 1);
  EXPECT_EQ(OpenTrackBytes(ByteStream(DesignBytes(r)), "x.TD4").TrackData.Contents(),
            kLiftHillReversed);
  EXPECT_EQ(FlipwrightMadeNotes(r), chain);
  EXPECT_STREQ(FlipwrightMakeError(r, kFlipwrightReverse), "");
  FlipwrightClose(r);
}

// Where Reverse is offered: not for a maze, nor a file that did not open; a design with a
// piece without a sure reverse is offered it, refused with the piece named, and then offered
// only the mirror, whose files do not hold the refusal back.
TEST(Operations, ReverseIsOfferedToARideAndARefusalIsKeptAsANote) {
  const int32_t maze = Open("Hedge Maze.TD4", test::TrackFile(test::SmallMaze(), 1));
  EXPECT_EQ(FlipwrightOffered(maze, kFlipwrightMirror), 1);
  EXPECT_EQ(FlipwrightOffered(maze, kFlipwrightReverse), 0);
  const int32_t damaged = Open("Damaged.TD4", test::TrackFile(test::OrdinaryDesign(54, 5), 0));
  EXPECT_EQ(FlipwrightOffered(damaged, kFlipwrightMirror), 1);
  const int32_t refused = Open("Picture.TD4", test::GamePicture(1));
  ASSERT_STRNE(FlipwrightOpenError(refused), "");
  EXPECT_EQ(FlipwrightOffered(refused, kFlipwrightMirror), 0);
  EXPECT_EQ(FlipwrightOffered(refused, kFlipwrightReverse), 0);
  EXPECT_EQ(FlipwrightOffered(refused, 2), 0) << "no third operation";

  const int32_t h = Open("Corkscrew.TD4", test::TrackFile(kCorkscrew, 2));
  EXPECT_EQ(FlipwrightOffered(h, kFlipwrightReverse), 1);
  EXPECT_EQ(FlipwrightMake(h, kFlipwrightReverse), 0);
  const std::string refusal =
      "Cannot reverse: element 1, left corkscrew up, has no reverse that Flipwright can be sure "
      "of";
  EXPECT_EQ(FlipwrightMakeError(h, kFlipwrightReverse), refusal);
  EXPECT_EQ(FlipwrightMadeNotes(h), refusal + "\n");
  EXPECT_EQ(FlipwrightMadeFileCount(h), 0) << "nothing made";
  EXPECT_STREQ(FlipwrightOfferedText(h), "") << "nothing offered";
  EXPECT_EQ(FlipwrightOffered(h, kFlipwrightReverse), 0);
  EXPECT_EQ(FlipwrightDone(h, kFlipwrightReverse), 0);
  ASSERT_EQ(FlipwrightMake(h, kFlipwrightMirror), 1);
  EXPECT_EQ(FileNames(h), std::vector<std::string>{"CorkscrewMirror.TD4"});
  EXPECT_EQ(FlipwrightMadeNotes(h), refusal + "\n");
  for (const int32_t handle : {maze, damaged, refused, h}) {
    FlipwrightClose(handle);
  }
}

// The Design view shows the design as it is now, and looking at it first makes nothing: a
// Reverse after it is the reverse alone.
TEST(Operations, TheDesignViewShowsWhatIsMadeAndMakesNothing) {
  const Bytes file = test::TrackFile(kLiftHill, 2);
  const int32_t h = Open("Lift Hill.TD4", file);
  const std::string mirrorRows = FlipwrightElementRows(h);
  EXPECT_NE(std::string(FlipwrightViewSummary(h)).find("rows change in the mirror image."),
            std::string::npos);
  EXPECT_EQ(FlipwrightDone(h, kFlipwrightMirror), 0);
  EXPECT_EQ(FlipwrightMadeFileCount(h), 0);
  ASSERT_EQ(FlipwrightMake(h, kFlipwrightReverse), 1);
  EXPECT_EQ(MadeFiles(h), CliStep({{"Lift Hill.TD4", file}}, kFlipwrightReverse));
  const std::string reversedRows = FlipwrightElementRows(h);
  EXPECT_NE(reversedRows, mirrorRows);
  // The first row now is the end station turned round into the begin station.
  EXPECT_NE(reversedRows.find("begin station"), std::string::npos);
  EXPECT_EQ(std::string(FlipwrightViewSummary(h)),
            "Steel Wild Mouse Roller Coaster, 6 Track Elements. 6 of 6 rows change in the "
            "reverse.");
  FlipwrightClose(h);
}

// The Design view stands each row now beside the row its piece came from, as the windows'
// Design dialog does: after Reverse, the rows as opened from the last up. A maze, which
// nothing reverses, keeps its entries beside their own.
TEST(Operations, TheDesignViewPairsEachRowWithTheRowItCameFrom) {
  struct Case {
    const char* what;
    Bytes file;
    std::vector<int32_t> done;
    std::vector<std::string> lines;  // some of them, in their order
    std::string summary;
  };
  const Bytes liftHill = test::TrackFile(kLiftHill, 2);
  const Case cases[] = {
      {"reversed",
       liftHill,
       {kFlipwrightReverse},
       {"1\t* 5  0x01  end station\t* 0  0x02  begin station",
        "1\t* 4  0x10  left quarter turn (5 tiles)\t* 1  0x11  right quarter turn (5 tiles)",
        "1\t* 0  0x02  begin station\t* 5  0x01  end station"},
       "6 of 6 rows change in the reverse."},
      {"reversed, then mirrored: the turn is itself again",
       liftHill,
       {kFlipwrightReverse, kFlipwrightMirror},
       {"0\t  4  0x10  left quarter turn (5 tiles)\t  1  0x10  left quarter turn (5 tiles)"},
       "5 of 6 rows change in the reversed mirror image."},
      {"mirrored: each row in its own place",
       liftHill,
       {kFlipwrightMirror},
       {"0\t  0  0x02  begin station\t  0  0x02  begin station",
        "1\t* 4  0x10  left quarter turn (5 tiles)\t* 4  0x11  right quarter turn (5 tiles)"},
       "1 of 6 rows change in the mirror image."},
  };
  for (const Case& c : cases) {
    const int32_t h = Open("Design.TD4", c.file);
    for (const int32_t operation : c.done) {
      FlipwrightMake(h, operation);
    }
    const std::string rows = FlipwrightElementRows(h);
    size_t at = 0;
    for (const std::string& line : c.lines) {
      at = rows.find(line + "\n", at);
      EXPECT_NE(at, std::string::npos) << c.what << ": " << line << "\n" << rows;
    }
    const std::string summary = FlipwrightViewSummary(h);
    EXPECT_EQ(summary.substr(summary.size() - std::min(summary.size(), c.summary.size())),
              c.summary)
        << c.what;
    FlipwrightClose(h);
  }
  // A maze refuses the reverse and is seen as the mirror would make it, each entry beside
  // its own.
  const int32_t maze = Open("Design.TD4", test::TrackFile(test::SmallMaze(), 1));
  EXPECT_EQ(FlipwrightMake(maze, kFlipwrightReverse), 0);
  EXPECT_NE(std::string(FlipwrightViewSummary(maze)).find("rows change in the mirror image."),
            std::string::npos);
  const std::string rows = FlipwrightElementRows(maze);
  int lines = 0;
  for (size_t at = 0; at < rows.size(); ++lines) {
    const size_t end = rows.find('\n', at);
    const std::string line = rows.substr(at, end - at);
    const size_t tab = line.find('\t', 2);
    // Each text starts with the mark and the index, padded.
    EXPECT_EQ(std::stoi(line.substr(4, tab - 4)), lines) << line;
    EXPECT_EQ(std::stoi(line.substr(tab + 3)), lines) << line;
    at = end + 1;
  }
  EXPECT_GT(lines, 1);
  FlipwrightClose(maze);
}

// Reversed designs handed out together keep the batch rule, told in the reverse's words; a
// name numbered for a clash is given up when a further operation names the design anew; the
// name is one Windows takes.
TEST(Batch, ReversedDesignsOfOneNameAreNumberedAndToldSo) {
  const Bytes file = test::TrackFile(kLiftHill, 2);
  const Bytes other = test::TrackFile(test::OrdinaryDesign(51, 9), 0);
  const int32_t first = Open("Coaster.TD4", file);
  const int32_t second = Open("coaster.td4", other);
  const int32_t asked = Open("Why?.TD4", test::TrackFile(test::OrdinaryDesign(52, 4), 0));
  for (const int32_t h : {first, second, asked}) {
    ASSERT_EQ(FlipwrightMake(h, kFlipwrightReverse), 1);
  }
  const std::vector<std::pair<int32_t, std::string>> list = {
      {first, "A/Coaster.TD4"}, {second, "B/coaster.td4"}, {asked, "Why?.TD4"}};
  const Bytes alone = DesignBytes(second);
  PlaceAll(list);
  EXPECT_STREQ(FlipwrightPlacedNote(first), "");
  EXPECT_STREQ(FlipwrightPlacedNote(second),
               "B/coaster.td4 is reversed as coasterReverse (2).td4: coasterReverse.td4 is "
               "A/Coaster.TD4's");
  EXPECT_STREQ(FlipwrightPlacedNote(asked), "");
  EXPECT_EQ(FileNames(second), std::vector<std::string>{"coasterReverse (2).td4"});
  EXPECT_EQ(DesignBytes(second), alone);
  EXPECT_EQ(FileNames(asked), std::vector<std::string>{"Why_Reverse.TD4"});

  ASSERT_EQ(FlipwrightMake(first, kFlipwrightMirror), 1);
  ASSERT_EQ(FlipwrightMake(second, kFlipwrightMirror), 1);
  EXPECT_EQ(FileNames(second), std::vector<std::string>{"coasterReverseMirror.td4"});
  EXPECT_STREQ(FlipwrightPlacedNote(second), "") << "named anew";
  PlaceAll(list);
  EXPECT_STREQ(FlipwrightPlacedNote(first), "");
  EXPECT_STREQ(FlipwrightPlacedNote(second),
               "B/coaster.td4 is reversed and mirrored as coasterReverseMirror (2).td4: "
               "coasterReverseMirror.td4 is A/Coaster.TD4's");
  for (const int32_t h : {first, second, asked}) {
    FlipwrightClose(h);
  }
}

// The designs given together, as the browser gives their paths: each picture goes with the
// design of its own folder, and where two designs of one name come in one folder (files
// chosen one by one have none) with neither, and both rows say why.
TEST(Pairing, APictureGoesWithTheDesignOfItsFolderAndNeverWithTwo) {
  const std::string withoutFolders =
      "its preview picture Twin.TP4 does not go along with it: another design named Twin.TD4 "
      "came without its folder too, and it could be either's: choose their folders to pair "
      "each with its own";
  const struct {
    std::vector<std::string> Paths;
    std::vector<std::string> Roles;
    std::vector<std::string> Notes;
  } table[] = {
      {{"Twin.TD4", "Twin.TP4", "Twin.TD4"},
       {"D -1", "P", "D -1"},
       {withoutFolders, "", withoutFolders}},
      {{"a/Twin.TD4", "a/Twin.TP4", "b/Twin.TD4"}, {"D 1", "P", "D -1"}, {"", "", ""}},
      {{"b/Twin.TD4", "a/Twin.TD4", "a/Twin.TP4", "b/twin.tp4"},
       {"D 3", "D 2", "P", "P"},
       {"", "", "", ""}},
      {{"T/Twin.TD4", "T/twin.td4", "T/Twin.TP4"},
       {"D -1", "D -1", "P"},
       {"its preview picture Twin.TP4 does not go along with it: twin.td4 in the same folder "
        "is the same name to the game, and it could be either's",
        "its preview picture Twin.TP4 does not go along with it: Twin.TD4 in the same folder "
        "is the same name to the game, and it could be either's",
        ""}},
      // Two designs of one name without a picture: nothing to tell.
      {{"Twin.TD4", "twin.td4"}, {"D -1", "D -1"}, {"", ""}},
      // The sequel's designs are designs, and keep no picture: one of their name is alone.
      {{"T/Widow.TD6", "T/Widow.TP4", "T/Viper.td4", "T/Viper.TP4", "T/widow.td6"},
       {"D -1", "A", "D 3", "P", "D -1"},
       {"", "", "", "", ""}},
      {{"W.TD4", "W.TP4", "w.tp4", "Lonely.TP4", "notes.txt"},
       {"D 1", "P", "A", "A", "O"},
       {"", "", "", "", ""}},
  };
  for (const auto& row : table) {
    for (const std::string& path : row.Paths) {
      FlipwrightPairingAdd(path.c_str());
    }
    std::vector<std::string> roles;
    std::istringstream lines(FlipwrightPairing());
    for (std::string line; std::getline(lines, line);) {
      roles.push_back(line);
    }
    EXPECT_EQ(roles, row.Roles) << row.Paths[0];
    for (size_t i = 0; i < row.Paths.size(); ++i) {
      EXPECT_EQ(FlipwrightPairedNote(static_cast<int32_t>(i)), row.Notes[i]) << row.Paths[i];
    }
  }
  EXPECT_STREQ(FlipwrightPicturesAloneText(),
               "w.tp4 is the preview picture of a track design, not a design: open "
               "W.TD4\nLonely.TP4 is a preview picture, and its design Lonely.TD4 is not here");

  // A picture given after its design is in the list is told that design as it is spelt.
  FlipwrightListCleared();
  ASSERT_EQ(FlipwrightListFile("Tracks/Hurricane.TD4", 10, 1), 1);
  for (const char* path : {"Tracks/hurricane.tp4", "Other.TP4", "Alone.TP4"}) {
    FlipwrightPairingAdd(path);
  }
  EXPECT_STREQ(FlipwrightPairing(), "A\nA\nA\n");
  EXPECT_STREQ(FlipwrightPicturesAloneText(),
               "hurricane.tp4 is the preview picture of a track design, not a design: open "
               "Hurricane.TD4\nOther.TP4 and Alone.TP4 are preview pictures of track designs that "
               "are not among these files: they are left as they are");
  FlipwrightListCleared();
}

// What a row of Save into a folder tells, by what its files did: the core words every case.
TEST(Texts, AFolderRowTellsWhatItsFilesDid) {
  const std::string left = PictureLeftText("vipermirror.tp4");
  const struct {
    const char* fates;
    int32_t same;
    const char* picture;
    std::string told;
  } cases[] = {
      {"", 0, "ViperMirror.TP4", "Not saved: vipermirror.td4 is already in Tracks"},
      {"KW", 1, "ViperMirror.TP4",
       "Already in Tracks, as it would be saved; ViperMirror.TP4 saved beside it"},
      {"KL", 1, "ViperMirror.TP4", "Already in Tracks, as it would be saved; " + left},
      {"KK", 1, "ViperMirror.TP4", "Already in Tracks, as it would be saved"},
      {"WW", 0, "ViperMirror.TP4", "Saved into Tracks with its preview picture"},
      {"RL", 0, "ViperMirror.TP4", "Saved into Tracks; " + left},
      {"R", 0, "", "Saved into Tracks"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        FlipwrightFolderRowText("Tracks", c.fates, c.same, "ViperMirror.TD4", "vipermirror.td4",
                                c.picture, "vipermirror.tp4", "with its preview picture"),
        c.told)
        << c.fates;
  }
  EXPECT_STREQ(FlipwrightNotSavedText("the disk is full"), "Not saved: the disk is full");
}

// The same file given again is listed once: the same path (folders and all), size and time;
// each differing gives a file of its own.
TEST(Listing, TheSameFileGivenAgainIsListedOnceAndNamed) {
  FlipwrightListCleared();
  const struct {
    std::string Path;
    double Size;
    double Time;
    int32_t New;
  } table[] = {
      {"Twin.TD4", 100, 5, 1},    {"Twin.TD4", 100, 5, 0},    {"Twin.TD4", 100, 6, 1},
      {"Twin.TD4", 101, 5, 1},    {"a/Twin.TD4", 100, 5, 1},  {"b/Twin.TD4", 100, 5, 1},
      {"Tracks/X.TD4", 10, 1, 1}, {"Tracks/X.TD4", 10, 1, 0}, {"twin.td4", 100, 5, 1},
  };
  for (const auto& row : table) {
    EXPECT_EQ(FlipwrightListFile(row.Path.c_str(), row.Size, row.Time), row.New) << row.Path;
  }
  EXPECT_STREQ(FlipwrightAlreadyListedText(),
               "Twin.TD4 and Tracks/X.TD4 are already in the list, and listed once");
  EXPECT_STREQ(FlipwrightAlreadyListedText(), "") << "told once";
  EXPECT_EQ(FlipwrightListFile("Twin.TD4", 100, 5), 0);
  EXPECT_STREQ(FlipwrightAlreadyListedText(), "Twin.TD4 is already in the list, and listed once");
  for (int i = 0; i < 8; ++i) {
    FlipwrightListFile("Tracks/X.TD4", 10, 1);
  }
  EXPECT_STREQ(FlipwrightAlreadyListedText(),
               "Tracks/X.TD4, Tracks/X.TD4, Tracks/X.TD4, Tracks/X.TD4, Tracks/X.TD4 and 3 more "
               "are already in the list, and listed once");
  FlipwrightListCleared();
  EXPECT_EQ(FlipwrightListFile("Twin.TD4", 100, 5), 1) << "a list cleared holds nothing";
  FlipwrightListCleared();
}

// A file that opens but holds no design still shows what it holds, and is offered neither
// operation: its row says why from the first. One whose checksum does not match is mirrored,
// and its row says so beside what was made.
TEST(Operations, AFileThatHoldsNoDesignIsOfferedNothingAndSaysWhy) {
  Bytes checksumOnly;
  {
    ByteStream body;
    AppendChecksum(body, 2);
    checksumOnly = body.Contents();
  }
  Bytes rideType98 = test::OrdinaryDesign(54, 5);
  rideType98[0] = 98;
  const std::string junk = "0123456789";
  const struct {
    std::string Name;
    Bytes File;
    std::string Told;
  } table[] = {
      {"Empty.TD4", {}, "Empty.TD4 holds no track design: it is empty"},
      {"Checksum Only.TD4", checksumOnly, "Checksum Only.TD4 holds no track design: it is empty"},
      {"junk.TD4", Bytes(junk.begin(), junk.end()), "junk.TD4 holds no track design: "},
      {"Ride 98.TD4", test::TrackFile(rideType98, 2),
       "Ride 98.TD4 holds no track design: its ride type, 98, is no ride of the game"},
  };
  for (const auto& row : table) {
    const int32_t h = Open(row.Name, row.File);
    ASSERT_STREQ(FlipwrightOpenError(h), "") << row.Name << ": it opens, and shows what it holds";
    EXPECT_STRNE(FlipwrightCountText(h), "") << row.Name;
    const std::string notes = FlipwrightMadeNotes(h);
    EXPECT_EQ(notes.rfind(row.Told, 0), 0u) << notes;
    EXPECT_EQ(std::count(notes.begin(), notes.end(), '\n'), 1) << notes;
    for (const int32_t operation : {kFlipwrightMirror, kFlipwrightReverse}) {
      EXPECT_EQ(FlipwrightOffered(h, operation), 0) << row.Name;
      EXPECT_EQ(FlipwrightMake(h, operation), 0) << row.Name;
      EXPECT_EQ(FlipwrightMakeError(h, operation), notes.substr(0, notes.size() - 1));
    }
    EXPECT_EQ(FlipwrightMadeFileCount(h), 0) << row.Name << ": nothing to download";
    FlipwrightClose(h);
  }

  Bytes wrong = test::TrackFile(kLiftHill, 2);
  wrong.back() ^= 0x5A;
  const int32_t h = Open("Wrong.TD4", wrong);
  EXPECT_STREQ(FlipwrightMadeNotes(h), "") << "nothing made yet";
  ASSERT_EQ(FlipwrightOffered(h, kFlipwrightMirror), 1);
  ASSERT_EQ(FlipwrightMake(h, kFlipwrightMirror), 1);
  EXPECT_STREQ(
      FlipwrightMadeNotes(h),
      "its checksum does not match: the mirror image gets a valid one over the same bytes, so "
      "the game will load whatever damage they hold\n");
  FlipwrightClose(h);
}

const Bytes kWidow = test::TrackFile(test::SequelCoaster(), kSequelFileVersion);

// Why the core refuses transform of the sequel's design body; empty where it makes it.
std::string CoreRefusal(const Bytes& body, Transform transform) {
  const OpenedDesign d = test::OpenedSequel(body);
  try {
    TransformDesign(d.TrackData, d.State, {transform});
  } catch (const CannotTransform& e) {
    return e.what();
  }
  return "";
}

// A row of the sequel's design shows its ride by the sequel's names, and each order of the
// operations makes, under the sequel's extension, what the CLI writes command after command,
// no picture beside it; the row tells what each left out, as the core words it.
TEST(Sequel, EachOrderGivesWhatTheCliWritesAndTellsWhatWasLeftOut) {
  const std::string mirrorLeft =
      "1 large object and 1 banner are left out: the game keeps the shape of such an object in "
      "the object's own file, not in the design, so it cannot be mirrored; 1 small object keeps "
      "its own picture, which the game does not mirror";
  const std::string reverseLeft =
      "1 banner is left out: the game keeps the shape of such an object in the object's own "
      "file, not in the design, so it cannot be turned round";
  // The chain on the climb comes down it once reversed, told of the design as handed out.
  const auto chain = [](const char* turn) {
    return std::string("The chain lift now sits on 1 piece that goes down (element 2, 25° down ") +
           turn + " banked); the game may not accept a chain lift on a descent\n";
  };
  const struct {
    std::vector<int32_t> Done;
    std::string Name;
    std::string Notes;
  } table[] = {
      {{kFlipwrightMirror}, "Black WidowMirror.TD6", mirrorLeft + "\n"},
      {{kFlipwrightReverse}, "Black WidowReverse.TD6", chain("right") + reverseLeft + "\n"},
      {{kFlipwrightMirror, kFlipwrightReverse},
       "Black WidowMirrorReverse.TD6",
       chain("left") + mirrorLeft + "\n"},
      {{kFlipwrightReverse, kFlipwrightMirror},
       "Black WidowReverseMirror.TD6",
       chain("left") + mirrorLeft + "\n"},
  };
  for (const auto& row : table) {
    const int32_t h = Open("Black Widow.TD6", kWidow);
    ASSERT_STREQ(FlipwrightOpenError(h), "");
    EXPECT_STREQ(FlipwrightRideTypeName(h), "Wooden Roller Coaster");
    EXPECT_STREQ(FlipwrightCountText(h), "4 Track Elements");
    EXPECT_STREQ(FlipwrightFileVersionText(h), "RollerCoaster Tycoon 2");
    EXPECT_STREQ(FlipwrightNotes(h), "");
    EXPECT_STREQ(FlipwrightMadeNotes(h), "") << "nothing left out before anything is made";
    std::vector<NamedFile> cli = {{"Black Widow.TD6", kWidow}};
    for (const int32_t operation : row.Done) {
      ASSERT_EQ(FlipwrightOffered(h, operation), 1) << row.Name;
      ASSERT_EQ(FlipwrightMake(h, operation), 1)
          << row.Name << ": " << FlipwrightMakeError(h, operation);
      cli = CliStep(cli, operation);
    }
    EXPECT_EQ(FileNames(h), std::vector<std::string>{row.Name});
    EXPECT_EQ(MadeFiles(h), cli) << row.Name;
    EXPECT_EQ(FlipwrightMadeNotes(h), row.Notes) << row.Name;
    EXPECT_EQ(std::string(FlipwrightOfferedText(h)), row.Name + " offered for download");
    FlipwrightClose(h);
  }
}

// What the sequel's rules refuse is told in the row as the core words it, and nothing is made
// of it; a maze is offered no Reverse, as the first game's is not, and is mirrored.
TEST(Sequel, ARefusalIsTheCoresTextAndAMazeIsOfferedNoReverse) {
  Bytes shuttle = test::SequelCoaster(test::kSequelWoodenCoaster, 0x04);
  const Bytes multiDimension = test::SequelCoaster(kMultiDimensionCoaster);
  const Bytes flatRide = test::SequelCoaster(0x1A);  // a pirate ship
  const Bytes maze = test::SequelMazeDesign(
      {test::MazeEntry(0, 0, 0x0001), test::MazeEntry(0, 1, 0x0800), test::MazeEntry(1, 0, 0x8002)},
      {});
  const struct {
    std::string Name;
    Bytes Body;
    bool MirrorMade;
    bool ReverseOffered;
    std::string ReverseStart;  // how the refusal of Reverse begins, where it is offered
  } table[] = {
      {"Shuttle.TD6", shuttle, true, true, "Cannot reverse: its operating mode, 0x04, need not"},
      {"Twister.TD6", multiDimension, true, true,
       "Cannot reverse: the Multi-Dimension Roller Coaster's seats turn with its track"},
      {"Pirate Ship.TD6", flatRide, false, true, "Cannot reverse: its ride type, 0x1A"},
      {"Maze.TD6", maze, true, false, ""},
  };
  for (const auto& row : table) {
    const int32_t h = Open(row.Name, test::TrackFile(row.Body, kSequelFileVersion));
    ASSERT_STREQ(FlipwrightOpenError(h), "") << row.Name;
    EXPECT_EQ(FlipwrightOffered(h, kFlipwrightMirror), 1) << row.Name;
    EXPECT_EQ(FlipwrightOffered(h, kFlipwrightReverse), row.ReverseOffered ? 1 : 0) << row.Name;
    std::string notes;
    if (row.ReverseOffered) {
      const std::string refusal = CoreRefusal(row.Body, Transform::Reverse);
      ASSERT_EQ(refusal.rfind(row.ReverseStart, 0), 0u) << refusal;
      EXPECT_EQ(FlipwrightMake(h, kFlipwrightReverse), 0) << row.Name;
      EXPECT_EQ(FlipwrightMakeError(h, kFlipwrightReverse), refusal);
      EXPECT_EQ(FlipwrightOffered(h, kFlipwrightReverse), 0) << row.Name << ": refused once";
      EXPECT_EQ(FlipwrightMadeFileCount(h), 0) << row.Name << ": nothing made";
      notes += refusal + "\n";
      EXPECT_EQ(FlipwrightMadeNotes(h), notes) << row.Name;
    }
    EXPECT_EQ(FlipwrightMake(h, kFlipwrightMirror), row.MirrorMade ? 1 : 0) << row.Name;
    if (row.MirrorMade) {
      const std::string made = row.Name.substr(0, row.Name.size() - 4) + "Mirror.TD6";
      EXPECT_EQ(MadeFiles(h), CliStep({{row.Name, test::TrackFile(row.Body, kSequelFileVersion)}},
                                      kFlipwrightMirror))
          << row.Name;
      EXPECT_EQ(FileNames(h), std::vector<std::string>{made});
    } else {
      const std::string refusal = CoreRefusal(row.Body, Transform::Mirror);
      EXPECT_EQ(
          refusal.rfind("Cannot mirror: its ride type, 0x1A (Pirate Ship), is a flat ride", 0), 0u)
          << refusal;
      EXPECT_EQ(FlipwrightMakeError(h, kFlipwrightMirror), refusal);
      EXPECT_EQ(FlipwrightMadeFileCount(h), 0) << row.Name;
      notes = refusal + "\n" + notes;
      EXPECT_EQ(FlipwrightMadeNotes(h), notes) << row.Name << ": each refusal, mirror first";
    }
    FlipwrightClose(h);
  }
}

// A file named as the sequel's design is read by the sequel's layout alone, whatever its bytes:
// the first game's design under that name is refused with what is wrong, and offers nothing.
TEST(Sequel, AFileOfTheSequelsNameIsReadByTheSequelsLayout) {
  for (const char* name : {"Black Widow.TD6", "widow.td6"}) {
    const int32_t h = Open(name, test::TrackFile(kLiftHill, 2));
    const std::string error = FlipwrightOpenError(h);
    EXPECT_EQ(error.rfind(std::string("Cannot open file ") + name + ": ", 0), 0u) << error;
    for (const int32_t operation : {kFlipwrightMirror, kFlipwrightReverse}) {
      EXPECT_EQ(FlipwrightOffered(h, operation), 0) << name;
      EXPECT_EQ(FlipwrightMake(h, operation), 0) << name;
    }
    EXPECT_EQ(FlipwrightMadeFileCount(h), 0) << name;
    FlipwrightClose(h);
  }
}

// The Design view of the sequel's design names its pieces by the sequel's names, before and
// after the mirror; one the mirror refuses is shown as opened, the refusal told above it.
TEST(Sequel, TheDesignViewNamesPiecesByTheSequelsNames) {
  const int32_t h = Open("Black Widow.TD6", kWidow);
  const std::string rows = FlipwrightElementRows(h);
  EXPECT_NE(rows.find("1\t* 1  0x6E  25° up left banked\t* 1  0x6F  25° up right banked\n"),
            std::string::npos)
      << rows;
  EXPECT_NE(rows.find("1\t* 2  0x74  25° down right banked\t* 2  0x73  25° down left banked\n"),
            std::string::npos)
      << rows;
  EXPECT_STREQ(FlipwrightViewSummary(h),
               "Wooden Roller Coaster, 4 Track Elements. 2 of 4 rows change in the mirror image.");
  EXPECT_EQ(FlipwrightDone(h, kFlipwrightMirror), 0) << "the view makes nothing";
  FlipwrightClose(h);

  const Bytes flatRide = test::SequelCoaster(0x1A);
  const int32_t flat = Open("Pirate Ship.TD6", test::TrackFile(flatRide, kSequelFileVersion));
  EXPECT_EQ(std::string(FlipwrightViewSummary(flat)),
            "Pirate Ship, 4 Track Elements. " + CoreRefusal(flatRide, Transform::Mirror) + ".");
  const std::string flatRows = FlipwrightElementRows(flat);
  EXPECT_EQ(std::count(flatRows.begin(), flatRows.end(), '\n'), 4);
  EXPECT_EQ(flatRows.find("1\t"), std::string::npos) << "no row changed: " << flatRows;
  FlipwrightClose(flat);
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

// What the page tells of a job over the whole list and of Save into a folder: each count
// with its own number's word, for the operation done, and the folder named.
TEST(Texts, AJobOverTheListTellsEachCountInItsOwnNumber) {
  const struct {
    std::string Told;
    std::string Expected;
  } cases[] = {
      {FlipwrightZippedText(kFlipwrightMirror, 1, 0),
       "1 mirror image offered for download in one zip"},
      {FlipwrightZippedText(kFlipwrightMirror, 3, 1),
       "3 mirror images and 1 preview picture offered for download in one zip"},
      {FlipwrightZippedText(kFlipwrightReverse, 2, 2),
       "2 reversed designs and 2 preview pictures offered for download in one zip"},
      {FlipwrightZippedText(kFlipwrightReverse, 0, 0), "No design in the list could be reversed"},
      {FlipwrightZippedText(kFlipwrightMirror, 0, 0), "No design in the list could be mirrored"},
      {FlipwrightZipName(kFlipwrightReverse), "Flipwright reversed designs.zip"},
      {FlipwrightDoingText(kFlipwrightMirror, 300, 1000), "Mirroring: 300 of 1000 files"},
      {FlipwrightAlreadyInFolderText("Tracks", 1), "This file is already in Tracks:"},
      {FlipwrightAlreadyInFolderText("Tracks", 4), "These 4 files are already in Tracks:"},
      {FlipwrightSavedIntoText("Tracks", 1, 0, 0), "1 mirror image saved into Tracks"},
      {FlipwrightSavedIntoText("Tracks", 2, 1, 1), "2 designs saved into Tracks, 1 already there"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.Told, c.Expected);
  }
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

// Of the known maze opened at h: both pictures without words, and the labels of its
// entrance and exit on each side, the mirror image's the opened plan's, reflected.
void ExpectPlansOfKnownMaze(int32_t h) {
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
}

// Each of a maze's two plans comes as the page sets it: its title, a picture without words,
// and the labels to lay over it, at their tiles of that side: the mirror image's labels are
// the opened plan's, reflected. The sequel's maze of the same tiles is drawn the same way.
TEST(Plans, EachSideOfAMazeHasItsTitleItsPictureAndItsLabels) {
  const struct {
    std::string Extension;
    Bytes File;
  } mazes[] = {
      {".TD4", test::TrackFile(test::KnownPlanMaze(), 0)},
      {".TD6", test::TrackFile(test::SequelMazeDesign({test::KnownPlanMazeEntries()}, {}),
                               kSequelFileVersion)},
  };
  for (const auto& maze : mazes) {
    SCOPED_TRACE(maze.Extension);
    const int32_t h = Open("Maze" + maze.Extension, maze.File);
    ASSERT_STREQ(FlipwrightOpenError(h), "");
    EXPECT_EQ(std::string(FlipwrightPlanTitle(h, 0)), "Maze" + maze.Extension + " (as opened)");
    EXPECT_EQ(std::string(FlipwrightPlanTitle(h, 1)),
              "MazeMirror" + maze.Extension + " (mirror image)");
    EXPECT_EQ(std::string(FlipwrightPlanAltText(h, 1)),
              "The plan of MazeMirror" + maze.Extension + " (mirror image)");
    ExpectPlansOfKnownMaze(h);
    FlipwrightClose(h);
  }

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
  for (const int32_t operation : {kFlipwrightMirror, kFlipwrightReverse}) {
    EXPECT_EQ(FlipwrightOffered(h, operation), 0);
    EXPECT_EQ(FlipwrightMake(h, operation), 0);
    EXPECT_EQ(FlipwrightDone(h, operation), 0);
  }
  EXPECT_EQ(FlipwrightMadeFileCount(h), 0);
  PlaceAll({{h, "Wild Mouse.TD4"}});
  EXPECT_STREQ(FlipwrightPlacedNote(h), "");
  EXPECT_STREQ(FlipwrightElementRows(h), "");
}

}  // namespace
}  // namespace flipwright
