// The track-folder search outside Windows in home folders made by the test: Steam's trees
// and libraries, Proton and launcher prefixes, broken files and loops of links; the order
// of the places, the game's key first, and its errors; the sequel's installs beside the
// first game's.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/track_folder_wine.h"
#include "support/fake_homes.h"
#include "support/found_track_folders.h"

namespace flipwright::platform {
namespace {

using test::FakeHome;
namespace fs = std::filesystem;

// Lays out home folders on disk and checks what the Wine search finds there: the one folder of
// TrackFolder, and the full list of AllTrackFolders with each folder's source, origin and game. A
// test first builds its tree of Steam roots, prefixes and links, then makes a search from the home
// and the environment's Wine prefix; SearchOf does so for the tests that give no config folder.
// Lists are compared whole, so their order counts as much as their content. Where a test changes
// the tree midway, it makes a new search for each question.
std::unique_ptr<TrackFolderSearch> SearchOf(const FakeHome& h, const std::string& winePrefix) {
  return MakeWineTrackFolderSearch(h.Home(), winePrefix);
}

TEST(WineTrackFolderSearch, FindsTheGameWherePlayersHaveItAndWritesNothing) {
  for (const test::HomeCase& c : test::HomeCases()) {
    SCOPED_TRACE(c.Name);
    FakeHome h;
    const std::string expected = c.Build(h);
    // Taken after Build has made the tree and before the search exists, so the comparison at the
    // end shows only what the search itself changed.
    const auto before = h.Snapshot();
    const auto search = SearchOf(h, h.Home() + "/.wine");
    EXPECT_EQ(search->TrackFolder(), expected);
    const TrackFolderList all = search->AllTrackFolders();
    // Stops the test here on an empty list, since front() on it would be undefined.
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
  // An unreadable file and a wrong type are treated differently: the first gives way to a folder
  // found in Steam and throws only when nothing else is found, the second throws even with the
  // game in Steam.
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
    // Every case starts from a complete prefix with the game in it, which the branches below then
    // spoil. "game" matches none of them and keeps it whole.
    const std::string inPrefix = FakeHome::GamePrefix(prefix, test::kGameKeyReg);
    // A null pointer becomes an empty string, so the comparisons below need no null check and the
    // empty() branch stands for a prefix without system.reg.
    const std::string registry = c.Registry == nullptr ? "" : c.Registry;
    if (registry == "missing") {
      // Nothing makes C:\Elsewhere, so the key can be read but the folder it leads to is not
      // there.
      FakeHome::Text(prefix + "/system.reg",
                     test::SystemRegWithPath(test::kGameKeyReg, "C:\\Elsewhere"));
    } else if (registry == "dword") {
      FakeHome::Text(prefix + "/system.reg", "WINE REGISTRY Version 2\n\n[" + test::kGameKeyReg +
                                                 "] 1\n\"Path\"=dword:00000001\n");
    } else if (registry == "folder") {
      // The file has to go first, as create_directory cannot put a folder where a file of that
      // name stands. A folder called system.reg exists but cannot be read as a file.
      fs::remove(prefix + "/system.reg");
      fs::create_directory(prefix + "/system.reg");
    } else if (registry.empty()) {
      fs::remove(prefix + "/system.reg");
    }
    // Left empty when the game is not in Steam; the rows that expect InSteam all set GameInSteam,
    // so the empty string is never compared.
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
        // canonical() fails on a path that does not exist, so only drive_c goes through it and the
        // missing rest is added by hand. The key's C:\Elsewhere gains "/Tracks" on the way.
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
  // Gives the Steam root a second name under the home; the game in it must still be listed once.
  fs::create_directory_symlink(steam, h.Home() + "/.steam/steam");  // as Steam links itself
  const std::string second = h.Outside("Library2");
  const std::string third = h.Outside("Library3");
  // The root named again, a relative path, the second library twice, and a third.
  FakeHome::ListLibraries(steam, {steam, "Library2", second, second, third});
  const std::string inSteam = FakeHome::InstallGame(steam);
  const std::string inSecond = FakeHome::InstallGame(second);
  fs::create_directories(third + "/steamapps");
  // The third library holds no game of its own, only this Proton prefix. Its registry has the game
  // under kWowGameKeyReg where the other prefixes use kGameKeyReg, so one run covers both keys.
  const std::string inProton =
      FakeHome::GamePrefix(third + "/steamapps/compatdata/285310/pfx", test::kWowGameKeyReg);
  const std::string homeWine = FakeHome::GamePrefix(h.Home() + "/.wine", test::kGameKeyReg);
  const std::string bottle =
      FakeHome::GamePrefix(h.Home() + "/.local/share/bottles/bottles/RCT", test::kGameKeyReg);
  // A prefix with no key of the game's, and one whose registry is a FIFO.
  FakeHome::Text(h.Home() + "/Games/other/system.reg", "WINE REGISTRY Version 2\n");
  fs::create_directories(h.Home() + "/Games/fifo");
  // A plain open of a FIFO for reading waits until something writes to it, so a search that opened
  // this one like a file would hang here.
  ASSERT_EQ(::mkfifo((h.Home() + "/Games/fifo/system.reg").c_str(), 0600), 0);

  // No registry is written for this prefix, so the key gives neither folder nor error, and ~/.wine
  // has to be found as a place of its own.
  const TrackFolderList all = SearchOf(h, h.Outside("no prefix"))->AllTrackFolders();
  // The order runs from ~/.wine through the Steam root and the second library to the third
  // library's Proton prefix, then the bottle. The second library is named twice but has one row;
  // the relative path, the prefix without a key and the FIFO have none.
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
  // A Path of the wrong type makes TrackFolder throw, but the list must carry the message in
  // KeyError and still hold what Steam has.
  const TrackFolderList all = SearchOf(h, prefix)->AllTrackFolders();
  ASSERT_EQ(all.Folders.size(), 1u);
  EXPECT_EQ(all.Folders[0].Folder, inSteam);
  EXPECT_EQ(all.KeyError, "Invalid data type for 'Path' in " + prefix + "/system.reg");
}

TEST(WineTrackFolderSearch, WithoutAHomeOnlyTheKeyIsLookedAt) {
  FakeHome h;
  const std::string prefix = h.Outside("prefix");
  const std::string inPrefix = FakeHome::GamePrefix(prefix, test::kGameKeyReg);
  // With no home, the prefix's key alone can answer; with no prefix either, the result is nullopt
  // and not an exception.
  EXPECT_EQ(MakeWineTrackFolderSearch(std::nullopt, prefix)->TrackFolder(), inPrefix);
  EXPECT_EQ(MakeWineTrackFolderSearch(std::nullopt, std::nullopt)->TrackFolder(), std::nullopt);
}

// A folder made with its parents: its path as given.
std::string Made(const std::string& path) {
  // Accepts folders that already exist, so trees may share parents. Returning the path lets a row
  // of expected results create the very folder it names.
  fs::create_directories(path);
  return path;
}

// The sequel's places, each home with its own: every folder the search lists, in order,
// with its game; the first is where both dialogs start, there being none of the first
// game's.
TEST(WineTrackFolderSearch, FindsTheSequelWherePlayersHaveIt) {
  using S = TrackFolderSource;
  struct Case {
    const char* Name;
    // Builds the home, with the Wine prefix of the environment given, and names what
    // $XDG_CONFIG_HOME holds (nothing: unset); gives what the search must list.
    std::function<std::vector<FoundTrackFolder>(FakeHome&, const std::string& prefix,
                                                std::optional<std::string>& config)>
        Build;
  };
  const Case cases[] = {
      {"a second Steam library with the sequel's folder",
       [](FakeHome& h, const std::string&, std::optional<std::string>&) {
         const std::string steam = h.SteamRoot(".local/share/Steam");
         const std::string second = h.Outside("SteamLibrary");
         FakeHome::ListLibraries(steam, {steam, second});
         return std::vector<FoundTrackFolder>{
             {Made(second + "/steamapps/common/Rollercoaster Tycoon 2/Tracks"), S::SteamLibrary,
              second, TrackGame::Sequel}};
       }},
      {"the sequel's Steam folder spelt in other cases",
       [](FakeHome& h, const std::string&, std::optional<std::string>&) {
         // The row expects the spelling found on disk, so the search must match names without
         // regard to case and then report them as they are.
         const std::string steam = h.SteamRoot(".local/share/Steam");
         return std::vector<FoundTrackFolder>{
             {Made(steam + "/steamapps/common/ROLLERCOASTER Tycoon 2/tracks"), S::SteamLibrary,
              steam, TrackGame::Sequel}};
       }},
      {"the Classic edition in its Proton prefix",
       [](FakeHome& h, const std::string&, std::optional<std::string>&) {
         // The Classic edition's folder is listed itself, with no "Tracks" below it. The origin
         // given for a sequel's folder is the prefix, where the first game's rows name the
         // system.reg inside it.
         const std::string steam = h.SteamRoot(".steam/steam");
         const std::string pfx = steam + "/steamapps/compatdata/683900/pfx";
         return std::vector<FoundTrackFolder>{
             {Made(pfx + "/drive_c/users/steamuser/Documents/Atari/Rollercoaster Tycoon Classic"),
              S::ProtonPrefix, pfx, TrackGame::SequelClassic}};
       }},
      {"a Wine prefix with a CD and a GOG install and the open engine's folder",
       [](FakeHome&, const std::string& prefix, std::optional<std::string>&) {
         const std::string c = prefix + "/drive_c";
         // Made in an order other than the search's: the table's order stands.
         const std::string engine = Made(c + "/users/player/Documents/OpenRCT2/track");
         const std::string gog =
             Made(c + "/GOG Games/RollerCoaster Tycoon 2 Triple Thrill Pack/Tracks");
         const std::string cd =
             Made(c + "/Program Files (x86)/Infogrames/RollerCoaster Tycoon 2/Tracks");
         // The CD install comes before the GOG one and the open engine's folder last, although
         // they were made in the reverse order.
         return std::vector<FoundTrackFolder>{
             {cd, S::WinePrefix, prefix, TrackGame::Sequel},
             {gog, S::WinePrefix, prefix, TrackGame::Sequel},
             {engine, S::WinePrefix, prefix, TrackGame::OpenEngine}};
       }},
      {"the CD edition's folders in another case, in ~/.wine",
       [](FakeHome& h, const std::string&, std::optional<std::string>&) {
         const std::string wine = h.Home() + "/.wine";
         // The registry has its heading and no key, so the sequel can only be found by its
         // folders.
         FakeHome::Text(wine + "/system.reg", "WINE REGISTRY Version 2\n");
         return std::vector<FoundTrackFolder>{
             {Made(wine +
                   "/drive_c/Program Files/INFOGRAMES INTERACTIVE/Rollercoaster Tycoon 2/TRACKS"),
              S::WinePrefix, wine, TrackGame::Sequel}};
       }},
      {"the Triple Thrill Pack in a Lutris prefix, the Classic edition in a bottle",
       [](FakeHome& h, const std::string&, std::optional<std::string>&) {
         const std::string lutris = h.Home() + "/Games/rollercoaster-tycoon-2";
         FakeHome::Text(lutris + "/system.reg", "WINE REGISTRY Version 2\n");
         const std::string bottle = h.Home() + "/.local/share/bottles/bottles/Classic";
         FakeHome::Text(bottle + "/system.reg", "WINE REGISTRY Version 2\n");
         // The prefix under ~/Games is expected before the bottle, each with its own game.
         return std::vector<FoundTrackFolder>{
             {Made(lutris +
                   "/drive_c/Program Files/Atari/RollerCoaster Tycoon 2 Triple Thrill Pack/Tracks"),
              S::WinePrefix, lutris, TrackGame::Sequel},
             {Made(bottle + "/drive_c/users/me/Documents/Atari/Rollercoaster Tycoon Classic"),
              S::WinePrefix, bottle, TrackGame::SequelClassic}};
       }},
      {"the open engine's own folder in ~/.config",
       [](FakeHome& h, const std::string&, std::optional<std::string>& config) {
         config = "relative/config";  // not absolute, so passed over
         // A decoy: this folder would turn up if the relative setting were joined to the home
         // instead of being passed over.
         Made(h.Home() + "/relative/config/OpenRCT2/track");
         return std::vector<FoundTrackFolder>{{Made(h.Home() + "/.config/OpenRCT2/track"),
                                               S::UserFolder, h.Home() + "/.config",
                                               TrackGame::OpenEngine}};
       }},
      {"the open engine's own folder in $XDG_CONFIG_HOME",
       [](FakeHome& h, const std::string&, std::optional<std::string>& config) {
         config = h.Outside("config");
         // Also exists, yet must not be listed: an absolute $XDG_CONFIG_HOME takes the place of
         // ~/.config and does not add to it.
         Made(h.Home() + "/.config/OpenRCT2/track");
         return std::vector<FoundTrackFolder>{
             {Made(*config + "/OpenRCT2/track"), S::UserFolder, *config, TrackGame::OpenEngine}};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FakeHome h;
    const std::string prefix = h.Outside("prefix");
    std::optional<std::string> config;
    // Must run before the search is made: Build creates the folders and may also fill in config,
    // which is handed to the search below.
    const std::vector<FoundTrackFolder> expected = c.Build(h, prefix, config);
    const auto before = h.Snapshot();
    const auto search = MakeWineTrackFolderSearch(h.Home(), prefix, config);
    const TrackFolderList all = search->AllTrackFolders();
    EXPECT_EQ(all.Folders, expected);
    EXPECT_EQ(all.KeyError, std::nullopt);
    // An empty row would make front() below undefined.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(search->TrackFolder(), expected.front().Folder);
    EXPECT_EQ(h.Snapshot(), before);
  }
}

// With both games installed the first game's folder is where both dialogs start, listed
// before every one of the sequel's; the sequel's comes first only where the first game
// has none; the key's errors stand as they were.
TEST(WineTrackFolderSearch, TheFirstGamesFolderComesFirstWhileItHasOne) {
  FakeHome h;
  const std::string steam = h.SteamRoot(".local/share/Steam");
  const std::string sequel = Made(steam + "/steamapps/common/Rollercoaster Tycoon 2/Tracks");
  const std::string engine = Made(h.Home() + "/.config/OpenRCT2/track");
  const std::string prefix = h.Outside("prefix");
  const std::string cd =
      Made(prefix + "/drive_c/Program Files/Infogrames/RollerCoaster Tycoon 2/Tracks");
  // Among the sequel's folders Steam's library comes before the prefix, even though the prefix is
  // the environment's own, and the user's config folder comes last.
  const std::vector<FoundTrackFolder> sequels = {
      {sequel, TrackFolderSource::SteamLibrary, steam, TrackGame::Sequel},
      {cd, TrackFolderSource::WinePrefix, prefix, TrackGame::Sequel},
      {engine, TrackFolderSource::UserFolder, h.Home() + "/.config", TrackGame::OpenEngine},
  };
  // The key names a folder that is not there: the first game has none.
  FakeHome::Text(prefix + "/system.reg", test::SystemRegWithPath(test::kGameKeyReg, "C:\\RCT"));
  // The key's missing folder is not the answer here, as it is when nothing else exists: a sequel's
  // folder that does exist goes before it.
  EXPECT_EQ(SearchOf(h, prefix)->TrackFolder(), sequel);
  EXPECT_EQ(SearchOf(h, prefix)->AllTrackFolders().Folders, sequels);

  // Adds the first game to the same tree. It moves to the front, and the sequel's rows follow
  // unchanged.
  const std::string first = FakeHome::InstallGame(steam);
  EXPECT_EQ(SearchOf(h, prefix)->TrackFolder(), first);
  std::vector<FoundTrackFolder> both = {
      {first, TrackFolderSource::SteamLibrary, steam, TrackGame::First}};
  both.insert(both.end(), sequels.begin(), sequels.end());
  EXPECT_EQ(SearchOf(h, prefix)->AllTrackFolders().Folders, both);

  FakeHome::Text(prefix + "/system.reg", "WINE REGISTRY Version 2\n\n[" + test::kGameKeyReg +
                                             "] 1\n\"Path\"=dword:00000001\n");
  // TrackFolder throws on the wrong type although both games have folders, while AllTrackFolders
  // still returns the same list as before the key was spoilt.
  EXPECT_THROW(SearchOf(h, prefix)->TrackFolder(), RegistryTypeError);
  EXPECT_EQ(SearchOf(h, prefix)->AllTrackFolders().Folders, both);
}

// One folder reached by two names is listed once, by the first: the environment's prefix
// a link to ~/.wine, Wine's Documents folders linked to the home's own (as Wine makes
// them) in two prefixes, and ~/.config a link to the same folder again.
TEST(WineTrackFolderSearch, AFolderReachedByTwoNamesIsListedOnce) {
  FakeHome h;
  const std::string wine = h.Home() + "/.wine";
  FakeHome::Text(wine + "/system.reg", "WINE REGISTRY Version 2\n");
  const std::string cd =
      Made(wine + "/drive_c/Program Files/Infogrames/RollerCoaster Tycoon 2/Tracks");
  const std::string linked = h.Outside("linked prefix");
  // The environment's prefix is only a link here, so everything under ~/.wine can be reached
  // through it as well.
  fs::create_directory_symlink(wine, linked);
  const std::string documents = Made(h.Home() + "/Documents");
  const std::string engine = Made(documents + "/OpenRCT2/track");
  // Stops at the user's folder, because the link on the next line needs the name Documents to be
  // free.
  fs::create_directories(wine + "/drive_c/users/player");
  fs::create_directory_symlink(documents, wine + "/drive_c/users/player/Documents");
  const std::string lutris = h.Home() + "/Games/rct2";
  FakeHome::Text(lutris + "/system.reg", "WINE REGISTRY Version 2\n");
  fs::create_directories(lutris + "/drive_c/users/player");
  fs::create_directory_symlink(documents, lutris + "/drive_c/users/player/Documents");
  // Makes ~/.config/OpenRCT2/track yet another name for the folder under Documents.
  fs::create_directory_symlink(documents, h.Home() + "/.config");

  // The CD folder has two names and the engine's is reached through both prefixes, the link and
  // ~/.config, yet each has one row. Both rows keep the path through the link as the search came
  // to it, not the resolved one, since the environment's prefix is looked at before ~/.wine.
  const std::vector<FoundTrackFolder> expected = {
      {linked + "/drive_c/Program Files/Infogrames/RollerCoaster Tycoon 2/Tracks",
       TrackFolderSource::WinePrefix, linked, TrackGame::Sequel},
      {linked + "/drive_c/users/player/Documents/OpenRCT2/track", TrackFolderSource::WinePrefix,
       linked, TrackGame::OpenEngine},
  };
  EXPECT_EQ(SearchOf(h, linked)->AllTrackFolders().Folders, expected);
}

}  // namespace
}  // namespace flipwright::platform
