// flipwright-cli mirror: the files it names and writes, and how it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <sstream>

#include "cli/cli.h"
#include "platform/file_system.h"
#include "platform/os_error.h"
#include "run_cli.h"
#include "support/designs.h"
#include "support/preview_pictures.h"
#include "support/run_program.h"
#include "support/test_files.h"
#include "tracks_folder.h"

namespace flipwright {
namespace {

using Design = test::Bytes;
using test::MazeEntry;
using test::PatternedDesign;

// An ordinary ride, read in version 2: 16 and 81 have counterparts, 0 has none.
const Design kCoaster = PatternedDesign(54, false, {16, 0, 81, 2, 0, 0, 0xFF, 0}, {16, 81});
// In each two-byte record the first byte is swapped, 16 to 17 and 81 to 82, and the second is
// kept. The record 0, 0 and the end marker stay as they are.
const Design kCoasterMirrored = PatternedDesign(54, false, {17, 0, 82, 2, 0, 0, 0xFF, 0}, {16, 81});
// A maze with a long header (so read in version 1): direction 1 reflects y, the largest y
// is 4, so y becomes 3 - y, and wall bits go through table Y (0 to 5, 4 to 1).
const Design kMaze = PatternedDesign(
    20, true,
    test::Concat({MazeEntry(1, 2, 0x0001), MazeEntry(3, 4, 0x0010), MazeEntry(0, 4, 0x8001)}));
// The coordinates are single bytes, so y = 4 gives 3 - 4 = -1, stored as 255, while y = 2 gives 1.
// Wall bit 0 moves to bit 5 (0x0001 to 0x0020) and bit 4 to bit 1 (0x0010 to 0x0002). In the last
// entry 0x8000 stays and the low digit turns from 1 to 3.
const Design kMazeMirrored = PatternedDesign(
    20, true,
    test::Concat({MazeEntry(1, 1, 0x0020), MazeEntry(3, 255, 0x0002), MazeEntry(0, 255, 0x8003)}));

// These four are built from the designs above while the program starts. Objects in one source file
// are initialised in the order they stand, so moving these above the designs would encode empty
// ones. Each mirror file is made with the same second argument as its source, and the tests
// compare whole files byte for byte.
const Design kCoasterFile = test::TrackFile(kCoaster, 2);
const Design kCoasterMirrorFile = test::TrackFile(kCoasterMirrored, 2);
const Design kMazeFile = test::TrackFile(kMaze, 1);
const Design kMazeMirrorFile = test::TrackFile(kMazeMirrored, 1);

using test::CliRun;

// Puts the command in front, so that a test lists just what follows "mirror". The vector is taken
// by value, which lets a test pass the same arguments to a second run unchanged. Tests of other
// commands have to call test::RunCli by its full name.
CliRun RunCli(std::vector<std::string> args) {
  args.insert(args.begin(), "mirror");
  return test::RunCli(std::move(args));
}

using test::Listing;

// Counts line ends, so a message that lacks its final newline would not be counted.
size_t Lines(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The two inputs spell their extension differently, .TD4 and .td4, so the expected names also show
// that an output keeps its input's spelling. The expected listings are in byte order, where
// capitals come first: "Wild Mouse.TD4" stands before "maze.td4".
class MirrorCli : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFile(Dir / "Wild Mouse.TD4", kCoasterFile);
    test::WriteFile(Dir / "maze.td4", kMazeFile);
  }
  // Made on request, so that tests without an output folder don't find one in their listings.
  // Calling it again is fine: create_directory does not fail on a folder that exists, and the path
  // returned is the same each time.
  std::string OutDir() {
    std::filesystem::create_directory(Dir / "Mirrored");
    return Dir / "Mirrored";
  }
  test::TempDir Dir;
};

TEST_F(MirrorCli, WritesWhatMirrorAndSaveWouldBesideEachInput) {
  const CliRun r = RunCli({Dir / "Wild Mouse.TD4", Dir / "maze.td4"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Messages follow the order of the arguments, and they give the file name without its folder.
  EXPECT_EQ(r.out, "Wild MouseMirror.TD4 saved\nmazeMirror.td4 saved\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(test::ReadFile(Dir / "Wild MouseMirror.TD4"), kCoasterMirrorFile);
  EXPECT_EQ(test::ReadFile(Dir / "mazeMirror.td4"), kMazeMirrorFile);
  // The full listing also proves that the inputs are still there and that no temporary file
  // remains.
  EXPECT_EQ(Listing(Dir.Path), (std::vector<std::string>{"Wild Mouse.TD4", "Wild MouseMirror.TD4",
                                                         "maze.td4", "mazeMirror.td4"}));
}

TEST_F(MirrorCli, OutDirTakesTheMirrorNamesOfAllInputs) {
  // A trailing slash on the folder must make no difference to the names or the messages.
  for (const char* suffix : {"", "/"}) {
    const std::string out = OutDir();
    const CliRun r = RunCli({"--out-dir", out + suffix, Dir / "maze.td4", Dir / "Wild Mouse.TD4"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "mazeMirror.td4 saved\nWild MouseMirror.TD4 saved\n");
    EXPECT_EQ(test::ReadFile(out + "/mazeMirror.td4"), kMazeMirrorFile);
    EXPECT_EQ(test::ReadFile(out + "/Wild MouseMirror.TD4"), kCoasterMirrorFile);
    EXPECT_EQ(Listing(Dir.Path),
              (std::vector<std::string>{"Mirrored", "Wild Mouse.TD4", "maze.td4"}));
    // Without this the second round would find its own files already there and report that instead
    // of "saved".
    std::filesystem::remove_all(out);
  }
}

TEST_F(MirrorCli, OutputNamesTheFileOfASingleInput) {
  // The name given to -o is taken as it stands: no "Mirror" and no extension is added.
  const CliRun r = RunCli({Dir / "maze.td4", "-o", Dir / "flipped"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "flipped saved\n");
  EXPECT_EQ(test::ReadFile(Dir / "flipped"), kMazeMirrorFile);
}

TEST_F(MirrorCli, UsageErrorsWriteNothing) {
  // In order: one output name for two inputs, -o together with --out-dir, no input at all, and an
  // option whose value is missing. The designs named here are good ones, so the refusal must come
  // from the arguments alone.
  const std::vector<std::vector<std::string>> cases = {
      {Dir / "maze.td4", Dir / "Wild Mouse.TD4", "-o", Dir / "one"},
      {Dir / "maze.td4", "-o", Dir / "one", "--out-dir", Dir.Path.string()},
      {},
      {Dir / "maze.td4", "--out-dir"},
  };
  for (const auto& args : cases) {
    const CliRun r = RunCli(args);
    // Status 2 stands for a wrong command line, while a file that fails gives 1.
    EXPECT_EQ(r.status, 2) << args.size() << " arguments";
    // Searching backwards from position 0 can match at position 0 alone, so this tests how the
    // text begins.
    EXPECT_EQ(r.err.rfind("flipwright-cli: ", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Listing(Dir.Path), (std::vector<std::string>{"Wild Mouse.TD4", "maze.td4"}));
  }
}

TEST_F(MirrorCli, AnExistingOutputIsSkippedUnlessForced) {
  // Bytes that are no mirror image of the input. An output equal to what would be written is not
  // refused, so the old content has to differ for this test to mean anything.
  const Design old = {1, 2, 3};
  test::WriteFile(Dir / "Wild MouseMirror.TD4", old);

  const CliRun refused = RunCli({Dir / "Wild Mouse.TD4", Dir / "maze.td4"});
  // One refused file is enough for status 1, even though the maze was written.
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "mazeMirror.td4 saved\n");
  EXPECT_EQ(Lines(refused.err), 1u) << refused.err;
  EXPECT_EQ(refused.err.rfind("flipwright-cli: ", 0), 0u) << refused.err;
  EXPECT_NE(refused.err.find("Wild MouseMirror.TD4"), std::string::npos) << refused.err;
  EXPECT_EQ(test::ReadFile(Dir / "Wild MouseMirror.TD4"), old);
  EXPECT_EQ(test::ReadFile(Dir / "mazeMirror.td4"), kMazeMirrorFile);
  // Two inputs, the old file and the maze's mirror image.
  EXPECT_EQ(Listing(Dir.Path).size(), 4u);  // no temporary file left behind

  const CliRun forced = RunCli({"--force", Dir / "Wild Mouse.TD4", Dir / "maze.td4"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  // The maze's mirror image is there from the first run, byte for byte: nothing to write.
  EXPECT_EQ(forced.out,
            "Wild MouseMirror.TD4 saved\n"
            "1 mirror image was already there, the very file this would write\n");
  EXPECT_EQ(test::ReadFile(Dir / "Wild MouseMirror.TD4"), kCoasterMirrorFile);
}

TEST_F(MirrorCli, AFailingFileDoesNotStopTheOthers) {
  const std::string out = OutDir();
  // The missing file stands between two good ones, so this shows that the inputs after a failure
  // are still handled.
  const CliRun r =
      RunCli({"--out-dir", out, Dir / "maze.td4", Dir / "none.TD4", Dir / "Wild Mouse.TD4"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "mazeMirror.td4 saved\nWild MouseMirror.TD4 saved\n");
  EXPECT_EQ(Lines(r.err), 1u) << r.err;
  EXPECT_NE(r.err.find("none.TD4"), std::string::npos) << r.err;
  // The listing is in byte order, not in the order of writing: the maze was saved first.
  EXPECT_EQ(Listing(out), (std::vector<std::string>{"Wild MouseMirror.TD4", "mazeMirror.td4"}));
}

TEST_F(MirrorCli, AMissingOutDirFailsOnce) {
  const CliRun r = RunCli({"--out-dir", Dir / "absent", Dir / "maze.td4", Dir / "Wild Mouse.TD4"});
  EXPECT_EQ(r.status, 1);
  // Two inputs but one message, so the folder is checked once for the run and not again for each
  // design.
  EXPECT_EQ(r.err, "flipwright-cli: " + Dir / "absent" + " does not exist; nothing written\n");
  EXPECT_EQ(r.out, "");
  // The folder is not created on the user's behalf.
  EXPECT_FALSE(std::filesystem::exists(Dir / "absent"));
  // An existing path that is a file gets its own message, again with nothing written.
  const CliRun file = RunCli({"--out-dir", Dir / "maze.td4", Dir / "Wild Mouse.TD4"});
  EXPECT_EQ(file.status, 1);
  EXPECT_EQ(file.err,
            "flipwright-cli: " + Dir / "maze.td4" + " is not a folder; nothing written\n");
}

// mirror writes files by name: "-" would mix designs on one stream.
TEST_F(MirrorCli, RefusesStandardOutput) {
  const CliRun r = RunCli({"-o", "-", Dir / "maze.td4"});
  EXPECT_EQ(r.status, 2);
  // Only the start of the error text is compared, which leaves room for more text after this first
  // line.
  EXPECT_EQ(r.err.rfind("flipwright-cli: mirror cannot write to standard output; name an output "
                        "file\n",
                        0),
            0u)
      << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Listing(Dir.Path), (std::vector<std::string>{"Wild Mouse.TD4", "maze.td4"}));
}

// A name that "Mirror" would take past the longest a file system takes is written cut
// short before "Mirror", as Make Mirror Image offers it to Save, beside the input and in
// an output folder alike. On Windows a path that long passes its 260 characters, which is
// another matter; the cut itself is held there by the window logic's tests.
#ifndef _WIN32
TEST_F(MirrorCli, AMirrorNameTooLongForAFileIsCutShortBeforeMirror) {
  const std::string stem(250, 'a');
  // The input's name has 254 characters and fits. With "Mirror" it would have 260, five over the
  // limit of 255, so five letters are dropped: 245 + 6 + 4 = 255.
  const std::string cut = stem.substr(0, 245) + "Mirror.TD4";
  test::WriteFile(Dir / (stem + ".TD4"), kCoasterFile);
  const std::string out = OutDir();
  // The first round has no option and writes beside the input, the second writes to the output
  // folder. The name is the same in both, but the folders differ, so the second round doesn't meet
  // the first one's file.
  for (const std::vector<std::string>& where :
       {std::vector<std::string>{}, std::vector<std::string>{"--out-dir", out}}) {
    std::vector<std::string> args = where;
    args.push_back(Dir / (stem + ".TD4"));
    const CliRun r = RunCli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, cut + " saved\n");
    const std::string folder = where.empty() ? Dir.Path.string() : out;
    EXPECT_EQ(test::ReadFile(platform::JoinPath(folder, cut)), kCoasterMirrorFile);
  }
}
#endif

// Inputs of one name from two folders would meet in the output folder: the first keeps the
// name, the second takes the first free number, also under --force, and a second run
// writes neither again.
TEST_F(MirrorCli, TwoInputsOfOneNameAreBothWrittenTheLaterNumbered) {
  std::filesystem::create_directory(Dir / "a");
  std::filesystem::create_directory(Dir / "b");
  // The two files hold different designs, so the contents show which input got which name.
  test::WriteFile(Dir / "a/X.TD4", kMazeFile);
  test::WriteFile(Dir / "b/X.TD4", kCoasterFile);
  const std::string out = OutDir();
  // --force allows replacing files from earlier runs. Here it must not let the second input
  // replace what the first has just written.
  const std::vector<std::string> args = {"--force", "--out-dir", out, Dir / "a/X.TD4",
                                         Dir / "b/X.TD4"};
  const CliRun r = RunCli(args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "XMirror.TD4 saved\nXMirror (2).TD4 saved\n");
  EXPECT_EQ(r.err, "flipwright-cli: " + Dir / "b/X.TD4" + " is mirrored as XMirror (2).TD4: " +
                       "XMirror.TD4 is " + Dir / "a/X.TD4" + "'s\n");
  EXPECT_EQ(test::ReadFile(out + "/XMirror.TD4"), kMazeMirrorFile);
  EXPECT_EQ(test::ReadFile(out + "/XMirror (2).TD4"), kCoasterMirrorFile);

  // The same arguments must lead to the same numbering. If the second input took the next free
  // number instead, each run would add another copy.
  const CliRun again = RunCli(args);
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, "2 mirror images were already there, the very files this would write\n");
  // The numbered name comes first because a space sorts before a full stop.
  EXPECT_EQ(Listing(out), (std::vector<std::string>{"XMirror (2).TD4", "XMirror.TD4"}));
}

// Designs are read and mirrored ahead of the writing: over many more files than are read
// ahead, each output still holds its own input's mirror image, and every message comes in
// the order of the inputs, as if each file were done before the next was read.
TEST_F(MirrorCli, ManyFilesKeepTheirOwnContentsAndTheOrderOfMessages) {
#ifdef _WIN32
  const std::string kNoSuchFileText = platform::SystemErrorText(2);  // ERROR_FILE_NOT_FOUND
#else
  // The system's own wording is asked for, so the test does not depend on the language or phrasing
  // of its messages.
  const std::string kNoSuchFileText = platform::SystemErrorText(ENOENT);
#endif
  const std::string out = OutDir();
  std::vector<std::string> args = {"--out-dir", out};
  std::string expectedOut;
  std::string expectedErr;
  std::map<std::string, Design> expectedFiles;
  // The loop builds arguments and expected results side by side. Of the 150 numbers, 14 leave a
  // remainder of 5 by 11 (5, 16, up to 148) and name files that don't exist, which leaves 136
  // outputs.
  for (int i = 0; i < 150; ++i) {
    const std::string stem = "Design " + std::to_string(i);
    if (i % 11 == 5) {
      args.push_back(Dir / (stem + ".TD4"));  // never written: cannot be opened
      expectedErr += "flipwright-cli: Cannot open file " + Dir / (stem + ".TD4") + ": " +
                     kNoSuchFileText + "\n";
      continue;
    }
    // Every third design is a maze, so neighbours often differ and a result stored under the wrong
    // name would show up in the contents.
    const bool maze = i % 3 == 0;
    test::WriteFile(Dir / (stem + ".TD4"), maze ? kMazeFile : kCoasterFile);
    args.push_back(Dir / (stem + ".TD4"));
    expectedOut += stem + "Mirror.TD4 saved\n";
    expectedFiles[stem + "Mirror.TD4"] = maze ? kMazeMirrorFile : kCoasterMirrorFile;
    // True for 20, 57, 94 and 131, none of which is among the missing files. The repeat adds an
    // error line but no second "saved" line and no numbered file, unlike two different inputs of
    // one name.
    if (i % 37 == 20) {
      args.push_back(Dir / (stem + ".TD4"));  // the same input again
      expectedErr +=
          "flipwright-cli: " + Dir / (stem + ".TD4") + " is given more than once; mirrored once\n";
    }
  }
  const CliRun r = RunCli(args);
  // The missing files cause this status; a repeated input is reported too, but it has no effect
  // that could be told apart here.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, expectedOut);
  // Both kinds of message share one string, so their order is checked across kinds: files 5 and 16
  // are missing, then 20 is repeated, then 27 is missing.
  EXPECT_EQ(r.err, expectedErr);
  std::vector<std::string> names;
  // A std::map is walked in the byte order of its keys, so the names come out in the order the
  // listing is expected to have.
  for (const auto& [name, contents] : expectedFiles) {
    names.push_back(name);
    EXPECT_EQ(test::ReadFile(platform::JoinPath(out, name)), contents) << name;
  }
  EXPECT_EQ(Listing(out), names);
}

#ifndef _WIN32
// On this system "\" and ":" belong to a file's name; the output keeps the whole name.
TEST_F(MirrorCli, OutDirKeepsNamesThatHoldBackslashOrColon) {
  for (const std::string name : {"Loop 2:1.TD4", R"(a\b.TD4)"}) {
    test::WriteFile(Dir / name, kCoasterFile);
    const std::string out = OutDir();
    const CliRun r = RunCli({"--out-dir", out, Dir / name});
    // Drops the four characters of ".TD4" and keeps all before them. Cutting the name at the
    // backslash or the colon would lose its beginning.
    const std::string mirrored = name.substr(0, name.size() - 4) + "Mirror.TD4";
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, mirrored + " saved\n");
    EXPECT_EQ(Listing(out), std::vector<std::string>{mirrored});
    // The next name needs an empty folder, because the listing is expected to hold one file.
    std::filesystem::remove_all(out);
  }
}
#endif

// A Tracks folder as the game keeps it: designs, most with their pictures, in any case.
class TracksFolder : public test::TracksFolderFixture {
 protected:
  // Two designs have pictures, one of the pairs in small letters. Bare.TD4 has none, Lonely.TP4
  // has no design, and notes.txt is neither. Each picture is made from a different number, so a
  // picture put with the wrong design would be noticed.
  TracksFolder()
      : TracksFolderFixture({{"Wooden Twister 1.TD4", kCoasterFile},
                             {"Wooden Twister 1.TP4", test::GamePicture(1)},
                             {"maze.td4", kMazeFile},
                             {"maze.tp4", test::GamePicture(2)},
                             {"Bare.TD4", kCoasterFile},
                             {"Lonely.TP4", test::GamePicture(3)},
                             {"notes.txt", {'h', 'i'}}}) {}
};

TEST_F(TracksFolder, AFolderIsMirroredPicturesAndAll) {
  const std::string out = OutDir();
  // The folder itself, and every file of it as a shell gives them.
  const std::vector<std::vector<std::string>> ways = {
      {Tracks},
      {In("Bare.TD4"), In("maze.td4"), In("maze.tp4"), In("Wooden Twister 1.TP4"),
       In("Wooden Twister 1.TD4")}};
  for (const auto& inputs : ways) {
    // Empties the folder for the second round, which would otherwise find the first one's files.
    // OutDir then makes it again under the same path.
    std::filesystem::remove_all(out);
    OutDir();
    std::vector<std::string> args = {"--out-dir", out};
    args.insert(args.end(), inputs.begin(), inputs.end());
    const CliRun r = RunCli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    // A folder run names its picture without a design once, and goes on.
    EXPECT_EQ(r.err, inputs.size() == 1 ? "flipwright-cli: Lonely.TP4 is a preview picture, and "
                                          "its design Lonely.TD4 is not here\n"
                                        : "");
    // A picture's mirror image ends in .TP4 even where the source is maze.tp4, while the design
    // keeps its own .td4.
    EXPECT_EQ(r.out,
              "BareMirror.TD4 saved\nmazeMirror.td4 saved\nmazeMirror.TP4 saved\n"
              "Wooden Twister 1Mirror.TD4 saved\nWooden Twister 1Mirror.TP4 saved\n");
    // In byte order "TP4" comes before "td4", so the maze's picture is listed ahead of its design,
    // although it is written after it.
    EXPECT_EQ(Listing(out), (std::vector<std::string>{
                                "BareMirror.TD4", "Wooden Twister 1Mirror.TD4",
                                "Wooden Twister 1Mirror.TP4", "mazeMirror.TP4", "mazeMirror.td4"}));
    EXPECT_EQ(test::ReadFile(out + "/Wooden Twister 1Mirror.TD4"), kCoasterMirrorFile);
    EXPECT_EQ(test::ReadFile(out + "/mazeMirror.td4"), kMazeMirrorFile);
    // The expected picture comes from a flip done by the test support, so the command's output is
    // not compared with itself.
    EXPECT_EQ(test::ReadFile(out + "/Wooden Twister 1Mirror.TP4"),
              test::FlippedByHand(test::GamePicture(1)));
    EXPECT_EQ(test::ReadFile(out + "/mazeMirror.TP4"), test::FlippedByHand(test::GamePicture(2)));
  }
}

TEST_F(TracksFolder, APictureAloneIsRefusedAndNothingIsWrittenFromIt) {
  const std::string out = OutDir();
  for (const char* command : {"mirror", "info", "elements"}) {
    std::vector<std::string> args = {command, In("Lonely.TP4")};
    // The output folder is given to mirror alone; the other two commands get just the picture.
    if (std::string(command) == "mirror") {
      args.insert(args.end(), {"--out-dir", out});
    }
    const CliRun r = test::RunCli(args);
    // A picture named by itself is an error, whereas a run over the whole folder mentions it and
    // still ends with 0.
    EXPECT_EQ(r.status, 1) << command;
    EXPECT_EQ(r.err,
              "flipwright-cli: Lonely.TP4 is a preview picture, and its design Lonely.TD4 is not "
              "here\n")
        << command;
  }
  const CliRun decode = test::RunCli({"decode", In("Lonely.TP4"), "-o", out + "/x"});
  EXPECT_EQ(decode.status, 1);
  // Under a name without .TP4 the extension gives nothing away, yet encode must still recognise
  // the picture. The copy is put beside the original, so it does not disturb the listing of the
  // output folder.
  const std::string renamed = In("Lonely.bin");
  std::filesystem::copy_file(test::PathOf(In("Lonely.TP4")), test::PathOf(renamed));
  const CliRun encode = test::RunCli({"encode", renamed, "-o", out + "/y.TD4"});
  EXPECT_EQ(encode.status, 1);
  EXPECT_EQ(encode.err,
            "flipwright-cli: Lonely.bin is a preview picture of a track design, not a design\n");
  EXPECT_TRUE(Listing(out).empty());
}

TEST_F(TracksFolder, AnExistingPictureFailsItsDesignUnlessForced) {
  const std::string out = OutDir();
  // Just the picture's name is taken; the design's is free. The two are written together or not at
  // all, so this one file holds back both.
  test::WriteFile(out + "/Wooden Twister 1Mirror.TP4", {1, 2, 3});
  const CliRun r = RunCli({"--out-dir", out, In("Wooden Twister 1.TD4"), In("Bare.TD4")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "flipwright-cli: " + platform::JoinPath(out, "Wooden Twister 1Mirror.TP4") +
                       " already exists; nothing written (use --force to replace it)\n");
  EXPECT_EQ(r.out, "BareMirror.TD4 saved\n");
  // No mirrored design of Wooden Twister 1 is here, which shows that the picture was checked
  // before the design was written. Bare.TD4 has no part in the clash and goes through.
  EXPECT_EQ(Listing(out),
            (std::vector<std::string>{"BareMirror.TD4", "Wooden Twister 1Mirror.TP4"}));
  EXPECT_EQ(test::ReadFile(out + "/Wooden Twister 1Mirror.TP4"), (test::Bytes{1, 2, 3}));

  // With --force the old picture is replaced and the design comes with it.
  const CliRun forced = RunCli({"--force", "--out-dir", out, In("Wooden Twister 1.TD4")});
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(test::ReadFile(out + "/Wooden Twister 1Mirror.TD4"), kCoasterMirrorFile);
  EXPECT_EQ(test::ReadFile(out + "/Wooden Twister 1Mirror.TP4"),
            test::FlippedByHand(test::GamePicture(1)));
}

TEST_F(TracksFolder, ADamagedPictureIsLeftAloneAndTheDesignStillMirrored) {
  // Replaces the good picture with 100 bytes, far from the 52000 the message asks for.
  test::WriteFile(In("Wooden Twister 1.TP4"), test::Bytes(100, 7));
  const std::string out = OutDir();
  const CliRun r = RunCli({"--out-dir", out, In("Wooden Twister 1.TD4")});
  // A picture that can't be used is reported but doesn't count as a failure, since the design
  // itself is written.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "flipwright-cli: " + In("Wooden Twister 1.TD4") +
                       ": its preview picture Wooden Twister 1.TP4 does not go "
                       "along with it: it is 100 bytes, not the 52000 of a picture as the game "
                       "writes one\n");
  EXPECT_EQ(Listing(out), (std::vector<std::string>{"Wooden Twister 1Mirror.TD4"}));
  // The damaged source is neither repaired nor removed.
  EXPECT_EQ(test::ReadFile(In("Wooden Twister 1.TP4")), test::Bytes(100, 7));
}

// The game's folders take names that differ only in case for one name: the later design
// is numbered, as a design of the very same name would be.
TEST_F(TracksFolder, NamesThatDifferOnlyInCaseAreOneName) {
  // The second design needs a folder of its own, because a file system that ignores case could not
  // hold both names in one.
  std::filesystem::create_directory(Dir / "b");
  test::WriteFile(Dir / "b/WOODEN TWISTER 1.td4", kMazeFile);
  const std::string out = OutDir();
  // --force is given here as well, and still the later input must not replace the earlier one's
  // output.
  const CliRun r = RunCli(
      {"--force", "--out-dir", out, In("Wooden Twister 1.TD4"), Dir / "b/WOODEN TWISTER 1.td4"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Lines(r.err), 1u) << r.err;
  EXPECT_NE(r.err.find("is mirrored as WOODEN TWISTER 1Mirror (2).td4: Wooden Twister 1Mirror.TD4 "
                       "is " +
                       In("Wooden Twister 1.TD4") + "'s"),
            std::string::npos)
      << r.err;
  // The numbered file keeps the capitals and the small extension of its own input; only the
  // comparison ignores case. It has no picture beside it, so two designs give three files.
  EXPECT_EQ(Listing(out),
            (std::vector<std::string>{"WOODEN TWISTER 1Mirror (2).td4",
                                      "Wooden Twister 1Mirror.TD4", "Wooden Twister 1Mirror.TP4"}));
  EXPECT_EQ(test::ReadFile(out + "/Wooden Twister 1Mirror.TD4"), kCoasterMirrorFile);
  EXPECT_EQ(test::ReadFile(out + "/WOODEN TWISTER 1Mirror (2).td4"), kMazeMirrorFile);
}

TEST_F(TracksFolder, InfoAndElementsTakeTheFolderAndTellThePicture) {
  const CliRun info = test::RunCli({"info", Tracks});
  // The picture without a design does not make a folder run fail, and the last check on this
  // output shows that it isn't listed either.
  EXPECT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("Wooden Twister 1.TD4\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("  picture:    Wooden Twister 1.TP4\n"), std::string::npos) << info.out;
  // Windows names the picture as it was asked for, as its file system compares names.
  EXPECT_NE(platform::CaseFolded(info.out).find(platform::CaseFolded("  picture:    maze.tp4\n")),
            std::string::npos)
      << info.out;
  // This line comes from Bare.TD4, the one design here without a picture.
  EXPECT_NE(info.out.find("  picture:    none\n"), std::string::npos) << info.out;
  EXPECT_EQ(info.out.find("Lonely"), std::string::npos) << info.out;

  const CliRun json = test::RunCli({"info", "--json", In("Bare.TD4"), In("maze.td4")});
  // In JSON a design without a picture has the key with null, so a reader finds the key either
  // way.
  EXPECT_NE(json.out.find("\"PreviewPicture\":null"), std::string::npos) << json.out;
  EXPECT_NE(platform::CaseFolded(json.out).find(platform::CaseFolded("maze.tp4\"")),
            std::string::npos)
      << json.out;

  const CliRun elements = test::RunCli({"elements", Tracks});
  EXPECT_EQ(elements.status, 0) << elements.err;
  // With several designs each list is headed by the design's path and a colon. Bare.TD4 must come
  // at the very start, as the first name in the folder's order.
  EXPECT_EQ(elements.out.rfind(In("Bare.TD4:\n"), 0), 0u) << elements.out;
  EXPECT_NE(elements.out.find(In("maze.td4:\n")), std::string::npos) << elements.out;

  std::filesystem::create_directory(Dir / "Empty");
  const CliRun empty = test::RunCli({"info", Dir / "Empty"});
  // A folder without designs is a failure, not an empty success, so a mistyped folder gets
  // noticed.
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err, "flipwright-cli: " + (Dir / "Empty") + " holds no track design\n");
}

// The other tests call the command inside the test process. This one starts the built program, so
// its own entry point, its output streams and its exit status are covered too.
TEST_F(MirrorCli, TheRealBinaryMirrorsAFolder) {
  const std::string cli = test::CliProgram();
  const std::string out = OutDir();
  const test::RunResult r =
      test::RunProgram({cli, "mirror", "--out-dir", out, Dir / "Wild Mouse.TD4", Dir / "maze.td4"});
  EXPECT_EQ(r.Status, 0) << r.Err;
  std::string printed = r.Out;
  // On Windows text output ends its lines with "\r\n"; dropping the "\r" lets one expected text
  // serve every system.
  printed.erase(std::remove(printed.begin(), printed.end(), '\r'), printed.end());  // Windows
  EXPECT_EQ(printed, "Wild MouseMirror.TD4 saved\nmazeMirror.td4 saved\n");
  EXPECT_EQ(test::ReadFile(out + "/mazeMirror.td4"), kMazeMirrorFile);
  // Run again, it finds its file there as it would write it.
  EXPECT_EQ(test::RunProgram({cli, "mirror", "--out-dir", out, Dir / "maze.td4"}).Status, 0);
  // Puts the unmirrored maze under the mirror's name. The content now differs from what would be
  // written, so the run without --force must fail with 1 where the one before it gave 0.
  test::WriteFile(out + "/mazeMirror.td4", kMazeFile);
  EXPECT_EQ(test::RunProgram({cli, "mirror", "--out-dir", out, Dir / "maze.td4"}).Status, 1);
  // For -o the same design given twice still counts as two inputs, so this is a usage error and
  // not a repeat that is mirrored once.
  EXPECT_EQ(test::RunProgram({cli, "mirror", "-o", out + "/x", Dir / "maze.td4", Dir / "maze.td4"})
                .Status,
            2);
}

}  // namespace
}  // namespace flipwright
