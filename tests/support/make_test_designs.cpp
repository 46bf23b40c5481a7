// Writes the track design files and preview pictures that the scripts' checks open, made by
// the tests' own builder, so that no script spells a design's or a picture's bytes by hand:
//   Wild Mouse.TD4   a Steel Wild Mouse Roller Coaster of three track elements, version 2
//   Wild Mouse.TP4   its preview picture, as the game writes one
// and, with --page, the page's tests' and its bench row's files besides:
//   No End Marker.TD4  12 bytes that decode to 257: 100 whole records, no end marker
//   Checksum Only.TD4  a valid checksum of a body of nothing
//   page/              one design of each file version, a hedge maze, a file that ends
//                      inside a block and one whose checksum was changed; a lift hill whose
//                      chain Reverse brings down the drop, and a ride with a corkscrew,
//                      which Reverse refuses; and the sequel's designs: a wooden coaster
//                      with a large object, a banner and a small object (Black Widow.TD6),
//                      the same run as a shuttle and as the Multi-Dimension Roller Coaster,
//                      which Reverse refuses, a pirate ship, which both refuse, and a maze
//                      with its entrance and exit (Sequel Maze.TD6)
//   Too Large.TD4      one byte past the largest file Open takes, all of one byte, so that
//                      a test can make it again in a browser from its size and that byte
//   pictures/Game N.TP4, N from 0 to 7: preview pictures as the game writes them
//                      (GamePicture(N)), each with Game N Flipped.TP4, its flip pixel by pixel
//   bench/Realistic N.TD4, N from 0 to 15: designs of the size the game writes, in version
//                      N % 3
//   make_test_designs OUT_DIR [--page]
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/bench_data.h"
#include "design/errors.h"
#include "design/sequel_design.h"
#include "design/track_file.h"
#include "support/designs.h"
#include "support/preview_pictures.h"
#include "support/test_files.h"

using namespace flipwright::test;

