// The track-folder search outside Windows: the Wine prefixes, Steam's libraries with their
// Proton prefixes, and the prefixes of the Wine launchers, each a folder under home; for
// the first game through its key, for the sequel at the places of game_places.h.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <system_error>

#include "platform/ascii_names.h"
#include "platform/file_system.h"
#include "platform/game_places.h"
#include "platform/steam_library.h"
#include "platform/track_folder_wine.h"

namespace flipwright::platform {

namespace {

namespace fs = std::filesystem;

// A launcher's folder holds one prefix per game; more than this many is no launcher's.
// A prefix's folder of users is held to the same.
constexpr size_t kMaxPrefixesPerFolder = 256;
// The entries of one folder looked through for a name spelt in another case.
constexpr size_t kMaxEntriesPerFolder = 4096;

std::string Joined(const std::string& folder, std::string_view rest) {
  return folder + "/" + std::string(rest);
}

bool IsFolder(const std::string& path) {
  return KindOfPath(path) == PathKind::Folder;
}

// The folder as the file system resolves it, to tell one library reached by two names
// (~/.steam/steam is a link to ~/.local/share/Steam) from two; nothing for a path that
// leads nowhere, a loop of links included.
std::optional<std::string> Resolved(const std::string& path) {
  if (!IsFolder(path)) {
    return std::nullopt;
  }
  return FolderIdentity(path);
}

// A small text file whole: nothing when it is missing, not a regular file, larger than
// limit, or cannot be read.
std::optional<std::string> SmallTextFile(const std::string& path, size_t limit) {
  try {
    InputFile file(path);
    if (file.Kind() != FileKind::Regular || file.Size() > limit) {
      return std::nullopt;
    }
    std::string text(static_cast<size_t>(file.Size()), '\0');
    const size_t n = file.Read(reinterpret_cast<uint8_t*>(text.data()), text.size());
    text.resize(n);
    return text;
  } catch (const FileReadError&) {
    return std::nullopt;
  }
}

// The folders directly inside folder, in name order, at most limit of its entries looked at.
std::vector<std::string> FoldersIn(const std::string& folder, size_t limit) {
  std::vector<std::string> folders;
  std::error_code ec;
  fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
  size_t looked = 0;
  for (; !ec && it != fs::directory_iterator() && looked < limit; it.increment(ec), ++looked) {
    const std::string path = it->path().string();
    if (IsFolder(path)) {
      folders.push_back(path);
    }
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

// The folder relative names beneath base, each of its "/"-separated names matched without
// regard to case, as Wine and the games' installers treat them, and spelt as the file
// system has it: the name as given where it is there so, else the least spelling there is.
std::optional<std::string> FolderAnyCase(const std::string& base, std::string_view relative) {
  std::string folder = base;
  while (!relative.empty()) {
    const size_t slash = relative.find('/');
    const std::string_view name = relative.substr(0, slash);
    relative = slash == std::string_view::npos ? std::string_view() : relative.substr(slash + 1);
    const std::string exact = Joined(folder, name);
    if (IsFolder(exact)) {
      folder = exact;
      continue;
    }
    std::optional<std::string> spelt;
    for (const std::string& inside : FoldersIn(folder, kMaxEntriesPerFolder)) {
      if (SameAsciiName(fs::path(inside).filename().string(), name)) {
        spelt = inside;  // the first in name order is the least
        break;
      }
    }
    if (!spelt) {
      return std::nullopt;
    }
    folder = *spelt;
  }
  return folder;
}

std::string UnixRelative(std::string_view windowsRelative) {
  std::string relative(windowsRelative);
  std::replace(relative.begin(), relative.end(), '\\', '/');
  return relative;
}

// What a folder of Windows is inside a prefix's drive C:, one folder or several.
std::vector<std::string> WineFolders(const std::string& driveC, WindowsFolder which) {
  std::vector<std::string> folders;
  switch (which) {
    case WindowsFolder::ProgramFiles:
      for (const std::string_view programs : kWineProgramFilesFolders) {
        if (std::optional<std::string> f = FolderAnyCase(driveC, programs)) {
          folders.push_back(std::move(*f));
        }
      }
      break;
    case WindowsFolder::SystemDrive:
      folders.push_back(driveC);
      break;
    case WindowsFolder::Documents:
      if (const std::optional<std::string> users = FolderAnyCase(driveC, kWineUsersFolder)) {
        for (const std::string& user : FoldersIn(*users, kMaxPrefixesPerFolder)) {
          if (std::optional<std::string> f = FolderAnyCase(user, kWineDocumentsFolder)) {
            folders.push_back(std::move(*f));
          }
        }
      }
      break;
  }
  return folders;
}

// The sequel's places inside one Wine prefix.
std::vector<FoundTrackFolder> SequelInPrefix(const std::string& prefix, TrackFolderSource source) {
  std::vector<FoundTrackFolder> found;
  const std::string driveC = Joined(prefix, kWineDriveC);
  for (const SequelPlace& place : kSequelPlaces) {
    for (const std::string& under : WineFolders(driveC, place.Under)) {
      if (std::optional<std::string> f = FolderAnyCase(under, UnixRelative(place.Folder))) {
        found.push_back({std::move(*f), source, prefix, place.Game});
      }
    }
  }
  return found;
}

std::vector<FoundTrackFolder> FromWinePrefix(const std::string& prefix, TrackFolderSource source) {
  WineTrackFolderLookup lookup(prefix);
  std::optional<std::string> folder = lookup.TrackFolder();
  if (!folder) {
    return {};
  }
  return {{std::move(*folder), source, Joined(prefix, "system.reg")}};
}

// The libraries of every Steam under home, each once, in order: a Steam's own folder,
// then the further ones its list names. A list that is missing or malformed names none.
std::vector<std::string> SteamLibraries(const std::string& home) {
  std::vector<std::string> libraries;
  std::set<std::string> seen;
  const auto add = [&](const std::string& library) {
    const std::optional<std::string> resolved = Resolved(library);
    if (resolved && libraries.size() < kMaxSteamLibraries && seen.insert(*resolved).second) {
      libraries.push_back(library);
      return true;
    }
    return false;
  };
  for (const std::string_view root : kSteamRoots) {
    const std::string steam = Joined(home, root);
    if (!add(steam)) {
      continue;
    }
    const std::optional<std::string> text =
        SmallTextFile(Joined(steam, kSteamLibraryList), kMaxLibraryListBytes);
    if (!text) {
      continue;
    }
    for (const std::string& path : SteamLibraryPaths(*text).value_or(std::vector<std::string>{})) {
      // Only a folder named from the root: a relative one would be found from wherever the
      // program happened to start.
      if (!path.empty() && path.front() == '/') {
        add(path);
      }
    }
  }
  return libraries;
}

// In each library, the game's own folder, else the game's key in its Proton prefix. One
// prefix that cannot be read leaves the other libraries to look in.
std::vector<FoundTrackFolder> InSteamLibraries(const std::string& home) {
  std::vector<FoundTrackFolder> found;
  for (const std::string& library : SteamLibraries(home)) {
    const std::string game = Joined(Joined(library, kSteamGamesFolder), kSteamGameFolder);
    const std::string tracks = Joined(game, kTracksFolder);
    if (IsFolder(tracks)) {
      found.push_back({tracks, TrackFolderSource::SteamLibrary, library});
      continue;
    }
    const std::string prefix =
        Joined(Joined(Joined(library, kSteamCompatFolder), kSteamAppId), kProtonPrefixFolder);
    try {
      for (FoundTrackFolder& f : FromWinePrefix(prefix, TrackFolderSource::ProtonPrefix)) {
        found.push_back(std::move(f));
      }
    } catch (const std::exception&) {
    }
  }
  return found;
}

// In each library, the sequel's own folder, and the Classic edition's in its Proton prefix.
std::vector<FoundTrackFolder> SequelInSteamLibraries(const std::string& home) {
  std::vector<FoundTrackFolder> found;
  for (const std::string& library : SteamLibraries(home)) {
    if (std::optional<std::string> tracks =
            FolderAnyCase(Joined(library, kSteamGamesFolder),
                          Joined(std::string(kSequelSteamGameFolder), kTracksFolder))) {
      found.push_back(
          {std::move(*tracks), TrackFolderSource::SteamLibrary, library, TrackGame::Sequel});
    }
    const std::string classic = Joined(
        Joined(Joined(library, kSteamCompatFolder), kClassicSteamAppId), kProtonPrefixFolder);
    for (FoundTrackFolder& f : SequelInPrefix(classic, TrackFolderSource::ProtonPrefix)) {
      found.push_back(std::move(f));
    }
  }
  return found;
}

// The prefixes directly inside a launcher's folder that hold a registry, in name order.
std::vector<std::string> PrefixesIn(const std::string& folder) {
  std::vector<std::string> prefixes;
  for (const std::string& prefix : FoldersIn(folder, kMaxPrefixesPerFolder)) {
    if (KindOfPath(Joined(prefix, "system.reg")) != PathKind::Missing) {
      prefixes.push_back(prefix);
    }
  }
  return prefixes;
}

// What in finds in each launcher's prefix, one prefix that cannot be read leaving the
// others to look in.
std::vector<FoundTrackFolder> InLauncherPrefixes(
    const std::string& home,
    const std::function<std::vector<FoundTrackFolder>(const std::string&)>& in) {
  std::vector<FoundTrackFolder> found;
  for (const std::string_view folder : kLauncherPrefixFolders) {
    for (const std::string& prefix : PrefixesIn(Joined(home, folder))) {
      try {
        for (FoundTrackFolder& f : in(prefix)) {
          found.push_back(std::move(f));
        }
      } catch (const std::exception&) {
      }
    }
  }
  return found;
}

}  // namespace

std::unique_ptr<TrackFolderSearch> MakeWineTrackFolderSearch(
    std::optional<std::string> home, std::optional<std::string> winePrefix,
    std::optional<std::string> xdgConfigHome) {
  GameKeyLookup key;
  key.Lookup = std::make_unique<WineTrackFolderLookup>(winePrefix);
  key.Source = TrackFolderSource::WinePrefix;
  key.Via = winePrefix ? Joined(*winePrefix, "system.reg") : "";
  const bool hasHome = home && !home->empty();
  const std::string h = hasHome ? *home : "";
  const std::string homeWine = Joined(h, ".wine");
  const bool homeWineToo = hasHome && winePrefix != homeWine;

  std::vector<TrackFolderPlace> further;
  if (hasHome) {
    if (homeWineToo) {
      further.emplace_back(
          [homeWine] { return FromWinePrefix(homeWine, TrackFolderSource::WinePrefix); });
    }
    further.emplace_back([h] { return InSteamLibraries(h); });
    further.emplace_back([h] {
      return InLauncherPrefixes(
          h, [](const std::string& p) { return FromWinePrefix(p, TrackFolderSource::WinePrefix); });
    });
  }
  // Every place of the first game's is looked at before any of the sequel's.
  if (hasHome) {
    further.emplace_back([h] { return SequelInSteamLibraries(h); });
  }
  std::vector<std::string> prefixes;
  if (winePrefix) {
    prefixes.push_back(*winePrefix);
  }
  if (homeWineToo) {
    prefixes.push_back(homeWine);
  }
  for (const std::string& prefix : prefixes) {
    further.emplace_back(
        [prefix] { return SequelInPrefix(prefix, TrackFolderSource::WinePrefix); });
  }
  if (hasHome) {
    further.emplace_back([h] {
      return InLauncherPrefixes(
          h, [](const std::string& p) { return SequelInPrefix(p, TrackFolderSource::WinePrefix); });
    });
  }
  // The XDG rule: a $XDG_CONFIG_HOME that is not absolute is to be ignored.
  const std::optional<std::string> config =
      xdgConfigHome && !xdgConfigHome->empty() && xdgConfigHome->front() == '/' ? xdgConfigHome
      : hasHome ? std::optional<std::string>(Joined(h, kXdgConfigFolder))
                : std::nullopt;
  if (config) {
    const std::string c = *config;
    further.emplace_back([c]() -> std::vector<FoundTrackFolder> {
      return {{Joined(c, kOpenEngineLinuxTracks), TrackFolderSource::UserFolder, c,
               TrackGame::OpenEngine}};
    });
  }
  return std::make_unique<TrackFolderSearch>(std::move(key), std::move(further));
}

std::unique_ptr<TrackFolderSearch> MakeTrackFolderSearch() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::optional<std::string>(value) : std::nullopt;
  };
  return MakeWineTrackFolderSearch(variable("HOME"), DefaultWinePrefix(),
                                   variable("XDG_CONFIG_HOME"));
}

}  // namespace flipwright::platform
