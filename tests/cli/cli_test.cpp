// flipwright-cli info, decode and encode, in-process and through the real binary.
#include "cli/cli.h"
#include "flipwright_version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "run_cli.h"
#include "support/any_script.h"
#include "support/json_lines.h"
#include "support/run_program.h"
#include "support/test_files.h"

namespace flipwright {
namespace {

using test::Bytes;
using test::Concat;
using test::Repeat;

// Files written byte by byte from the format, not by the project's own encoder.
// A Steel Wild Mouse (54), short header, three elements, version 2 checksum.
const Bytes kWildMouseFile = {0x00, 0x36, 0xCA, 0x00, 0x0B, 0x10, 0x00, 0x51, 0x02, 0x00, 0xFF,
                              0xFF, 0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0xBB, 0x79, 0x03, 0x50};
const Bytes kWildMouseDesign =
    Concat({{54},
            Repeat(0, 55),
            {0x10, 0x00, 0x51, 0x02, 0x00, 0xFF, 0xFF, 0x00, 0xAA, 0xBB, 0xCC, 0xDD}});
// A hedge maze, long header (flags 0x04), three entries, the older checksum.
const Bytes kMazeFile = {0x07, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x82, 0x00, 0xC4,
                         0x00, 0x0F, 0x01, 0x02, 0x01, 0x00, 0x0A, 0x03, 0x00, 0x08, 0x04, 0x07,
                         0x01, 0x80, 0x00, 0x00, 0x00, 0x00, 0x7A, 0x9E, 0x1B, 0xF3};

using test::CliRun;
using test::RunCli;

using test::JsonLines;

using test::Listing;

class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFile(Dir / "Wild Mouse.TD4", kWildMouseFile);
    test::WriteFile(Dir / "maze.td4", kMazeFile);
  }
  test::TempDir Dir;
};

TEST_F(Cli, InfoJsonReportsWhatOpenLearns) {
  const CliRun r = RunCli({"info", "--json", Dir / "Wild Mouse.TD4", Dir / "maze.td4"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = JsonLines(r.out);
  ASSERT_EQ(lines.size(), 2u);
  // The file names go in as values, not as JSON text: a Windows path's "\" is an escape.
  nlohmann::json wildMouse = nlohmann::json::parse(R"json({
      "size": 21, "DecodedSize": 68,
      "FileVersion": 2, "ChecksumValid": true, "Truncated": false, "RideType": 54,
      "RideTypeName": "Steel Wild Mouse Roller Coaster", "ElementsOffset": 56,
      "ElementCount": 3, "ElementCountText": "3 Track Elements",
      "FileVersionText": "2 (Loopy Landscapes)", "Game": "RollerCoaster Tycoon", "Notes": [], "PreviewPicture": null})json");
  wildMouse["file"] = Dir / "Wild Mouse.TD4";
  nlohmann::json maze = nlohmann::json::parse(R"json({
      "size": 34, "DecodedSize": 212,
      "FileVersion": 1, "ChecksumValid": true, "Truncated": false, "RideType": 20,
      "RideTypeName": "Hedge Maze", "ElementsOffset": 196, "ElementCount": 3,
      "ElementCountText": "3 Maze Entries", "FileVersionText": "1 (Added Attractions)", "Game": "RollerCoaster Tycoon",
      "Notes": [], "MazeMaxX": 10, "MazeMaxY": 7, "MazeDirection": 1, "PreviewPicture": null})json");
  maze["file"] = Dir / "maze.td4";
  EXPECT_EQ(lines[0], wildMouse);
  EXPECT_EQ(lines[1], maze);
}

TEST_F(Cli, InfoFlagsDamageAndAChecksumThatFitsNeitherVersion) {
  // The body less its last literal, a literal of 128 that the file cuts short, and four
  // bytes that fit neither version's checksum.
  const Bytes damaged = Concat({Bytes(kWildMouseFile.begin(), kWildMouseFile.begin() + 17),
                                {0x7F, 0x01, 0x02},
                                {0, 0, 0, 0}});
  test::WriteFile(Dir / "damaged.TD4", damaged);
  const auto lines = JsonLines(RunCli({"info", "--json", Dir / "damaged.TD4"}).out);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["FileVersion"], 0);
  EXPECT_EQ(lines[0]["ChecksumValid"], false);
  EXPECT_EQ(lines[0]["Truncated"], true);
}

