#include "platform/whole_file.h"

namespace flipwright::platform {

std::string CannotCreateText(const std::string& path, const std::string& reason) {
  return "Cannot create file " + path + ": " + reason;
}

}  // namespace flipwright::platform
