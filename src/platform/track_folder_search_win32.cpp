// The track-folder search on Windows: the game's key and the virtual store's twin of its
// folder, then Steam's own record of the game.
#include <windows.h>

#include <vector>

#include "platform/game_places.h"
#include "platform/track_folder_win32.h"
#include "platform/wide_text.h"

namespace flipwright::platform {

namespace {

// The user's local application data folder, where Windows since Vista keeps the virtual
// store; Windows XP names none and has no store.
std::optional<std::string> LocalAppData() {
  wchar_t buffer[MAX_PATH * 2] = L"";
  const DWORD n = GetEnvironmentVariableW(L"LOCALAPPDATA", buffer, MAX_PATH * 2);
  if (n == 0 || n >= MAX_PATH * 2) {
    return std::nullopt;
  }
  return Utf8Text(buffer);
}

// "C:\Program Files\RCT\Tracks" is kept, for a program that ran without administrator
// rights and without a manifest, as the game did, in
// "<local app data>\VirtualStore\Program Files\RCT\Tracks". A folder without a drive
// letter has no twin.
std::optional<std::string> StoreTwin(const std::optional<std::string>& localAppData,
                                     const std::string& folder) {
  if (!localAppData || localAppData->empty() || folder.size() < 2 || folder[1] != ':') {
    return std::nullopt;
  }
  std::string rest = folder.substr(2);
  if (rest.empty() || rest.front() != '\\') {
    rest.insert(rest.begin(), '\\');
  }
  return *localAppData + "\\" + std::string(kVirtualStoreFolder) + rest;
}

std::string RootName(HKEY root) {
  return root == HKEY_LOCAL_MACHINE  ? "HKEY_LOCAL_MACHINE"
         : root == HKEY_CURRENT_USER ? "HKEY_CURRENT_USER"
                                     : "";
}

}  // namespace

std::unique_ptr<TrackFolderSearch> MakeWindowsTrackFolderSearch(
    HKEY__* root, std::string gameKey, std::string steamUninstallKey,
    std::optional<std::string> localAppData) {
  GameKeyLookup key;
  key.Lookup = MakeRegistryTrackFolderLookup(root, gameKey);
  key.Source = TrackFolderSource::Registry;
  key.Via = RootName(root) + "\\" + gameKey;
  key.StoreOf = [localAppData](const std::string& folder) {
    return StoreTwin(localAppData, folder);
  };
  std::vector<TrackFolderPlace> further;
  further.emplace_back([root, steamUninstallKey]() -> std::vector<FoundTrackFolder> {
    const std::optional<std::string> location =
        ReadRegistryText(root, steamUninstallKey, kSteamInstallLocationValue);
    // An empty location names no folder; "\Tracks" at the root of the drive is no game's.
    if (!location || location->empty()) {
      return {};
    }
    return {{WithTracksFolder(*location), TrackFolderSource::SteamLibrary,
             RootName(root) + "\\" + steamUninstallKey}};
  });
  return std::make_unique<TrackFolderSearch>(std::move(key), std::move(further));
}

std::unique_ptr<TrackFolderSearch> MakeTrackFolderSearch() {
  // The game's 32-bit installer wrote the key, and 32-bit Steam its uninstall entry; on
  // 64-bit Windows a 32-bit program, as this build is (see the mingw-w64 toolchain file),
  // is redirected to the same 32-bit view.
  return MakeWindowsTrackFolderSearch(HKEY_LOCAL_MACHINE, std::string(kGameKey),
                                      std::string(kSteamUninstallKey), LocalAppData());
}

}  // namespace flipwright::platform
