// The page's door to the core: each call is one step of Open, Make Mirror Image or Save,
// or one thing the page shows, taken from design/, mirror/ and preview/ unchanged.
#include "web/core_interface.h"

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "design/byte_stream.h"
#include "design/contents.h"
#include "design/errors.h"
#include "design/open_design.h"
#include "design/save_design.h"
#include "flipwright_version.h"
#include "mirror/file_name.h"
#include "mirror/mirror.h"
#include "preview/element_list.h"
#include "preview/maze_plan.h"
#include "preview/plan_svg.h"

namespace {

using namespace flipwright;

struct Opened {
  std::string Name;
  std::string OpenError;
  OpenedDesign Design;
  bool Mirrored = false;
  std::string MirrorError;
  ByteStream MirroredTrackData;
  DesignState MirroredState;
  std::string MirrorName;
  ByteStream Encoded;
};

std::map<int32_t, std::unique_ptr<Opened>> OpenDesigns;
int32_t LastHandle = 0;
// What a call that returns text returns: valid until the next such call.
std::string Returned;

const char* Return(std::string text) {
  Returned = std::move(text);
  return Returned.c_str();
}

// A handle the page no longer holds gives an empty design's answers rather than a crash.
Opened& Find(int32_t handle) {
  static Opened none{.Name = "", .OpenError = "no such design"};
  const auto found = OpenDesigns.find(handle);
  return found == OpenDesigns.end() ? none : *found->second;
}

bool Usable(const Opened& o) {
  return o.OpenError.empty();
}

template <typename Row>
std::string PairLines(const std::vector<Row>& before, const std::vector<Row>& after) {
  std::string lines;
  for (const preview::RowPair<Row>& pair : preview::PairRows(before, after)) {
    lines += pair.Changed ? "1\t" : "0\t";
    lines += pair.Before != nullptr ? preview::RowText(*pair.Before) : "";
    lines += '\t';
    lines += pair.After != nullptr ? preview::RowText(*pair.After) : "";
    lines += '\n';
  }
  return lines;
}

}  // namespace

extern "C" {

const char* FlipwrightVersion() {
  return FLIPWRIGHT_VERSION;
}

const char* FlipwrightSizeError(const char* name, double size) {
  if (size <= static_cast<double>(kMaxDesignBytes)) {
    return Return("");
  }
  return Return(TooLargeText(name, static_cast<uint64_t>(size)));
}

const char* FlipwrightReadError(const char* name, const char* reason) {
  return Return(CannotOpenText(name, reason));
}

int32_t FlipwrightOpen(const char* name, const uint8_t* bytes, uint32_t size) {
  auto opened = std::make_unique<Opened>();
  opened->Name = name;
  try {
    opened->Design = OpenTrackBytes(ByteStream(std::vector<uint8_t>(bytes, bytes + size)), name);
  } catch (const std::exception& e) {
    opened->OpenError = e.what();
  }
  const int32_t handle = ++LastHandle;
  OpenDesigns.emplace(handle, std::move(opened));
  return handle;
}

void FlipwrightClose(int32_t handle) {
  OpenDesigns.erase(handle);
}

const char* FlipwrightOpenError(int32_t handle) {
  return Return(Find(handle).OpenError);
}

int32_t FlipwrightRideType(int32_t handle) {
  return Find(handle).Design.RideType;
}

const char* FlipwrightRideTypeName(int32_t handle) {
  return Return(RideTypeName(Find(handle).Design.RideType));
}

int32_t FlipwrightIsMaze(int32_t handle) {
  return Find(handle).Design.RideType == kHedgeMaze ? 1 : 0;
}

const char* FlipwrightCountText(int32_t handle) {
  const OpenedDesign& d = Find(handle).Design;
  return Return(ElementCountText(d.RideType, d.State.ElementCount));
}

int32_t FlipwrightFileVersion(int32_t handle) {
  return Find(handle).Design.State.FileVersion;
}

int32_t FlipwrightChecksumValid(int32_t handle) {
  const Opened& o = Find(handle);
  return Usable(o) && ChecksumValid(o.Design) ? 1 : 0;
}

const char* FlipwrightNotes(int32_t handle) {
  const Opened& o = Find(handle);
  std::string lines;
  if (Usable(o)) {
    for (const DesignNote& note : DesignNotes(o.Design)) {
      lines.append(note.Label).append(": ").append(note.Text).append("\n");
    }
  }
  return Return(lines);
}

int32_t FlipwrightMirror(int32_t handle) {
  Opened& o = Find(handle);
  if (!Usable(o)) {
    return 0;
  }
  if (!o.Mirrored) {
    o.Mirrored = true;
    // As `flipwright-cli mirror` does for one file: Make Mirror Image, then Save's file.
    // The design as opened stays beside it for the element lists.
    o.MirroredTrackData = o.Design.TrackData;
    o.MirroredState = o.Design.State;
    MirrorDesign(o.MirroredTrackData, o.MirroredState);
    o.MirrorName = MirrorNameThatFits(o.Name);
    try {
      o.Encoded = EncodeTrackFile(o.MirroredTrackData, o.MirroredState.FileVersion);
    } catch (const std::exception& e) {
      o.MirrorError = e.what();
    }
  }
  return o.MirrorError.empty() ? 1 : 0;
}

const char* FlipwrightMirrorError(int32_t handle) {
  const Opened& o = Find(handle);
  return Return(Usable(o) ? o.MirrorError : o.OpenError);
}

const char* FlipwrightMirrorName(int32_t handle) {
  return Return(Find(handle).MirrorName);
}

const char* FlipwrightSameNameText(const char* name, const char* earlier, const char* file) {
  return Return(SameMirrorNameText(name, earlier, file));
}

const uint8_t* FlipwrightMirrorBytes(int32_t handle) {
  return Find(handle).Encoded.Data();
}

uint32_t FlipwrightMirrorSize(int32_t handle) {
  return static_cast<uint32_t>(Find(handle).Encoded.Size());
}

const char* FlipwrightElementRows(int32_t handle) {
  Opened& o = Find(handle);
  if (!Usable(o)) {
    return Return("");
  }
  FlipwrightMirror(handle);
  const OpenedDesign& d = o.Design;
  if (d.RideType == kHedgeMaze) {
    return Return(PairLines(preview::MazeEntryRows(d.TrackData, d.State),
                            preview::MazeEntryRows(o.MirroredTrackData, o.MirroredState)));
  }
  return Return(PairLines(preview::TrackElementRows(d.TrackData, d.State),
                          preview::TrackElementRows(o.MirroredTrackData, o.MirroredState)));
}

const char* FlipwrightChangedRowGround() {
  static const std::string ground = [] {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) {
      text += kDigits[(preview::kChangedRowGround >> shift) & 0xF];
    }
    return text;
  }();
  return ground.c_str();
}

const char* FlipwrightPlanSvg(int32_t handle) {
  Opened& o = Find(handle);
  if (!Usable(o) || o.Design.RideType != kHedgeMaze) {
    return Return("");
  }
  FlipwrightMirror(handle);
  return Return(preview::PlanSvg(
      {{preview::AsOpenedTitle(o.Name), preview::BuildMazePlan(o.Design.TrackData, o.Design.State)},
       {preview::MirrorImageTitle(o.MirrorName),
        preview::BuildMazePlan(o.MirroredTrackData, o.MirroredState)}}));
}

}  // extern "C"