// 12 bytes that decode to 257: 100 whole records and no end marker. info's count and note
// and the rows elements lists tell the same design.
TEST_F(Cli, InfoAndElementsAgreeOnAListWithoutAnEndMarker) {
  const Bytes file = {0x84, 0x41, 0xFD, 0x41, 0x84, 0x42, 0xFE, 0x42, 0xCF, 0x70, 0x3B, 0x8C};
  test::WriteFile(Dir / "Twelve.TD4", file);
  const CliRun info = RunCli({"info", Dir / "Twelve.TD4"});
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("  elements:   100 Track Elements\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("  checksum:   valid\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("  damaged:    the element list has no end marker"), std::string::npos)
      << info.out;
  const CliRun elements = RunCli({"elements", Dir / "Twelve.TD4"});
  ASSERT_EQ(elements.status, 0) << elements.err;
  EXPECT_EQ(std::count(elements.out.begin(), elements.out.end(), '\n'), 100) << elements.out;
}

TEST_F(Cli, InfoTextNamesTheRideAndItsElements) {
  const CliRun r = RunCli({"info", Dir / "Wild Mouse.TD4", Dir / "maze.td4"});
  ASSERT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("54 Steel Wild Mouse Roller Coaster"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("3 Track Elements"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("3 Maze Entries"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("valid"), std::string::npos) << r.out;
}

TEST_F(Cli, AFailingFileIsReportedAndDoesNotStopTheOthers) {
  const std::string missing = Dir / "missing.TD4";
  const CliRun r = RunCli({"info", "--json", missing, Dir / "maze.td4"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("flipwright-cli: Cannot open file " + missing + ": ", 0), 0u) << r.err;
  EXPECT_EQ(JsonLines(r.out).size(), 1u);
}

TEST_F(Cli, UsageErrorsExitWithTwoAndTheUsage) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{},
        {"info"},
        {"frobnicate"},
        {"decode", Dir / "maze.td4"},
        {"encode", Dir / "maze.td4", "-o", Dir / "x", "--file-version", "3"}}) {
    const CliRun r = RunCli(args);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_EQ(r.err.rfind("flipwright-cli: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("Usage:"), std::string::npos) << r.err;
  }
  EXPECT_EQ(RunCli({"--help"}).status, 0);
}

// --version needs no command, though every other use does, and prints the one line a
// packaging script or a bug report reads: the program's name and its version number.
TEST_F(Cli, VersionIsPrintedWithoutACommand) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"}, {"info", "--version"}}) {
    const CliRun r = RunCli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "flipwright-cli " FLIPWRIGHT_VERSION "\n");
  }
}

TEST_F(Cli, AnUnknownCommandIsNamed) {
  const CliRun r = RunCli({"bogus", Dir / "maze.td4"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.rfind("flipwright-cli: unknown command 'bogus'\n", 0), 0u) << r.err;
}

// As Windows programs do, on every platform.
TEST_F(Cli, SlashQuestionMarkPrintsTheHelp) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"/?"}, {"mirror", "/?"}}) {
    const CliRun r = RunCli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, RunCli({args.size() == 1 ? "--help" : "mirror", "--help"}).out);
    EXPECT_NE(r.out.find("Usage:"), std::string::npos) << r.out;
  }
}

TEST_F(Cli, DecodeWritesTheDecodedDesign) {
  ASSERT_EQ(RunCli({"decode", Dir / "Wild Mouse.TD4", "-o", Dir / "wm.bin"}).status, 0);
  EXPECT_EQ(test::ReadFile(Dir / "wm.bin"), kWildMouseDesign);
}

