// 10,000 designs, random and realistic, through the real flipwright-cli in a few runs:
// info reads every one, mirror writes every one, every mirror image opens again with the
// design's length, version and count, and mirroring an ordinary ride's image restores the
// ride: the very file, for a file that Save could have written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "cli/cli.h"
#include "design/contents.h"
#include "design/open_design.h"
#include "hostile/hostile_inputs.h"
#include "support/designs.h"
#include "support/json_lines.h"
#include "support/run_program.h"
#include "support/test_files.h"

namespace flipwright::test {
namespace {

namespace fs = std::filesystem;

constexpr int kDesigns = 10000;

// mt19937's values are 32 bits wide, though its result type may be wider.
struct Rng {
  std::mt19937 Engine;
  uint32_t operator()() { return static_cast<uint32_t>(Engine()); }
};

enum class Kind { Ride, Maze, RandomDesign, Garbage };

struct Made {
  std::string Name;
  Kind What;
  Bytes File;
};

// An ordinary ride as the game saves one: a header, element records of any type but the
// end marker, the end marker, and bytes after the list.
Bytes RealisticRide(Rng& rng) {
  const bool longHeader = rng() % 2 == 0;
  Bytes d = RandomBytes(HeaderBytes(longHeader ? kLongHeaderFlag : 0), rng());
  uint8_t type = static_cast<uint8_t>(rng() % 85);
  d[0] = type == kHedgeMaze ? 54 : type;
  d[7] = static_cast<uint8_t>(longHeader ? (d[7] | 4) : (d[7] & ~4));
  const size_t records = rng() % 400;
  for (size_t i = 0; i < records; ++i) {
    d.push_back(static_cast<uint8_t>(rng() % 255));
    d.push_back(static_cast<uint8_t>(rng()));
  }
  d.push_back(0xFF);
  const Bytes tail = RandomBytes(rng() % 300, rng());
  d.insert(d.end(), tail.begin(), tail.end());
  return d;
}

Bytes RealisticMaze(Rng& rng) {
  Bytes d = RandomBytes(kShortHeaderBytes, rng());
  d[0] = kHedgeMaze;
  d[7] = static_cast<uint8_t>(d[7] & ~4);
  const unsigned w = 1 + rng() % 20;
  const unsigned h = 1 + rng() % 20;
  for (unsigned x = 0; x < w; ++x) {
    for (unsigned y = 0; y < h; ++y) {
      const auto walls = static_cast<uint16_t>(rng() & 0x0F0F);  // never a direction word
      d.insert(d.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                         static_cast<uint8_t>(walls), static_cast<uint8_t>(walls >> 8)});
    }
  }
  d.insert(d.end(), {static_cast<uint8_t>(w / 2), 0, static_cast<uint8_t>(rng() % 4), 0x80});
  return d;
}

std::vector<Made> MakeDesigns() {
  Rng rng{std::mt19937(20261215)};
  std::vector<Made> made;
  for (int i = 0; i < kDesigns; ++i) {
    Made m;
    char name[32];
    std::snprintf(name, sizeof name, "d%05d.TD4", i);
    m.Name = name;
    const uint8_t version = static_cast<uint8_t>(rng() % 3);
    switch (i % 4) {
      case 0:
      case 1:
        m.What = Kind::Ride;
        m.File = EncodeTrackFile(ByteStream(RealisticRide(rng)), version).Contents();
        break;
      case 2:
        m.What = i % 8 == 2 ? Kind::Maze : Kind::RandomDesign;
        m.File =
            EncodeTrackFile(ByteStream(m.What == Kind::Maze ? RealisticMaze(rng)
                                                            : RandomBytes(rng() % 3000, rng())),
                            version)
                .Contents();
        break;
      default:
        m.What = Kind::Garbage;
        m.File = RandomBytes(rng() % 3000, rng());
        break;
    }
    made.push_back(std::move(m));
  }
  return made;
}

// Thousands of small files are written and synced: on a memory file system where there is
// one, so that the run measures the program and not the disk.
fs::path ScratchRoot() {
  if (::access("/dev/shm", W_OK) == 0) {
    return "/dev/shm";
  }
  return fs::temp_directory_path();
}

TEST(Stress, TenThousandDesignsThroughInfoAndMirrorTwice) {
  const auto start = std::chrono::steady_clock::now();
  const fs::path root = ScratchRoot() / ("flipwright-stress-" + std::to_string(::getpid()));
  fs::create_directories(root / "in");
  fs::create_directories(root / "once");
  fs::create_directories(root / "twice");
  struct Cleanup {
    fs::path p;
    ~Cleanup() {
      std::error_code ec;
      fs::remove_all(p, ec);
    }
  } cleanup{root};

  const std::vector<Made> made = MakeDesigns();
  std::vector<std::string> inputs;
  for (const Made& m : made) {
    inputs.push_back((root / "in" / m.Name).string());
    WriteFile(inputs.back(), m.File);
  }
  auto run = [&](std::vector<std::string> args, const std::vector<std::string>& files) {
    args.insert(args.begin(), CliProgram());
    args.insert(args.end(), files.begin(), files.end());
    return RunProgram(args);
  };

  const RunResult info = run({"info", "--json"}, inputs);
  ASSERT_EQ(info.Status, cli::kExitOk) << info.Err.substr(0, 2000);
  const std::vector<nlohmann::json> before = JsonLines(info.Out);
  ASSERT_EQ(before.size(), made.size());

  // Random bytes are often no design at all (too short, or no ride's type): those are
  // refused, each with its reason, and only they.
  std::vector<size_t> designs;
  size_t refused = 0;
  for (size_t i = 0; i < made.size(); ++i) {
    if (NoDesignReason(OpenTrackFile(inputs[i]).TrackData).empty()) {
      designs.push_back(i);
    } else {
      ++refused;
    }
  }
  ASSERT_GT(refused, 0u);
  ASSERT_GT(designs.size(), made.size() / 2);
  const RunResult once = run({"mirror", "--out-dir", (root / "once").string()}, inputs);
  ASSERT_EQ(once.Status, cli::kExitFailed) << once.Err.substr(0, 2000);
  size_t holdsNone = 0;
  for (size_t at = once.Err.find(" holds no track design: "); at != std::string::npos;
       at = once.Err.find(" holds no track design: ", at + 1)) {
    ++holdsNone;
  }
  EXPECT_EQ(holdsNone, refused);
  std::vector<std::string> mirrored;
  for (size_t i : designs) {
    mirrored.push_back((root / "once" / (made[i].Name.substr(0, 6) + "Mirror.TD4")).string());
  }
  const RunResult reinfo = run({"info", "--json"}, mirrored);
  ASSERT_EQ(reinfo.Status, cli::kExitOk) << reinfo.Err.substr(0, 2000);
  const std::vector<nlohmann::json> after = JsonLines(reinfo.Out);
  ASSERT_EQ(after.size(), designs.size());

  const RunResult twice = run({"mirror", "--out-dir", (root / "twice").string()}, mirrored);
  ASSERT_EQ(twice.Status, cli::kExitOk) << twice.Err.substr(0, 2000);

  int restoredFiles = 0;
  for (size_t k = 0; k < designs.size(); ++k) {
    const size_t i = designs[k];
    SCOPED_TRACE(made[i].Name);
    const nlohmann::json& b = before[i];
    const nlohmann::json& a = after[k];
    EXPECT_EQ(a["DecodedSize"], b["DecodedSize"]);
    EXPECT_EQ(a["FileVersion"], b["FileVersion"]);
    EXPECT_EQ(a["RideType"], b["RideType"]);
    EXPECT_TRUE(a["ChecksumValid"].get<bool>());
    EXPECT_FALSE(a["Truncated"].get<bool>());
    if (b["RideType"] != kHedgeMaze) {
      EXPECT_EQ(a["ElementCount"], b["ElementCount"]);
      const std::string back =
          (root / "twice" / (made[i].Name.substr(0, 6) + "MirrorMirror.TD4")).string();
      const OpenedDesign original = OpenTrackFile(inputs[i]);
      const OpenedDesign restored = OpenTrackFile(back);
      EXPECT_EQ(restored.TrackData, original.TrackData);
      if (made[i].What != Kind::Garbage) {
        // Written by the encoder with a valid checksum, as Save writes: the same bytes.
        EXPECT_EQ(ReadFile(back), made[i].File);
        ++restoredFiles;
      }
    }
  }
  EXPECT_GT(restoredFiles, kDesigns / 2);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("stress: %d designs, info + mirror + info + mirror in %.2f s\n", kDesigns, seconds);
}

}  // namespace
}  // namespace flipwright::test
