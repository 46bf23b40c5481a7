// File arguments: wildcards expanded from a folder (the matching is platform/wildcard.h's).
#include "cli/file_arguments.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/file_system.h"
#include "run_cli.h"
#include "support/test_files.h"

namespace flipwright {
namespace {

class Wildcards : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"b.TD4", "A.td4", "c.TD4.bak", "notes.txt"}) {
      test::WriteFile(Dir / name, {1});
    }
    std::filesystem::create_directory(Dir / "folder.TD4");
  }
  test::TempDir Dir;
  std::ostringstream Out, Err;
  cli::Reporter R{Out, Err};
};

// The real listing of this system: files only, in a case-blind order, folder as typed.
TEST_F(Wildcards, ExpandFromTheFolderNamedBeforeThePattern) {
  const std::string folder = Dir.Path.string() + "/";
  const auto files = cli::ExpandWildcards({folder + "*.td4", Dir / "notes.txt", folder + "?.*"},
                                          platform::FilesInFolder, R);
  EXPECT_EQ(files,
            (std::vector<std::string>{folder + "A.td4", folder + "b.TD4", Dir / "notes.txt",
                                      folder + "A.td4", folder + "b.TD4", folder + "c.TD4.bak"}));
  EXPECT_FALSE(R.Failed);
  EXPECT_EQ(Err.str(), "");
}

TEST_F(Wildcards, APatternThatMatchesNothingIsReportedAndTheOthersGoOn) {
  const std::string folder = Dir.Path.string() + "/";
  const auto files =
      cli::ExpandWildcards({folder + "*.SV4", folder + "b.*"}, platform::FilesInFolder, R);
  EXPECT_EQ(files, std::vector<std::string>{folder + "b.TD4"});
  EXPECT_TRUE(R.Failed);
  EXPECT_EQ(Err.str(), "flipwright-cli: no design matches " + folder + "*.SV4\n");
}

TEST_F(Wildcards, APatternWithoutAFolderListsTheCurrentOne) {
  std::vector<std::string> asked;
  const auto files = cli::ExpandWildcards(
      {"*.TD4"},
      [&](const std::string& folder) {
        asked.push_back(folder);
        return std::vector<std::string>{"x.TD4"};
      },
      R);
  EXPECT_EQ(asked, std::vector<std::string>{""});
  EXPECT_EQ(files, std::vector<std::string>{"x.TD4"});
}

// The name part and its folder are parted as this system parts a path: on Linux "\\" and
// ":" belong to the name, on Windows they end the folder, as "/" does on both.
TEST_F(Wildcards, TheFolderIsWhatThisSystemReadsBeforeTheName) {
  struct Case {
    std::string Argument, Folder, Match;
  };
#ifdef _WIN32
  const Case cases[] = {{"Tracks\\*.TD4", "Tracks\\", "Tracks\\x.TD4"},
                        {"C:*.TD4", "C:", "C:x.TD4"},
                        {"Tracks/*.TD4", "Tracks/", "Tracks/x.TD4"}};
#else
  const Case cases[] = {{"Loop: *.TD4", "", "Loop: x.TD4"},
                        {"Back\\*.TD4", "", "Back\\x.TD4"},
                        {"Tracks/a\\*.TD4", "Tracks/", "Tracks/a\\x.TD4"}};
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Argument);
    std::vector<std::string> asked;
    const auto files = cli::ExpandWildcards(
        {c.Argument},
        [&](const std::string& folder) {
          asked.push_back(folder);
          return std::vector<std::string>{c.Match.substr(c.Folder.size()), "other.TD5"};
        },
        R);
    EXPECT_EQ(asked, std::vector<std::string>{c.Folder});
    EXPECT_EQ(files, std::vector<std::string>{c.Match});
  }
}

#ifdef _WIN32
// cmd.exe and PowerShell pass the pattern as typed; the program itself expands it.
TEST_F(Wildcards, TheCommandLineExpandsThemOnWindows) {
  const std::string folder = Dir.Path.string() + "\\";
  const test::CliRun none = test::RunCli({"info", folder + "*.SV4"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "flipwright-cli: no design matches " + folder + "*.SV4\n");
  const test::CliRun some = test::RunCli({"info", folder + "*.TD4"});
  EXPECT_EQ(some.status, 0) << some.err;
  const size_t a = some.out.find(folder + "A.td4\n");
  const size_t b = some.out.find(folder + "b.TD4\n");
  EXPECT_NE(a, std::string::npos) << some.out;
  EXPECT_NE(b, std::string::npos) << some.out;
  EXPECT_LT(a, b) << some.out;
  EXPECT_EQ(some.out.find("c.TD4.bak"), std::string::npos) << some.out;
}
#endif

}  // namespace
}  // namespace flipwright
