// The track-folder look-up in a Wine prefix made by the test: system.reg, the drive links
// of dosdevices, and Windows paths mapped through the drives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/track_folder_wine.h"

namespace flipwright::platform {
namespace {

namespace fs = std::filesystem;

// Builds a registry file with a single key section. Both arguments go in unescaped, so the key
// must already carry doubled backslashes and the value must be a whole line, name and quotes
// included, such as "Path"=dword:00000001.
std::string SystemReg(const std::string& key, const std::string& value) {
  return "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n[" + key +
         "] 1700000000\n#time=1d9f0e1a2b3c4d5\n" + value + "\n";
}

// In a raw string the doubled backslashes are really in the text, which is how the registry file
// spells one separator.
const std::string kKey = R"(Software\\Fish Technology Group\\RollerCoaster Tycoon Setup)";
const std::string kWowKey =
    R"(Software\\Wow6432Node\\Fish Technology Group\\RollerCoaster Tycoon Setup)";

class WinePrefixTest : public ::testing::Test {
 protected:
  // The random suffix gives each test its own prefix. The drive folder must exist before
  // fs::canonical, which throws on a missing path.
  void SetUp() override {
    Prefix =
        fs::temp_directory_path() / ("flipwright-wine-" + std::to_string(std::random_device{}()));
    fs::create_directories(Prefix / "drive_c");
    fs::create_directories(Prefix / "dosdevices");
    // The target is relative to the folder holding the link, so from dosdevices it leads to the
    // sibling drive_c.
    fs::create_directory_symlink("../drive_c", Prefix / "dosdevices" / "c:");
    // Resolved, because the temporary folder may itself lie behind a link and the expected folders
    // are compared as plain text.
    DriveC = fs::canonical(Prefix / "drive_c").string();
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing. The c: link is removed as a
    // link, not followed.
    fs::remove_all(Prefix, ec);
  }

  void WriteRegistry(const std::string& text) {
    // Truncation lets each case of a loop replace the registry of the one before. The stream
    // closes on return, so the text is on disk before Look reads it.
    std::ofstream out(Prefix / "system.reg", std::ios::binary | std::ios::trunc);
    out << text;
  }

  std::optional<std::string> Look() {
    WineTrackFolderLookup lookup(Prefix.string());
    return lookup.TrackFolder();
  }

