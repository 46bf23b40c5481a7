// The hostile and unusual files a Tracks folder may hold, made on demand in a folder: one
// table that the core, CLI and window tests and the memory probe all walk. The refused ones
// are support/refused_files.h's; the tiny, garbage and largest ones open.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "design/byte_stream.h"
#include "design/errors.h"
#include "design/open_design.h"
#include "support/designs.h"
#include "support/refused_files.h"
#include "support/test_files.h"

namespace flipwright::test {

// A refused file's name, maker and error, where an empty Error means that the file opens
// as a design.
struct HostileInput : RefusedFile {
  // It opens, but its mirror image would encode past the file limit, so it is not saved.
  bool TooLargeToSave = false;
};

// Test names and failure messages show an input by its name.
inline void PrintTo(const HostileInput& input, std::ostream* os) {
  *os << input.Name;
}

// A small ordinary ride, the design that is open when a hostile file is tried.
inline Bytes GoodDesign() {
  Bytes list;
  for (uint8_t t = 16; t < 40; ++t) {
    list.insert(list.end(), {t, static_cast<uint8_t>(t * 3)});
  }
  list.insert(list.end(), {0xFF, 0x00});
  return MakeDesign(54, 0, list, {0xAB});  // Steel Wild Mouse Roller Coaster
}

inline Bytes GoodFile() {
  return TrackFile(GoodDesign(), 2);
}

inline Bytes RandomBytes(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  Bytes b(n);
  for (uint8_t& x : b) {
    x = static_cast<uint8_t>(rng());
  }
  return b;
}

inline std::string Join(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

inline std::vector<HostileInput> HostileInputs() {
  std::vector<HostileInput> inputs;
  for (const RefusedFile& r : RefusedFiles()) {
    inputs.push_back({r});
  }
  for (size_t n = 0; n <= 4; ++n) {
    inputs.push_back({std::to_string(n) + "-byte file",
                      [n](const std::string& f) {
                        const std::string p = Join(f, "tiny" + std::to_string(n) + ".TD4");
                        WriteFile(p, Bytes(n, 0x82));
                        return p;
                      },
                      nullptr});
  }
  for (const size_t n : {5u, 17u, 255u, 4096u, 65536u, 1048576u}) {
    inputs.push_back({"random garbage, " + std::to_string(n) + " bytes",
                      [n](const std::string& f) {
                        const std::string p = Join(f, "garbage" + std::to_string(n) + ".TD4");
                        WriteFile(p, RandomBytes(n, static_cast<uint32_t>(n)));
                        return p;
                      },
                      nullptr});
  }
  // The largest file there is to open, and the largest design: 16 MiB of literal blocks.
  inputs.push_back({"16 MiB file of literal blocks",
                    [](const std::string& f) {
                      const std::string p = Join(f, "largest.TD4");
                      Bytes b = RandomBytes(kMaxDesignBytes, 16);
                      for (size_t i = 0; i + 129 <= b.size(); i += 129) {
                        b[i] = 0x7F;
                      }
                      // A ride's type, so that it is a design, and one too large to save.
                      b[1] = 54;
                      WriteFile(p, b);
                      return p;
                    },
                    nullptr, false, nullptr, true});
  return inputs;
}

}  // namespace flipwright::test
