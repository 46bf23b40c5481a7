// What a player meets running the real flipwright-cli over a Tracks folder: files that hold
// no design, names that are one to the game, a second run, names that could mislead.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/any_script.h"
#include "support/designs.h"
#include "support/preview_pictures.h"
#include "support/run_program.h"
#include "support/test_files.h"

namespace flipwright {
namespace {

using Design = test::Bytes;
using test::Listing;
using test::PatternedDesign;

const Design kViper = test::TrackFile(PatternedDesign(54, false, {16, 0, 81, 2, 0xFF, 0}), 2);
const Design kViperMirror = test::TrackFile(PatternedDesign(54, false, {17, 0, 82, 2, 0xFF, 0}), 2);
const Design kStorm = test::TrackFile(PatternedDesign(15, true, {46, 0, 0xFF, 0}), 1);

test::RunResult Cli(std::vector<std::string> args) {
  args.insert(args.begin(), test::CliProgram());
  return test::RunProgram(args);
}

class PlayerCli : public ::testing::Test {
 protected:
  test::TempDir Dir;
};

// A file that holds no design is refused by both commands, with its reason, and nothing is
// written; opening it still shows what it holds.
TEST_F(PlayerCli, AFileThatHoldsNoDesignIsNeverWrittenAsOne) {
  struct Case {
    const char* name;
    Design bytes;
    const char* reason;
  };
  const std::string text = "junk text\n";
  const Case cases[] = {
      {"zero.TD4", {}, "it is empty"},
      {"junk.TD4", Design(text.begin(), text.end()),
       "once decoded, shorter than a design's header and one piece of track"},
      // A whole body, but ride type 98 is no ride of the game.
      {"ninety-eight.TD4", test::TrackFile(PatternedDesign(98, false, {16, 0, 0xFF, 0}), 2),
       "its ride type, 98, is no ride of the game"},
      {"reserved.TD4", test::TrackFile(PatternedDesign(64, false, {16, 0, 0xFF, 0}), 2),
       "its ride type, 64, is no ride of the game"},
      // A maze needs a whole entry of four bytes behind its header.
      {"maze.TD4", test::TrackFile(test::Concat({PatternedDesign(20, false, {}), {1, 2}}), 0),
       "shorter than a design's header and one maze entry (60 bytes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteFile(Dir / c.name, c.bytes);
    for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
             {"mirror"}, {"reverse"}, {"elements", "--mirrored"}, {"elements", "--reversed"}}) {
      std::vector<std::string> args = command;
      args.push_back(Dir / c.name);
      const test::RunResult r = Cli(args);
      EXPECT_EQ(r.Status, 1) << command[0];
      EXPECT_EQ(r.Out, "") << command[0];
      EXPECT_NE(r.Err.find(Dir / c.name + " holds no track design: "), std::string::npos) << r.Err;
      EXPECT_NE(r.Err.find(c.reason), std::string::npos) << r.Err;
    }
    EXPECT_EQ(Listing(Dir.Path), std::vector<std::string>{c.name});
    EXPECT_EQ(Cli({"info", Dir / c.name}).Status, 0);
    std::filesystem::remove(Dir / c.name);
  }
}

// Names that differ only in case are one name to the game: an existing file so spelt is the
// one replaced, under the name Flipwright gives, and only with --force.
TEST_F(PlayerCli, AFileSpeltOtherwiseIsTheOneReplaced) {
  struct Case {
    const char* existing;  // beside the design, differing from what mirror writes
    const char* written;
  };
  for (const Case& c :
       {Case{"vipermirror.td4", "ViperMirror.TD4"}, Case{"vipermirror.tp4", "ViperMirror.TP4"}}) {
    SCOPED_TRACE(c.existing);
    test::TempDir dir;
    test::WriteFile(dir / "Viper.TD4", kViper);
    test::WriteFile(dir / "Viper.TP4", test::GamePicture(3));
    const Design old = {1, 2, 3};
    test::WriteFile(dir / c.existing, old);

    const test::RunResult refused = Cli({"mirror", dir / "Viper.TD4"});
    EXPECT_EQ(refused.Status, 1);
    EXPECT_EQ(refused.Err, "flipwright-cli: " + dir / c.existing + " already exists, and is " +
                               c.written +
                               " to the game; nothing written (use --force to replace it)\n");
    EXPECT_EQ(Listing(dir.Path), (std::vector<std::string>{"Viper.TD4", "Viper.TP4", c.existing}));
    EXPECT_EQ(test::ReadFile(dir / c.existing), old);

    const test::RunResult forced = Cli({"mirror", "--force", dir / "Viper.TD4"});
    EXPECT_EQ(forced.Status, 0) << forced.Err;
    EXPECT_EQ(Listing(dir.Path), (std::vector<std::string>{"Viper.TD4", "Viper.TP4",
                                                           "ViperMirror.TD4", "ViperMirror.TP4"}));
    EXPECT_EQ(test::ReadFile(dir / "ViperMirror.TD4"), kViperMirror);
    EXPECT_EQ(test::ReadFile(dir / "ViperMirror.TP4"), test::FlippedByHand(test::GamePicture(3)));
  }
}

// The same command run again over the folder it wrote into writes nothing and succeeds; so
// does a third run with --force, which once made *MirrorMirrorMirror* files.
TEST_F(PlayerCli, RunningTheSameCommandAgainChangesNothing) {
  for (const char* command : {"reverse", "mirror"}) {
    SCOPED_TRACE(command);
    std::filesystem::remove_all(Dir.Path);
    std::filesystem::create_directory(Dir.Path);
    test::WriteFile(Dir / "Viper.TD4", kViper);
    test::WriteFile(Dir / "Viper.TP4", test::GamePicture(3));
    test::WriteFile(Dir / "Storm.TD4", kStorm);
    const std::string word = std::string(command) == "mirror" ? "Mirror" : "Reverse";
    const std::string made = word == "Mirror" ? "mirror image" : "reverse";
    const test::RunResult first = Cli({command, Dir.Path.string()});
    ASSERT_EQ(first.Status, 0) << first.Err;
    const std::vector<std::string> after = Listing(Dir.Path);
    std::vector<Design> contents;
    for (const std::string& name : after) {
      contents.push_back(test::ReadFile(Dir / name));
    }
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{}, std::vector<std::string>{"--force"}}) {
      std::vector<std::string> args = {command, Dir.Path.string()};
      args.insert(args.end(), extra.begin(), extra.end());
      const test::RunResult again = Cli(args);
      EXPECT_EQ(again.Status, 0) << again.Err;
      EXPECT_EQ(again.Out, Dir / ("Storm" + word + ".TD4") + " is the " + made + " of " +
                               Dir / "Storm.TD4" + ", left as it is\n" +
                               Dir / ("Viper" + word + ".TD4") + " is the " + made + " of " +
                               Dir / "Viper.TD4" + ", left as it is\n2 " + made +
                               "s were already there, the very "
                               "files this would write\n");
      EXPECT_EQ(Listing(Dir.Path), after);
      for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(test::ReadFile(Dir / after[i]), contents[i]) << after[i];
      }
    }
  }
  // A picture missing beside its design's mirror image is written; one that differs fails.
  std::filesystem::remove(Dir / "ViperMirror.TP4");
  const test::RunResult missing = Cli({"mirror", Dir / "Viper.TD4"});
  EXPECT_EQ(missing.Status, 0) << missing.Err;
  EXPECT_EQ(missing.Out, "ViperMirror.TP4 saved\n");
  test::WriteFile(Dir / "ViperMirror.TP4", test::GamePicture(4));
  EXPECT_EQ(Cli({"mirror", Dir / "Viper.TD4"}).Status, 1);
  EXPECT_EQ(test::ReadFile(Dir / "ViperMirror.TP4"), test::GamePicture(4));
}