  fs::path Prefix;
  std::string DriveC;
};

struct FolderCase {
  const char* Label;
  std::string Registry;
  // Holds nullopt where the look-up must find nothing.
  std::optional<std::string> Below;  // the expected folder below drive_c
};

TEST_F(WinePrefixTest, FindsTheTracksFolderOfTheGame) {
  const std::vector<FolderCase> cases = {
      {"path", SystemReg(kKey, R"("Path"="C:\\Games\\RCT")"), "/Games/RCT/Tracks"},
      {"final separator kept", SystemReg(kKey, R"("Path"="C:\\Games\\RCT\\")"),
       "/Games/RCT//Tracks"},
      {"under Wow6432Node", SystemReg(kWowKey, R"("Path"="C:\\Program Files\\RCT")"),
       "/Program Files/RCT/Tracks"},
      {"key without Path", SystemReg(kKey, R"("Language"="en")"), std::nullopt},
      {"no key", SystemReg(R"(Software\\Other)", R"("Path"="C:\\Other")"), std::nullopt},
      {"a drive without a link", SystemReg(kKey, R"("Path"="D:\\RCT")"), std::nullopt},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.Label);
    WriteRegistry(c.Registry);
    const std::optional<std::string> folder = Look();
    if (c.Below) {
      EXPECT_EQ(folder, DriveC + *c.Below);
    } else {
      EXPECT_EQ(folder, std::nullopt);
    }
  }
}

TEST_F(WinePrefixTest, FindsNothingWithoutAPrefixARegistryOrAWorkingDrive) {
  WineTrackFolderLookup noPrefix(std::nullopt);
  EXPECT_EQ(noPrefix.TrackFolder(), std::nullopt);

  EXPECT_EQ(Look(), std::nullopt);  // no system.reg yet

  WriteRegistry(SystemReg(kKey, R"("Path"="C:\\Games\\RCT")"));
  // fs::remove takes only an empty directory, which drive_c still is here.
  fs::remove(Prefix / "drive_c");  // the link now leads nowhere
  EXPECT_EQ(Look(), std::nullopt);

  WineTrackFolderLookup missing((Prefix / "no such prefix").string());
  EXPECT_EQ(missing.TrackFolder(), std::nullopt);
}

TEST_F(WinePrefixTest, AValueOfTheWrongTypeIsAnErrorNamingTheFile) {
  WriteRegistry(SystemReg(kKey, R"("Path"=dword:00000001)"));
  try {
    Look();
    FAIL() << "no error";
  } catch (const RegistryError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Invalid data type for 'Path' in " + (Prefix / "system.reg").string());
  }
}

TEST_F(WinePrefixTest, AnUnreadableRegistryIsAnError) {
  // A directory in the file's place exists but cannot be read as a file, even by root, whom
  // permission bits would not stop.
  fs::create_directory(Prefix / "system.reg");
  try {
    Look();
    FAIL() << "no error";
  } catch (const RegistryError& e) {
    // rfind from position 0 yields 0 only if the message starts with this text; what follows the
    // colon is left open.
    EXPECT_EQ(
        std::string(e.what()).rfind("Cannot read " + (Prefix / "system.reg").string() + ": ", 0),
        0u)
        << e.what();
  }
}

// The environment names the prefix: WINEPREFIX, else ~/.wine.
class WineEnvironmentTest : public WinePrefixTest {
 protected:
  void SetUp() override {
    // The base makes the prefix first; both variables are saved before a test body changes them.
    WinePrefixTest::SetUp();
    Save("WINEPREFIX");
    Save("HOME");
  }
  void TearDown() override {
    // The environment belongs to the whole process, so changes would leak into later tests. A
    // variable that was unset is unset again, not left empty.
    for (const auto& [name, value] : Saved) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    WinePrefixTest::TearDown();
  }
  void Save(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // Copied into a string, since a later setenv may invalidate the pointer from getenv.
    Saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> Saved;
};

TEST_F(WineEnvironmentTest, ThePrefixComesFromTheEnvironment) {
  ::setenv("WINEPREFIX", "/opt/games/prefix", 1);
  ::setenv("HOME", "/home/player", 1);
  EXPECT_EQ(DefaultWinePrefix(), "/opt/games/prefix");
  ::unsetenv("WINEPREFIX");
  EXPECT_EQ(DefaultWinePrefix(), "/home/player/.wine");
  ::setenv("WINEPREFIX", "", 1);
  // An empty WINEPREFIX counts as unset, so HOME decides.
  EXPECT_EQ(DefaultWinePrefix(), "/home/player/.wine");
  ::unsetenv("HOME");
  ::unsetenv("WINEPREFIX");
  EXPECT_EQ(DefaultWinePrefix(), std::nullopt);
}

TEST_F(WineEnvironmentTest, ThePlatformLookUpReadsThePrefixOfTheEnvironment) {
  WriteRegistry(SystemReg(kKey, R"("Path"="C:\\RCT")"));
  ::setenv("WINEPREFIX", Prefix.c_str(), 1);
  EXPECT_EQ(MakeTrackFolderLookup()->TrackFolder(), DriveC + "/RCT/Tracks");
}

struct MapCase {
  const char* Windows;
  std::optional<std::string> Unix;
};

TEST(WineDrives, MapsAWindowsPathThroughItsDrive) {
  const auto drives = [](char drive) -> std::optional<std::string> {
    if (drive == 'c') {
      return "/prefix/drive_c";
    }
    if (drive == 'z') {
      // A root that already ends in a slash: Z:\opt\rct\Tracks must give /opt/rct/Tracks, without
      // a doubled slash at the front.
      return "/";
    }
    return std::nullopt;
  };
  const std::vector<MapCase> cases = {
      {R"(C:\Games\RCT\Tracks)", "/prefix/drive_c/Games/RCT/Tracks"},
      {R"(C:\Games\RCT\\Tracks)", "/prefix/drive_c/Games/RCT//Tracks"},  // no trimming
      {R"(c:\Games\Tracks)", "/prefix/drive_c/Games/Tracks"},
      {R"(C:\Tracks)", "/prefix/drive_c/Tracks"},
      {R"(C:Games\Tracks)", "/prefix/drive_c/Games/Tracks"},
      {R"(Z:\opt\rct\Tracks)", "/opt/rct/Tracks"},
      {R"(D:\Games\Tracks)", std::nullopt},  // no such drive
      {R"(\Tracks)", std::nullopt},          // no drive at all
      {R"(\\server\share\Tracks)", std::nullopt},
      {R"(1:\Tracks)", std::nullopt},
      {"", std::nullopt},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.Windows);
    EXPECT_EQ(UnixPathOf(c.Windows, drives), c.Unix);
  }
}

}  // namespace
}  // namespace flipwright::platform
