// A failed system call's text on POSIX systems: the C library's words for errno.
#include <cstring>

#include "platform/os_error.h"

namespace flipwright::platform {

std::string SystemErrorText(int err) {
  return std::strerror(err);
}

}  // namespace flipwright::platform
