// Where today's editions of the game keep their designs, as the public record of Steam,
// GOG and the Wine launchers describes them: every folder name and number the track-folder
// search looks for, and nothing else.
#pragma once

#include <string_view>

namespace flipwright::platform {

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

}  // namespace flipwright::platform
