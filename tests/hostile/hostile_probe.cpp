// The hostile inputs one at a time, for hostile_limits.sh to measure each open's peak
// memory and time from outside:
//   hostile_probe list FOLDER     makes every input in FOLDER; one line each:
//                                 name, path, needs-unprivileged, refused (tab-separated)
//   hostile_probe core PATH       opens PATH through the core
//   hostile_probe window PATH     opens PATH through the window logic's Open
// The open modes exit 0 when the file opened, 1 when it was refused (the error on stderr).
#include <cstdio>
#include <cstring>
#include <string>

#include "design/errors.h"
#include "design/open_design.h"
#include "hostile/hostile_inputs.h"
#include "support/window_fixture.h"

using namespace flipwright;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: hostile_probe list FOLDER | core PATH | window PATH\n");
    return 2;
  }
  const std::string mode = argv[1];
  const std::string arg = argv[2];
  if (mode == "list") {
    for (const test::HostileInput& in : test::HostileInputs()) {
      const std::string path = in.Make(arg);
      std::printf("%s\t%s\t%d\t%d\n", in.Name.c_str(), path.c_str(), in.NeedsUnprivileged ? 1 : 0,
                  in.Error ? 1 : 0);
    }
    return 0;
  }
  if (mode == "core") {
    try {
      const OpenedDesign d = OpenTrackFile(arg);
      std::printf("opened: %zu bytes, %zu decoded\n", d.RawData.Size(), d.TrackData.Size());
      return 0;
    } catch (const DesignError& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 1;
    }
  }
  if (mode == "window") {
    test::Window w;
    w.Open(arg);
    if (!w.View.Errors.empty()) {
      std::fprintf(stderr, "%s\n", w.View.Errors[0].c_str());
      return 1;
    }
    std::printf("%s\n", w.View.StatusText.c_str());
    return 0;
  }
  std::fprintf(stderr, "hostile_probe: no mode %s\n", mode.c_str());
  return 2;
}
