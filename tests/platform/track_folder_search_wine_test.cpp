// The track-folder search outside Windows in home folders made by the test: Steam's trees
// and libraries, Proton and launcher prefixes, broken files and loops of links; the order
// of the places, the game's key first, and its errors.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/track_folder_wine.h"
#include "support/fake_homes.h"
#include "support/found_track_folders.h"

namespace flipwright::platform {
namespace {

using test::FakeHome;
namespace fs = std::filesystem;

std::unique_ptr<TrackFolderSearch> SearchOf(const FakeHome& h, const std::string& winePrefix) {
  return MakeWineTrackFolderSearch(h.Home(), winePrefix);
}

TEST(WineTrackFolderSearch, FindsTheGameWherePlayersHaveItAndWritesNothing) {
  for (const test::HomeCase& c : test::HomeCases()) {
    SCOPED_TRACE(c.Name);
    FakeHome h;
    const std::string expected = c.Build(h);
    const auto before = h.Snapshot();
    const auto search = SearchOf(h, h.Home() + "/.wine");
    EXPECT_EQ(search->TrackFolder(), expected);
    const TrackFolderList all = search->AllTrackFolders();
    ASSERT_FALSE(all.Folders.empty());
    EXPECT_EQ(all.Folders.front().Folder, expected);
    EXPECT_EQ(all.KeyError, std::nullopt);
    EXPECT_EQ(h.Snapshot(), before);
  }
}

// The game's key comes first, as it always did, and its answer stands where nothing
// further exists.
TEST(WineTrackFolderSearch, TheGameKeyComesFirstAndKeepsItsAnswerAndItsErrors) {
  struct Case {
    const char* Name;
    const char* Registry;  // the environment's prefix's system.reg; nullptr: none
    bool GameInSteam;      // the game also in the native Steam's library
    enum { InPrefix, InSteam, KeyAnswer, Nothing, Throws, ThrowsType } Expect;
  };
  const Case cases[] = {
      {"the prefix's folder exists", "game", true, Case::InPrefix},
      {"the prefix's folder is missing", "missing", true, Case::InSteam},
      {"the prefix's folder is missing, nothing else", "missing", false, Case::KeyAnswer},
      {"no prefix at all", nullptr, false, Case::Nothing},
      {"a Path of the wrong type", "dword", true, Case::ThrowsType},
      {"an unreadable system.reg, Steam found", "folder", true, Case::InSteam},
      {"an unreadable system.reg, nothing else", "folder", false, Case::Throws},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FakeHome h;
    const std::string prefix = h.Outside("prefix");
    const std::string inPrefix = FakeHome::GamePrefix(prefix, test::kGameKeyReg);
    const std::string registry = c.Registry == nullptr ? "" : c.Registry;
    if (registry == "missing") {
      FakeHome::Text(prefix + "/system.reg",
                     test::SystemRegWithPath(test::kGameKeyReg, "C:\\Elsewhere"));
    } else if (registry == "dword") {
      FakeHome::Text(prefix + "/system.reg", "WINE REGISTRY Version 2\n\n[" + test::kGameKeyReg +
                                                 "] 1\n\"Path\"=dword:00000001\n");
    } else if (registry == "folder") {
      fs::remove(prefix + "/system.reg");
      fs::create_directory(prefix + "/system.reg");
    } else if (registry.empty()) {
      fs::remove(prefix + "/system.reg");
    }
    const std::string inSteam =
        c.GameInSteam ? FakeHome::InstallGame(h.SteamRoot(".local/share/Steam")) : "";
    const auto search = SearchOf(h, prefix);
    switch (c.Expect) {
      case Case::InPrefix:
        EXPECT_EQ(search->TrackFolder(), inPrefix);
        break;
      case Case::InSteam:
        EXPECT_EQ(search->TrackFolder(), inSteam);
        break;
      case Case::KeyAnswer:
        EXPECT_EQ(search->TrackFolder(),
                  fs::canonical(prefix + "/drive_c").string() + "/Elsewhere/Tracks");
        break;
      case Case::Nothing:
        EXPECT_EQ(search->TrackFolder(), std::nullopt);
        break;
      case Case::Throws:
        EXPECT_THROW(search->TrackFolder(), RegistryError);
        break;
      case Case::ThrowsType:
        EXPECT_THROW(search->TrackFolder(), RegistryTypeError);
        break;
    }
  }
}

TEST(WineTrackFolderSearch, ListsEveryFolderOnceInOrderWithWhereItCameFrom) {
  FakeHome h;
  const std::string steam = h.SteamRoot(".local/share/Steam");
  fs::create_directories(h.Home() + "/.steam");
  fs::create_directory_symlink(steam, h.Home() + "/.steam/steam");  // as Steam links itself
  const std::string second = h.Outside("Library2");
  const std::string third = h.Outside("Library3");
  // The root named again, a relative path, the second library twice, and a third.
  FakeHome::ListLibraries(steam, {steam, "Library2", second, second, third});
  const std::string inSteam = FakeHome::InstallGame(steam);
  const std::string inSecond = FakeHome::InstallGame(second);
  fs::create_directories(third + "/steamapps");
  const std::string inProton =
      FakeHome::GamePrefix(third + "/steamapps/compatdata/285310/pfx", test::kWowGameKeyReg);
  const std::string homeWine = FakeHome::GamePrefix(h.Home() + "/.wine", test::kGameKeyReg);
  const std::string bottle =
      FakeHome::GamePrefix(h.Home() + "/.local/share/bottles/bottles/RCT", test::kGameKeyReg);
  // A prefix with no key of the game's, and one whose registry is a FIFO.
  FakeHome::Text(h.Home() + "/Games/other/system.reg", "WINE REGISTRY Version 2\n");
  fs::create_directories(h.Home() + "/Games/fifo");
  ASSERT_EQ(::mkfifo((h.Home() + "/Games/fifo/system.reg").c_str(), 0600), 0);

  const TrackFolderList all = SearchOf(h, h.Outside("no prefix"))->AllTrackFolders();
  const std::vector<FoundTrackFolder> expected = {
      {homeWine, TrackFolderSource::WinePrefix, h.Home() + "/.wine/system.reg"},
      {inSteam, TrackFolderSource::SteamLibrary, steam},
      {inSecond, TrackFolderSource::SteamLibrary, second},
      {inProton, TrackFolderSource::ProtonPrefix,
       third + "/steamapps/compatdata/285310/pfx/system.reg"},
      {bottle, TrackFolderSource::WinePrefix,
       h.Home() + "/.local/share/bottles/bottles/RCT/system.reg"},
  };
  EXPECT_EQ(all.Folders, expected);
  EXPECT_EQ(all.KeyError, std::nullopt);
}

TEST(WineTrackFolderSearch, TheListTellsTheKeysErrorAndGoesOn) {
  FakeHome h;
  const std::string prefix = h.Outside("prefix");
  FakeHome::Text(prefix + "/system.reg",
                 "WINE REGISTRY Version 2\n\n[" + test::kGameKeyReg + "] 1\n\"Path\"=hex:01\n");
  const std::string inSteam = FakeHome::InstallGame(h.SteamRoot(".local/share/Steam"));
  const TrackFolderList all = SearchOf(h, prefix)->AllTrackFolders();
  ASSERT_EQ(all.Folders.size(), 1u);
  EXPECT_EQ(all.Folders[0].Folder, inSteam);
  EXPECT_EQ(all.KeyError, "Invalid data type for 'Path' in " + prefix + "/system.reg");
}

TEST(WineTrackFolderSearch, WithoutAHomeOnlyTheKeyIsLookedAt) {
  FakeHome h;
  const std::string prefix = h.Outside("prefix");
  const std::string inPrefix = FakeHome::GamePrefix(prefix, test::kGameKeyReg);
  EXPECT_EQ(MakeWineTrackFolderSearch(std::nullopt, prefix)->TrackFolder(), inPrefix);
  EXPECT_EQ(MakeWineTrackFolderSearch(std::nullopt, std::nullopt)->TrackFolder(), std::nullopt);
}

}  // namespace
}  // namespace flipwright::platform
