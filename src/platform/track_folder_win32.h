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

// The search on Windows, with its keys and the user's local application data folder named
// outright: the game's key under root (looking first in the virtual store's twin of its
// folder), then Steam's uninstall entry under root. MakeTrackFolderSearch gives the one
// of HKEY_LOCAL_MACHINE, kGameKey, kSteamUninstallKey and %LOCALAPPDATA%.
std::unique_ptr<TrackFolderSearch> MakeWindowsTrackFolderSearch(
    HKEY__* root, std::string gameKey, std::string steamUninstallKey,
    std::optional<std::string> localAppData);

}  // namespace flipwright::platform