// encode cannot tell a version 2 file from its decoded design; decode says how to keep it.
TEST_F(Cli, DecodeNamesTheVersionAndTheEncodeOptionThatKeepsIt) {
  struct Case {
    std::string file;
    std::string said;
  };
  for (const Case& c :
       {Case{Dir / "Wild Mouse.TD4", "is file version 2; encode it with --file-version 2"},
        Case{Dir / "maze.td4", "is file version 1; encode it with --file-version 1"}}) {
    const CliRun r = RunCli({"decode", c.file, "-o", Dir / "out.bin", "--force"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "flipwright-cli: " + c.file + " " + c.said + " to keep that version\n");
    EXPECT_EQ(r.out, "");
  }
  const CliRun r = RunCli({"decode", Dir / "none.TD4", "-o", Dir / "again.bin"});
  EXPECT_EQ(r.err.find("encode it"), std::string::npos) << r.err;
}

// "-" is standard output for the commands that write one stream, and no file is named "-".
TEST_F(Cli, DashIsStandardOutputForDecodeAndEncode) {
  const test::TempDir workDir;
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(workDir.Path);
  const CliRun decoded = RunCli({"decode", Dir / "Wild Mouse.TD4", "-o", "-"});
  test::WriteFile(Dir / "wm.bin", kWildMouseDesign);
  const CliRun encoded = RunCli({"encode", Dir / "wm.bin", "-o", "-", "--file-version", "2"});
  std::filesystem::current_path(before);
  ASSERT_EQ(RunCli({"encode", Dir / "wm.bin", "-o", Dir / "wm.td4", "--file-version", "2"}).status,
            0);
  const Bytes encodedFile = test::ReadFile(Dir / "wm.td4");
  EXPECT_EQ(decoded.status, 0) << decoded.err;
  EXPECT_EQ(decoded.out, std::string(kWildMouseDesign.begin(), kWildMouseDesign.end()));
  EXPECT_EQ(encoded.status, 0) << encoded.err;
  EXPECT_EQ(encoded.out, std::string(encodedFile.begin(), encodedFile.end()));
  EXPECT_EQ(Listing(workDir), std::vector<std::string>{});
}

// A short header is the first edition's; the long one is shared by versions 1 and 2, which
// encode will not guess between.
TEST_F(Cli, EncodeTakesTheVersionTheBodyTellsAndRefusesToGuess) {
  test::WriteFile(Dir / "wm.bin", kWildMouseDesign);
  ASSERT_EQ(RunCli({"decode", Dir / "maze.td4", "-o", Dir / "maze.bin"}).status, 0);
  struct Case {
    std::string body;
    std::vector<std::string> extra;
    int version;  // as the file reopens; -1: refused
  };
  for (const Case& c : std::vector<Case>{{"wm.bin", {}, 0},
                                         {"wm.bin", {"--file-version", "2"}, 2},
                                         {"maze.bin", {}, -1},
                                         {"maze.bin", {"--file-version", "1"}, 1},
                                         {"maze.bin", {"--file-version", "2"}, 2},
                                         // 0 and 1 share their constant: the flags byte tells.
                                         {"maze.bin", {"--file-version", "0"}, 1}}) {
    std::filesystem::remove(Dir / "out.td4");
    std::vector<std::string> args = {"encode", Dir / c.body, "-o", Dir / "out.td4"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const CliRun r = RunCli(args);
    SCOPED_TRACE(c.body + " " + std::to_string(c.extra.size()));
    if (c.version < 0) {
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err, "flipwright-cli: " + Dir / "maze.bin" +
                           " has the long header that file versions 1 and 2 share; give "
                           "--file-version 1 for 1 (Added Attractions) or --file-version 2 for "
                           "2 (Loopy Landscapes)\n");
      EXPECT_FALSE(std::filesystem::exists(Dir / "out.td4"));
      continue;
    }
    ASSERT_EQ(r.status, 0) << r.err;
    const auto info = JsonLines(RunCli({"info", "--json", Dir / "out.td4"}).out);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0]["FileVersion"], c.version);
    EXPECT_EQ(info[0]["ChecksumValid"], true);
    EXPECT_EQ(info[0]["ElementCount"], 3);
  }
  // The game's own layout of the same design: encoding it again gives a valid file.
  ASSERT_EQ(RunCli({"decode", Dir / "out.td4", "-o", Dir / "again.bin"}).status, 0);
  EXPECT_EQ(test::ReadFile(Dir / "again.bin"), test::ReadFile(Dir / "maze.bin"));
}

