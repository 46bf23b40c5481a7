// Writes the seed corpus of the fuzz targets: small designs and files of every kind the
// program meets (ordinary rides and mazes, both header lengths, both versions, damaged and
// tiny files) and a few system.reg texts. One folder per target under the folder given.
//   make_fuzz_seeds OUT_DIR
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/designs.h"
#include "support/test_files.h"

using namespace flipwright;
using namespace flipwright::test;
namespace fs = std::filesystem;

namespace {

// A maze of 4 x 3 tiles with walls of every kind, a direction entry that is not the end,
// and the end entry with its direction when asked, then bytes that the program keeps.
Bytes Maze(uint8_t flags, uint8_t direction, bool endEntry) {
  Bytes entries;
  for (uint8_t x = 0; x < 4; ++x) {
    for (uint8_t y = 0; y < 3; ++y) {
      entries = Concat({entries, MazeEntry(x, y, static_cast<uint16_t>(0x1111u << (x + y) % 4))});
    }
  }
  entries = Concat({entries, MazeEntry(1, 0, 0x0802)});
  if (!endEntry) {
    return MakeDesign(kHedgeMaze, flags, entries, {}, Carried);
  }
  return MakeDesign(kHedgeMaze, flags, Concat({entries, MazeEntry(2, 2, 0x8000 | direction)}),
                    {9, 9, 9, 9}, Carried);
}

class Corpus {
 public:
  Corpus(const fs::path& root, const std::string& target) : Dir(root / target) {
    fs::create_directories(Dir);
  }
  void Add(const Bytes& bytes) {
    WriteFile(Utf8Of(Dir / ("seed-" + std::to_string(++Count))), bytes);
  }
  void Add(const std::string& text) { Add(Bytes(text.begin(), text.end())); }

 private:
  fs::path Dir;
  int Count = 0;
};

// Pieces that all have a reverse, from every rule, so that the whole road's reverse runs
// past its first record.
uint8_t Reversible(int i) {
  constexpr uint8_t kTypes[] = {0x02, 0x06, 0x04, 0x09, 0x10, 0x22, 0x85, 0x8D,
                                0x90, 0x26, 0xB2, 0x57, 0x38, 0x0C, 0x01};
  return kTypes[static_cast<size_t>(i) % sizeof kTypes];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds OUT_DIR\n");
    return 2;
  }
  const fs::path root = argv[1];

  const std::vector<Bytes> designs = {
      OrdinaryDesign(54, 120, 0, EveryType),
      OrdinaryDesign(0, 30, kLongHeaderFlag, EveryType),
      OrdinaryDesign(90, 5, 0, EveryType),
      OrdinaryDesign(17, 0, 0xFB, EveryType),
      MakeDesign(51, 0, TrackRecords(12, EveryType), {}, Carried),  // no end marker
      OrdinaryDesign(6, 45, 0, Reversible),
      MakeDesign(22, 0, TrackRecords(15, Reversible), {}, Carried),  // no end marker
      Maze(0x00, 0, true),
      Maze(0x04, 1, true),
      Maze(0x00, 3, false),
      Bytes{},
      Bytes{20, 0, 0, 0, 0, 0, 0, 4},
  };

  Corpus whole(root, "whole_file_fuzzer");
  Corpus encoder(root, "encoder_fuzzer");
  Corpus decoder(root, "decoder_fuzzer");
  for (const Bytes& d : designs) {
    encoder.Add(d);
    for (const uint8_t version : {uint8_t{0}, uint8_t{2}}) {
      const Bytes file = TrackFile(d, version);
      whole.Add(file);
      decoder.Add(file);
    }
  }
  // Tiny and damaged files: no checksum, the version-2 checksum of nothing, a literal
  // block that runs into the checksum and past the end, the control bytes no encoder
  // writes.
  const std::vector<Bytes> odd = {
      {},
      {0x41},
      {0x3F, 0x2B, 0xFE, 0xFF},
      {0x84, 0x59, 0xFE, 0xFF},
      {0x05, 0x41, 0x42, 0x01, 0x02, 0x03, 0x04},
      {0x7F, 0x41, 0x01, 0x02, 0x03, 0x04},
      {0x80, 0x41, 0x81, 0x42, 0x82, 0x43, 0x01, 0x02, 0x03, 0x04},
      {0x82, 0x14, 0x82, 0x04, 0x82, 0x80, 0x01, 0x02, 0x03, 0x04},
  };
  for (const Bytes& f : odd) {
    whole.Add(f);
    decoder.Add(f);
  }
  for (const std::string& s :
       {std::string("AAA"), std::string("ABBC"), std::string(126, 'X'), std::string(251, 'X')}) {
    encoder.Add(s);
  }

