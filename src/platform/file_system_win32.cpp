// How Windows reads a path: "\", "/" and a drive's ":" separate.
#include "platform/file_system.h"

namespace flipwright::platform {

std::string FileName(const std::string& path) {
  const size_t separator = path.find_last_of("\\/:");
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace flipwright::platform
