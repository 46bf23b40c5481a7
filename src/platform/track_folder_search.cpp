// The order of the track-folder search and its rule on errors, shared by every platform.
#include "platform/track_folder_search.h"

#include <exception>
#include <set>

#include "platform/file_system.h"

namespace flipwright::platform {

namespace {

bool IsFolder(const std::string& path) {
  // A missing path, a plain file and one whose attributes can't be read all come out as false
  // here.
  return KindOfPath(path) == PathKind::Folder;
}

}  // namespace

const char* SourceName(TrackFolderSource source) {
  switch (source) {
    case TrackFolderSource::Registry:
      return "registry";
    case TrackFolderSource::VirtualStore:
      return "virtual store";
    case TrackFolderSource::SteamLibrary:
      return "Steam library";
    case TrackFolderSource::ProtonPrefix:
      return "Proton prefix";
    case TrackFolderSource::WinePrefix:
      return "Wine prefix";
    case TrackFolderSource::InstallFolder:
      return "install folder";
    case TrackFolderSource::UserFolder:
      return "user folder";
  }
  return "";
}

TrackFolderList TrackFolderSearch::Search(bool all, std::optional<std::string>* keyAnswer,
                                          bool* keyFailed) {
  TrackFolderList list;
  std::set<std::string> seen;
  // True tells the caller to stop, which happens only when one folder is enough. Existence is
  // tested before the identity is stored, so a missing folder takes no place in the set. On
  // Windows "C:\Games\RCT\\Tracks" and "c:/games/rct/Tracks" share one identity, and the first
  // spelling met is kept.
  const auto consider = [&](const FoundTrackFolder& f) {
    if (IsFolder(f.Folder) && seen.insert(FolderIdentity(f.Folder)).second) {
      list.Folders.push_back(f);
    }
    return !all && !list.Folders.empty();
  };

  std::optional<std::string> answer;
  try {
    answer = GameKey.Lookup->TrackFolder();
  } catch (const RegistryTypeError& e) {
    // This handler must stand before the one for RegistryError, its base class, which would
    // otherwise take the type error too and let the search go on.
    if (!all) {
      throw;
    }
    list.KeyError = e.what();
  } catch (const RegistryError& e) {
    list.KeyError = e.what();
    *keyFailed = true;
  }
  if (answer) {
    // An empty StoreOf would throw when called, hence the test.
    if (GameKey.StoreOf) {
      if (const std::optional<std::string> store = GameKey.StoreOf(*answer);
          store && consider({*store, TrackFolderSource::VirtualStore, GameKey.Via})) {
        // keyAnswer stays unset on an early return; TrackFolder reads it only when the list is
        // empty.
        return list;
      }
    }
    if (consider({*answer, GameKey.Source, GameKey.Via})) {
      return list;
    }
  }
  *keyAnswer = std::move(answer);

  for (const TrackFolderPlace& place : Further) {
    std::vector<FoundTrackFolder> named;
    try {
      // A place that throws halfway loses the folders it had already gathered, since nothing is
      // assigned.
      named = place();
    } catch (const std::exception&) {
      continue;  // an unreadable or malformed file: the next place may still have the game
    }
    for (const FoundTrackFolder& f : named) {
      if (consider(f)) {
        return list;
      }
    }
  }
  return list;
}

std::optional<std::string> TrackFolderSearch::TrackFolder() {
  std::optional<std::string> keyAnswer;
  bool keyFailed = false;
  const TrackFolderList list = Search(false, &keyAnswer, &keyFailed);
  if (!list.Folders.empty()) {
    return list.Folders.front().Folder;
  }
  // Search sets KeyError whenever it sets keyFailed, so the dereference holds.
  if (keyFailed) {
    throw RegistryError(*list.KeyError);
  }
  return keyAnswer;
}

TrackFolderList TrackFolderSearch::AllTrackFolders() {
  std::optional<std::string> keyAnswer;
  bool keyFailed = false;
  // Both out-values are dropped: the list already carries the error's text.
  return Search(true, &keyAnswer, &keyFailed);
}

std::unique_ptr<TrackFolderLookup> MakeTrackFolderLookup() {
  return MakeTrackFolderSearch();
}

}  // namespace flipwright::platform
