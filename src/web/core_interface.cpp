// The page's door to the core: each call is one step of Open, Make Mirror Image or Save,
// or one thing the page shows, taken from design/, mirror/ and preview/ unchanged.
#include "web/core_interface.h"

#include <exception>
#include <iomanip>
#include <locale>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "design/byte_stream.h"
#include "design/contents.h"
#include "design/errors.h"
#include "design/open_design.h"
#include "design/preview_picture.h"
#include "flipwright_version.h"
#include "mirror/file_name.h"
#include "mirror/make_mirror_image.h"
#include "mirror/mirror.h"
#include "preview/element_list.h"
#include "preview/maze_plan.h"
#include "preview/plan_style.h"
#include "preview/plan_svg.h"
#include "preview/view_words.h"

namespace {

using namespace flipwright;

struct Opened {
  std::string Name;
  std::string OpenError;
  OpenedDesign Design;
  std::optional<DesignPicture> Picture;
  bool Mirrored = false;
  std::string MirrorError;
  MirrorImage Image;
  std::string MirrorName;
};

std::map<int32_t, std::unique_ptr<Opened>> OpenDesigns;
int32_t LastHandle = 0;
// What a call that returns text returns: valid until the next such call.
std::string Returned;

// The paths given together, for FlipwrightPairing, then the pictures it left alone.
std::vector<std::string> Paired;
std::vector<std::string> LeftAlone;

// The browser's paths always part their folders with "/".
std::string FolderPart(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

const char* Return(std::string text) {
  Returned = std::move(text);
  return Returned.c_str();
}

// A handle the page no longer holds gives an empty design's answers rather than a crash.
Opened& Find(int32_t handle) {
  static Opened none = [] {
    Opened o;
    o.OpenError = "no such design";
    return o;
  }();
  const auto found = OpenDesigns.find(handle);
  return found == OpenDesigns.end() ? none : *found->second;
}

bool Usable(const Opened& o) {
  return o.OpenError.empty();
}

// The mirror image of o's design saved as name; the design as opened stays beside it for
// the element lists.
void MakeImage(Opened& o, std::string name) {
  o.MirrorName = std::move(name);
  o.MirrorError.clear();
  try {
    o.Image = MakeMirrorImage(o.Design.TrackData, o.Design.State, o.Picture ? &*o.Picture : nullptr,
                              o.MirrorName);
  } catch (const std::exception& e) {
    o.MirrorError = e.what();
    // No file to hand out, but the Design view still shows what the mirror image holds.
    o.Image = MirrorImage{o.Design.TrackData, o.Design.State, {}};
    MirrorDesign(o.Image.TrackData, o.Image.State);
  }
}

// The names taken by the mirror images handed out together, by SameNameKey, each with the
// design whose mirror image took it.
std::map<std::string, std::string> TakenNames;

bool AllFree(const Opened& o) {
  for (const SavedFile& f : o.Image.Saved.Files) {
    if (TakenNames.contains(SameNameKey(f.Path))) {
      return false;
    }
  }
  return true;
}

template <typename Row>
std::string PairLines(const std::vector<Row>& before, const std::vector<Row>& after) {
  std::string lines;
  for (const preview::PairText& pair : preview::PairTexts(before, after)) {
    lines += pair.Changed ? "1\t" : "0\t";
    lines += pair.Before + '\t' + pair.After + '\n';
  }
  return lines;
}

// Side 0 or 1 of a maze's plans, titled as `flipwright-cli plan --both` titles them; none for
// any other ride or side.
std::optional<preview::TitledPlan> SidePlan(int32_t handle, int32_t side) {
  Opened& o = Find(handle);
  if (!Usable(o) || o.Design.RideType != kHedgeMaze || (side != 0 && side != 1)) {
    return std::nullopt;
  }
  FlipwrightMirror(handle);
  if (side == 0) {
    return preview::TitledPlan{preview::AsOpenedTitle(o.Name),
                               preview::BuildMazePlan(o.Design.TrackData, o.Design.State)};
  }
  return preview::TitledPlan{preview::MirrorImageTitle(o.MirrorName),
                             preview::BuildMazePlan(o.Image.TrackData, o.Image.State)};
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

const char* FlipwrightRideTypeName(int32_t handle) {
  return Return(RideTypeName(Find(handle).Design.RideType));
}

const char* FlipwrightCountText(int32_t handle) {
  const OpenedDesign& d = Find(handle).Design;
  return Return(ElementCountText(d.RideType, d.State.ElementCount));
}

const char* FlipwrightFileVersionText(int32_t handle) {
  return Return(FileVersionText(Find(handle).Design.State.FileVersion));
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

void FlipwrightPairingAdd(const char* path) {
  Paired.emplace_back(path);
}

const char* FlipwrightPairing() {
  const std::vector<std::string> paths = std::move(Paired);
  Paired.clear();
  LeftAlone.clear();
  const std::vector<bool> beside = PicturesBesideTheirDesigns(paths);
  // A design's picture is looked for among the pictures of its own folder, as on a disk.
  std::map<std::string, std::vector<std::string>> picturesIn;
  std::map<std::string, size_t> indexOf;
  for (size_t i = 0; i < paths.size(); ++i) {
    if (beside[i]) {
      const std::string folder = FolderPart(paths[i]);
      picturesIn[folder].push_back(paths[i].substr(folder.size()));
      indexOf.emplace(paths[i], i);
    }
  }
  std::vector<bool> taken(paths.size(), false);
  std::vector<std::string> lines(paths.size());
  for (size_t i = 0; i < paths.size(); ++i) {
    if (!HasDesignExtension(paths[i])) {
      continue;
    }
    const std::string folder = FolderPart(paths[i]);
    long picture = -1;
    if (const auto name = PictureAmong(paths[i], picturesIn[folder])) {
      const size_t at = indexOf.at(folder + *name);
      taken[at] = true;
      picture = static_cast<long>(at);
    }
    lines[i] = "D " + std::to_string(picture);
  }
  std::string answer;
  for (size_t i = 0; i < paths.size(); ++i) {
    if (lines[i].empty()) {
      // Of two pictures that differ only in case, the one not taken is as alone as one
      // without a design.
      if (taken[i]) {
        lines[i] = "P";
      } else if (HasPictureExtension(paths[i])) {
        lines[i] = "A";
        LeftAlone.push_back(paths[i]);
      } else {
        lines[i] = "O";
      }
    }
    answer += lines[i] + '\n';
  }
  return Return(answer);
}

const char* FlipwrightPicturesAloneText() {
  const std::vector<std::string> alone = std::move(LeftAlone);
  LeftAlone.clear();
  return Return(alone.empty() ? std::string() : PicturesLeftAloneText(alone));
}

const char* FlipwrightNoDesignInFolderText(const char* folder) {
  return Return(NoDesignInFolderText(folder));
}

void FlipwrightAttachPicture(int32_t handle, const char* name, const uint8_t* bytes, uint32_t size,
                             const char* readError) {
  const auto found = OpenDesigns.find(handle);
  if (found == OpenDesigns.end()) {
    return;
  }
  DesignPicture picture{.Path = name, .Bytes = {}, .Fault = {}};
  if (*readError != '\0') {
    picture.Fault = PictureUnreadableText(readError);
  } else if (bytes == nullptr) {
    // The page reads no picture larger than a design may be: its size alone refuses it.
    picture.Fault = PictureLayoutFault(nullptr, size == kPictureBytes ? 0 : size);
  } else {
    picture.Fault = PictureLayoutFault(bytes, size);
    if (picture.Fault.empty()) {
      picture.Bytes = ByteStream(std::vector<uint8_t>(bytes, bytes + size));
    }
  }
  found->second->Picture = std::move(picture);
}

const char* FlipwrightPictureText(int32_t handle) {
  const Opened& o = Find(handle);
  if (!Usable(o) || !o.Picture) {
    return Return("");
  }
  return Return(o.Picture->Fault.empty() ? std::string(kWithPictureText)
                                         : PictureNotCarriedText(*o.Picture));
}

int32_t FlipwrightPictureGoesAlong(int32_t handle) {
  const Opened& o = Find(handle);
  return Usable(o) && o.Picture && o.Picture->Fault.empty() ? 1 : 0;
}

int32_t FlipwrightMirror(int32_t handle) {
  Opened& o = Find(handle);
  if (!Usable(o)) {
    return 0;
  }
  if (!o.Mirrored) {
    o.Mirrored = true;
    // As `flipwright-cli mirror` does for one file.
    MakeImage(o, NameWindowsTakes(MirrorNameThatFits(o.Name)));
  }
  return o.MirrorError.empty() ? 1 : 0;
}

const char* FlipwrightMirrorError(int32_t handle) {
  const Opened& o = Find(handle);
  return Return(Usable(o) ? o.MirrorError : o.OpenError);
}

namespace {

const SavedFile* MirrorFile(int32_t handle, int32_t file) {
  const std::vector<SavedFile>& files = Find(handle).Image.Saved.Files;
  const auto at = static_cast<size_t>(file);
  return file >= 0 && at < files.size() ? &files[at] : nullptr;
}

}  // namespace

int32_t FlipwrightMirrorFileCount(int32_t handle) {
  return static_cast<int32_t>(Find(handle).Image.Saved.Files.size());
}

const char* FlipwrightMirrorFileName(int32_t handle, int32_t file) {
  const SavedFile* f = MirrorFile(handle, file);
  return Return(f != nullptr ? f->Path : std::string());
}

const uint8_t* FlipwrightMirrorFileBytes(int32_t handle, int32_t file) {
  const SavedFile* f = MirrorFile(handle, file);
  return f != nullptr ? f->Bytes.Data() : nullptr;
}

uint32_t FlipwrightMirrorFileSize(int32_t handle, int32_t file) {
  const SavedFile* f = MirrorFile(handle, file);
  return f != nullptr ? static_cast<uint32_t>(f->Bytes.Size()) : 0;
}

void FlipwrightNamesBegin() {
  TakenNames.clear();
}

const char* FlipwrightTakeNames(int32_t handle) {
  Opened& o = Find(handle);
  if (!Usable(o) || !o.MirrorError.empty()) {
    return Return("");
  }
  std::string text;
  if (!AllFree(o)) {
    // Told by the first of its names that was taken, as the CLI tells it.
    std::string output;
    std::string earlier;
    for (const SavedFile& f : o.Image.Saved.Files) {
      if (const auto taken = TakenNames.find(SameNameKey(f.Path)); taken != TakenNames.end()) {
        output = f.Path;
        earlier = taken->second;
        break;
      }
    }
    // Its own name without a number, whatever number it was given before.
    const std::string plain = NameWindowsTakes(MirrorNameThatFits(o.Name));
    for (int n = 2; !AllFree(o); ++n) {
      MakeImage(o, NumberedName(plain, n));
    }
    text = NumberedMirrorText(output, earlier, o.Name, o.MirrorName);
  }
  for (const SavedFile& f : o.Image.Saved.Files) {
    TakenNames.emplace(SameNameKey(f.Path), o.Name);
  }
  return Return(text);
}

const char* FlipwrightPictureLeftText(const char* name) {
  return Return(PictureLeftText(name));
}

const char* FlipwrightVisibleText(const char* text) {
  return Return(VisibleName(text));
}

const char* FlipwrightDesignTitle(int32_t handle) {
  return Return(preview::kDesignCaptionPrefix + Find(handle).Name);
}

const char* FlipwrightViewHeadings() {
  return Return(std::string(preview::kAsOpenedHeading) + '\t' + preview::kAsItIsNowHeading);
}

const char* FlipwrightViewSummary(int32_t handle) {
  Opened& o = Find(handle);
  if (!Usable(o)) {
    return Return("");
  }
  FlipwrightMirror(handle);
  const OpenedDesign& d = o.Design;
  const auto changed = [&](const auto& before, const auto& after) {
    size_t count = 0;
    const auto pairs = preview::PairRows(before, after);
    for (const auto& pair : pairs) {
      count += pair.Changed ? 1 : 0;
    }
    return std::to_string(count) + " of " + std::to_string(pairs.size());
  };
  const std::string rows =
      d.RideType == kHedgeMaze
          ? changed(preview::MazeEntryRows(d.TrackData, d.State),
                    preview::MazeEntryRows(o.Image.TrackData, o.Image.State))
          : changed(preview::TrackElementRows(d.TrackData, d.State),
                    preview::TrackElementRows(o.Image.TrackData, o.Image.State));
  return Return(std::string(RideTypeName(d.RideType)) + ", " +
                ElementCountText(d.RideType, d.State.ElementCount) + ". " + rows +
                " rows change in the mirror image.");
}

const char* FlipwrightListsCaption(int32_t handle) {
  // The headings inside a sentence: "as opened and as it is now".
  const auto inSentence = [](std::string heading) {
    if (!heading.empty() && heading[0] >= 'A' && heading[0] <= 'Z') {
      heading[0] = static_cast<char>(heading[0] - 'A' + 'a');
    }
    return heading;
  };
  const bool maze = Find(handle).Design.RideType == kHedgeMaze;
  return Return(std::string(maze ? "The maze entries " : "The element list ") +
                inSentence(preview::kAsOpenedHeading) + " and " +
                inSentence(preview::kAsItIsNowHeading));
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
                            preview::MazeEntryRows(o.Image.TrackData, o.Image.State)));
  }
  return Return(PairLines(preview::TrackElementRows(d.TrackData, d.State),
                          preview::TrackElementRows(o.Image.TrackData, o.Image.State)));
}

const char* FlipwrightChangedRowGround() {
  static const std::string ground = preview::HexColour(preview::kChangedRowGround);
  return ground.c_str();
}

const char* FlipwrightPlanTitle(int32_t handle, int32_t side) {
  const auto plan = SidePlan(handle, side);
  return Return(plan ? plan->Title : std::string());
}

const char* FlipwrightPlanPicture(int32_t handle, int32_t side) {
  const auto plan = SidePlan(handle, side);
  return Return(plan ? preview::PlanPictureSvg(plan->Plan) : std::string());
}

const char* FlipwrightPlanAltText(int32_t handle, int32_t side) {
  const auto plan = SidePlan(handle, side);
  return Return(plan ? "The plan of " + plan->Title : std::string());
}

const char* FlipwrightPlanLabels(int32_t handle, int32_t side) {
  const auto plan = SidePlan(handle, side);
  std::ostringstream lines;
  lines.imbue(std::locale::classic());
  lines << std::fixed << std::setprecision(3);
  for (const preview::PlanLabel& label :
       plan ? preview::PlanLabels(plan->Plan) : std::vector<preview::PlanLabel>()) {
    lines << (label.Kind == preview::PrimitiveKind::Exit ? "exit" : "entrance") << '\t'
          << preview::HexColour(preview::KindColour(label.Kind)) << '\t' << label.X * 100 << '\t'
          << label.Y * 100 << '\t' << label.Text << '\n';
  }
  return Return(lines.str());
}

const char* FlipwrightPlanWords() {
  static const std::string words =
      std::string(preview::kPlanScaleText) + '\t' + preview::kNoMazeEntriesText;
  return words.c_str();
}

}  // extern "C"
