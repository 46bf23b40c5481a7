// The page's door to the core: each call is one step of Open, Make Mirror Image, Reverse or
// Save, or one thing the page shows, taken from design/, mirror/ and preview/ unchanged.
#include "web/core_interface.h"

#include <algorithm>
#include <exception>
#include <iomanip>
#include <locale>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "design/byte_stream.h"
#include "design/contents.h"
#include "design/errors.h"
#include "design/open_design.h"
#include "design/preview_picture.h"
#include "flipwright_version.h"
#include "mirror/batch.h"
#include "mirror/file_name.h"
#include "mirror/mirror.h"
#include "mirror/replacing.h"
#include "mirror/transform.h"
#include "platform/file_system.h"
#include "preview/element_list.h"
#include "preview/maze_plan.h"
#include "preview/plan_style.h"
#include "preview/plan_svg.h"
#include "preview/view_words.h"

namespace {

using namespace flipwright;

constexpr int32_t kOperations = 2;

bool Known(int32_t operation) {
  return operation >= 0 && operation < kOperations;
}

// The operations done, as the core names what they make.
std::vector<Transform> TransformsOf(const std::vector<int32_t>& done) {
  std::vector<Transform> transforms;
  for (const int32_t operation : done) {
    transforms.push_back(operation == kFlipwrightMirror ? Transform::Mirror : Transform::Reverse);
  }
  return transforms;
}

// What the operations done have made of a design, kept for each one done before the last, so
// that the batch rule can leave a design as it was.
struct Step {
  // The operations done, in the order done: the name holds their words in that order.
  std::vector<int32_t> Done;
  TransformedDesign Made;               // the design as opened through those done
  DesignFiles Saved;                    // the files it needs
  std::string MadeName;                 // the name of the design made, as handed out
  std::vector<std::string> PlainPaths;  // its files' names before any number
};

struct Opened : Step {
  std::string Name;
  std::string OpenError;
  OpenedDesign Design;
  Digest Read;           // of the file as given
  std::string NoDesign;  // HoldsNoDesignText, for a file that opened but holds no design
  std::optional<DesignPicture> Picture;
  std::string Refused[kOperations];  // why each one tried was not done
  std::vector<Step> Earlier;         // as it was before each operation done
  // What the last placement of a batch told of it, and the operation it undid.
  std::string Placed;
  bool Left = false;
  bool PlacedChanged = false;
  std::optional<int32_t> Undone;
  // What Make Mirror Image would make, which the Design view shows before any is done, or
  // why the mirror refuses the design, which the view tells in its place.
  std::optional<TransformedDesign> Preview;
  std::string PreviewRefused;
};

std::map<int32_t, std::unique_ptr<Opened>> OpenDesigns;
int32_t LastHandle = 0;
// What a call that returns text returns: valid until the next such call.
std::string Returned;

// The paths given together, for FlipwrightPairing, then the pictures it left alone and the
// notes of the designs it left without theirs.
std::vector<std::string> Paired;
std::vector<std::string> LeftAlone;
std::vector<std::pair<std::string, std::string>> BesideItsDesign;  // a picture, its design
std::vector<std::string> PairedNotes;

// The files in the list, each by its path, size and time, and those given again since
// FlipwrightAlreadyListedText was last asked.
std::set<std::tuple<std::string, double, double>> Listed;
std::vector<std::string> GivenAgain;

// The designs handed out together, in the list's order: each by its handle, with its path
// as the page shows it, and whether its files are handed out.
struct InBatch {
  int32_t Handle;
  std::string Path;
  bool HandedOut;
};
std::vector<InBatch> Batch;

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

bool Has(const std::vector<int32_t>& done, int32_t operation) {
  return std::find(done.begin(), done.end(), operation) != done.end();
}

// The name of the design made by done from o's, before any number: each operation's word
// put in as the window puts it in, cut to fit, in the order done.
std::string PlainName(const Opened& o, const std::vector<int32_t>& done) {
  return NameWindowsTakes(MadeName(o.Name, TransformsOf(done)));
}

// Makes o's design through done anew, saved as name; o is left as it was when that throws.
void Remake(Opened& o, const std::vector<int32_t>& done, const std::string& name) {
  TransformedDesign made = TransformDesign(o.Design.TrackData, o.Design.State, TransformsOf(done));
  o.Saved = MadeFiles(made, o.Picture ? &*o.Picture : nullptr, name);
  o.Made = std::move(made);
  o.Done = done;
  o.MadeName = name;
  o.PlainPaths.clear();
  for (const SavedFile& f : o.Saved.Files) {
    o.PlainPaths.push_back(f.Path);
  }
}

// "a, b and c", the first few of names and how many more.
std::string ListOfNames(const std::vector<std::string>& names) {
  constexpr size_t kNamed = 5;
  const size_t named = names.size() > kNamed + 1 ? kNamed : names.size();
  std::string list;
  for (size_t i = 0; i < named; ++i) {
    list += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
    list += names[i];
  }
  if (named < names.size()) {
    list += " and " + std::to_string(names.size() - named) + " more";
  }
  return list;
}

// The design the Design view shows as it is now, and the name it goes by: the one made, or
// before any operation the mirror image, made for the view alone.
struct Now {
  const ByteStream& TrackData;
  const DesignState& State;
  std::string Name;
};

Now NowOf(Opened& o) {
  if (!o.Done.empty()) {
    return {o.Made.TrackData, o.Made.State, o.MadeName};
  }
  if (!o.Preview) {
    // A file that holds no design is offered no mirror image, and a design the mirror refuses
    // has none: the view shows it as opened.
    try {
      o.Preview = TransformDesign(o.Design.TrackData, o.Design.State, {Transform::Mirror});
    } catch (const HoldsNoDesign&) {
      o.Preview = TransformedDesign{o.Design.TrackData, o.Design.State, {}, {}, {}};
    } catch (const CannotTransform& e) {
      o.Preview = TransformedDesign{o.Design.TrackData, o.Design.State, {}, {}, {}};
      o.PreviewRefused = e.what();
    }
  }
  return {o.Preview->TrackData, o.Preview->State, PlainName(o, {kFlipwrightMirror})};
}

// The design's two lists side by side, as opened and as it is now, each row now beside the
// row it came from.
std::vector<preview::PairText> NowPairs(Opened& o) {
  const Now now = NowOf(o);
  const OpenedDesign& d = o.Design;
  const auto order =
      Has(o.Done, kFlipwrightReverse) ? preview::RowOrder::Reversed : preview::RowOrder::Kept;
  if (d.RideType == kHedgeMaze) {
    return preview::PairTexts(preview::MazeEntryRows(d.TrackData, d.State),
                              preview::MazeEntryRows(now.TrackData, now.State), order);
  }
  return preview::PairTexts(preview::TrackElementRows(d.TrackData, d.State),
                            preview::TrackElementRows(now.TrackData, now.State), order);
}

// Side 0 or 1 of a maze's plans: the design it draws, titled as `flipwright-cli plan --both`
// titles it; none for any other ride or side.
struct Side {
  const ByteStream& TrackData;
  const DesignState& State;
  std::string Title;
};

std::optional<Side> SideOf(int32_t handle, int32_t side) {
  Opened& o = Find(handle);
  if (!Usable(o) || o.Design.RideType != kHedgeMaze || (side != 0 && side != 1)) {
    return std::nullopt;
  }
  if (side == 0) {
    return Side{o.Design.TrackData, o.Design.State, preview::AsOpenedTitle(o.Name)};
  }
  // A maze is only ever mirrored: now is its mirror image, made or not.
  const Now now = NowOf(o);
  return Side{now.TrackData, now.State, preview::MirrorImageTitle(now.Name)};
}

// "1 mirror image", "2 mirror images": count of what operation makes.
std::string CountOf(int32_t operation, int32_t count) {
  const bool one = count == 1;
  const char* words = operation == kFlipwrightReverse
                          ? (one ? "reversed design" : "reversed designs")
                          : (one ? "mirror image" : "mirror images");
  return std::to_string(count) + " " + words;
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
  opened->Read = DigestOf(bytes, size);
  try {
    // Each game's design is read by its own rules, which its name's extension chooses.
    opened->Design = OpenTrackBytes(ByteStream(std::vector<uint8_t>(bytes, bytes + size)), name);
  } catch (const std::exception& e) {
    opened->OpenError = e.what();
  }
  if (opened->OpenError.empty()) {
    // Whether it holds a design is the transforms' word, which they give with nothing done.
    try {
      TransformDesign(opened->Design.TrackData, opened->Design.State, {});
    } catch (const HoldsNoDesign& e) {
      opened->NoDesign = HoldsNoDesignText(name, e.Reason);
    }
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
  return Return(DesignRideTypeName(Find(handle).Design));
}

const char* FlipwrightCountText(int32_t handle) {
  const OpenedDesign& d = Find(handle).Design;
  return Return(ElementCountText(d.RideType, d.State.ElementCount));
}

const char* FlipwrightFileVersionText(int32_t handle) {
  return Return(DesignVersionText(Find(handle).Design));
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
  BesideItsDesign.clear();
  PairedNotes.assign(paths.size(), std::string());
  const std::vector<GivenDesign> given = PicturesOfGivenDesigns(paths);
  std::vector<bool> taken(paths.size(), false);
  std::vector<std::string> lines(paths.size());
  for (size_t i = 0; i < paths.size(); ++i) {
    if (!HasEitherDesignExtension(paths[i])) {
      continue;
    }
    const GivenDesign& d = given[i];
    if (d.Picture) {
      taken[*d.Picture] = true;
    } else if (d.Either) {
      taken[*d.Either] = true;
      PairedNotes[i] =
          PictureNotCarriedText(DesignPicture{.Path = paths[*d.Either],
                                              .Bytes = {},
                                              .Fault = EitherDesignsPictureFault(paths[*d.Twin])});
    }
    lines[i] = "D " + (d.Picture ? std::to_string(*d.Picture) : std::string("-1"));
  }
  // A picture left alone whose design is there after all, given with it or in the list
  // already, is told that design as it is spelt.
  std::map<std::string, std::string> designs;
  for (const auto& [path, size, time] : Listed) {
    designs.emplace(SameNameKey(path), path);
  }
  for (size_t i = 0; i < paths.size(); ++i) {
    if (HasDesignExtension(paths[i])) {
      designs.emplace(SameNameKey(paths[i]), paths[i]);
    }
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
        const auto design = designs.find(SameNameKey(WithExtension(paths[i], kDesignExtension)));
        if (design != designs.end()) {
          BesideItsDesign.emplace_back(paths[i], design->second);
        } else {
          LeftAlone.push_back(paths[i]);
        }
      } else {
        lines[i] = "O";
      }
    }
    answer += lines[i] + '\n';
  }
  return Return(answer);
}

