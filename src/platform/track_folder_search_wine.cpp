// The track-folder search outside Windows: the Wine prefixes, Steam's libraries with their
// Proton prefixes, and the prefixes of the Wine launchers, each a folder under home.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#include "platform/file_system.h"
#include "platform/game_places.h"
#include "platform/steam_library.h"
#include "platform/track_folder_wine.h"

namespace flipwright::platform {

namespace {

namespace fs = std::filesystem;

// A launcher's folder holds one prefix per game; more than this many is no launcher's.
constexpr size_t kMaxPrefixesPerFolder = 256;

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
  std::error_code ec;
  const fs::path resolved = fs::canonical(path, ec);
  if (ec || !fs::is_directory(resolved, ec) || ec) {
    return std::nullopt;
  }
  return resolved.string();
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

// The prefixes directly inside a launcher's folder that hold a registry, in name order.
std::vector<std::string> PrefixesIn(const std::string& folder) {
  std::vector<std::string> prefixes;
  std::error_code ec;
  fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
  size_t looked = 0;
  for (; !ec && it != fs::directory_iterator() && looked < kMaxPrefixesPerFolder;
       it.increment(ec), ++looked) {
    const std::string prefix = it->path().string();
    if (IsFolder(prefix) && KindOfPath(Joined(prefix, "system.reg")) != PathKind::Missing) {
      prefixes.push_back(prefix);
    }
  }
  std::sort(prefixes.begin(), prefixes.end());
  return prefixes;
}

std::vector<FoundTrackFolder> InLauncherPrefixes(const std::string& home) {
  std::vector<FoundTrackFolder> found;
  for (const std::string_view folder : kLauncherPrefixFolders) {
    for (const std::string& prefix : PrefixesIn(Joined(home, folder))) {
      try {
        for (FoundTrackFolder& f : FromWinePrefix(prefix, TrackFolderSource::WinePrefix)) {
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
    std::optional<std::string> home, std::optional<std::string> winePrefix) {
  GameKeyLookup key;
  key.Lookup = std::make_unique<WineTrackFolderLookup>(winePrefix);
  key.Source = TrackFolderSource::WinePrefix;
  key.Via = winePrefix ? Joined(*winePrefix, "system.reg") : "";
  std::vector<TrackFolderPlace> further;
  if (home && !home->empty()) {
    const std::string h = *home;
    const std::string homeWine = Joined(h, ".wine");
    if (winePrefix != homeWine) {
      further.emplace_back(
          [homeWine] { return FromWinePrefix(homeWine, TrackFolderSource::WinePrefix); });
    }
    further.emplace_back([h] { return InSteamLibraries(h); });
    further.emplace_back([h] { return InLauncherPrefixes(h); });
  }
  return std::make_unique<TrackFolderSearch>(std::move(key), std::move(further));
}

std::unique_ptr<TrackFolderSearch> MakeTrackFolderSearch() {
  const char* home = std::getenv("HOME");
  return MakeWineTrackFolderSearch(
      home != nullptr && *home != '\0' ? std::optional<std::string>(home) : std::nullopt,
      DefaultWinePrefix());
}

}  // namespace flipwright::platform