  // The sequel's designs: a ride with every list and each scenery kind, a maze, a shuttle,
  // one with leftovers after its lists, one cut inside its scenery.
  Corpus sequel(root, "sequel_fuzzer");
  const Bytes ride = SequelDesign(
      0x34, 0x01, {0x02, 0x00, 0x6E, 0x80, 0xD9, 0x01, 0x10, 0x00, 0x01, 0x00},
      {SequelEntrance(0, 0x01, 64, -32), SequelEntrance(1, 0x83, 96, 32)},
      {SequelScenery(1, 1, 2, 0x05), SequelScenery(2, -1, 3, 0x02), SequelScenery(3, 0, -2, 0x21),
       SequelScenery(4, 2, 2, 0x00), SequelScenery(5, 1, 1, 0x13)},
      {9, 8, 7});
  for (const Bytes& body : {ride, Bytes(ride.begin(), ride.end() - 12),
                            SequelDesign(0x2A, 0x04, {0x02, 0x00, 0x05, 0x00}, {}, {}),
                            SequelMazeDesign({MazeEntry(0, 0, 0x0123), MazeEntry(1, 0, 0x0801),
                                              MazeEntry(2, 1, 0x0F00), MazeEntry(3, 1, 0x8003)},
                                             {SequelScenery(1, 1, 1, 0x00)}, {1, 2})}) {
    sequel.Add(TrackFile(body, kSequelFileVersion));
  }

  // Laid over a whole picture by the target: a byte or two at a row's offset or its marks.
  Corpus picture(root, "preview_picture_fuzzer");
  for (const Bytes& b : std::vector<Bytes>{{}, {7}, {0, 0, 0x91}, {3, 1, 0x7E, 2, 0xFE, 9, 0}}) {
    picture.Add(b);
  }

  Corpus reg(root, "system_reg_fuzzer");
  const std::string head =
      "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n\n";
  const std::string key =
      "[Software\\\\Fish Technology Group\\\\RollerCoaster Tycoon Setup] 1700000000\n";
  reg.Add(head + key + "#time=1da0b1c2d3e4f50\n\"Path\"=\"C:\\\\Games\\\\RCT\"\n");
  reg.Add(head +
          "[Software\\\\Wow6432Node\\\\Fish Technology Group\\\\RollerCoaster Tycoon Setup]\n"
          "\"Path\"=str(2):\"%ProgramFiles%\\\\RCT\\\\\"\n");
  reg.Add(head + key + "\"PATH\"=hex(2):43,00,3a,00,5c,00,52,00,\\\n  43,00,54,00,00,00\n");
  reg.Add(head + key + "\"Path\"=dword:00000001\n");
  reg.Add(head + key + "\"Version\"=\"1.0\"\n@=\"default\"\n");
  reg.Add(head + key + "\"Path\"=\"D:\\\\R\\xe9\\x00t\\101\\\"q\\\"\"\n");
  reg.Add(head + "[Software\\\\Other]\n\"Path\"=\"C:\\\\Elsewhere\"\n");

  Corpus vdf(root, "steam_library_fuzzer");
  vdf.Add(
      "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/p/.local/share/Steam\"\n"
      "\t\t\"apps\"\n\t\t{\n\t\t\t\"285310\"\t\t\"1024\"\n\t\t}\n\t}\n\t\"1\"\n\t{\n"
      "\t\t\"path\"\t\t\"/mnt/games/SteamLibrary\"\n\t}\n}\n");
  vdf.Add(
      "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n"
      "\t\"1\"\t\t\"D:\\\\SteamLibrary\"\n}\n");
  vdf.Add("// hand-edited\nlibraryfolders { 0 { path /srv/steam [$LINUX] } }\n");
  vdf.Add("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/unclosed\n");
  return 0;
}
