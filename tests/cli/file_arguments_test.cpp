// File arguments: wildcards matched as Windows matches file names, expanded from a folder.
#include "cli/file_arguments.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/command_line.h"
#include "run_cli.h"
#include "support/test_files.h"

namespace flipwright {
namespace {

TEST(MatchesWildcard, AsWindowsMatchesFileNames) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"*.TD4", "Wild Mouse.TD4", true},
      {"*.TD4", "maze.td4", true},  // without regard to case
      {"*.td4", "LOOP.TD4", true},
      {"*.TD4", "maze.td4.bak", false},
      {"*.TD4", "TD4", false},
      {"*", "", true},
      {"?", "", false},
      {"?aze.td4", "Maze.TD4", true},
      {"?aze.td4", "aze.td4", false},
      {"a*b*c", "a-b-b-c", true},
      {"a*b*c", "a-b-b-", false},
      {"**x", "yyx", true},
      {"Wild*", "Wild Mouse.TD4", true},
      {"exact.TD4", "exact.TD4", true},
      // "?" is one letter, however many bytes of UTF-8 spell it
      {"?.TD4", "\xC3\xA9.TD4", true},
      {"??.TD4", "\xC3\xA9.TD4", false},
      {"????.TD4", "\xE3\x82\xB8\xE3\x82\xA7\xE3\x83\x83\xE3\x83\x88.TD4", true},
      {"*?.TD4", "\xF0\x9F\x8E\xA2.TD4", true},
      {"*??.TD4", "\xF0\x9F\x8E\xA2.TD4", false},
#ifdef _WIN32
      // Windows folds every letter's case, not only ASCII's.
      {"caf\xC3\xA9*", "CAF\xC3\x89 Loop.TD4", true},
      {"\xD0\x96*", "\xD0\xB6\xD1\x83\xD0\xBA.td4", true},  // Cyrillic Zhe
      {"\xCE\xA3?.TD4", "\xCF\x83\xCE\xB1.td4", true},      // Greek sigma, alpha
      {"caf\xC3\xA9*", "CAFE.TD4", false},
#endif
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cli::MatchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
  }
}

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
