// The search for the Tracks folders of both games: the first game's key first, as the CD
// edition's installer left it, then the places where today's editions keep their designs
// (Steam, its Proton prefixes, the Wine launchers, Windows' virtual store), and after every
// place of the first game's, the sequel's. The first folder that exists wins, so that the
// first game's folder stays where both dialogs start while it has one. Nothing is written
// and no folder is made.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/track_folder.h"

namespace flipwright::platform {

enum class TrackFolderSource {
  Registry,
  VirtualStore,
  SteamLibrary,
  ProtonPrefix,
  WinePrefix,
  InstallFolder,  // an edition's fixed install folder
  UserFolder,     // a folder of the user's own files
};

// "registry", "virtual store", "Steam library", "Proton prefix", "Wine prefix",
// "install folder", "user folder".
const char* SourceName(TrackFolderSource source);

struct FoundTrackFolder {
  std::string Folder;
  TrackFolderSource Source = TrackFolderSource::Registry;
  std::string Via;  // the key, file, folder or variable that named it
  TrackGame Game = TrackGame::First;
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
  // Every one that exists, in the search's order; a folder reached by a second name is
  // left out.
  std::vector<FoundTrackFolder> Folders;
  std::optional<std::string> KeyError;  // what the game's key raised, if anything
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
// virtual store under %LOCALAPPDATA% and Steam's uninstall entry, then the sequel's Steam
// and GOG records and its places of game_places.h; elsewhere the Wine prefix ($WINEPREFIX,
// else ~/.wine), ~/.wine, Steam's libraries and their Proton prefixes, and the prefixes of
// Lutris, Heroic and Bottles, then the same again for the sequel and the open engine's own
// folder.
std::unique_ptr<TrackFolderSearch> MakeTrackFolderSearch();

}  // namespace flipwright::platform
