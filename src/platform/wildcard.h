// Windows-style wildcard patterns against file names, as Windows matches them: for the
// file arguments a shell leaves to the program and for a file dialog's filter.
#pragma once

#include <string>

namespace flipwright::platform {

// Whether name, a file name without its folder, matches pattern: "*" stands for any run of
// characters and "?" for any one letter, however many bytes of UTF-8 spell it; letters are
// compared without regard to case as this system compares names (CaseFolded). A pattern
// ending in ".*" also takes a name without an extension ("loop.*" takes "loop", "*.*"
// takes every name), as on Windows.
bool MatchesWildcard(const std::string& pattern, const std::string& name);

}  // namespace flipwright::platform
