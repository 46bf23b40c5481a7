// How paths are taken apart on each system: the folder a file dialog starts in, and the
// length a file system limits a name to.
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/test_files.h"

namespace flipwright::platform {
namespace {

struct PathCase {
  std::string path;
  std::string folder;
  std::string name;
};

TEST(FolderOf, KeepsTheSeparatorOnlyWhereItMakesARoot) {
  const std::vector<PathCase> cases = {
      {"Ride.TD4", "", "Ride.TD4"},
      {"/Ride.TD4", "/", "Ride.TD4"},
      {"/home/p/Tracks/Ride.TD4", "/home/p/Tracks", "Ride.TD4"},
      {"Tracks/", "Tracks", ""},
#ifdef _WIN32
      {"C:\\Ride.TD4", "C:\\", "Ride.TD4"},
      {"C:Ride.TD4", "C:", "Ride.TD4"},
      {"\\Ride.TD4", "\\", "Ride.TD4"},
      {"C:\\Games\\Tracks\\Ride.TD4", "C:\\Games\\Tracks", "Ride.TD4"},
      {"C:/Games/Ride.TD4", "C:/Games", "Ride.TD4"},
      {"\\\\server\\share\\Ride.TD4", "\\\\server\\share", "Ride.TD4"},
#else
      // A POSIX file name may hold "\" and ":".
      {"/tmp/C:\\Ride.TD4", "/tmp", "C:\\Ride.TD4"},
#endif
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
    EXPECT_EQ(FileName(c.path), c.name) << c.path;
  }
}

TEST(FileNameLength, CountsWhatTheFileSystemLimits) {
  struct LengthCase {
    std::string name;
    size_t length;
  };
#ifdef _WIN32
  // UTF-16 units: a letter beyond the first plane takes two.
  const std::vector<LengthCase> cases = {
      {"", 0}, {"Ride.TD4", 8}, {"Caf\xC3\xA9", 4}, {"\xE3\x82\xB8", 1}, {"\xF0\x9F\x8E\xA2", 2}};
#else
  // Bytes of UTF-8.
  const std::vector<LengthCase> cases = {
      {"", 0}, {"Ride.TD4", 8}, {"Caf\xC3\xA9", 5}, {"\xE3\x82\xB8", 3}, {"\xF0\x9F\x8E\xA2", 4}};
#endif
  for (const LengthCase& c : cases) {
    EXPECT_EQ(FileNameLength(c.name), c.length) << c.name;
  }
}

TEST(FolderNames, FindsANameSpeltOtherwiseTheSameWayWhateverTheOrder) {
  struct Case {
    std::vector<std::string> names;
    std::string asked;
    std::optional<std::string> spelt;
  };
  const Case cases[] = {
      {{"ViperMirror.TD4"}, "ViperMirror.TD4", "ViperMirror.TD4"},
      {{"vipermirror.td4", "Other.TD4"}, "ViperMirror.TD4", "vipermirror.td4"},
      // The name as asked comes first; of others, the least, in any order listed.
      {{"VIPER.TD4", "viper.td4", "Viper.TD4"}, "Viper.TD4", "Viper.TD4"},
      {{"viper.td4", "VIPER.TD4"}, "Viper.td4", "VIPER.TD4"},
      {{"VIPER.TD4", "viper.td4"}, "Viper.td4", "VIPER.TD4"},
      {{"ViperMirror.TD4"}, "ViperMirror.TP4", std::nullopt},
      {{}, "a", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FolderNames(c.names).Spelling(c.asked), c.spelt) << c.asked;
  }
  FolderNames names({"vipermirror.td4"});
  names.Add("ViperMirror.TD4");
  names.Remove("vipermirror.td4");
  EXPECT_EQ(names.Spelling("VIPERMIRROR.TD4"), "ViperMirror.TD4");
  names.Remove("ViperMirror.TD4");
  EXPECT_EQ(names.Spelling("VIPERMIRROR.TD4"), std::nullopt);
}

TEST(ExistingSpelling, NamesTheFileOfThePathAsItIsSpeltInItsFolder) {
  test::TempDir dir;
  test::WriteFile(dir / "vipermirror.td4", {1});
  EXPECT_EQ(ExistingSpelling(dir / "ViperMirror.TD4"), dir / "vipermirror.td4");
  EXPECT_EQ(ExistingSpelling(dir / "vipermirror.td4"), dir / "vipermirror.td4");
  EXPECT_EQ(ExistingSpelling(dir / "Storm.TD4"), std::nullopt);
}

}  // namespace
}  // namespace flipwright::platform
