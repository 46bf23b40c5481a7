// Writes the track design files that the scripts' checks open, made by the tests' own
// builder, so that no script spells a design's bytes by hand:
//   Wild Mouse.TD4   a Steel Wild Mouse Roller Coaster of three track elements, version 2
//   Wild Mouse.TP4   its preview picture, as the game writes one
//   make_test_designs OUT_DIR
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/designs.h"
#include "support/preview_pictures.h"
#include "support/test_files.h"

using namespace flipwright::test;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_test_designs OUT_DIR\n");
    return 2;
  }
  const std::filesystem::path out = PathOf(argv[1]);
  std::filesystem::create_directories(out);
  WriteFile(Utf8Of(out / "Wild Mouse.TD4"), TrackFile(OrdinaryDesign(54, 3), 2));
  WriteFile(Utf8Of(out / "Wild Mouse.TP4"), GamePicture(0));
  return 0;
}
