// The game's track folder, where both file dialogs start: read from the registry on
// Windows and from Wine's registry file elsewhere.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/game_places.h"

namespace flipwright::platform {

// The game's key, relative to HKEY_LOCAL_MACHINE, and its value that names the game's
// folder.
inline constexpr std::string_view kGameKey =
    R"(Software\Fish Technology Group\RollerCoaster Tycoon Setup)";
inline constexpr std::string_view kPathValue = "Path";

// A game folder in Windows' form with its Tracks folder appended as the game does,
// whatever the folder's last character: "C:\Games\RCT\" keeps its separator and gains a
// second one.
inline std::string WithTracksFolder(const std::string& gameFolder) {
  return gameFolder + "\\" + std::string(kTracksFolder);
}

// The key's value could not be read, or is not text.
class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The value is there but stored as something other than text: the one error of the
// game's key that no further place to look can mend.
class RegistryTypeError : public RegistryError {
 public:
  using RegistryError::RegistryError;
};

// The two RegistryErrors of every look-up, naming the value: one stored as something
// other than text, and one that could not be read.
RegistryTypeError WrongTypeError(std::string_view valueName);
RegistryError UnreadableError(std::string_view valueName);

class TrackFolderLookup {
 public:
  virtual ~TrackFolderLookup() = default;
  // The game's "Path" with the Tracks folder appended, or nothing when the game's key (or,
  // under Wine, the drive mapping) is absent. Throws RegistryError.
  virtual std::optional<std::string> TrackFolder() = 0;
};

// The look-up of this platform: the game's key in the Windows registry, or in the Wine
// prefix's system.reg, and then the further places of track_folder_search.h.
std::unique_ptr<TrackFolderLookup> MakeTrackFolderLookup();

}  // namespace flipwright::platform
