// The game's track folder, where both file dialogs start: read from the registry on
// Windows and from Wine's registry file elsewhere.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace flipwright::platform {

// The key's value could not be read, or is not text.
class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TrackFolderLookup {
 public:
  virtual ~TrackFolderLookup() = default;
  // The game's "Path" with the Tracks folder appended, or nothing when the game's key (or,
  // under Wine, the drive mapping) is absent. Throws RegistryError.
  virtual std::optional<std::string> TrackFolder() = 0;
};

// The look-up of this platform: the Windows registry, or the Wine prefix's system.reg.
std::unique_ptr<TrackFolderLookup> MakeTrackFolderLookup();

}  // namespace flipwright::platform