int main(int argc, char** argv) {
  const bool odd = argc == 3 && std::string(argv[2]) == "--page";
  if (argc != 2 && !odd) {
    std::fprintf(stderr, "usage: make_test_designs OUT_DIR [--page]\n");
    return 2;
  }
  const std::filesystem::path out = PathOf(argv[1]);
  std::filesystem::create_directories(out);
  WriteFile(Utf8Of(out / "Wild Mouse.TD4"), TrackFile(OrdinaryDesign(54, 3), 2));
  WriteFile(Utf8Of(out / "Wild Mouse.TP4"), GamePicture(0));
  if (odd) {
    flipwright::ByteStream noEnd(Bytes{0x84, 0x41, 0xFD, 0x41, 0x84, 0x42, 0xFE, 0x42});
    flipwright::AppendChecksum(noEnd, 2);
    WriteFile(Utf8Of(out / "No End Marker.TD4"), noEnd.Contents());
    flipwright::ByteStream checksumOnly;
    flipwright::AppendChecksum(checksumOnly, 2);
    WriteFile(Utf8Of(out / "Checksum Only.TD4"), checksumOnly.Contents());

    const std::filesystem::path page = out / "page";
    std::filesystem::create_directories(page);
    WriteFile(Utf8Of(page / "Version Zero.TD4"), TrackFile(OrdinaryDesign(54, 12), 0));
    WriteFile(Utf8Of(page / "Long Header.TD4"),
              TrackFile(OrdinaryDesign(15, 40, flipwright::kLongHeaderFlag), 1));
    const Bytes v2 = TrackFile(OrdinaryDesign(51, 7), 2);
    WriteFile(Utf8Of(page / "Version Two.TD4"), v2);
    // A maze with an entrance and its exit, whose plan shows both doors.
    WriteFile(Utf8Of(page / "Hedge Maze.TD4"),
              TrackFile(MazeDesign({MazeEntry(0, 0, 0x0123), MazeEntry(1, 0, 0x4008),
                                    MazeEntry(2, 0, 0x0F00), MazeEntry(0, 1, 0x1111),
                                    MazeEntry(1, 1, 0x0000), MazeEntry(2, 1, 0x2222),
                                    MazeEntry(3, 1, 0x0801), MazeEntry(2, 2, 0x8000)}),
                        2));
    // A literal block that claims 17 bytes where 3 follow before the stored checksum.
    Bytes damaged = TrackFile(OrdinaryDesign(73, 9), 2);
    damaged.insert(damaged.end() - 4, {0x10, 1, 2, 3});
    WriteFile(Utf8Of(page / "Damaged.TD4"), damaged);
    Bytes wrongChecksum = v2;
    wrongChecksum.back() ^= 0x5A;
    WriteFile(Utf8Of(page / "Wrong Checksum.TD4"), wrongChecksum);
    // Begin station, flat to 25° up and 25° up with the chain (0x80), 25° up to flat, a left
    // quarter turn, end station.
    WriteFile(Utf8Of(page / "Lift Hill.TD4"),
              TrackFile(PatternedDesign(54, false,
                                        {0x02, 0x01, 0x06, 0x80, 0x04, 0x80, 0x09, 0x02, 0x10, 0x05,
                                         0x01, 0x04, 0xFF, 0},
                                        {0x06, 0x04}),
                        2));
    // Element 2 is a left corkscrew up, which has no sure reverse.
    WriteFile(
        Utf8Of(page / "Corkscrew.TD4"),
        TrackFile(PatternedDesign(19, false, {0x02, 0, 0x00, 0, 0x3A, 0, 0x01, 0, 0xFF, 0}), 1));

    // The examples' ride of the sequel, on other rides and modes that the transforms refuse.
    const auto sequelRide = [](uint8_t rideType, uint8_t mode) {
      return TrackFile(SequelCoaster(rideType, mode), flipwright::kSequelFileVersion);
    };
    constexpr uint8_t kWoodenCoaster = kSequelWoodenCoaster;
    constexpr uint8_t kPirateShip = 0x1A;
    constexpr uint8_t kShuttleMode = 0x04;
    WriteFile(Utf8Of(page / "Black Widow.TD6"),
              sequelRide(kWoodenCoaster, flipwright::kContinuousCircuitMode));
    WriteFile(Utf8Of(page / "Shuttle.TD6"), sequelRide(kWoodenCoaster, kShuttleMode));
    WriteFile(Utf8Of(page / "Twister.TD6"),
              sequelRide(flipwright::kMultiDimensionCoaster, flipwright::kContinuousCircuitMode));
    WriteFile(Utf8Of(page / "Pirate Ship.TD6"),
              sequelRide(kPirateShip, flipwright::kContinuousCircuitMode));
    WriteFile(Utf8Of(page / "Sequel Maze.TD6"),
              TrackFile(SequelMazeDesign({MazeEntry(0, 0, 0x0123), MazeEntry(1, 0, 0x4008),
                                          MazeEntry(2, 0, 0x0F00), MazeEntry(0, 1, 0x1111),
                                          MazeEntry(1, 1, 0x0000), MazeEntry(2, 1, 0x2222),
                                          MazeEntry(3, 1, 0x0801), MazeEntry(2, 2, 0x8000)},
                                         {SequelScenery(1, 1, 1, 0x00)}),
                        flipwright::kSequelFileVersion));

    WriteFile(Utf8Of(out / "Too Large.TD4"), Repeat(0x41, flipwright::kMaxDesignBytes + 1));

    const std::filesystem::path pictures = out / "pictures";
    std::filesystem::create_directories(pictures);
    for (uint8_t seed = 0; seed < 8; ++seed) {
      const std::string name = "Game " + std::to_string(seed);
      WriteFile(Utf8Of(pictures / (name + ".TP4")), GamePicture(seed));
      WriteFile(Utf8Of(pictures / (name + " Flipped.TP4")), FlippedByHand(GamePicture(seed)));
    }

    const std::filesystem::path bench = out / "bench";
    std::filesystem::create_directories(bench);
    for (uint32_t n = 0; n < 16; ++n) {
      WriteFile(Utf8Of(bench / ("Realistic " + std::to_string(n) + ".TD4")),
                TrackFile(flipwright::bench::RealisticDesign(n), static_cast<uint8_t>(n % 3)));
    }
  }
  return 0;
}
