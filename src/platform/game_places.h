// Where today's editions of the game and of its sequel keep their designs, as the public
// record of Steam, GOG, the games' manuals and the Wine launchers describes them: every
// folder name and number the track-folder search looks for, and nothing else.
#pragma once

#include <string_view>

namespace flipwright::platform {

// Whose designs a Tracks folder holds: the first game's (*.TD4), or the sequel's (*.TD6),
// kept by the sequel itself, by its Classic edition, or by the open engine that runs the
// sequel's data.
enum class TrackGame { First, Sequel, SequelClassic, OpenEngine };

// The name a person knows each by.
inline constexpr std::string_view GameName(TrackGame game) {
  switch (game) {
    case TrackGame::First:
      return "RollerCoaster Tycoon";
    case TrackGame::Sequel:
      return "RollerCoaster Tycoon 2";
    case TrackGame::SequelClassic:
      return "RollerCoaster Tycoon Classic";
    case TrackGame::OpenEngine:
      return "OpenRCT2";
  }
  return "";
}

// The Steam and GOG edition, "RollerCoaster Tycoon Deluxe", and the folder it installs to.
inline constexpr std::string_view kSteamAppId = "285310";
inline constexpr std::string_view kSteamGameFolder = "RollerCoaster Tycoon Deluxe";
// The designs' folder inside the game's folder.
inline constexpr std::string_view kTracksFolder = "Tracks";

// Steam's own record of the game on Windows: its uninstall entry, relative to
// HKEY_LOCAL_MACHINE, and the value that holds the game's folder.
inline constexpr std::string_view kSteamUninstallKey =
    R"(Software\Microsoft\Windows\CurrentVersion\Uninstall\Steam App 285310)";
static_assert(kSteamUninstallKey.ends_with(kSteamAppId));
inline constexpr std::string_view kSteamInstallLocationValue = "InstallLocation";

// Where Windows keeps what a program without administrator rights wrote under a
// protected folder: this folder of the user's local application data, followed by the
// path without its drive.
inline constexpr std::string_view kVirtualStoreFolder = "VirtualStore";

// Steam's folders on Linux, relative to the home folder: the native client (the second is
// the link it keeps to the first, or its own folder on older installs), then the Flatpak.
inline constexpr std::string_view kSteamRoots[] = {
    ".local/share/Steam",
    ".steam/steam",
    ".var/app/com.valvesoftware.Steam/.local/share/Steam",
};

// Inside a Steam library: the list of every library, each game's folder, and the Proton
// prefix of each game, whose Wine prefix is its "pfx" folder.
inline constexpr std::string_view kSteamLibraryList = "steamapps/libraryfolders.vdf";
inline constexpr std::string_view kSteamGamesFolder = "steamapps/common";
inline constexpr std::string_view kSteamCompatFolder = "steamapps/compatdata";
inline constexpr std::string_view kProtonPrefixFolder = "pfx";

// The folders, relative to the home folder, in which Lutris, Heroic and Bottles keep one
// Wine prefix per game or per bottle, each prefix a folder directly inside.
inline constexpr std::string_view kLauncherPrefixFolders[] = {
    "Games",                                                 // Lutris
    "Games/Heroic/Prefixes/default",                         // Heroic
    "Games/Heroic/Prefixes",                                 // Heroic, older set-ups
    ".local/share/bottles/bottles",                          // Bottles
    ".var/app/com.usebottles.bottles/data/bottles/bottles",  // Bottles, Flatpak
};

// The sequel on Steam: its app, its folder in a library (with "coaster" in lower case, as
// the store spells it), and its uninstall entry on Windows, relative to
// HKEY_LOCAL_MACHINE, with kSteamInstallLocationValue naming the folder. The game writes
// its designs in its own folder, under Proton too.
inline constexpr std::string_view kSequelSteamAppId = "285330";
inline constexpr std::string_view kSequelSteamGameFolder = "Rollercoaster Tycoon 2";
inline constexpr std::string_view kSequelSteamUninstallKey =
    R"(Software\Microsoft\Windows\CurrentVersion\Uninstall\Steam App 285330)";
static_assert(kSequelSteamUninstallKey.ends_with(kSequelSteamAppId));

// The sequel on GOG, game 1207658957: GOG's record of it, relative to HKEY_LOCAL_MACHINE
// (a 32-bit program is redirected to its WOW6432Node copy by Windows itself), and the
// value that holds the game's folder.
inline constexpr std::string_view kSequelGogKey = R"(Software\GOG.com\Games\1207658957)";
inline constexpr std::string_view kSequelGogPathValue = "path";

// The Classic edition on Steam, app 683900: under Proton it keeps its players' files in
// the Documents folder of its prefix's user, as on Windows.
inline constexpr std::string_view kClassicSteamAppId = "683900";

// The folders of Windows beneath which the sequel's editions keep their designs: both
// Program Files folders (the 64-bit system's own and its 32-bit one), the system drive's
// root, and the user's Documents folder.
enum class WindowsFolder { ProgramFiles, SystemDrive, Documents };

struct SequelPlace {
  WindowsFolder Under;
  std::string_view Folder;  // beneath it, in Windows' form
  TrackGame Game;
};

// Every place of the sequel's designs that lies at a fixed spot beneath a folder of
// Windows, on Windows and inside every Wine prefix alike. The Classic edition's designs
// have no known subfolder of its own folder, so the search starts there.
inline constexpr SequelPlace kSequelPlaces[] = {
    // The CD edition and its expansion packs: the manual's default folder.
    {WindowsFolder::ProgramFiles, R"(Infogrames\RollerCoaster Tycoon 2\Tracks)", TrackGame::Sequel},
    // The CD edition as some printings' installers name their publisher.
    {WindowsFolder::ProgramFiles, R"(Infogrames Interactive\RollerCoaster Tycoon 2\Tracks)",
     TrackGame::Sequel},
    // The Triple Thrill Pack CD.
    {WindowsFolder::ProgramFiles, R"(Atari\RollerCoaster Tycoon 2 Triple Thrill Pack\Tracks)",
     TrackGame::Sequel},
    // GOG's edition installed by its Galaxy client.
    {WindowsFolder::ProgramFiles,
     R"(GalaxyClient\Games\RollerCoaster Tycoon 2 Triple Thrill Pack\Tracks)", TrackGame::Sequel},
    // GOG's edition installed by its own installer.
    {WindowsFolder::SystemDrive, R"(GOG Games\RollerCoaster Tycoon 2 Triple Thrill Pack\Tracks)",
     TrackGame::Sequel},
    // The Classic edition's user data, Steam's and GOG's alike.
    {WindowsFolder::Documents, R"(Atari\Rollercoaster Tycoon Classic)", TrackGame::SequelClassic},
    // The open engine's designs of its players.
    {WindowsFolder::Documents, R"(OpenRCT2\track)", TrackGame::OpenEngine},
};

// What those folders of Windows are called inside a Wine prefix: its drive C:, both
// Program Files folders in it, and each user's Documents folder in "users".
inline constexpr std::string_view kWineDriveC = "drive_c";
inline constexpr std::string_view kWineProgramFilesFolders[] = {"Program Files",
                                                                "Program Files (x86)"};
inline constexpr std::string_view kWineUsersFolder = "users";
inline constexpr std::string_view kWineDocumentsFolder = "Documents";

// The open engine's own folder on Linux, beneath $XDG_CONFIG_HOME (else ~/.config), and
// its designs' folder in it.
inline constexpr std::string_view kXdgConfigFolder = ".config";
inline constexpr std::string_view kOpenEngineLinuxTracks = "OpenRCT2/track";

}  // namespace flipwright::platform
