// The Windows registry look-up of the game's track folder, with its root key and key path
// open to the caller, so that a test can point it at a key of its own making instead of
// the machine's.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/track_folder.h"
#include "platform/track_folder_search.h"

struct HKEY__;  // the registry's key handle type, as <windows.h> declares it

namespace flipwright::platform {

// The look-up of "Path" under root\keyPath; MakeTrackFolderLookup gives the one of
// HKEY_LOCAL_MACHINE and kGameKey.
std::unique_ptr<TrackFolderLookup> MakeRegistryTrackFolderLookup(HKEY__* root, std::string keyPath);

// The text of value valueName under root\keyPath, as stored: nothing when the key cannot
// be opened, empty when it has no such value. Throws RegistryError.
std::optional<std::string> ReadRegistryText(HKEY__* root, const std::string& keyPath,
                                            std::string_view valueName);

// The folders of Windows that the search looks beneath, each nothing where unnamed.
struct WindowsFolders {
  std::optional<std::string> LocalAppData;  // where the virtual store is
  std::optional<std::string> ProgramFiles, ProgramFilesX86, SystemDrive;
  std::optional<std::string> Documents;
};

// %LOCALAPPDATA%, %ProgramFiles%, %ProgramFiles(x86)% and %SystemDrive% from the
// environment, and the Documents folder from the shell: the user may have moved it, so it
// is never guessed from the profile's folder.
WindowsFolders WindowsFoldersOfThisUser();

// The search on Windows, with its root key and folders named outright: the game's key
// (looking first in the virtual store's twin of its folder), then Steam's uninstall entry,
// then the sequel's Steam and GOG records, each of game_places.h's keys read at
// root\keysUnder\key (at root\key where keysUnder is empty); then kSequelPlaces beneath
// the folders, each in Program Files after its virtual store's twin. MakeTrackFolderSearch
// gives the one of HKEY_LOCAL_MACHINE and WindowsFoldersOfThisUser.
std::unique_ptr<TrackFolderSearch> MakeWindowsTrackFolderSearch(HKEY__* root,
                                                                const std::string& keysUnder,
                                                                WindowsFolders folders);

// The first game's places alone, with its key, Steam's uninstall entry and the local
// application data folder named outright, for the tests of the first game's start.
std::unique_ptr<TrackFolderSearch> MakeWindowsTrackFolderSearch(
    HKEY__* root, std::string gameKey, std::string steamUninstallKey,
    std::optional<std::string> localAppData);

}  // namespace flipwright::platform
