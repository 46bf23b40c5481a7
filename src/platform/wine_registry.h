// The game's track folder under Wine, whose registry is a text file: the parser of that
// text, kept free of any file access so that it can be fed any input, and the look-up that
// reads the prefix's system.reg and maps the Windows path to a Unix folder.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/track_folder.h"

namespace flipwright::platform {

// The game's key, relative to HKEY_LOCAL_MACHINE, and where a 64-bit prefix keeps the
// keys of a 32-bit installer.
inline constexpr std::string_view kGameKey =
    R"(Software\Fish Technology Group\RollerCoaster Tycoon Setup)";
inline constexpr std::string_view kGameKeyWow64 =
    R"(Software\Wow6432Node\Fish Technology Group\RollerCoaster Tycoon Setup)";
inline constexpr std::string_view kPathValue = "Path";

// The text of value valueName in key keyName of a Wine registry file's text (keys and
// value names match regardless of case, as in the registry). The text is returned as
// stored, in UTF-8, up to its first NUL: empty when the key has no such value; nothing
// when the key is absent. Throws RegistryError when the value is not of a string type
// (plain or expandable) or cannot be parsed.
std::optional<std::string> ReadRegistryString(std::string_view regText, std::string_view keyName,
                                              std::string_view valueName);

// The game's "Path" from the text of a system.reg: under the game's key, else under its
// Wow6432Node twin. Empty when a key is there without the value, nothing when neither key
// is. Throws RegistryError as ReadRegistryString does.
std::optional<std::string> ReadGamePath(std::string_view systemRegText);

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

}  // namespace flipwright::platform
