// The track-folder look-up outside Windows: the game runs there under Wine, whose
// registry is the text file system.reg of the prefix, and whose drives are folders.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/track_folder.h"
#include "platform/track_folder_search.h"

namespace flipwright::platform {

// The Unix folder of a Windows path "X:..." whose drive driveFolder maps (it gets the
// lower-case letter and returns the drive's Unix folder, or nothing). Every "\" becomes
// "/", one for one, so a doubled separator stays doubled. Nothing for a path without a
// drive letter or with an unmapped drive.
std::optional<std::string> UnixPathOf(
    const std::string& windowsPath,
    const std::function<std::optional<std::string>(char)>& driveFolder);

// The Wine prefix: $WINEPREFIX, else ~/.wine; nothing when neither can be named.
std::optional<std::string> DefaultWinePrefix();

// The track folder as Wine's registry in prefix names it; a lookup without a prefix finds
// nothing. Missing system.reg, key or drive mapping: nothing. A system.reg that exists
// but cannot be read, or a "Path" of the wrong type: RegistryError.
class WineTrackFolderLookup : public TrackFolderLookup {
 public:
  explicit WineTrackFolderLookup(std::optional<std::string> prefix) : Prefix(std::move(prefix)) {}
  std::optional<std::string> TrackFolder() override;

 private:
  std::optional<std::string> Prefix;
};

// The search outside Windows, with the home folder, the Wine prefix and $XDG_CONFIG_HOME
// named outright: the game's key in winePrefix, then in home's ~/.wine, then Steam's
// libraries under home (the game's folder, else its Proton prefix's key), then the
// launchers' prefixes; then for the sequel, Steam's libraries (the sequel's folder, and
// the Classic edition's Proton prefix), the places of kSequelPlaces in winePrefix, ~/.wine
// and the launchers' prefixes, and the open engine's folder beneath xdgConfigHome (where
// not absolute, ~/.config). MakeTrackFolderSearch gives the one of $HOME,
// DefaultWinePrefix and $XDG_CONFIG_HOME.
std::unique_ptr<TrackFolderSearch> MakeWineTrackFolderSearch(
    std::optional<std::string> home, std::optional<std::string> winePrefix,
    std::optional<std::string> xdgConfigHome = std::nullopt);

}  // namespace flipwright::platform
