// A failed system call's text on Windows: the system's own message, trimmed.
#include <windows.h>

#include "platform/os_error.h"
#include "platform/wide_text.h"

namespace flipwright::platform {

std::string SystemErrorText(unsigned long err) {
  // The wide form: a message in a language whose letters the code page lacks stays whole.
  wchar_t buffer[512];
  DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, err,
                           0, buffer, sizeof buffer / sizeof buffer[0], nullptr);
  while (n > 0 && (buffer[n - 1] == L'\r' || buffer[n - 1] == L'\n' || buffer[n - 1] == L' ' ||
                   buffer[n - 1] == L'.')) {
    --n;
  }
  if (n == 0) {
    return "system error " + std::to_string(err);
  }
  return Utf8Text(std::wstring_view(buffer, n));
}

}  // namespace flipwright::platform
