// Wildcard matching of file names, shared by every platform.
#include "platform/wildcard.h"

#include <string_view>

#include "platform/file_system.h"

namespace flipwright::platform {

namespace {

// The position after the letter at n: names are UTF-8, and "?" stands for one letter
// however many bytes spell it.
size_t NextLetter(std::string_view name, size_t n) {
  ++n;
  while (n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) {
    ++n;
  }
  return n;
}

// Both already case-folded. Greedy matching with one step back to the last "*": a later
// "*" can take whatever an earlier one would, so this is enough, and never exponential.
bool Matches(std::string_view pattern, std::string_view name) {
  size_t p = 0, n = 0;
  size_t star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '?') {
      ++p;
      n = NextLetter(name, n);
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = resume = NextLetter(name, resume);
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') {
    ++p;
  }
  return p == pattern.size();
}

}  // namespace

bool MatchesWildcard(const std::string& anyCasePattern, const std::string& anyCaseName) {
  const std::string folded = CaseFolded(anyCasePattern);
  const std::string name = CaseFolded(anyCaseName);
  const std::string_view pattern = folded;
  if (Matches(pattern, name)) {
    return true;
  }
  return pattern.ends_with(".*") && Matches(pattern.substr(0, pattern.size() - 2), name);
}

}  // namespace flipwright::platform
