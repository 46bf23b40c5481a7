// Writes the track design files that the scripts' checks open, made by the tests' own
// builder, so that no script spells a design's bytes by hand:
//   Wild Mouse.TD4   a Steel Wild Mouse Roller Coaster of three track elements, version 2
//   Wild Mouse.TP4   its preview picture, as the game writes one
// and, with --odd, the files that open but are not whole, for the page's tests:
//   No End Marker.TD4  12 bytes that decode to 257: 100 whole records, no end marker
//   Checksum Only.TD4  a valid checksum of a body of nothing
//   make_test_designs OUT_DIR [--odd]
#include <cstdio>
#include <filesystem>
#include <string>

#include "design/track_file.h"
#include "support/designs.h"
#include "support/preview_pictures.h"
#include "support/test_files.h"

using namespace flipwright::test;

int main(int argc, char** argv) {
  const bool odd = argc == 3 && std::string(argv[2]) == "--odd";
  if (argc != 2 && !odd) {
    std::fprintf(stderr, "usage: make_test_designs OUT_DIR [--odd]\n");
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
  }
  return 0;
}
