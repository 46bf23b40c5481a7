#include <cstring>

#include "platform/os_error.h"

namespace flipwright::platform {

std::string SystemErrorText(int err) {
  return std::strerror(err);
}

}  // namespace flipwright::platform
