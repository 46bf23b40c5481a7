// Small decoded designs made by hand, and track design files made from them, for the
// window's tests.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "design/byte_stream.h"
#include "design/open_design.h"

namespace flipwright::app::testing {

// An ordinary ride: the short or long header (flags byte at 7), then elementCount track
// element records and the end marker, then a few bytes behind the list.
inline std::vector<uint8_t> OrdinaryDesign(uint8_t rideType, int elementCount, uint8_t flags = 0) {
  std::vector<uint8_t> d((flags & 0x04) != 0 ? 196 : 56, 0x00);
  d[0] = rideType;
  d[7] = flags;
  for (size_t i = 8; i < d.size(); ++i) {
    d[i] = static_cast<uint8_t>(i * 7);  // header bytes that must come back as they were
  }
  for (int i = 0; i < elementCount; ++i) {
    d.push_back(static_cast<uint8_t>(1 + i % 200));  // element types, few of them symmetric
    d.push_back(static_cast<uint8_t>(i));
  }
  d.push_back(0xFF);
  d.push_back(0x00);
  d.insert(d.end(), {0x11, 0x22, 0x33});
  return d;
}

struct MazeEntry {
  uint8_t X, Y;
  uint16_t Word;
};

// A hedge maze: the short header, then its entries as given (the last one the end entry).
inline std::vector<uint8_t> MazeDesign(const std::vector<MazeEntry>& entries) {
  std::vector<uint8_t> d(56, 0x00);
  d[0] = 20;
  for (const MazeEntry& e : entries) {
    d.push_back(e.X);
    d.push_back(e.Y);
    d.push_back(static_cast<uint8_t>(e.Word & 0xFF));
    d.push_back(static_cast<uint8_t>(e.Word >> 8));
  }
  return d;
}

inline std::vector<uint8_t> SmallMaze() {
  return MazeDesign({{0, 0, 0x0123}, {1, 0, 0x4008}, {2, 1, 0x0F00}, {2, 2, 0x8000}});
}

inline std::vector<uint8_t> FileBytes(const std::vector<uint8_t>& decoded, uint8_t version) {
  return EncodeTrackFile(ByteStream(decoded), version).Contents();
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A folder of its own for each test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    Path = std::filesystem::temp_directory_path() /
           ("flipwright-app-" + std::to_string(std::random_device{}()) + "-" +
            std::to_string(counter++));
    std::filesystem::create_directories(Path);
  }
  ~TempFolder() {
    std::error_code ec;
    // Write-protected files and folders must not keep the folder from going.
    for (auto it = std::filesystem::recursive_directory_iterator(Path, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
    }
    std::filesystem::remove_all(Path, ec);
  }
  std::string operator/(const std::string& name) const { return (Path / name).string(); }

  // Names of everything in the folder, to see what a command wrote.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Path)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path Path;
};

}  // namespace flipwright::app::testing
