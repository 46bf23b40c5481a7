// The track-folder search on Windows: the game's key and the virtual store's twin of its
// folder, then Steam's own record of the game; then the sequel's records and its places
// beneath the folders that the environment and the shell name.
#include <windows.h>
// After windows.h, whose declarations it needs.
#include <shlobj.h>

#include <functional>
#include <vector>

#include "platform/game_places.h"
#include "platform/track_folder_win32.h"
#include "platform/wide_text.h"

namespace flipwright::platform {

namespace {

std::optional<std::string> EnvironmentFolder(const wchar_t* name) {
  wchar_t buffer[MAX_PATH * 2] = L"";
  const DWORD n = GetEnvironmentVariableW(name, buffer, MAX_PATH * 2);
  if (n == 0 || n >= MAX_PATH * 2) {
    return std::nullopt;
  }
  return Utf8Text(buffer);
}

// The Documents folder as the shell names it, wherever the user has moved it. The call of
// the shell that every Windows from XP on has.
std::optional<std::string> DocumentsFolder() {
  wchar_t buffer[MAX_PATH] = L"";
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, buffer)) ||
      buffer[0] == L'\0') {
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

// The records, beside the game's key, that name a game's folder: each key with its value.
struct Record {
  std::string_view Key;
  std::string_view Value;
  TrackFolderSource Source;
  TrackGame Game;
};

constexpr Record kRecords[] = {
    {kSteamUninstallKey, kSteamInstallLocationValue, TrackFolderSource::SteamLibrary,
     TrackGame::First},
    {kSequelSteamUninstallKey, kSteamInstallLocationValue, TrackFolderSource::SteamLibrary,
     TrackGame::Sequel},
    {kSequelGogKey, kSequelGogPathValue, TrackFolderSource::Registry, TrackGame::Sequel},
};

// A folder of Windows as this user has it, with the name a person knows it by.
struct NamedFolder {
  std::optional<std::string> Folder;
  const char* Name;
};

std::vector<NamedFolder> FoldersOf(const WindowsFolders& folders, WindowsFolder which) {
  switch (which) {
    case WindowsFolder::ProgramFiles:
      return {{folders.ProgramFiles, "%ProgramFiles%"},
              {folders.ProgramFilesX86, "%ProgramFiles(x86)%"}};
    case WindowsFolder::SystemDrive:
      return {{folders.SystemDrive, "%SystemDrive%"}};
    case WindowsFolder::Documents:
      return {{folders.Documents, "Documents"}};
  }
  return {};
}

// The sequel's places beneath the user's folders. What a program without administrator
// rights wrote under Program Files, as the game did, is in the virtual store's twin.
std::vector<FoundTrackFolder> SequelPlaces(const WindowsFolders& folders) {
  std::vector<FoundTrackFolder> found;
  for (const SequelPlace& place : kSequelPlaces) {
    for (const NamedFolder& under : FoldersOf(folders, place.Under)) {
      if (!under.Folder || under.Folder->empty()) {
        continue;
      }
      const std::string folder = *under.Folder + "\\" + std::string(place.Folder);
      if (place.Under == WindowsFolder::ProgramFiles) {
        if (std::optional<std::string> twin = StoreTwin(folders.LocalAppData, folder)) {
          found.push_back(
              {std::move(*twin), TrackFolderSource::VirtualStore, under.Name, place.Game});
        }
      }
      const TrackFolderSource source = place.Under == WindowsFolder::Documents
                                           ? TrackFolderSource::UserFolder
                                           : TrackFolderSource::InstallFolder;
      found.push_back({folder, source, under.Name, place.Game});
    }
  }
  return found;
}

// The search with the path of each key of game_places.h given by keyOf; without sequel,
// the first game's places alone.
std::unique_ptr<TrackFolderSearch> SearchWith(
    HKEY root, const std::function<std::string(std::string_view)>& keyOf,
    const WindowsFolders& folders, bool sequel) {
  GameKeyLookup key;
  const std::string gameKey = keyOf(kGameKey);
  key.Lookup = MakeRegistryTrackFolderLookup(root, gameKey);
  key.Source = TrackFolderSource::Registry;
  key.Via = RootName(root) + "\\" + gameKey;
  key.StoreOf = [localAppData = folders.LocalAppData](const std::string& folder) {
    return StoreTwin(localAppData, folder);
  };
  std::vector<TrackFolderPlace> further;
  // The records come in their order, the first game's first; each is a place of its own,
  // so that one that cannot be read leaves the others to look at.
  for (const Record& record : kRecords) {
    if (!sequel && record.Game != TrackGame::First) {
      continue;
    }
    const std::string recordKey = keyOf(record.Key);
    further.emplace_back([root, recordKey, record]() -> std::vector<FoundTrackFolder> {
      const std::optional<std::string> location = ReadRegistryText(root, recordKey, record.Value);
      // An empty location names no folder; "\Tracks" at the root of the drive is no game's.
      if (!location || location->empty()) {
        return {};
      }
      return {{WithTracksFolder(*location), record.Source, RootName(root) + "\\" + recordKey,
               record.Game}};
    });
  }
  if (sequel) {
    further.emplace_back([folders] { return SequelPlaces(folders); });
  }
  return std::make_unique<TrackFolderSearch>(std::move(key), std::move(further));
}

}  // namespace

WindowsFolders WindowsFoldersOfThisUser() {
  WindowsFolders folders;
  // Windows since Vista keeps the virtual store here; Windows XP names none and has no
  // store.
  folders.LocalAppData = EnvironmentFolder(L"LOCALAPPDATA");
  folders.ProgramFiles = EnvironmentFolder(L"ProgramFiles");
  folders.ProgramFilesX86 = EnvironmentFolder(L"ProgramFiles(x86)");
  folders.SystemDrive = EnvironmentFolder(L"SystemDrive");
  folders.Documents = DocumentsFolder();
  return folders;
}

std::unique_ptr<TrackFolderSearch> MakeWindowsTrackFolderSearch(HKEY__* root,
                                                                const std::string& keysUnder,
                                                                WindowsFolders folders) {
  return SearchWith(
      root,
      [&keysUnder](std::string_view key) {
        return keysUnder.empty() ? std::string(key) : keysUnder + "\\" + std::string(key);
      },
      folders, true);
}

std::unique_ptr<TrackFolderSearch> MakeWindowsTrackFolderSearch(
    HKEY__* root, std::string gameKey, std::string steamUninstallKey,
    std::optional<std::string> localAppData) {
  WindowsFolders folders;
  folders.LocalAppData = std::move(localAppData);
  return SearchWith(
      root, [&](std::string_view key) { return key == kGameKey ? gameKey : steamUninstallKey; },
      folders, false);
}

std::unique_ptr<TrackFolderSearch> MakeTrackFolderSearch() {
  // The game's 32-bit installer wrote the key, and 32-bit Steam and GOG their records; on
  // 64-bit Windows a 32-bit program, as this build is (see the mingw-w64 toolchain file),
  // is redirected to the same 32-bit view.
  return MakeWindowsTrackFolderSearch(HKEY_LOCAL_MACHINE, "", WindowsFoldersOfThisUser());
}

}  // namespace flipwright::platform
