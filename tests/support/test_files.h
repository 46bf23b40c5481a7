// Temporary folders and small files for tests that go through the file system.
//   TempDir                a fresh folder per test, removed with all it holds
//   Listing(folder)        the names in a folder, sorted: shows a temporary file left behind
//   ReadFile, WriteFile    a whole file's bytes
//   PathOf, Utf8Of         a path from and to the UTF-8 in which the program holds paths
//   Repeat, Concat, Le32   byte strings
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace flipwright::test {

using Bytes = std::vector<uint8_t>;

// The program holds paths as UTF-8. A std::filesystem::path made from a std::string reads
// it in the system's code page on Windows, so the tests convert through char8_t.
inline std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The path as the system's file functions reach it however long it is: on Windows, past
// 260 characters only with the "\\?\" prefix on an absolute path. For one file or
// folder alone: the C++ library's own walks through folders do not take the prefix.
inline std::filesystem::path Reachable(const std::filesystem::path& path) {
#ifdef _WIN32
  const std::wstring full = std::filesystem::absolute(path).wstring();
  return full.rfind(L"\\\\", 0) == 0 ? path : std::filesystem::path(L"\\\\?\\" + full);
#else
  return path;
#endif
}

// A fresh folder, removed with everything in it when the test ends, write-protected files
// and folders included.
class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    Path = std::filesystem::temp_directory_path() /
           ("flipwright-test-" + std::to_string(rd()) + std::to_string(rd()) + "-" +
            std::to_string(counter++));
    std::filesystem::create_directories(Path);
  }
  ~TempDir() {
    std::error_code ec;
    // A link is left alone: the permissions would be those of what it points to, which
    // may lie outside the folder.
    for (auto it = std::filesystem::recursive_directory_iterator(Path, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_symlink(ec)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
      }
    }
    std::filesystem::remove_all(Path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string operator/(const std::string& name) const { return Utf8Of(Path / PathOf(name)); }
  std::filesystem::path Path;
};

// The names of everything in folder, sorted.
inline std::vector<std::string> Listing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    names.push_back(Utf8Of(e.path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

inline std::vector<std::string> Listing(const TempDir& dir) {
  return Listing(dir.Path);
}

inline void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream f(PathOf(path), std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ReadFile(const std::string& path) {
  std::ifstream f(PathOf(path), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline Bytes Repeat(uint8_t b, size_t n) {
  return Bytes(n, b);
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) {
    all.insert(all.end(), p.begin(), p.end());
  }
  return all;
}

// Little-endian 32-bit value as 4 bytes.
inline Bytes Le32(uint32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24)};
}

}  // namespace flipwright::test
