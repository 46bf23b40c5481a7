// flipwright-cli reverse and elements --reversed: what they write and list, and how they
// refuse a design that cannot be reversed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "run_cli.h"
#include "support/designs.h"
#include "support/json_lines.h"
#include "support/preview_pictures.h"
#include "support/run_program.h"
#include "support/test_files.h"
#include "tracks_folder.h"

namespace flipwright {
namespace {

using Design = test::Bytes;
using test::CliRun;
using test::Listing;
using test::PatternedDesign;

// Begin station, a lift hill with its chain (0x80), the drop, end station; reversed, the
// stations exchange and the chain comes down the drop.
const Design kCoaster = PatternedDesign(
    54, false, {0x02, 0x01, 0x06, 0x80, 0x04, 0x80, 0x09, 0x02, 0x0F, 0x03, 0x01, 0x04, 0xFF, 0},
    {0x06, 0x04});
// Worked by hand from kCoaster: the rows run backwards, each piece becomes its opposite, and the
// second byte of a pair travels with its piece. The last pair {0x01, 0x04} becomes the first,
// {0x02, 0x04}, and the lift pieces {0x04, 0x80} and {0x06, 0x80} become {0x0A, 0x80} and {0x0F,
// 0x80}. The closing {0xFF, 0} stays last.
const Design kCoasterReversed = PatternedDesign(
    54, false, {0x02, 0x04, 0x06, 0x03, 0x0C, 0x02, 0x0A, 0x80, 0x0F, 0x80, 0x01, 0x01, 0xFF, 0},
    {0x06, 0x04});
const Design kCoasterFile = test::TrackFile(kCoaster, 2);
// Built with the same file version as kCoasterFile, so whole files can be compared byte for byte,
// in either direction.
const Design kCoasterReverseFile = test::TrackFile(kCoasterReversed, 2);
// The two pieces are elements 3 and 4 of kCoasterReversed, 0x0A and 0x0F, which both carry 0x80. A
// change to the chain in kCoaster must be carried into this text.
const char kChainNote[] =
    "The chain lift now sits on 2 pieces that go down (the first is element 3, 25° down); the "
    "game may not accept a chain lift on a descent";

// Element 1 is a left corkscrew up, which has no sure reverse.
const Design kCorkscrewFile =
    test::TrackFile(PatternedDesign(19, false, {0x00, 0, 0x3A, 0, 0x3C, 0, 0xFF, 0}), 2);
const Design kMazeFile = test::TrackFile(test::SmallMaze(), 1);

// RunCli puts the program's name in front of what it is given, so the command line becomes
// flipwright-cli, reverse, then args.
CliRun Reverse(std::vector<std::string> args) {
  args.insert(args.begin(), "reverse");
  return test::RunCli(std::move(args));
}

// One design that can be reversed and two that are refused for different reasons. Only Lift Hill
// has a picture beside it, so a *.TP4 is expected in the output for that design alone.
class ReverseCli : public test::TracksFolderFixture {
 protected:
  ReverseCli()
      : TracksFolderFixture({{"Lift Hill.TD4", kCoasterFile},
                             {"Lift Hill.TP4", test::GamePicture(4)},
                             {"Corkscrew.TD4", kCorkscrewFile},
                             {"maze.TD4", kMazeFile}}) {}
};

TEST_F(ReverseCli, WritesTheReversedDesignBesideItWithItsPictureAsItIs) {
  const CliRun r = Reverse({In("Lift Hill.TD4")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Lift HillReverse.TD4 saved\nLift HillReverse.TP4 saved\n");
  // The chain note is a warning: it goes to the error stream and names the input, while the status
  // stays 0 and the files are still written.
  EXPECT_EQ(r.err, "flipwright-cli: " + In("Lift Hill.TD4") + ": " + kChainNote + "\n");
  EXPECT_EQ(test::ReadFile(In("Lift HillReverse.TD4")), kCoasterReverseFile);
  EXPECT_EQ(test::ReadFile(In("Lift HillReverse.TP4")), test::GamePicture(4));
}

// A folder: what can be reversed is, each refusal names its file and its piece, and
// nothing is written for a refused design.
TEST_F(ReverseCli, AFolderIsReversedAndEachRefusalToldWithNothingWritten) {
  const std::string out = OutDir();
  const CliRun r = Reverse({"--out-dir", out, Tracks});
  // One refused design is enough for status 1, even though Lift Hill was saved in the same run.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Lift HillReverse.TD4 saved\nLift HillReverse.TP4 saved\n");
  // The whole error stream is compared, so the order counts too: Corkscrew, Lift Hill, maze. The
  // chain note for the design that succeeds stands between the two refusals.
  EXPECT_EQ(r.err, "flipwright-cli: " + In("Corkscrew.TD4") +
                       ": Cannot reverse: element 1, left corkscrew up, has no reverse that "
                       "Flipwright can be sure of\n"
                       "flipwright-cli: " +
                       In("Lift Hill.TD4") + ": " + kChainNote + "\n" +
                       "flipwright-cli: " + In("maze.TD4") +
                       ": Cannot reverse: a hedge maze has no direction to reverse\n");
  EXPECT_EQ(Listing(out),
            (std::vector<std::string>{"Lift HillReverse.TD4", "Lift HillReverse.TP4"}));
  EXPECT_EQ(test::ReadFile(out + "/Lift HillReverse.TD4"), kCoasterReverseFile);
}

TEST_F(ReverseCli, OutputNamesTheFileOfASingleInputAndAnExistingFileWaitsForForce) {
  const Design old = {1, 2, 3};
  test::WriteFile(Dir / "mine.TD4", old);
  const CliRun refused = Reverse({In("Lift Hill.TD4"), "-o", Dir / "mine.TD4"});
  EXPECT_EQ(refused.status, 1);
  // Only part of the message is looked for; that the old bytes survive is checked separately,
  // since a refusal printed after the file was overwritten would be no use to the player.
  EXPECT_NE(refused.err.find((Dir / "mine.TD4") + " already exists"), std::string::npos)
      << refused.err;
  EXPECT_EQ(test::ReadFile(Dir / "mine.TD4"), old);

  const CliRun forced = Reverse({In("Lift Hill.TD4"), "-o", Dir / "mine.TD4", "--force"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  // The picture follows the name given with -o, not the input's: mine.TD4 brings mine.TP4, with no
  // word Reverse added to either.
  EXPECT_EQ(forced.out, "mine.TD4 saved\nmine.TP4 saved\n");
  EXPECT_EQ(test::ReadFile(Dir / "mine.TD4"), kCoasterReverseFile);
}

// Status 2 is for a command line that makes no sense, as against 1 for a design or file that is
// refused. The cases are one -o for two inputs, -o together with --out-dir, "-" as the output, no
// input at all, and two transforms asked for at once.
TEST_F(ReverseCli, UsageErrorsWriteNothing) {
  const std::vector<std::vector<std::string>> cases = {
      {"reverse", In("Lift Hill.TD4"), In("Corkscrew.TD4"), "-o", Dir / "one"},
      {"reverse", In("Lift Hill.TD4"), "-o", Dir / "one", "--out-dir", Dir.Path.string()},
      {"reverse", In("Lift Hill.TD4"), "-o", "-"},
      {"reverse"},
      {"elements", In("Lift Hill.TD4"), "--reversed", "--mirrored"},
  };
  const std::vector<std::string> before = Listing(Tracks);
  for (const auto& args : cases) {
    // Called directly, without the Reverse helper, because the cases name their own command and
    // the last one is elements.
    const CliRun r = test::RunCli(args);
    EXPECT_EQ(r.status, 2) << args.size() << " arguments";
    EXPECT_EQ(r.err.rfind("flipwright-cli: ", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Listing(Tracks), before);
    // Dir must still hold nothing but Tracks. This catches a file named "one" from -o as well as
    // anything written through the --out-dir case, which points at Dir itself.
    EXPECT_EQ(Listing(Dir.Path), (std::vector<std::string>{"Tracks"}));
  }
}

// The reverse's name is the mirror's rule with its own word, cut short before it.
#ifndef _WIN32
TEST_F(ReverseCli, ANameTooLongForAFileIsCutShortBeforeReverse) {
  // With its extension this name has 254 characters, which still fits the usual limit of 255 bytes
  // for a file name. Adding Reverse would make it 261.
  const std::string stem(250, 'a');
  test::WriteFile(Dir / (stem + ".TD4"), kCoasterFile);
  const CliRun r = Reverse({Dir / (stem + ".TD4")});
  EXPECT_EQ(r.status, 0) << r.err;
  // "Reverse.TD4" takes 11 characters, so 244 of the stem's 250 are kept and the result is exactly
  // 255 long.
  const std::string cut = stem.substr(0, 244) + "Reverse.TD4";
  EXPECT_EQ(r.out, cut + " saved\n");
  EXPECT_EQ(test::ReadFile(Dir / cut), kCoasterReverseFile);
}
#endif

// The reverse takes the mirror's rule for two designs of one name: the later one numbered.
TEST_F(ReverseCli, TwoInputsOfOneNameAreBothWrittenTheLaterNumbered) {
  // The second design differs from Lift Hill.TD4 only in case, so it lives in a folder of its own;
  // on a file system that ignores case the two could not stand side by side.
  std::filesystem::create_directory(Dir / "b");
  const std::string other = platform::JoinPath(Dir / "b", "lift hill.td4");
  test::WriteFile(other, kCoasterFile);
  const std::string out = OutDir();
  const CliRun r = Reverse({"--out-dir", out, In("Lift Hill.TD4"), other});
  EXPECT_EQ(r.status, 0) << r.err;
  // The note tells which input was renamed and which one holds the plain name. The numbered file
  // keeps its own input's spelling, small letters and .td4 included.
  EXPECT_NE(
      r.err.find(other + " is reversed as lift hillReverse (2).td4: Lift HillReverse.TD4 is " +
                 In("Lift Hill.TD4") + "'s\n"),
      std::string::npos)
      << r.err;
  EXPECT_EQ(Listing(out), (std::vector<std::string>{"Lift HillReverse.TD4", "Lift HillReverse.TP4",
                                                    "lift hillReverse (2).td4"}));
  EXPECT_EQ(test::ReadFile(out + "/lift hillReverse (2).td4"), kCoasterReverseFile);
}

// Each row is paired with the row its piece came from, the far end's: the star is for a
// piece or flags that differ from that row's, not from the row of the same index before.
TEST_F(ReverseCli, ElementsListsEachReversedPieceWithTheRowItCameFrom) {
  struct Case {
    const char* what;
    Design design;
    std::string out;
  };
  // In the first case row i comes from row 5 - i and every piece changes type, so all six rows are
  // starred. In the second the 0x80 moves from row 0 to row 2 along with its flat: compared by
  // index, rows 0 and 2 would both seem changed, but against their sources they are equal. The
  // loop comes from its own row, 1, so it shows no source.
  const Case cases[] = {
      {"the stations exchange and the lift hill comes down; each row keeps its own flags", kCoaster,
       "* 0  0x02  begin station  (from 5: 0x01  end station)\n"
       "* 1  0x06  flat to 25° up  (from 4: 0x0F  25° down to flat)\n"
       "* 2  0x0C  flat to 25° down  (from 3: 0x09  25° up to flat)\n"
       "* 3  0x0A  25° down  (from 2: 0x04  25° up)\n"
       "* 4  0x0F  25° down to flat  (from 1: 0x06  flat to 25° up)\n"
       "* 5  0x01  end station  (from 0: 0x02  begin station)\n"},
      // Row by row the flags differ; from where each came, nothing does.
      {"two flats, the chain on the first, and a loop between them",
       PatternedDesign(54, false, {0x00, 0x80, 0x28, 0x00, 0x00, 0x00, 0xFF, 0}),
       "  0  0x00  flat  (from 2: 0x00  flat)\n"
       "  1  0x28  left vertical loop\n"
       "  2  0x00  flat  (from 0: 0x00  flat)\n"},
  };
  for (const Case& c : cases) {
    test::WriteFile(In("Listed.TD4"), test::TrackFile(c.design, 2));
    const CliRun r = test::RunCli({"elements", In("Listed.TD4"), "--reversed"});
    EXPECT_EQ(r.status, 0) << c.what << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.what;
  }
}

TEST_F(ReverseCli, ElementsJsonGivesTheRowEachReversedPieceCameFrom) {
  const CliRun r = test::RunCli({"elements", In("Lift Hill.TD4"), "--reversed", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = test::JsonLines(r.out);
  // Six pieces give six records; the closing 0xFF pair is not listed as one.
  ASSERT_EQ(lines.size(), 6u);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]["Index"], i);
    EXPECT_EQ(lines[i]["From"], 5 - i);
    EXPECT_EQ(lines[i]["Was"]["Index"], 5 - i);
    // Flags are compared with the source row's, not with those of the row that had this index
    // before. Row 3, for example, carries the 0x80 of row 2.
    EXPECT_EQ(lines[i]["Was"]["Flags"], lines[i]["Flags"]) << "each record keeps its own";
  }
  EXPECT_EQ(lines[0]["Name"], "begin station");
  EXPECT_EQ(lines[0]["Changed"], true);
  EXPECT_EQ(lines[0]["Was"]["Name"], "end station");
}

TEST_F(ReverseCli, ElementsRefusesAsReverseDoes) {
  for (const char* name : {"Corkscrew.TD4", "maze.TD4"}) {
    const CliRun refused = test::RunCli({"elements", In(name), "--reversed"});
    EXPECT_EQ(refused.status, 1) << name;
    // A refused design must give no partial listing, so the output has to be wholly empty.
    EXPECT_EQ(refused.out, "") << name;
    EXPECT_EQ(refused.err.rfind("flipwright-cli: " + In(name) + ": Cannot reverse: ", 0), 0u)
        << refused.err;
  }
  // A listing that succeeds warns about the chain in the same words as the reverse command does.
  const CliRun r = test::RunCli({"elements", In("Lift Hill.TD4"), "--reversed"});
  EXPECT_EQ(r.err, "flipwright-cli: " + In("Lift Hill.TD4") + ": " + kChainNote + "\n");
}

TEST_F(ReverseCli, TheRealBinaryReversesAFolder) {
  const std::string cli = test::CliProgram();
  const std::string out = OutDir();
  const test::RunResult r = test::RunProgram({cli, "reverse", "--out-dir", out, Tracks});
  EXPECT_EQ(r.Status, 1) << r.Err;
  // A program's text output on Windows ends its lines with \r\n, so the \r is dropped before the
  // comparison. The in-process tests read a string stream and need no such step.
  std::string printed = r.Out;
  printed.erase(std::remove(printed.begin(), printed.end(), '\r'), printed.end());  // Windows
  EXPECT_EQ(printed, "Lift HillReverse.TD4 saved\nLift HillReverse.TP4 saved\n");
  EXPECT_NE(r.Err.find("Cannot reverse: element 1, left corkscrew up"), std::string::npos) << r.Err;
  EXPECT_EQ(test::ReadFile(out + "/Lift HillReverse.TD4"), kCoasterReverseFile);
  EXPECT_EQ(test::ReadFile(out + "/Lift HillReverse.TP4"), test::GamePicture(4));

  // Reversing the reverse has to give back the first file byte for byte. That works because each
  // flag byte stays with its piece: {0x04, 0x80} goes to {0x0A, 0x80} and back again.
  const test::RunResult again =
      test::RunProgram({cli, "reverse", "-o", Dir / "back.TD4", out + "/Lift HillReverse.TD4"});
  EXPECT_EQ(again.Status, 0) << again.Err;
  EXPECT_EQ(test::ReadFile(Dir / "back.TD4"), kCoasterFile);
  EXPECT_EQ(test::RunProgram({cli, "reverse", In("Corkscrew.TD4")}).Status, 1);
  EXPECT_FALSE(std::filesystem::exists(In("CorkscrewReverse.TD4")));
  EXPECT_EQ(test::RunProgram({cli, "reverse", "-o", "-", In("Lift Hill.TD4")}).Status, 2);

  const test::RunResult listed =
      test::RunProgram({cli, "elements", In("Lift Hill.TD4"), "--reversed"});
  EXPECT_EQ(listed.Status, 0) << listed.Err;
  // Only the first line is compared, cut at whichever of \r or \n comes first, so the check holds
  // with either line ending.
  EXPECT_EQ(listed.Out.substr(0, listed.Out.find_first_of("\r\n")),
            "* 0  0x02  begin station  (from 5: 0x01  end station)");
}

}  // namespace
}  // namespace flipwright
