// Names in the plain-text files of Wine and Steam: ASCII, compared without regard to case,
// as the registry and Steam compare them. Not for file names, which this system folds as
// its file system does (file_system.h).
#pragma once

#include <string_view>

namespace flipwright::platform {

inline char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool SameAsciiName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace flipwright::platform
