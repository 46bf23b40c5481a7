// The registry look-up against a key that each test writes under HKEY_CURRENT_USER and
// removes again, so that nothing of the machine's own registry is read or touched.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/track_folder_win32.h"
#include "support/found_track_folders.h"
#include "support/test_files.h"

namespace flipwright::platform {
namespace {

class RegistryTrackFolder : public ::testing::Test {
 protected:
  // A key of its own per test: Software\FlipwrightTest\<random>\RollerCoaster Tycoon Setup.
  RegistryTrackFolder()
      : Scope("Software\\FlipwrightTest\\" + std::to_string(std::random_device{}())),
        KeyPath(Scope + "\\RollerCoaster Tycoon Setup") {}

  ~RegistryTrackFolder() override {
    RegDeleteKeyA(HKEY_CURRENT_USER, KeyPath.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, Scope.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\FlipwrightTest");  // only if now empty
  }

  HKEY CreateKey() {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, KeyPath.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    return key;
  }

  // Writes "Path" as these bytes of this type; a string's terminating NUL is the caller's.
  void WritePath(DWORD type, const std::vector<BYTE>& data) {
    HKEY key = CreateKey();
    ASSERT_EQ(RegSetValueExA(key, "Path", 0, type, data.data(), static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }

  static std::vector<BYTE> Text(const std::string& s, bool terminated = true) {
    std::vector<BYTE> bytes(s.begin(), s.end());
    if (terminated) {
      bytes.push_back(0);
    }
    return bytes;
  }

  std::optional<std::string> Lookup() {
    return MakeRegistryTrackFolderLookup(HKEY_CURRENT_USER, KeyPath)->TrackFolder();
  }

  std::string Scope;
  std::string KeyPath;
};

TEST_F(RegistryTrackFolder, AMissingKeyIsNoErrorAndGivesNoFolder) {
  EXPECT_EQ(Lookup(), std::nullopt);
}

TEST_F(RegistryTrackFolder, AKeyWithoutPathGivesTheTracksFolderOfTheRoot) {
  RegCloseKey(CreateKey());
  EXPECT_EQ(Lookup(), "\\Tracks");
}

struct StringCase {
  const char* Name;
  DWORD Type;
  std::string Stored;  // the value's bytes as stored, a terminating NUL included if any
  std::string Expected;
};

class RegistryTrackFolderStrings : public RegistryTrackFolder,
                                   public ::testing::WithParamInterface<StringCase> {};

TEST_P(RegistryTrackFolderStrings, ThePathIsTakenAsStoredWithTracksAppended) {
  const std::string& stored = GetParam().Stored;
  WritePath(GetParam().Type, std::vector<BYTE>(stored.begin(), stored.end()));
  EXPECT_EQ(Lookup(), GetParam().Expected);
}

using namespace std::string_literals;
const std::string kLongFolder = "C:\\" + std::string(300, 'r') + "\\" + std::string(300, 'c');

INSTANTIATE_TEST_SUITE_P(
    Values, RegistryTrackFolderStrings,
    ::testing::Values(
        StringCase{"Plain", REG_SZ, "C:\\Games\\RCT\0"s, "C:\\Games\\RCT\\Tracks"},
        // "\Tracks" is appended without looking at the last character.
        StringCase{"FinalSeparator", REG_SZ, "C:\\Games\\RCT\\\0"s, "C:\\Games\\RCT\\\\Tracks"},
        StringCase{"Empty", REG_SZ, "\0"s, "\\Tracks"},
        StringCase{"NoBytesAtAll", REG_SZ, ""s, "\\Tracks"},
        // Variables stay as written: the value is not expanded.
        StringCase{"Expandable", REG_EXPAND_SZ, "%ProgramFiles%\\RCT\0"s,
                   "%ProgramFiles%\\RCT\\Tracks"},
        // A value stored without its terminating NUL is read to its end and no further.
        StringCase{"Unterminated", REG_SZ, "D:\\RCT"s, "D:\\RCT\\Tracks"},
        // Only the text up to the first NUL counts, as for any string read from the registry.
        StringCase{"EmbeddedNul", REG_SZ, "E:\\A\0B\0"s, "E:\\A\\Tracks"},
        // Longer than the first buffer the look-up tries.
        StringCase{"LongerThanMaxPath", REG_SZ, kLongFolder + '\0', kLongFolder + "\\Tracks"}),
    [](const ::testing::TestParamInfo<StringCase>& c) { return std::string(c.param.Name); });

// The program holds paths as UTF-8, whatever wrote the value: an installer of the code
// page's days, or one that wrote a name the code page cannot spell.
TEST_F(RegistryTrackFolder, ANameInTheSystemsCodePageComesBackAsUtf8) {
  const char letter = '\xE4';  // a-umlaut in the Western code page
  if (IsDBCSLeadByte(static_cast<BYTE>(letter)) || GetACP() != 1252) {
    GTEST_SKIP() << "the system's code page is not the Western one";
  }
  WritePath(REG_SZ, Text(std::string("C:\\Spiel") + letter));
  EXPECT_EQ(Lookup(), "C:\\Spiel\xC3\xA4\\Tracks");
}

TEST_F(RegistryTrackFolder, ANameOutsideTheSystemsCodePageComesBackWholeAsUtf8) {
  const std::wstring folder = L"C:\\\u30B2\u30FC\u30E0 \U0001F3A2";
  HKEY key = CreateKey();
  ASSERT_EQ(RegSetValueExW(key, L"Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                           static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(Lookup(), "C:\\\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0 \xF0\x9F\x8E\xA2\\Tracks");
}

class RegistryTrackFolderWrongType : public RegistryTrackFolder,
                                     public ::testing::WithParamInterface<DWORD> {};

TEST_P(RegistryTrackFolderWrongType, IsARegistryErrorNamingTheValue) {
  WritePath(GetParam(), {1, 0, 0, 0});
  try {
    Lookup();
    FAIL() << "no error for type " << GetParam();
  } catch (const RegistryError& e) {
    EXPECT_STREQ(e.what(), "Invalid data type for 'Path'");
  }
}

INSTANTIATE_TEST_SUITE_P(Types, RegistryTrackFolderWrongType,
                         ::testing::Values(REG_DWORD, REG_BINARY, REG_MULTI_SZ, REG_NONE));

// The program's own look-up, on the machine's key. Only where the machine is a throw-away
// one that the caller has given the game's key (the Wine stage's fresh prefix, written into
// the registry view of the program's own width, as the game's 32-bit installer writes into
// the 32-bit view) and named its Path in FLIPWRIGHT_GAME_PATH.
TEST(MachineTrackFolder, FindsTheGamesKeyWhereItsInstallerWroteIt) {
  const char* path = std::getenv("FLIPWRIGHT_GAME_PATH");
  if (path == nullptr) {
    GTEST_SKIP() << "FLIPWRIGHT_GAME_PATH is not set: no key of the game to read";
  }
  EXPECT_EQ(MakeTrackFolderLookup()->TrackFolder(), std::string(path) + "\\Tracks");
}

// The search of today's editions, with keys of the test's own and a local application
// data folder of its making: the virtual store's twin of the key's folder, the key's
// folder, then Steam's uninstall entry; the first folder that exists wins, and where none
// does the key's answer stands as it always did. Every key of the game's and the sequel's
// is read beneath a scope of the test's own, and the folders of Windows that the
// sequel's places lie beneath are named by the environment, pointed for the test at
// folders of its own.
class WindowsTrackFolderSearch : public ::testing::Test {
 protected:
  WindowsTrackFolderSearch()
      : Scope("Software\\FlipwrightTest\\" + std::to_string(std::random_device{}())),
        GameKey(Scope + "\\" + std::string(kGameKey)),
        SteamKey(Scope + "\\" + std::string(kSteamUninstallKey)) {
    for (const Variable& v : Variables()) {
      char old[4096];
      const DWORD n = GetEnvironmentVariableA(v.Name, old, sizeof old);
      Saved.emplace_back(v.Name,
                         n > 0 && n < sizeof old ? std::optional<std::string>(old) : std::nullopt);
      SetEnvironmentVariableA(v.Name, (Temp.Path / v.Folder).string().c_str());
    }
  }
  ~WindowsTrackFolderSearch() override {
    for (const auto& [name, value] : Saved) {
      SetEnvironmentVariableA(name, value ? value->c_str() : nullptr);
    }
    RegDeleteTreeA(HKEY_CURRENT_USER, Scope.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\FlipwrightTest");
  }

  struct Variable {
    const char* Name;
    const char* Folder;  // in the test's folder
  };
  static std::vector<Variable> Variables() {
    return {{"LOCALAPPDATA", "AppData\\Local"},
            {"ProgramFiles", "Program Files"},
            {"ProgramFiles(x86)", "Program Files (x86)"},
            {"SystemDrive", "C"}};
  }

  void Write(const std::string& key, const char* value, DWORD type, const std::string& text) {
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &k,
                              nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(k, value, 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                             static_cast<DWORD>(text.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(k);
  }

  std::string In(const std::string& relative) const { return (Temp.Path / relative).string(); }

  // The folders as the environment names them, and a Documents folder of the test's.
  WindowsFolders Folders() const {
    WindowsFolders folders = WindowsFoldersOfThisUser();
    folders.Documents = In("Documents");
    return folders;
  }

  std::unique_ptr<TrackFolderSearch> Search() {
    return MakeWindowsTrackFolderSearch(HKEY_CURRENT_USER, Scope, Folders());
  }

  test::TempDir Temp;
  std::string Scope, GameKey, SteamKey;
  std::string LocalAppData = In("AppData\\Local");
  std::vector<std::pair<const char*, std::optional<std::string>>> Saved;
};

TEST_F(WindowsTrackFolderSearch, TheUsersFoldersComeFromTheEnvironment) {
  const WindowsFolders folders = WindowsFoldersOfThisUser();
  EXPECT_EQ(folders.LocalAppData, LocalAppData);
  EXPECT_EQ(folders.ProgramFiles, In("Program Files"));
  EXPECT_EQ(folders.ProgramFilesX86, In("Program Files (x86)"));
  EXPECT_EQ(folders.SystemDrive, In("C"));
  SetEnvironmentVariableA("ProgramFiles(x86)", nullptr);  // as 32-bit Windows has it
  EXPECT_EQ(WindowsFoldersOfThisUser().ProgramFilesX86, std::nullopt);
}

TEST_F(WindowsTrackFolderSearch, TakesTheFirstFolderThatExists) {
  struct Case {
    const char* Name;
    bool Key, GameTracks, Store, Steam;
    const char* Expected;  // "game", "store", "steam", "key" (as the key says), "" (nothing)
  };
  const Case cases[] = {
      {"the game's folder", true, true, false, true, "game"},
      {"the virtual store before the game's folder", true, true, true, true, "store"},
      {"a store, the game's folder gone", true, false, true, false, "store"},
      {"a key whose folder is gone, then Steam", true, false, false, true, "steam"},
      {"no key, then Steam", false, false, false, true, "steam"},
      {"a key whose folder is gone, nothing else", true, false, false, false, "key"},
      {"nothing at all", false, false, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RegDeleteKeyA(HKEY_CURRENT_USER, GameKey.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, SteamKey.c_str());
    std::error_code ec;
    std::filesystem::remove_all(Temp.Path / "case", ec);
    std::filesystem::remove_all(Temp.Path / "AppData", ec);
    const std::string game = (Temp.Path / "case" / "Program Files" / "RCT").string();
    const std::string steam =
        (Temp.Path / "case" / "Steam" / "steamapps" / "common" / "RollerCoaster Tycoon Deluxe")
            .string();
    const std::string store = LocalAppData + "\\VirtualStore" + game.substr(2) + "\\Tracks";
    if (c.Key) {
      Write(GameKey, "Path", REG_SZ, game);
    }
    if (c.GameTracks) {
      std::filesystem::create_directories(game + "\\Tracks");
    }
    if (c.Store) {
      std::filesystem::create_directories(store);
    }
    if (c.Steam) {
      std::filesystem::create_directories(steam + "\\Tracks");
      Write(SteamKey, "InstallLocation", REG_SZ, steam);
    }
    const std::string expected = c.Expected;
    const std::optional<std::string> found = Search()->TrackFolder();
    if (expected == "game" || expected == "key") {
      EXPECT_EQ(found, game + "\\Tracks");
    } else if (expected == "store") {
      EXPECT_EQ(found, store);
    } else if (expected == "steam") {
      EXPECT_EQ(found, steam + "\\Tracks");
    } else {
      EXPECT_EQ(found, std::nullopt);
    }
  }
}

TEST_F(WindowsTrackFolderSearch, SteamsEntryOfTheWrongTypeIsPassedOverAndTheKeysIsNot) {
  const std::string steam = (Temp.Path / "Steam").string();
  std::filesystem::create_directories(steam + "\\Tracks");
  Write(SteamKey, "InstallLocation", REG_DWORD, "");
  EXPECT_EQ(Search()->TrackFolder(), std::nullopt);

  Write(SteamKey, "InstallLocation", REG_SZ, steam);
  Write(GameKey, "Path", REG_BINARY, "C:\\RCT");
  EXPECT_THROW(Search()->TrackFolder(), RegistryTypeError);
  const TrackFolderList all = Search()->AllTrackFolders();
  EXPECT_EQ(all.KeyError, "Invalid data type for 'Path'");
  ASSERT_EQ(all.Folders.size(), 1u);
  EXPECT_EQ(all.Folders[0].Folder, steam + "\\Tracks");
  EXPECT_EQ(all.Folders[0].Source, TrackFolderSource::SteamLibrary);
  EXPECT_EQ(all.Folders[0].Via, "HKEY_CURRENT_USER\\" + SteamKey);
}

// The sequel's places, each alone in the test's folders: where the editions install it,
// the virtual store's twin, Steam's and GOG's records, and the Documents folder.
TEST_F(WindowsTrackFolderSearch, FindsTheSequelWhereItsEditionsKeepIt) {
  const std::string cd = R"(Infogrames\RollerCoaster Tycoon 2\Tracks)";
  const std::string steamKey = Scope + "\\" + std::string(kSequelSteamUninstallKey);
  const std::string gogKey = Scope + "\\" + std::string(kSequelGogKey);
  const std::string steam = In(R"(Steam\steamapps\common\Rollercoaster Tycoon 2)");
  const std::string gog = In(R"(Games\RollerCoaster Tycoon 2)");
  const std::string x86 = In("Program Files (x86)");
  const std::string twin = LocalAppData + "\\VirtualStore" + x86.substr(2) + "\\" + cd;
  struct Case {
    const char* Name;
    std::vector<std::string> Folders;                          // made in the test's folders
    std::vector<std::pair<std::string, std::string>> Records;  // key, value: a folder of the test's
    std::vector<FoundTrackFolder> Expected;
  };
  using S = TrackFolderSource;
  const Case cases[] = {
      {"the CD edition in the 32-bit Program Files",
       {x86 + "\\" + cd},
       {},
       {{x86 + "\\" + cd, S::InstallFolder, "%ProgramFiles(x86)%", TrackGame::Sequel}}},
      {"the CD edition of another printing in Program Files",
       {In(R"(Program Files\Infogrames Interactive\RollerCoaster Tycoon 2\Tracks)")},
       {},
       {{In(R"(Program Files\Infogrames Interactive\RollerCoaster Tycoon 2\Tracks)"),
         S::InstallFolder, "%ProgramFiles%", TrackGame::Sequel}}},
      {"the Triple Thrill Pack CD",
       {In(R"(Program Files\Atari\RollerCoaster Tycoon 2 Triple Thrill Pack\Tracks)")},
       {},
       {{In(R"(Program Files\Atari\RollerCoaster Tycoon 2 Triple Thrill Pack\Tracks)"),
         S::InstallFolder, "%ProgramFiles%", TrackGame::Sequel}}},
      {"GOG's Galaxy client",
       {x86 + R"(\GalaxyClient\Games\RollerCoaster Tycoon 2 Triple Thrill Pack\Tracks)"},
       {},
       {{x86 + R"(\GalaxyClient\Games\RollerCoaster Tycoon 2 Triple Thrill Pack\Tracks)",
         S::InstallFolder, "%ProgramFiles(x86)%", TrackGame::Sequel}}},
      {"GOG's installer on the system drive",
       {In(R"(C\GOG Games\RollerCoaster Tycoon 2 Triple Thrill Pack\Tracks)")},
       {},
       {{In(R"(C\GOG Games\RollerCoaster Tycoon 2 Triple Thrill Pack\Tracks)"), S::InstallFolder,
         "%SystemDrive%", TrackGame::Sequel}}},
      {"the virtual store's twin before the CD edition's folder",
       {x86 + "\\" + cd, twin},
       {},
       {{twin, S::VirtualStore, "%ProgramFiles(x86)%", TrackGame::Sequel},
        {x86 + "\\" + cd, S::InstallFolder, "%ProgramFiles(x86)%", TrackGame::Sequel}}},
      {"Steam's uninstall entry",
       {steam + "\\Tracks"},
       {{steamKey, steam}},
       {{steam + "\\Tracks", S::SteamLibrary, "HKEY_CURRENT_USER\\" + steamKey,
         TrackGame::Sequel}}},
      {"GOG's record",
       {gog + "\\Tracks"},
       {{gogKey, gog}},
       {{gog + "\\Tracks", S::Registry, "HKEY_CURRENT_USER\\" + gogKey, TrackGame::Sequel}}},
      {"the Classic edition's folder",
       {In(R"(Documents\Atari\Rollercoaster Tycoon Classic)")},
       {},
       {{In(R"(Documents\Atari\Rollercoaster Tycoon Classic)"), S::UserFolder, "Documents",
         TrackGame::SequelClassic}}},
      {"the open engine's folder",
       {In(R"(Documents\OpenRCT2\track)")},
       {},
       {{In(R"(Documents\OpenRCT2\track)"), S::UserFolder, "Documents", TrackGame::OpenEngine}}},
      {"a record whose folder is gone, an install folder without Tracks",
       {x86 + R"(\Infogrames\RollerCoaster Tycoon 2)"},
       {{gogKey, gog}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RegDeleteTreeA(HKEY_CURRENT_USER, Scope.c_str());
    for (const char* folder :
         {"Program Files", "Program Files (x86)", "C", "AppData", "Documents", "Steam", "Games"}) {
      std::error_code ec;
      std::filesystem::remove_all(Temp.Path / folder, ec);
    }
    for (const std::string& folder : c.Folders) {
      std::filesystem::create_directories(folder);
    }
    for (const auto& [key, folder] : c.Records) {
      Write(key, key == gogKey ? "path" : "InstallLocation", REG_SZ, folder);
    }
    const TrackFolderList all = Search()->AllTrackFolders();
    EXPECT_EQ(all.Folders, c.Expected);
    EXPECT_EQ(all.KeyError, std::nullopt);
    const std::optional<std::string> first = Search()->TrackFolder();
    if (c.Expected.empty()) {
      EXPECT_EQ(first, std::nullopt);
    } else {
      EXPECT_EQ(first, c.Expected.front().Folder);
    }
  }
}

// Both dialogs start in the first game's folder whenever it has one, and a Path of the
// wrong type is raised before the sequel's places are looked at, as before any other.
TEST_F(WindowsTrackFolderSearch, TheFirstGameComesFirstAndItsKeysErrorsStand) {
  const std::string game = In(R"(Games\RCT)");
  const std::string sequel = In(R"(Program Files\Infogrames\RollerCoaster Tycoon 2\Tracks)");
  std::filesystem::create_directories(sequel);
  const FoundTrackFolder sequelFound{sequel, TrackFolderSource::InstallFolder, "%ProgramFiles%",
                                     TrackGame::Sequel};

  Write(GameKey, "Path", REG_SZ, game);  // its folder not yet there
  EXPECT_EQ(Search()->TrackFolder(), sequel);

  std::filesystem::create_directories(game + "\\Tracks");
  EXPECT_EQ(Search()->TrackFolder(), game + "\\Tracks");
  const std::vector<FoundTrackFolder> both = {{game + "\\Tracks", TrackFolderSource::Registry,
                                               "HKEY_CURRENT_USER\\" + GameKey, TrackGame::First},
                                              sequelFound};
  EXPECT_EQ(Search()->AllTrackFolders().Folders, both);

  Write(GameKey, "Path", REG_BINARY, game);
  EXPECT_THROW(Search()->TrackFolder(), RegistryTypeError);
  const TrackFolderList all = Search()->AllTrackFolders();
  EXPECT_EQ(all.KeyError, "Invalid data type for 'Path'");
  EXPECT_EQ(all.Folders, std::vector<FoundTrackFolder>{sequelFound});
}

// One folder reached by two names is listed once, by the first: both Program Files
// variables naming one folder, as a 32-bit program's on 64-bit Windows do, and GOG's record
// naming its fixed folder in another case, with a separator at its end.
TEST_F(WindowsTrackFolderSearch, AFolderReachedByTwoNamesIsListedOnce) {
  SetEnvironmentVariableA("ProgramFiles(x86)", In("Program Files").c_str());
  const std::string cd = In(R"(Program Files\Infogrames\RollerCoaster Tycoon 2\Tracks)");
  const std::string fixed = In(R"(C\GOG Games\RollerCoaster Tycoon 2 Triple Thrill Pack)");
  std::filesystem::create_directories(cd);
  std::filesystem::create_directories(fixed + "\\Tracks");
  const std::string gogKey = Scope + "\\" + std::string(kSequelGogKey);
  const std::string recorded = In(R"(c\gog games\ROLLERCOASTER TYCOON 2 TRIPLE THRILL PACK\)");
  Write(gogKey, "path", REG_SZ, recorded);
  const std::vector<FoundTrackFolder> expected = {
      {recorded + "\\Tracks", TrackFolderSource::Registry, "HKEY_CURRENT_USER\\" + gogKey,
       TrackGame::Sequel},
      {cd, TrackFolderSource::InstallFolder, "%ProgramFiles%", TrackGame::Sequel},
  };
  EXPECT_EQ(Search()->AllTrackFolders().Folders, expected);
}

}  // namespace
}  // namespace flipwright::platform
