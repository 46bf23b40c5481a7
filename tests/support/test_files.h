// Temporary folders and small files for tests that go through the file system.
//   TempDir                a fresh folder per test, removed with all it holds
//   Listing(folder)        the names in a folder, sorted: shows a temporary file left behind
//   ReadFile, WriteFile    a whole file's bytes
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

  std::string operator/(const std::string& name) const { return (Path / name).string(); }
  std::filesystem::path Path;
};

// The names of everything in folder, sorted.
inline std::vector<std::string> Listing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

inline std::vector<std::string> Listing(const TempDir& dir) {
  return Listing(dir.Path);
}

inline void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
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
