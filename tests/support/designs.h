// Decoded designs built from their parts, and the track design files that hold them.
//   HeaderBytes(flags)     where the element list starts (design/contents.h's), as a size
//   MakeDesign             header, element list, bytes behind the list
//   Zeros, Patterned, Carried   what a header holds besides the ride type and the flags
//   PatternedDesign        the same with no header byte zero, for transforms that must keep them
//   TrackRecords           n track element records of FewSymmetric or EveryType, no end
//                          marker; Records those given; OrdinaryDesign a ride of them
//   MazeDesign, MazeEntry, SmallMaze: mazes
//   TrackFile              the whole file that Save writes for a design in a file version
//   OpenedFromFile         a design opened through the core from the file that holds it
//   SequelDesign, SequelScenery, SequelEntrance, SequelMazeDesign: designs of the sequel
//                          (*.TD6), built from their lists; SequelCoaster the examples' ride;
//                          OpenedSequel opens one
// The tests, the fuzzers' seeds and the benchmarks all build their designs here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "design/byte_stream.h"
#include "design/contents.h"
#include "design/open_design.h"
#include "design/save_design.h"
#include "design/sequel_design.h"
#include "design/track_file.h"
#include "support/test_files.h"

namespace flipwright::test {

// The header's length, as the program reads it from the flags byte.
inline constexpr size_t kShortHeaderBytes = flipwright::kShortHeaderBytes;
inline constexpr size_t kLongHeaderBytes = flipwright::kLongHeaderBytes;
inline constexpr size_t HeaderBytes(uint8_t flags) {
  return static_cast<size_t>(flipwright::HeaderBytes(flags));
}

// What a header holds at offset, besides the ride type and the flags byte.
using HeaderFill = std::function<uint8_t(size_t offset)>;
inline uint8_t Zeros(size_t) {
  return 0;
}
// No byte of it is zero: where the sum wraps to zero (offset 145 of a long header) it takes
// another, so that a transform that zeroes a header byte shows there too.
inline uint8_t Patterned(size_t offset) {
  const auto b = static_cast<uint8_t>(offset * 37 + 11);
  return b != 0 ? b : 0xA5;
}
// Zeros up to the flags byte, then bytes that the program carries and does not read.
inline uint8_t Carried(size_t offset) {
  return static_cast<uint8_t>(offset <= kFlagsOffset ? 0 : offset * 7);
}

// A header of HeaderBytes(flags) bytes from fill, the ride type at offset 0 and flags at
// offset 7; then list (its end record included, or not, as the test wants); then tail.
inline Bytes MakeDesign(uint8_t rideType, uint8_t flags, const Bytes& list, const Bytes& tail = {},
                        const HeaderFill& fill = Zeros) {
  Bytes d(HeaderBytes(flags));
  for (size_t i = 0; i < d.size(); ++i) {
    d[i] = fill(i);
  }
  d[kRideTypeOffset] = rideType;
  d[kFlagsOffset] = flags;
  return Concat({d, list, tail});
}

// A design whose header bytes, the flags byte's other bits too, are not zero: a transform
// that strays into the header shows.
inline Bytes PatternedDesign(uint8_t rideType, bool longHeader, const Bytes& list,
                             const Bytes& tail = {}) {
  const uint8_t pattern = Patterned(kFlagsOffset);
  const auto flags =
      static_cast<uint8_t>(longHeader ? pattern | kLongHeaderFlag : pattern & ~kLongHeaderFlag);
  return MakeDesign(rideType, flags, list, tail, Patterned);
}

// The type of record i: FewSymmetric's are seldom of a type that mirrors to itself;
// EveryType's are spread over all that a list may hold, the end marker aside.
using RecordType = uint8_t (*)(int i);
inline uint8_t FewSymmetric(int i) {
  return static_cast<uint8_t>(1 + i % 200);
}
inline uint8_t EveryType(int i) {
  return static_cast<uint8_t>((i * 37) % 255);
}

// elementCount track element records, without the end marker.
inline Bytes TrackRecords(int elementCount, RecordType typeOf = FewSymmetric) {
  Bytes list;
  for (int i = 0; i < elementCount; ++i) {
    list.push_back(typeOf(i));
    list.push_back(static_cast<uint8_t>(i));
  }
  return list;
}

// Track element records as given, each (type, second byte), without the end marker.
inline Bytes Records(std::initializer_list<std::pair<uint8_t, uint8_t>> records) {
  Bytes list;
  for (const auto& [type, second] : records) {
    list.push_back(type);
    list.push_back(second);
  }
  return list;
}

// An ordinary ride: elementCount track element records, the end marker and a few bytes
// behind the list. The header's bytes after the flags byte are not zero, and must come back
// as they were.
inline Bytes OrdinaryDesign(uint8_t rideType, int elementCount, uint8_t flags = 0,
                            RecordType typeOf = FewSymmetric) {
  return MakeDesign(rideType, flags, Concat({TrackRecords(elementCount, typeOf), {0xFF, 0x00}}),
                    {0x11, 0x22, 0x33}, Carried);
}

// One maze entry: x, y and the little-endian word.
inline Bytes MazeEntry(uint8_t x, uint8_t y, uint16_t word) {
  return {x, y, static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>(word >> 8)};
}

// The little-endian word at offset.
inline uint16_t WordAt(const Bytes& d, size_t offset) {
  return static_cast<uint16_t>(d[offset] | d[offset + 1] << 8);
}

// A hedge maze: the short header, then its entries as given (the last one the end entry).
inline Bytes MazeDesign(std::initializer_list<Bytes> entries) {
  return MakeDesign(kHedgeMaze, 0, Concat(entries));
}

inline Bytes SmallMaze() {
  return MazeDesign({MazeEntry(0, 0, 0x0123), MazeEntry(1, 0, 0x4008), MazeEntry(2, 1, 0x0F00),
                     MazeEntry(2, 2, 0x8000)});
}

// The whole file that Save writes for design in FileVersion.
inline Bytes TrackFile(const Bytes& design, uint8_t FileVersion) {
  return EncodeTrackFile(ByteStream(design), FileVersion).Contents();
}

// design, saved in version 2 and opened again as Open opens a file: what a test of a
// later step takes, scanned the one way every front-end scans.
inline OpenedDesign OpenedFromFile(const Bytes& design) {
  return OpenTrackBytes(ByteStream(TrackFile(design, 2)), "design.TD4");
}

// A scenery record of the sequel: kind in the low nibble of the object's first byte (its
// high nibble and the name's other 15 bytes patterned from tag), then x, y, z, flags and
// two colours.
inline Bytes SequelScenery(uint8_t kind, int8_t x, int8_t y, uint8_t flags, uint8_t tag = 1,
                           int8_t z = 2) {
  Bytes r(kSceneryRecordBytes);
  r[0] = static_cast<uint8_t>((tag << 4) | (kind & 0x0F));
  for (size_t i = 1; i < kSceneryPlaceOffset; ++i) {
    r[i] = static_cast<uint8_t>('A' + (tag + i) % 26);
  }
  r[16] = static_cast<uint8_t>(x);
  r[17] = static_cast<uint8_t>(y);
  r[18] = static_cast<uint8_t>(z);
  r[19] = flags;
  r[20] = static_cast<uint8_t>(0x20 + tag);
  r[21] = static_cast<uint8_t>(0x40 + tag);
  return r;
}

// An entrance or exit of a tracked ride: z, flags (bits 0-1 its direction, bit 7 an exit),
// x and y in 1/32 of a tile.
inline Bytes SequelEntrance(int8_t z, uint8_t flags, int16_t x, int16_t y) {
  const auto ux = static_cast<uint16_t>(x);
  const auto uy = static_cast<uint16_t>(y);
  return {static_cast<uint8_t>(z),         flags,
          static_cast<uint8_t>(ux & 0xFF), static_cast<uint8_t>(ux >> 8),
          static_cast<uint8_t>(uy & 0xFF), static_cast<uint8_t>(uy >> 8)};
}

// The sequel's header: no byte zero (so that a transform that strays into it shows), the
// ride type at 0, the operating mode at 6, byte 7 as the sequel writes it (colour scheme
// 1) and the vehicle's name at 0x74, padded with spaces.
inline Bytes SequelHeader(uint8_t rideType, uint8_t mode, std::string_view vehicle = "ZZTOP") {
  Bytes h(kSequelHeaderBytes);
  for (size_t i = 0; i < h.size(); ++i) {
    h[i] = Patterned(i);
  }
  h[kRideTypeOffset] = rideType;
  h[kSequelModeOffset] = mode;
  h[kFlagsOffset] = kSequelFlagsMark | 0x01;
  for (size_t i = 0; i < kSequelVehicleBytes; ++i) {
    h[kSequelVehicleOffset + i] = i < vehicle.size() ? static_cast<uint8_t>(vehicle[i]) : ' ';
  }
  return h;
}

// A tracked ride of the sequel: track records (without the end marker), entrances,
// scenery, each list closed by its end marker, then rest (what follows the last list).
inline Bytes SequelDesign(uint8_t rideType, uint8_t mode, const Bytes& track,
                          std::initializer_list<Bytes> entrances,
                          std::initializer_list<Bytes> scenery, const Bytes& rest = {},
                          std::string_view vehicle = "ZZTOP") {
  Bytes end = {kSequelListEnd};
  return Concat({SequelHeader(rideType, mode, vehicle), track, end, Concat(entrances), end,
                 Concat(scenery), end, rest});
}

// A hedge maze of the sequel: its records (MazeEntry; entrance and exit among them), the
// four zero bytes that end them, then scenery and rest as above.
inline Bytes SequelMazeDesign(std::initializer_list<Bytes> records,
                              std::initializer_list<Bytes> scenery, const Bytes& rest = {}) {
  return Concat({SequelHeader(kHedgeMaze, 0x0B), Concat(records), Bytes(4, 0), Concat(scenery),
                 Bytes{kSequelListEnd}, rest});
}

// The sequel's ride of the examples: a wooden coaster run as a circuit, with banked slopes the
// first game's table would take for other pieces, its entrance and exit and one object of
// each scenery kind (a large object and a banner that a mirror leaves out, a small object it
// cannot flip), then restBytes after its lists. Another ride type or mode gives the same
// track on a ride the transforms may refuse.
inline constexpr uint8_t kSequelWoodenCoaster = 0x34;
inline Bytes SequelCoaster(uint8_t rideType = kSequelWoodenCoaster,
                           uint8_t mode = kContinuousCircuitMode, size_t restBytes = 40) {
  return SequelDesign(
      rideType, mode, {0x02, 0x00, 0x6E, 0x80, 0x74, 0x00, 0x01, 0x00},
      {SequelEntrance(0, 0x01, 64, -32), SequelEntrance(0, 0x83, 96, 32)},
      {SequelScenery(1, 1, 2, 0x05), SequelScenery(2, -1, 3, 0x02), SequelScenery(3, 0, -2, 0x21),
       SequelScenery(4, 2, 2, 0x00), SequelScenery(5, 1, 1, 0x13)},
      Bytes(restBytes, 0));
}

// A design of the sequel opened from the file the sequel writes for body.
inline OpenedDesign OpenedSequel(const Bytes& body, const std::string& name = "design.TD6") {
  return OpenTrackBytes(ByteStream(TrackFile(body, kSequelFileVersion)), name);
}

}  // namespace flipwright::test
