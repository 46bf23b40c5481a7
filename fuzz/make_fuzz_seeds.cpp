// Writes the seed corpus of the fuzz targets: small designs and files of every kind the
// program meets (ordinary rides and mazes, both header lengths, both versions, damaged and
// tiny files) and a few system.reg texts. One folder per target under the folder given.
//   make_fuzz_seeds OUT_DIR
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "design/byte_stream.h"
#include "design/save_design.h"

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

namespace {

// A design's header: ride type at 0, flags at 7, the list from 56 or 196.
Bytes Header(uint8_t rideType, uint8_t flags) {
  Bytes h((flags & 4) != 0 ? 196 : 56, 0);
  h[0] = rideType;
  h[7] = flags;
  for (size_t i = 8; i < h.size(); ++i) {
    h[i] = static_cast<uint8_t>(i * 7);  // header bytes the program carries, not reads
  }
  return h;
}

Bytes Ride(uint8_t rideType, uint8_t flags, size_t records, bool endMarker) {
  Bytes d = Header(rideType, flags);
  for (size_t i = 0; i < records; ++i) {
    d.push_back(static_cast<uint8_t>((i * 37) % 255));  // element types, never 0xFF
    d.push_back(static_cast<uint8_t>(i));
  }
  if (endMarker) {
    d.insert(d.end(), {0xFF, 0x00, 0x11, 0x22, 0x33});  // what follows the list is kept
  }
  return d;
}

Bytes Maze(uint8_t flags, uint8_t direction, bool endEntry) {
  Bytes d = Header(20, flags);
  for (uint8_t x = 0; x < 4; ++x) {
    for (uint8_t y = 0; y < 3; ++y) {
      const uint16_t walls = static_cast<uint16_t>(0x1111u << (x + y) % 4);
      d.insert(d.end(), {x, y, static_cast<uint8_t>(walls), static_cast<uint8_t>(walls >> 8)});
    }
  }
  d.insert(d.end(), {1, 0, 0x02, 0x08});  // a direction entry that is not the end
  if (endEntry) {
    d.insert(d.end(), {2, 2, direction, 0x80, 9, 9, 9, 9});
  }
  return d;
}

Bytes File(const Bytes& design, uint8_t version) {
  return flipwright::EncodeTrackFile(flipwright::ByteStream(design), version).Contents();
}

class Corpus {
 public:
  Corpus(const fs::path& root, const std::string& target) : Dir(root / target) {
    fs::create_directories(Dir);
  }
  void Add(const Bytes& bytes) {
    std::ofstream f(Dir / ("seed-" + std::to_string(++Count)), std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  }
  void Add(const std::string& text) { Add(Bytes(text.begin(), text.end())); }

 private:
  fs::path Dir;
  int Count = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds OUT_DIR\n");
    return 2;
  }
  const fs::path root = argv[1];

  const std::vector<Bytes> designs = {
      Ride(54, 0x00, 120, true),
      Ride(0, 0x04, 30, true),
      Ride(90, 0x00, 5, true),
      Ride(17, 0xFB, 0, true),
      Ride(51, 0x00, 12, false),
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
      const Bytes file = File(d, version);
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
