// The parser of Steam's list of libraries, steamapps/libraryfolders.vdf, a text file in
// Valve's key-value form. Kept free of any file access, and built on every platform, so
// that it can be fed any input and is tested and fuzzed anywhere.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flipwright::platform {

// Bounds on what a list is read for, far above any real one: its size in bytes, the depth
// of its blocks and its tokens; libraries past the last one taken are left out.
inline constexpr size_t kMaxLibraryListBytes = 1024 * 1024;
inline constexpr int kMaxLibraryListDepth = 16;
inline constexpr size_t kMaxLibraryListTokens = 100000;
inline constexpr size_t kMaxSteamLibraries = 64;

// The folder of each library the list names, in its order: the "path" of each numbered
// block of the top "libraryfolders" block, or the text of a numbered entry in the older
// form ("1" "D:\\Games"). Names compare without regard to case. Nothing when the text
// breaks the form (an unclosed string or block, a stray "}", a key without a value),
// exceeds a bound, or holds no such top block. An empty path, or one holding a NUL, is
// left out.
std::optional<std::vector<std::string>> SteamLibraryPaths(std::string_view vdfText);

}  // namespace flipwright::platform
