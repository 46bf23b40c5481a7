// The search for the game's track folder: the game's key first, as the CD edition's
// installer left it, then the places where today's editions keep their designs (Steam,
// its Proton prefixes, the Wine launchers, Windows' virtual store). The first folder that
// exists wins. Nothing is written and no folder is made.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/track_folder.h"

namespace flipwright::platform {

enum class TrackFolderSource { Registry, VirtualStore, SteamLibrary, ProtonPrefix, WinePrefix };

// "registry", "virtual store", "Steam library", "Proton prefix", "Wine prefix".
const char* SourceName(TrackFolderSource source);

struct FoundTrackFolder {
  std::string Folder;
  TrackFolderSource Source = TrackFolderSource::Registry;
  std::string Via;  // the key, file or folder that named it
  friend bool operator==(const FoundTrackFolder&, const FoundTrackFolder&) = default;
};

// A place to look beyond the game's key: the folders it names, best first, which need not
// exist. What it throws counts as naming nothing, so that a file it cannot read or make
// sense of sends the search on to the next place.
using TrackFolderPlace = std::function<std::vector<FoundTrackFolder>()>;

// The key's own look-up, with what to call the folder it gives.
struct GameKeyLookup {
  std::unique_ptr<TrackFolderLookup> Lookup;
  TrackFolderSource Source = TrackFolderSource::Registry;
  std::string Via;
  // The virtual store's twin of the folder the key gives, looked at before that folder;
  // empty where there is no such store.
  std::function<std::optional<std::string>(const std::string&)> StoreOf;
};

struct TrackFolderList {
  std::vector<FoundTrackFolder> Folders;  // every one that exists, in the search's order
  std::optional<std::string> KeyError;    // what the game's key raised, if anything
};

class TrackFolderSearch : public TrackFolderLookup {
 public:
  TrackFolderSearch(GameKeyLookup gameKey, std::vector<TrackFolderPlace> further)
      : GameKey(std::move(gameKey)), Further(std::move(further)) {}

  // The first folder that exists. Where none does, the key's answer as the key alone gives
  // it (a folder that may not exist, or nothing), and the key's RegistryError if it raised
  // one. A value of the wrong type is raised at once, before any further place is looked
  // at; any other error of the key waits for the further places, and one that finds a
  // folder mends it.
  std::optional<std::string> TrackFolder() override;

  // Every folder that exists, for a person to see where the program looks; the key's
  // error is told, not raised.
  TrackFolderList AllTrackFolders();

 private:
  TrackFolderList Search(bool all, std::optional<std::string>* keyAnswer, bool* keyFailed);

  GameKeyLookup GameKey;
  std::vector<TrackFolderPlace> Further;
};

// The search of this platform, from the environment: on Windows the game's key, its
// virtual store under %LOCALAPPDATA% and Steam's uninstall entry; elsewhere the Wine
// prefix ($WINEPREFIX, else ~/.wine), ~/.wine, Steam's libraries and their Proton prefixes,
// and the prefixes of Lutris, Heroic and Bottles.
std::unique_ptr<TrackFolderSearch> MakeTrackFolderSearch();

}  // namespace flipwright::platform
