// The parser of Wine's registry, a text file: kept free of any file access so that it can
// be fed any input, and built on every platform so that it is tested and fuzzed anywhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/track_folder.h"

namespace flipwright::platform {

// Where a 64-bit prefix keeps the game's key, as its 32-bit installer wrote it.
inline constexpr std::string_view kGameKeyWow64 =
    R"(Software\Wow6432Node\Fish Technology Group\RollerCoaster Tycoon Setup)";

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

}  // namespace flipwright::platform
