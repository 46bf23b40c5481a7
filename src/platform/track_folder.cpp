// The registry errors that every track-folder look-up raises, worded once.
#include "platform/track_folder.h"

namespace flipwright::platform {

RegistryTypeError WrongTypeError(std::string_view valueName) {
  return RegistryTypeError("Invalid data type for '" + std::string(valueName) + "'");
}

RegistryError UnreadableError(std::string_view valueName) {
  return RegistryError("Cannot read the registry value '" + std::string(valueName) + "'");
}

}  // namespace flipwright::platform