TEST_F(Cli, AnExistingOutputIsReplacedOnlyWithForce) {
  const Bytes before = {1, 2, 3};
  test::WriteFile(Dir / "taken.bin", before);
  const CliRun refused = RunCli({"decode", Dir / "maze.td4", "-o", Dir / "taken.bin"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("already exists"), std::string::npos) << refused.err;
  EXPECT_EQ(test::ReadFile(Dir / "taken.bin"), before);
  EXPECT_EQ(Listing(Dir.Path),
            (std::vector<std::string>{"Wild Mouse.TD4", "maze.td4", "taken.bin"}));

  EXPECT_EQ(RunCli({"decode", Dir / "maze.td4", "-o", Dir / "taken.bin", "--force"}).status, 0);
  EXPECT_EQ(test::ReadFile(Dir / "taken.bin").size(), 212u);
  EXPECT_EQ(Listing(Dir.Path),
            (std::vector<std::string>{"Wild Mouse.TD4", "maze.td4", "taken.bin"}));
}

TEST_F(Cli, AnOutputIntoAMissingFolderFailsAndLeavesNothing) {
  const CliRun r = RunCli({"decode", Dir / "maze.td4", "-o", Dir / "no/such/out.bin"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("flipwright-cli: Cannot create file " + Dir / "no/such/out.bin", 0), 0u)
      << r.err;
}

TEST_F(Cli, TheRealBinaryBehavesAsTheLibrary) {
  const std::string cli = test::CliProgram();
  const test::RunResult ok = test::RunProgram({cli, "info", "--json", Dir / "maze.td4"});
  EXPECT_EQ(ok.Status, 0) << ok.Err;
  EXPECT_EQ(JsonLines(ok.Out).at(0)["MazeDirection"], 1);
  EXPECT_EQ(test::RunProgram({cli, "info", Dir / "none.TD4"}).Status, 1);
  const test::RunResult usage = test::RunProgram({cli, "info"});
  EXPECT_EQ(usage.Status, 2);
  EXPECT_NE(usage.Err.find("Usage:"), std::string::npos);
}

// Names outside any one code page, as a folder collected over the years holds them: the
// real binary takes them whole from its command line and from the folder, opens and
// writes them, and prints them as they are.
TEST_F(Cli, TheRealBinaryTakesNamesInAnyScript) {
  ASSERT_TRUE(test::CanNameFilesInAnyScript(Dir.Path));
  const std::string cli = test::CliProgram();
  for (const std::string stem : {"\xE3\x82\xB8\xE3\x82\xA7\xE3\x83\x83\xE3\x83\x88", "Caf\xC3\xA9",
                                 "\xF0\x9F\x8E\xA2 Loop"}) {
    SCOPED_TRACE(stem);
    const std::string file = Dir / (stem + ".TD4");
    test::WriteFile(file, kWildMouseFile);
    const test::RunResult info = test::RunProgram({cli, "info", "--json", file});
    EXPECT_EQ(info.Status, 0) << info.Err;
    EXPECT_EQ(JsonLines(info.Out).at(0)["file"], file);

    const std::string out = Dir / (stem + " out");
    std::filesystem::create_directory(test::PathOf(out));
    const test::RunResult mirror = test::RunProgram({cli, "mirror", "--out-dir", out, file});
    EXPECT_EQ(mirror.Status, 0) << mirror.Err;
    EXPECT_EQ(mirror.Out, stem + "Mirror.TD4 saved\n");
    EXPECT_EQ(Listing(test::PathOf(out)), std::vector<std::string>{stem + "Mirror.TD4"});
#ifdef _WIN32
    const test::RunResult matched = test::RunProgram({cli, "info", Dir / (stem + "*")});
    EXPECT_EQ(matched.Status, 0) << matched.Err;
    EXPECT_NE(matched.Out.find(file), std::string::npos) << matched.Out;
#endif
  }
}

// What a person reads for the same failure is worded alike whether the program was
// reading or writing: the system's one text for a folder that is not there.
TEST_F(Cli, ReadsAndWritesGiveTheSystemsOneTextForAMissingFolder) {
  const std::string input = test::Utf8Of(Dir.Path / "no such folder" / "in.TD4");
  const std::string output = test::Utf8Of(Dir.Path / "no such folder" / "out.bin");
  const CliRun read = RunCli({"info", input});
  const CliRun write = RunCli({"decode", Dir / "maze.td4", "-o", output});
  const std::string readPrefix = "flipwright-cli: Cannot open file " + input + ": ";
  const std::string writePrefix = "flipwright-cli: Cannot create file " + output + ": ";
  ASSERT_EQ(read.err.rfind(readPrefix, 0), 0u) << read.err;
  ASSERT_EQ(write.err.rfind(writePrefix, 0), 0u) << write.err;
  EXPECT_EQ(read.err.substr(readPrefix.size()), write.err.substr(writePrefix.size()));
}

// The decoded maze holds a 10 (its largest x): a text-mode standard output would write it
// as 13 10. The bytes are compared as written, not as lines.
TEST_F(Cli, TheRealBinaryWritesADesignToStandardOutputUnchanged) {
  ASSERT_EQ(RunCli({"decode", Dir / "maze.td4", "-o", Dir / "maze.bin"}).status, 0);
  const Bytes decoded = test::ReadFile(Dir / "maze.bin");
  ASSERT_NE(std::find(decoded.begin(), decoded.end(), 10), decoded.end());
  const test::RunResult r =
      test::RunProgram({test::CliProgram(), "decode", Dir / "maze.td4", "-o", "-"});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.OutBytes, decoded);
}

}  // namespace
}  // namespace flipwright