const char* FlipwrightPairedNote(int32_t path) {
  const auto at = static_cast<size_t>(path);
  return Return(path >= 0 && at < PairedNotes.size() ? PairedNotes[at] : std::string());
}

int32_t FlipwrightListFile(const char* path, double size, double time) {
  if (Listed.emplace(path, size, time).second) {
    return 1;
  }
  GivenAgain.emplace_back(path);
  return 0;
}

const char* FlipwrightAlreadyListedText() {
  const std::vector<std::string> again = std::move(GivenAgain);
  GivenAgain.clear();
  if (again.empty()) {
    return Return("");
  }
  return Return(ListOfNames(again) + (again.size() == 1 ? " is" : " are") +
                " already in the list, and listed once");
}

void FlipwrightListCleared() {
  Listed.clear();
  GivenAgain.clear();
}

const char* FlipwrightPicturesAloneText() {
  const std::vector<std::string> alone = std::move(LeftAlone);
  LeftAlone.clear();
  std::string lines;
  for (const auto& [picture, design] : BesideItsDesign) {
    lines += PictureNotADesignText(picture, design) + '\n';
  }
  BesideItsDesign.clear();
  return Return(lines + (alone.empty() ? std::string() : PicturesLeftAloneText(alone)));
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

int32_t FlipwrightOffered(int32_t handle, int32_t operation) {
  const Opened& o = Find(handle);
  const bool offered = Usable(o) && o.NoDesign.empty() && Known(operation) &&
                       !Has(o.Done, operation) && o.Refused[operation].empty() &&
                       o.Undone != operation &&
                       (operation != kFlipwrightReverse || o.Design.RideType != kHedgeMaze);
  return offered ? 1 : 0;
}

int32_t FlipwrightMake(int32_t handle, int32_t operation) {
  Opened& o = Find(handle);
  if (!Usable(o) || !o.NoDesign.empty() || !Known(operation)) {
    return 0;
  }
  if (!Has(o.Done, operation) && o.Refused[operation].empty() && o.Undone != operation) {
    std::vector<int32_t> done = o.Done;
    done.push_back(operation);
    o.Earlier.push_back(static_cast<const Step&>(o));
    try {
      // As `flipwright-cli mirror` and `reverse` name the file they are given.
      Remake(o, done, PlainName(o, done));
      // Named anew: what a batch told of its place was its old files'.
      o.Placed.clear();
      o.Left = false;
      o.Undone.reset();
    } catch (const HoldsNoDesign& e) {
      o.Earlier.pop_back();
      o.Refused[operation] = HoldsNoDesignText(o.Name, e.Reason);
    } catch (const std::exception& e) {
      o.Earlier.pop_back();
      o.Refused[operation] = e.what();
    }
  }
  return Has(o.Done, operation) ? 1 : 0;
}

int32_t FlipwrightDone(int32_t handle, int32_t operation) {
  return Has(Find(handle).Done, operation) ? 1 : 0;
}

const char* FlipwrightMakeError(int32_t handle, int32_t operation) {
  const Opened& o = Find(handle);
  if (!Usable(o)) {
    return Return(o.OpenError);
  }
  if (!o.NoDesign.empty()) {
    return Return(o.NoDesign);
  }
  return Return(Known(operation) ? o.Refused[operation] : std::string());
}

const char* FlipwrightMadeNotes(int32_t handle) {
  const Opened& o = Find(handle);
  std::string lines;
  if (!o.NoDesign.empty()) {
    lines.append(o.NoDesign).append("\n");
  }
  for (const std::string& refused : o.Refused) {
    if (!refused.empty()) {
      lines.append(refused).append("\n");
    }
  }
  for (const std::string* note : {&o.Made.ChainNote, &o.Made.LeftOutNote}) {
    if (!note->empty()) {
      lines.append(*note).append("\n");
    }
  }
  if (!o.Done.empty() && !ChecksumValid(o.Design)) {
    lines.append(ChecksumMismatchMadeText(MadeWords(TransformsOf(o.Done)))).append("\n");
  }
  return Return(lines);
}

namespace {

const SavedFile* MadeFile(int32_t handle, int32_t file) {
  const std::vector<SavedFile>& files = Find(handle).Saved.Files;
  const auto at = static_cast<size_t>(file);
  return file >= 0 && at < files.size() ? &files[at] : nullptr;
}

}  // namespace

int32_t FlipwrightMadeFileCount(int32_t handle) {
  return static_cast<int32_t>(Find(handle).Saved.Files.size());
}

const char* FlipwrightMadeFileName(int32_t handle, int32_t file) {
  const SavedFile* f = MadeFile(handle, file);
  return Return(f != nullptr ? f->Path : std::string());
}

const uint8_t* FlipwrightMadeFileBytes(int32_t handle, int32_t file) {
  const SavedFile* f = MadeFile(handle, file);
  return f != nullptr ? f->Bytes.Data() : nullptr;
}

uint32_t FlipwrightMadeFileSize(int32_t handle, int32_t file) {
  const SavedFile* f = MadeFile(handle, file);
  return f != nullptr ? static_cast<uint32_t>(f->Bytes.Size()) : 0;
}

const char* FlipwrightDoingText(int32_t operation, int32_t done, int32_t files) {
  return Return(std::string(operation == kFlipwrightReverse ? "Reversing" : "Mirroring") + ": " +
                std::to_string(done) + " of " + std::to_string(files) + " files");
}

const char* FlipwrightZippedText(int32_t operation, int32_t designs, int32_t pictures) {
  if (designs == 0) {
    return Return(std::string("No design in the list could be ") +
                  (operation == kFlipwrightReverse ? "reversed" : "mirrored"));
  }
  std::string text = CountOf(operation, designs);
  if (pictures != 0) {
    text += " and " + std::to_string(pictures) +
            (pictures == 1 ? " preview picture" : " preview pictures");
  }
  return Return(text + " offered for download in one zip");
}

const char* FlipwrightZipName(int32_t operation) {
  return Return(operation == kFlipwrightReverse ? "Flipwright reversed designs.zip"
                                                : "Flipwright mirror images.zip");
}

const char* FlipwrightAlreadyInFolderText(const char* folder, int32_t files) {
  return Return(
      (files == 1 ? std::string("This file is") : "These " + std::to_string(files) + " files are") +
      " already in " + folder + ":");
}

const char* FlipwrightSavedIntoText(const char* folder, int32_t saved, int32_t already,
                                    int32_t reversed) {
  const bool one = saved == 1;
  const char* words =
      reversed != 0 ? (one ? "design" : "designs") : (one ? "mirror image" : "mirror images");
  return Return(std::to_string(saved) + " " + words + " saved into " + folder +
                (already != 0 ? ", " + std::to_string(already) + " already there" : ""));
}

const char* FlipwrightOfferedText(int32_t handle) {
  std::vector<std::string> names;
  for (const SavedFile& f : Find(handle).Saved.Files) {
    names.push_back(f.Path);
  }
  return Return(names.empty() ? std::string() : ListOfNames(names) + " offered for download");
}

void FlipwrightBatchBegin() {
  Batch.clear();
}

void FlipwrightBatchAdd(int32_t handle, const char* path, int32_t handedOut) {
  if (Usable(Find(handle))) {
    Batch.push_back({handle, path, handedOut != 0});
  }
}

void FlipwrightBatchPlace() {
  std::vector<BatchDesign> designs;
  for (const InBatch& in : Batch) {
    const Opened& o = Find(in.Handle);
    BatchDesign d{.File = in.Path, .Bytes = o.Read, .Made = std::nullopt, .Outputs = {}};
    if (in.HandedOut && !o.Done.empty()) {
      const ByteStream& design = o.Saved.Files[0].Bytes;
      d.Made = DigestOf(design.Data(), design.Size());
      d.Outputs = o.PlainPaths;
    }
    designs.push_back(std::move(d));
  }
  const std::vector<BatchPlace> places = PlaceBatch(designs);
  for (size_t i = 0; i < Batch.size(); ++i) {
    Opened& o = Find(Batch[i].Handle);
    const BatchPlace& place = places[i];
    o.PlacedChanged = false;
    if (place.MadeFrom) {
      const InBatch& maker = Batch[*place.MadeFrom];
      o.Placed = LeftAsItIsText(Batch[i].Path, maker.Path,
                                MadeWords(TransformsOf(Find(maker.Handle).Done)));
      o.Left = true;
      if (designs[i].Made) {
        // Left as it was before this batch's operation, which it is then offered no more.
        o.Undone = o.Done.back();
        static_cast<Step&>(o) = std::move(o.Earlier.back());
        o.Earlier.pop_back();
        o.PlacedChanged = true;
      }
      continue;
    }
    if (o.Left) {
      // Left by an earlier batch, it is what no design of this one makes.
      o.Placed.clear();
      o.Left = false;
    }
    if (!designs[i].Made) {
      continue;
    }
    for (size_t f = 0; f < o.Saved.Files.size(); ++f) {
      if (o.Saved.Files[f].Path != place.Outputs[f]) {
        o.Saved.Files[f].Path = place.Outputs[f];
        o.PlacedChanged = true;
      }
    }
    o.MadeName = place.Outputs[0];
    o.Placed = place.NamedAfter
                   ? NumberedText(Batch[i].Path, place.Outputs[0], o.PlainPaths[0],
                                  Batch[*place.NamedAfter].Path, DoneWords(TransformsOf(o.Done)))
                   : std::string();
  }
}

const char* FlipwrightPlacedNote(int32_t handle) {
  return Return(Find(handle).Placed);
}

int32_t FlipwrightPlacedLeft(int32_t handle) {
  return Find(handle).Left ? 1 : 0;
}

int32_t FlipwrightPlacedChanged(int32_t handle) {
  return Find(handle).PlacedChanged ? 1 : 0;
}

const char* FlipwrightFileName(const char* path) {
  return Return(platform::FileName(path));
}

const char* FlipwrightSameNameKey(const char* name) {
  return Return(SameNameKey(name));
}

const char* FlipwrightPictureLeftText(const char* name) {
  return Return(PictureLeftText(name));
}

const char* FlipwrightFolderRowText(const char* folder, const char* fates, int32_t same,
                                    const char* design, const char* designThere,
                                    const char* pictureName, const char* pictureThere,
                                    const char* pictureText) {
  const std::string f = fates;
  const std::string there = *designThere != '\0' ? designThere : design;
  if (f.empty()) {
    return Return("Not saved: " + there + " is already in " + folder);
  }
  const bool pictureLeft = f.size() > 1 && f[1] == 'L';
  const std::string left = pictureLeft ? "; " + PictureLeftText(pictureThere) : std::string();
  if (same != 0) {
    return Return(std::string("Already in ") + folder + ", as it would be saved" +
                  (f.size() > 1 && f[1] == 'W'
                       ? "; " + std::string(pictureName) + " saved beside it"
                       : std::string()) +
                  left);
  }
  return Return(
      std::string("Saved into ") + folder +
      (*pictureName != '\0' && !pictureLeft ? " " + std::string(pictureText) : std::string()) +
      left);
}

const char* FlipwrightNotSavedText(const char* reason) {
  return Return(std::string("Not saved: ") + reason);
}

const char* FlipwrightWritingOver(const char* there, int32_t agreed) {
  std::vector<FileThere> files;
  for (const char* mark = there; *mark != '\0'; ++mark) {
    files.push_back(*mark == '-' ? FileThere{} : FileThere{std::string(1, *mark), *mark == 'S'});
  }
  const Writing writing = WritingOver(files, agreed ? Consent::Agreed : Consent::Declined);
  std::string fates;
  for (size_t i = 0; i < files.size() && !writing.RefusedBy; ++i) {
    const Fate f = writing.Files[i];
    fates += f == Fate::Written ? 'W' : f == Fate::Replaced ? 'R' : f == Fate::Kept ? 'K' : 'L';
  }
  return Return(std::move(fates));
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
  const std::vector<preview::PairText> pairs = NowPairs(o);
  const auto changed = std::count_if(pairs.begin(), pairs.end(),
                                     [](const preview::PairText& pair) { return pair.Changed; });
  const std::string rows = std::to_string(changed) + " of " + std::to_string(pairs.size());
  const OpenedDesign& d = o.Design;
  const std::string design =
      DesignRideTypeName(d) + ", " + ElementCountText(d.RideType, d.State.ElementCount) + ". ";
  // Nothing done and no mirror image to be had: the lists are the design as opened, twice.
  if (o.Done.empty() && !o.PreviewRefused.empty()) {
    return Return(design + o.PreviewRefused + ".");
  }
  return Return(design + rows + " rows change in the " +
                std::string(MadeWords(TransformsOf(o.Done))) + ".");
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
  std::string lines;
  for (const preview::PairText& pair : NowPairs(o)) {
    lines += pair.Changed ? "1\t" : "0\t";
    lines += pair.Before + '\t' + pair.After + '\n';
  }
  return Return(lines);
}

const char* FlipwrightChangedRowGround() {
  static const std::string ground = preview::HexColour(preview::kChangedRowGround);
  return ground.c_str();
}

const char* FlipwrightPlanTitle(int32_t handle, int32_t side) {
  const auto drawn = SideOf(handle, side);
  return Return(drawn ? drawn->Title : std::string());
}

const char* FlipwrightPlanPicture(int32_t handle, int32_t side) {
  const auto drawn = SideOf(handle, side);
  return Return(
      drawn ? preview::PlanPictureSvg(preview::BuildMazePlan(drawn->TrackData, drawn->State))
            : std::string());
}

const char* FlipwrightPlanAltText(int32_t handle, int32_t side) {
  const auto drawn = SideOf(handle, side);
  return Return(drawn ? "The plan of " + drawn->Title : std::string());
}

const char* FlipwrightPlanLabels(int32_t handle, int32_t side) {
  const auto drawn = SideOf(handle, side);
  if (!drawn) {
    return Return("");
  }
  std::ostringstream lines;
  lines.imbue(std::locale::classic());
  lines << std::fixed << std::setprecision(3);
  for (const preview::PlanLabel& label :
       preview::PlanLabels(preview::BuildMazePlan(drawn->TrackData, drawn->State))) {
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