// A control or a direction control in a name is shown, never sent to the terminal; the file
// written keeps its name.
TEST_F(PlayerCli, NamesThatCouldMisleadAreShownVisibly) {
  ASSERT_TRUE(test::CanNameFilesInAnyScript(Dir.Path));
  const std::string name =
      "Kid\xE2\x80\xAE"
      "4DT.gpj.TD4";  // U+202E
  test::WriteFile(Dir / name, kViper);
  const test::RunResult r = Cli({"mirror", Dir / name});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, "Kid<U+202E>4DT.gpjMirror.TD4 saved\n");
  EXPECT_EQ(test::ReadFile(Dir / ("Kid\xE2\x80\xAE"
                                  "4DT.gpjMirror.TD4")),
            kViperMirror);
  const test::RunResult info = Cli({"info", "--json", Dir / name});
  EXPECT_NE(info.Out.find("Kid\\u202E4DT.gpj.TD4"), std::string::npos) << info.Out;
  EXPECT_EQ(info.Out.find("\xE2\x80\xAE"), std::string::npos) << info.Out;
  test::WriteFile(Dir / name, {});
  EXPECT_EQ(Cli({"mirror", "--force", Dir / name}).Err.find("\xE2\x80\xAE"), std::string::npos);
}

// A picture without its design says so truly, and one opened for its design names the
// design as it is spelt.
TEST_F(PlayerCli, PicturesWithoutTheirDesignsAreToldTruly) {
  test::WriteFile(Dir / "Hurricane.TD4", kViper);
  test::WriteFile(Dir / "hurricane.tp4", test::GamePicture(5));
  test::WriteFile(Dir / "Lonely.TP4", test::GamePicture(6));
  const test::RunResult beside = Cli({"mirror", Dir / "hurricane.tp4"});
  EXPECT_EQ(beside.Status, 1);
  EXPECT_EQ(beside.Err,
            "flipwright-cli: hurricane.tp4 is the preview picture of a track design, not a "
            "design: open Hurricane.TD4\n");
  const test::RunResult lonely = Cli({"mirror", Dir / "Lonely.TP4"});
  EXPECT_EQ(lonely.Err,
            "flipwright-cli: Lonely.TP4 is a preview picture, and its design Lonely.TD4 is not "
            "here\n");
  const test::RunResult folder = Cli({"mirror", "--force", Dir.Path.string()});
  EXPECT_EQ(folder.Status, 0) << folder.Err;
  EXPECT_EQ(folder.Err,
            "flipwright-cli: Lonely.TP4 is a preview picture, and its design Lonely.TD4 is not "
            "here\n");
  EXPECT_EQ(folder.Out, "HurricaneMirror.TD4 saved\nHurricaneMirror.TP4 saved\n");
}

}  // namespace
}  // namespace flipwright
