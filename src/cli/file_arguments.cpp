// File arguments: Windows-style wildcard expansion and the standard output's "-".
#include "cli/file_arguments.h"

#include <algorithm>

#include "platform/file_system.h"

namespace flipwright::cli {

namespace {

char Folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool LessFolded(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Folded(x) < Folded(y); });
}

}  // namespace

std::string NoStandardOutputText(const std::string& command) {
  return command + " cannot write to standard output; name an output file";
}

namespace {

// The position after the letter at n: names are UTF-8, and "?" stands for one letter
// however many bytes spell it.
size_t NextLetter(const std::string& name, size_t n) {
  ++n;
  while (n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) {
    ++n;
  }
  return n;
}

}  // namespace

bool MatchesWildcard(const std::string& anyCasePattern, const std::string& anyCaseName) {
  const std::string pattern = platform::CaseFolded(anyCasePattern);
  const std::string name = platform::CaseFolded(anyCaseName);
  // Greedy matching with one step back to the last "*": linear for a pattern of one "*",
  // and never exponential.
  size_t p = 0, n = 0;
  size_t star = std::string::npos, resume = 0;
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
    } else if (star != std::string::npos) {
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

std::vector<std::string> ExpandWildcards(const std::vector<std::string>& arguments,
                                         const FolderLister& list, Reporter& r) {
  std::vector<std::string> expanded;
  for (const std::string& argument : arguments) {
    const size_t separator = argument.find_last_of("\\/:");
    const size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    const std::string pattern = argument.substr(nameStart);
    if (pattern.find_first_of("*?") == std::string::npos) {
      expanded.push_back(argument);
      continue;
    }
    const std::string folder = argument.substr(0, nameStart);
    std::vector<std::string> names = list(folder);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const std::string& n) { return !MatchesWildcard(pattern, n); }),
                names.end());
    if (names.empty()) {
      r.Fail("no design matches " + argument);
      continue;
    }
    std::sort(names.begin(), names.end(), LessFolded);
    for (const std::string& name : names) {
      expanded.push_back(folder + name);
    }
  }
  return expanded;
}

}  // namespace flipwright::cli
