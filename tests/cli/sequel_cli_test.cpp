// flipwright-cli with the sequel's designs, through the real binary: every command takes a
// *.TD6 through the same core calls as a *.TD4.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "design/open_design.h"
#include "design/sequel_design.h"
#include "mirror/transform.h"
#include "support/designs.h"
#include "support/run_program.h"
#include "support/test_files.h"

namespace flipwright {
namespace {

using test::Bytes;
using test::Listing;
using test::SequelDesign;
using test::SequelEntrance;
using test::SequelScenery;

// Each call starts the built program as a process of its own, so Status is its exit code, and
// calls within a test share nothing but the files on disk.
test::RunResult Cli(std::vector<std::string> args) {
  args.insert(args.begin(), test::CliProgram());
  return test::RunProgram(args);
}

const Bytes kWidowBody = test::SequelCoaster();
// Must stay below kWidowBody: constants of one source file are initialised in the order they are
// written, and this one is built from the other.
const Bytes kWidow = test::TrackFile(kWidowBody, kSequelFileVersion);

// What the core makes of kWidow: the bytes the CLI must write.
Bytes MadeByTheCore(Transform transform) {
  // The expected bytes come from the library, not from a table spelt out by hand, so a change to a
  // transform moves both sides of the comparison. What is tested is that the CLI passes the design
  // through unaltered. Only the contents of the first file made are used; the name x.TD6 is
  // compared with nothing.
  const OpenedDesign d = test::OpenedSequel(kWidowBody);
  return MadeFiles(TransformDesign(d.TrackData, d.State, {transform}), nullptr, "x.TD6")
      .Files[0]
      .Bytes.Contents();
}

// GoogleTest builds a fresh fixture for each test, so every test starts with a folder that holds
// Black Widow.TD6 and nothing else. The exact folder listings below rely on that.
class SequelCli : public ::testing::Test {
 protected:
  void SetUp() override { test::WriteFile(Dir / "Black Widow.TD6", kWidow); }
  std::string Widow() const { return Dir / "Black Widow.TD6"; }
  test::TempDir Dir;
};

TEST_F(SequelCli, InfoShowsTheSequelsRideAndWhatTheDesignHolds) {
  const test::RunResult r = Cli({"info", Widow()});
  EXPECT_EQ(r.Status, 0) << r.Err;
  // The whole text is compared, but both sizes are taken from the constants, so they follow when
  // the sample design changes. The counts of what it holds are written out and must be kept in
  // step by hand.
  EXPECT_EQ(r.Out, Widow() +
                       "\n"
                       "  ride type:  52 Wooden Roller Coaster\n"
                       "  elements:   4 Track Elements\n"
                       "  holds:      2 entrances and exits, 1 small object, 1 wall, 1 path, 1 "
                       "large object, 1 banner\n"
                       "  version:    RollerCoaster Tycoon 2\n"
                       "  checksum:   valid\n"
                       "  size:       " +
                       std::to_string(kWidow.size()) + " bytes, " +
                       std::to_string(kWidowBody.size()) +
                       " decoded\n"
                       "  picture:    none\n");
  const test::RunResult json = Cli({"info", "--json", Widow()});
  EXPECT_NE(json.Out.find("\"Game\":\"RollerCoaster Tycoon 2\""), std::string::npos) << json.Out;
  // The JSON gives a count even when it is zero, as with OtherKinds, which the text form above
  // leaves out.
  EXPECT_NE(json.Out.find("\"Holds\":{\"EntrancesAndExits\":2,\"SmallObjects\":1,\"Walls\":1,"
                          "\"Paths\":1,\"LargeObjects\":1,\"Banners\":1,\"OtherKinds\":0}"),
            std::string::npos)
      << json.Out;
}

TEST_F(SequelCli, ElementsAreNamedAsTheSequelNamesThem) {
  const test::RunResult r = Cli({"elements", Widow()});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_NE(r.Out.find("25° up left banked"), std::string::npos) << r.Out;
  EXPECT_NE(r.Out.find("25° down right banked"), std::string::npos) << r.Out;
  const test::RunResult mirrored = Cli({"elements", "--mirrored", Widow()});
  // Mirroring swaps the side of the bank and keeps the slope: "25° up left banked" is listed as
  // "25° up right banked". What the mirror image must leave out is told on the error stream, even
  // though only a listing was asked for.
  EXPECT_NE(mirrored.Out.find("25° up right banked"), std::string::npos) << mirrored.Out;
  EXPECT_NE(mirrored.Err.find("1 large object and 1 banner are left out"), std::string::npos)
      << mirrored.Err;
}

// The file written is the core's, byte for byte, under the sequel's extension, and no
// picture goes along: one of the same name beside it is the first game's.
TEST_F(SequelCli, MirrorAndReverseWriteWhatTheCoreMakes) {
  // Ten bytes are enough here, as the picture only has to exist under the matching name. It must
  // be neither copied nor mentioned in the output.
  test::WriteFile(Dir / "Black Widow.TP4", test::Bytes(10, 1));
  const test::RunResult mirror = Cli({"mirror", Widow()});
  EXPECT_EQ(mirror.Status, 0) << mirror.Err;
  EXPECT_EQ(mirror.Out, "Black WidowMirror.TD6 saved\n");
  EXPECT_EQ(mirror.Err,
            "flipwright-cli: " + Widow() +
                ": 1 large object and 1 banner are left out: the game keeps the shape of such an "
                "object in the object's own file, not in the design, so it cannot be mirrored; 1 "
                "small object keeps its own picture, which the game does not mirror\n");
  EXPECT_EQ(test::ReadFile(Dir / "Black WidowMirror.TD6"), MadeByTheCore(Transform::Mirror));

  // Made from the original again, with the mirror image already lying beside it, so the final
  // listing shows one new file from each command and no new *.TP4.
  const test::RunResult reverse = Cli({"reverse", Widow()});
  EXPECT_EQ(reverse.Status, 0) << reverse.Err;
  EXPECT_EQ(test::ReadFile(Dir / "Black WidowReverse.TD6"), MadeByTheCore(Transform::Reverse));
  EXPECT_EQ(Listing(Dir),
            (std::vector<std::string>{"Black Widow.TD6", "Black Widow.TP4", "Black WidowMirror.TD6",
                                      "Black WidowReverse.TD6"}));
}

TEST_F(SequelCli, WhatCannotBeMadeIsRefusedAndNothingIsWritten) {
  // Two altered copies of the good body, which fail at different stages. Shuttle opens but has an
  // operating mode that cannot be reversed; Broken has a header byte that keeps it from being
  // opened at all, so even info refuses it.
  Bytes shuttle = kWidowBody;
  shuttle[kSequelModeOffset] = 0x04;
  test::WriteFile(Dir / "Shuttle.TD6", test::TrackFile(shuttle, kSequelFileVersion));
  Bytes broken = kWidowBody;
  broken[kFlagsOffset] = 0x04;
  test::WriteFile(Dir / "Broken.TD6", test::TrackFile(broken, kSequelFileVersion));
  // Taken after both altered files are written, so each later listing must match these three names
  // exactly.
  const std::vector<std::string> before = Listing(Dir);
  const struct {
    std::vector<std::string> args;
    std::string told;
  } cases[] = {
      {{"reverse", Dir / "Shuttle.TD6"},
       Dir / "Shuttle.TD6" + ": Cannot reverse: its operating mode, 0x04, need not bring the "
                             "train back to where it started"},
      {{"mirror", Dir / "Broken.TD6"},
       "Cannot open file " + Dir / "Broken.TD6" + ": byte 7 of its header is 0x04"},
      {{"info", Dir / "Broken.TD6"},
       "Cannot open file " + Dir / "Broken.TD6" + ": byte 7 of its header is 0x04"},
      {{"mirror", Widow(), "-o", Dir / "Widow.TD4"},
       "Widow.TD4 is not the name of a design of RollerCoaster Tycoon 2"},
  };
  for (const auto& c : cases) {
    const test::RunResult r = Cli(c.args);
    EXPECT_EQ(r.Status, 1) << c.args[0];
    // The message must begin with this text; what follows is left free. The last case fails for
    // its output name alone, as Widow() itself is a good design.
    EXPECT_EQ(r.Err.rfind("flipwright-cli: " + c.told, 0), 0u) << r.Err;
    EXPECT_EQ(Listing(Dir), before) << c.args[0];
  }
}

// A folder takes the designs of both games; each is made by its own game's rules.
TEST_F(SequelCli, AFolderTakesBothGamesDesigns) {
  test::WriteFile(Dir / "Viper.TD4", test::TrackFile(test::OrdinaryDesign(54, 3), 2));
  const test::RunResult r = Cli({"mirror", Dir.Path.string()});
  // Objects left out of Black Widow's mirror image are only a warning, so the run over the folder
  // still succeeds.
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, "Black WidowMirror.TD6 saved\nViperMirror.TD4 saved\n");
  EXPECT_EQ(test::ReadFile(Dir / "Black WidowMirror.TD6"), MadeByTheCore(Transform::Mirror));
}

// decode and encode give the sequel's file back byte for byte; a body the sequel would
// misread is not closed as one of its designs.
TEST_F(SequelCli, DecodeAndEncodeGiveTheFileBack) {
  // An assertion that stops the test, because the encode calls below read the body written here.
  ASSERT_EQ(Cli({"decode", Widow(), "-o", Dir / "body"}).Status, 0);
  EXPECT_EQ(test::ReadFile(Dir / "body"), kWidowBody);
  const test::RunResult encode = Cli({"encode", Dir / "body", "-o", Dir / "Again.TD6"});
  EXPECT_EQ(encode.Status, 0) << encode.Err;
  // No --file-version was given, yet the file equals kWidow, which was built with
  // kSequelFileVersion.
  EXPECT_EQ(test::ReadFile(Dir / "Again.TD6"), kWidow);
  // Asking for file version 1 is refused for this body, and Other.TD6 must be missing from the
  // listing at the end.
  EXPECT_EQ(Cli({"encode", Dir / "body", "-o", Dir / "Other.TD6", "--file-version", "1"}).Status,
            1);
  // A body of the first game under a *.TD6 name. It is turned down at byte 7 of the header, the
  // same byte that stops Broken.TD6 from opening.
  test::WriteFile(Dir / "first", test::OrdinaryDesign(54, 100));
  const test::RunResult first = Cli({"encode", Dir / "first", "-o", Dir / "First.TD6"});
  EXPECT_EQ(first.Status, 1);
  EXPECT_NE(first.Err.find("is not the body of a design of RollerCoaster Tycoon 2: byte 7"),
            std::string::npos)
      << first.Err;
  EXPECT_EQ(Listing(Dir),
            (std::vector<std::string>{"Again.TD6", "Black Widow.TD6", "body", "first"}));
}

TEST_F(SequelCli, AMazesPlanIsDrawnMirroredOnItsOwnTiles) {
  test::WriteFile(Dir / "Maze.TD6",
                  test::TrackFile(test::SequelMazeDesign(
                                      {test::MazeEntry(0, 0, 0x0001), test::MazeEntry(0, 1, 0x0800),
                                       test::MazeEntry(1, 0, 0x8002)},
                                      {}),
                                  kSequelFileVersion));
  const test::RunResult r = Cli({"plan", "--both", Dir / "Maze.TD6", "-o", Dir / "plan.svg"});
  EXPECT_EQ(r.Status, 0) << r.Err;
  const Bytes written = test::ReadFile(Dir / "plan.svg");
  // Read back as bytes and turned into a string so that it can be searched as text.
  const std::string svg(written.begin(), written.end());
  // The drawing labels the mirrored plan with the name the mirror command would give the file,
  // Mirror placed before the extension.
  EXPECT_NE(svg.find("MazeMirror.TD6"), std::string::npos);
}

}  // namespace
}  // namespace flipwright
