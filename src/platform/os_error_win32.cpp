// A failed system call's text on Windows: the system's own message, trimmed.
#include <windows.h>

#include "platform/os_error.h"

namespace flipwright::platform {

std::string SystemErrorText(unsigned long err) {
  char buffer[512];
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, err,
                           0, buffer, sizeof buffer, nullptr);
  while (n > 0 && (buffer[n - 1] == '\r' || buffer[n - 1] == '\n' || buffer[n - 1] == ' ' ||
                   buffer[n - 1] == '.')) {
    --n;
  }
  if (n == 0) {
    return "system error " + std::to_string(err);
  }
  return std::string(buffer, n);
}

}  // namespace flipwright::platform
