// How a POSIX system reads a path: only "/" separates.
#include "platform/file_system.h"

namespace flipwright::platform {

std::string FileName(const std::string& path) {
  const size_t separator = path.rfind('/');
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace flipwright::platform
