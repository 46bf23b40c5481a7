// The subcommands of flipwright-cli: info, decode, encode, mirror, reverse, elements and plan.
#include "cli/commands.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_set>
#ifdef FLIPWRIGHT_READ_AHEAD
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

#include "cli/file_arguments.h"
#include "design/contents.h"
#include "design/errors.h"
#include "design/open_design.h"
#include "design/preview_picture.h"
#include "design/rle.h"
#include "design/save_design.h"
#include "design/track_file.h"
#include "mirror/batch.h"
#include "mirror/file_name.h"
#include "mirror/make_mirror_image.h"
#include "mirror/mirror.h"
#include "platform/file_system.h"
#include "platform/whole_file.h"
#include "preview/element_list.h"
#include "preview/maze_plan.h"
#include "preview/plan_svg.h"
#include "preview/view_words.h"

namespace flipwright::cli {

void Reporter::Fail(const std::string& message) {
  // A name may hold characters that a terminal takes as controls, or that turn the text
  // around them: shown as they are, a name could read as another.
  Note(message);
  Failed = true;
}

void Reporter::Note(const std::string& message) {
  Err << "flipwright-cli: " << VisibleName(message) << '\n';
}

namespace {

// One JSON object a line. Texts are bytes in the system's code page, not necessarily UTF-8:
// kept readable instead of failing on them; and a name's direction controls are escaped as
// its control characters are, so that the line cannot read as another in a terminal.
std::string JsonText(const nlohmann::ordered_json& j) {
  return VisibleName(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "\\u", "");
}

std::string RefusedText(const std::string& output) {
  return output + " already exists; nothing written (use --force to replace it)";
}

// The same for a file spelt otherwise than the name to be written, which the game takes
// for that name.
std::string RefusedText(const std::string& existing, const std::string& output) {
  if (existing == output) {
    return RefusedText(output);
  }
  return existing + " already exists, and is " + platform::FileName(output) +
         " to the game; nothing written (use --force to replace it)";
}

std::string AlreadyThereText(size_t count, std::string_view made) {
  return std::to_string(count) + " " + std::string(made) +
         (count == 1 ? " was already there, the very file"
                     : "s were already there, the very files") +
         " this would write";
}

platform::Overwrite OverwriteOf(bool force) {
  return force ? platform::Overwrite::Allowed : platform::Overwrite::Never;
}

// Writes bytes whole as output, replacing an existing file only when force is set, or to
// r.Out when output is "-". Reports and returns false on failure.
bool WriteOutput(const std::string& output, const std::vector<uint8_t>& bytes, bool force,
                 Reporter& r) {
  if (output == kStandardOutput) {
    r.Out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
    r.Out.flush();
    if (!r.Out) {
      r.Fail("Cannot write to standard output");
      return false;
    }
    return true;
  }
  try {
    platform::WriteWholeFile(output, bytes.data(), bytes.size(), OverwriteOf(force));
    return true;
  } catch (const platform::TargetExists&) {
    r.Fail(RefusedText(output));
  } catch (const platform::FileWriteError& e) {
    r.Fail(e.what());
  }
  return false;
}

void PrintText(const std::string& file, const OpenedDesign& d,
               const std::optional<DesignPicture>& picture, std::ostream& out) {
  out << VisibleName(file) << '\n';
  out << "  ride type:  " << unsigned{d.RideType} << " " << RideTypeName(d.RideType) << '\n';
  if (d.RideType == kHedgeMaze) {
    out << "  maze:       " << ElementCountText(d.RideType, d.State.ElementCount) << ", largest x "
        << unsigned{d.State.MazeMaxX} << ", largest y " << unsigned{d.State.MazeMaxY}
        << ", direction " << unsigned{d.State.MazeDirection} << '\n';
  } else {
    out << "  elements:   " << ElementCountText(d.RideType, d.State.ElementCount) << '\n';
  }
  out << "  version:    " << FileVersionText(d.State.FileVersion) << '\n';
  out << "  " << kChecksumLabel << ":   "
      << (ChecksumValid(d) ? kChecksumValidText : kChecksumMismatchText) << '\n';
  out << "  size:       " << d.RawData.Size() << " bytes, " << d.TrackData.Size() << " decoded\n";
  // The checksum has its line above; every other note gets one of its own.
  for (const DesignNote& note : DesignNotes(d)) {
    if (note.Label != kChecksumLabel) {
      const std::string label = std::string(note.Label) + ":";
      out << "  " << label << std::string(label.size() < 12 ? 12 - label.size() : 1, ' ')
          << note.Text << '\n';
    }
  }
  out << "  picture:    ";
  if (!picture) {
    out << "none\n";
  } else if (picture->Fault.empty()) {
    out << VisibleName(platform::FileName(picture->Path)) << '\n';
  } else {
    out << VisibleName(PictureNotCarriedText(*picture)) << '\n';
  }
}

void PrintJson(const std::string& file, const OpenedDesign& d,
               const std::optional<DesignPicture>& picture, std::ostream& out) {
  nlohmann::ordered_json j;
  j["file"] = file;
  j["size"] = d.RawData.Size();
  j["DecodedSize"] = d.TrackData.Size();
  j["FileVersion"] = d.State.FileVersion;
  j["ChecksumValid"] = ChecksumValid(d);
  j["Truncated"] = d.Truncated;
  j["RideType"] = d.RideType;
  j["RideTypeName"] = RideTypeName(d.RideType);
  j["ElementsOffset"] = d.State.ElementsOffset;
  j["ElementCount"] = d.State.ElementCount;
  // What a person reads of it, as the windows and the page show it.
  j["ElementCountText"] = ElementCountText(d.RideType, d.State.ElementCount);
  j["FileVersionText"] = FileVersionText(d.State.FileVersion);
  nlohmann::ordered_json notes = nlohmann::ordered_json::array();
  for (const DesignNote& note : DesignNotes(d)) {
    notes.push_back(std::string(note.Label) + ": " + std::string(note.Text));
  }
  j["Notes"] = notes;
  if (d.RideType == kHedgeMaze) {
    j["MazeMaxX"] = d.State.MazeMaxX;
    j["MazeMaxY"] = d.State.MazeMaxY;
    j["MazeDirection"] = d.State.MazeDirection;
  }
  j["PreviewPicture"] = picture ? nlohmann::ordered_json(picture->Path) : nullptr;
  if (picture && !picture->Fault.empty()) {
    j["PreviewPictureFault"] = picture->Fault;
  }
  out << JsonText(j) << '\n';
}

}  // namespace

void Info(const std::vector<std::string>& files, bool json, Reporter& r) {
  PictureFinder finder;
  for (const std::string& file : files) {
    try {
      const OpenedDesign d = OpenTrackFile(file);
      const std::optional<DesignPicture> picture = finder.PictureBeside(file);
      if (json) {
        PrintJson(file, d, picture, r.Out);
      } else {
        PrintText(file, d, picture, r.Out);
      }
    } catch (const DesignError& e) {
      r.Fail(e.what());
    }
  }
}

void Decode(const std::string& file, const std::string& output, bool force, Reporter& r) {
  try {
    const OpenedDesign d = OpenTrackFile(file);
    if (WriteOutput(output, d.TrackData.Contents(), force, r)) {
      // encode settles the version from the flags byte, which a version 2 file does not
      // record: say how to get the same file back.
      const unsigned version = d.State.FileVersion;
      r.Note(file + " is file version " + std::to_string(version) +
             "; encode it with --file-version " + std::to_string(version) +
             " to keep that version");
    }
  } catch (const DesignError& e) {
    r.Fail(e.what());
  }
}

void Encode(const std::string& file, const std::string& output, std::optional<int> fileVersion,
            bool force, Reporter& r) {
  try {
    ByteStream design;
    design.LoadFromFile(file);
    if (HasPictureExtension(file) || IsPreviewPicture(design.Data(), design.Size())) {
      r.Fail(PictureNotADesignText(
          file, platform::ExistingSpelling(WithExtension(file, kDesignExtension))));
      return;
    }
    // A body without the long header is the first edition's; Added Attractions and Loopy
    // Landscapes share the long one, and a guess would change which game takes the file.
    const uint8_t flags = design.Size() > kFlagsOffset ? design.Data()[kFlagsOffset] : 0;
    if (!fileVersion && (flags & kLongHeaderFlag) != 0) {
      r.Fail(file +
             " has the long header that file versions 1 and 2 share; give --file-version 1 "
             "for " +
             FileVersionText(1) + " or --file-version 2 for " + FileVersionText(2));
      return;
    }
    const uint8_t version = fileVersion ? static_cast<uint8_t>(*fileVersion)
                                        : SettleFileVersion(design, kVersionUndetermined);
    WriteOutput(output, EncodeTrackFile(design, version).Contents(), force, r);
  } catch (const DesignError& e) {
    r.Fail(e.what());
  }
}

namespace {

// What mirror and reverse write: the one loop of both takes the transform.
enum class Transform { Mirror, Reverse };

std::string_view WordOf(Transform transform) {
  return transform == Transform::Mirror ? kMirrorWord : kReverseWord;
}

struct MirrorResult {
  DesignFiles Saved;
  std::string ChainNote;          // the reverse's
  std::string Error;              // a DesignError's text
  std::exception_ptr Unexpected;  // anything else, raised again by the writer
  Digest Bytes;                   // of the file as read; none ({}) where it could not be
  bool ChecksumMismatch = false;  // the design's stored checksum did not match it
};

// A refusal to reverse tells of a piece, not of a file: among many files, say which.
std::string RefusalText(const std::string& file, const CannotReverse& e) {
  return file + ": " + e.what();
}

MirrorResult MirrorOne(const std::string& file, const std::string& output, Transform transform,
                       PictureFinder& finder) {
  MirrorResult result;
  try {
    const OpenedDesign d = OpenTrackFile(file);
    result.Bytes = DigestOf(d.RawData.Data(), d.RawData.Size());
    result.ChecksumMismatch = !ChecksumValid(d);
    const std::optional<DesignPicture> picture = finder.PictureBeside(file);
    const DesignPicture* const beside = picture ? &*picture : nullptr;
    if (transform == Transform::Mirror) {
      result.Saved = MakeMirrorImage(d.TrackData, d.State, beside, output).Saved;
    } else {
      ReversedDesign reversed = MakeReverse(d.TrackData, d.State, beside, output);
      result.Saved = std::move(reversed.Saved);
      result.ChainNote = std::move(reversed.ChainNote);
    }
  } catch (const CannotReverse& e) {
    result.Error = RefusalText(file, e);
  } catch (const HoldsNoDesign& e) {
    result.Error = HoldsNoDesignText(file, e.Reason);
  } catch (const DesignError& e) {
    result.Error = e.what();
  } catch (...) {
    result.Unexpected = std::current_exception();
  }
  return result;
}

#ifdef FLIPWRIGHT_READ_AHEAD
// Reads, mirrors and encodes the files in order on a thread of its own, a few files ahead
// of the one that writes them: on two cores the decoding and encoding of one file then
// overlaps the system calls that write another, and a flush of the disk no longer stops
// the reading. The writer takes each result in the order of the files, so what is
// reported, and when, is as if one file were done after the other.
class MirroredFiles {
 public:
  using Result = MirrorResult;

  MirroredFiles(const std::vector<std::string>& files, const std::vector<std::string>& outputs,
                Transform transform)
      : Files(files), Outputs(outputs), Kind(transform), Results(files.size()), Worker([this] {
          Run();
        }) {}
  MirroredFiles(const MirroredFiles&) = delete;
  MirroredFiles& operator=(const MirroredFiles&) = delete;
  ~MirroredFiles() {
    {
      const std::lock_guard<std::mutex> lock(Mutex);
      Stopping = true;
    }
    WorkerWakes.notify_one();
    Worker.join();
  }

  // The result for files[i], waited for; each is taken once, in order.
  Result Take(size_t i) {
    std::unique_lock<std::mutex> lock(Mutex);
    if (Done <= i) {
      // Waiting for a few results at once, and letting the worker run a few files before
      // it is woken, keeps the two threads from waking each other for every file.
      Wanted = std::min(i + kAhead / 2, Results.size());
      WriterWakes.wait(lock, [&] { return Done >= Wanted; });
      Wanted = 0;
    }
    Taken = i + 1;
    Result result = std::move(Results[i]);
    if (WorkerWaiting && Done - Taken <= kAhead / 2) {
      WorkerWakes.notify_one();
    }
    return result;
  }

 private:
  // Enough to keep the worker busy through a write, few enough to hold little memory.
  static constexpr size_t kAhead = 32;

  void Run() {
    for (size_t i = 0; i < Results.size(); ++i) {
      Result result = MirrorOne(Files[i], Outputs[i], Kind, Finder);
      std::unique_lock<std::mutex> lock(Mutex);
      Results[i] = std::move(result);
      Done = i + 1;
      if (Wanted != 0 && Done >= Wanted) {
        WriterWakes.notify_one();
      }
      if (Done - Taken >= kAhead) {
        WorkerWaiting = true;
        WorkerWakes.wait(lock, [&] { return Stopping || Done - Taken <= kAhead / 2; });
        WorkerWaiting = false;
      }
      if (Stopping) {
        return;
      }
    }
  }

  const std::vector<std::string>& Files;
  const std::vector<std::string>& Outputs;
  const Transform Kind;
  PictureFinder Finder;  // the worker's alone
  std::vector<Result> Results;
  std::mutex Mutex;
  std::condition_variable WriterWakes;
  std::condition_variable WorkerWakes;
  size_t Done = 0;    // results ready
  size_t Taken = 0;   // results taken by the writer
  size_t Wanted = 0;  // while the writer waits: the results it waits for
  bool WorkerWaiting = false;
  bool Stopping = false;
  std::thread Worker;  // last, so that it starts once the rest is made
};
#else
// Without threads, each file in turn, when the writer takes it.
class MirroredFiles {
 public:
  using Result = MirrorResult;
  MirroredFiles(const std::vector<std::string>& files, const std::vector<std::string>& outputs,
                Transform transform)
      : Files(files), Outputs(outputs), Kind(transform) {}
  Result Take(size_t i) { return MirrorOne(Files[i], Outputs[i], Kind, Finder); }

 private:
  const std::vector<std::string>& Files;
  const std::vector<std::string>& Outputs;
  const Transform Kind;
  PictureFinder Finder;
};
#endif

std::string MirrorOutput(const std::string& file, const MirrorTarget& target, Transform transform) {
  if (target.Output) {
    return *target.Output;
  }
  const std::string named = MirrorNameThatFits(file, WordOf(transform));
  if (target.OutDir) {
    return platform::JoinPath(*target.OutDir, platform::FileName(named));
  }
  return named;
}

// Whether the file at path holds exactly bytes: a file that a run would write and that is
// there already is left as it is, so that a second run writes nothing.
bool HoldsBytes(const std::string& path, const ByteStream& bytes) {
  try {
    ByteStream there;
    there.LoadFromFile(path);
    return there.Contents() == bytes.Contents();
  } catch (const DesignError&) {
    return false;
  }
}

// The names of each folder written into, listed once: names are compared as the game
// compares them, without regard to case.
class Destinations {
 public:
  // The existing file that path would replace, as it is spelt there; none where none.
  std::optional<std::string> Existing(const std::string& path) {
    const std::optional<std::string> spelt = NamesOf(path).Spelling(platform::FileName(path));
    if (!spelt) {
      return std::nullopt;
    }
    return path.substr(0, path.size() - platform::FileName(path).size()) + *spelt;
  }
  void Written(const std::string& path, const std::optional<std::string>& replaced) {
    platform::FolderNames& names = NamesOf(path);
    if (replaced) {
      names.Remove(platform::FileName(*replaced));
    }
    names.Add(platform::FileName(path));
  }

 private:
  platform::FolderNames& NamesOf(const std::string& path) {
    const std::string folder = platform::FolderOf(path);
    auto found = Folders.find(folder);
    if (found == Folders.end()) {
      found = Folders.emplace(folder, platform::FolderNames::Of(folder)).first;
    }
    return found->second;
  }
  std::map<std::string, platform::FolderNames> Folders;
};

void WriteTransformed(const std::vector<std::string>& given, const MirrorTarget& target, bool force,
                      Transform transform, Reporter& r) {
  if (target.OutDir) {
    const platform::PathKind kind = platform::KindOfPath(*target.OutDir);
    if (kind == platform::PathKind::Missing) {
      r.Fail(*target.OutDir + " does not exist; nothing written");
      return;
    }
    if (kind != platform::PathKind::Folder) {
      r.Fail(*target.OutDir + " is not a folder; nothing written");
      return;
    }
  }
  const bool mirror = transform == Transform::Mirror;
  const std::string_view made = mirror ? "mirror image" : "reverse";
  const std::string_view done = mirror ? "mirrored" : "reversed";
  // A file named twice (by a pattern and by its name, say) is one design, made once; its
  // repeat is told where it stands.
  std::vector<std::string> files;
  std::vector<bool> repeated;  // of given
  {
    std::unordered_set<std::string> seen;
    for (const std::string& file : given) {
      repeated.push_back(!seen.insert(file).second);
      if (!repeated.back()) {
        files.push_back(file);
      }
    }
  }

  // Every design is made before any is written: which are left as they are depends on what
  // the others make. The made files are kept up to a bound and made again past it, so that
  // a huge folder needs no more memory than a large one.
  constexpr size_t kKeptBytes = size_t{64} << 20;
  std::vector<std::string> outputs;
  for (const std::string& file : files) {
    outputs.push_back(MirrorOutput(file, target, transform));
  }
  std::vector<MirroredFiles::Result> results(files.size());
  std::vector<bool> kept(files.size(), true);
  std::vector<BatchDesign> batch(files.size());
  {
    MirroredFiles mirrored(files, outputs, transform);
    size_t keptBytes = 0;
    for (size_t i = 0; i < files.size(); ++i) {
      MirroredFiles::Result result = mirrored.Take(i);
      if (result.Unexpected) {
        std::rethrow_exception(result.Unexpected);
      }
      BatchDesign& d = batch[i];
      d.File = files[i];
      d.Bytes = result.Bytes;
      if (result.Error.empty()) {
        const ByteStream& design = result.Saved.Files[0].Bytes;
        d.Made = DigestOf(design.Data(), design.Size());
        for (const SavedFile& f : result.Saved.Files) {
          d.Outputs.push_back(f.Path);
          keptBytes += f.Bytes.Size();
        }
      }
      if (keptBytes > kKeptBytes) {
        result.Saved.Files.clear();
        kept[i] = false;
      }
      results[i] = std::move(result);
    }
  }
  const std::vector<BatchPlace> places = PlaceBatch(batch);

  Destinations destinations;
  PictureFinder pictures;  // for the designs made again
  size_t alreadyThere = 0;
  // Files go out in batches that share one flush to the disk: flushing each file by
  // itself would cost a folder of designs many times the time of copying it. A batch
  // holds no descriptor per file, so it can be large; each flush costs tens of
  // milliseconds on a busy disk.
  constexpr size_t kBatchFiles = 4096;
  platform::WholeFileBatch writes;
  std::vector<std::optional<std::string>> replacedBy;  // for each staged file
  auto commit = [&] {
    const std::vector<platform::WholeFileBatch::Outcome> outcomes = writes.Commit();
    for (size_t k = 0; k < outcomes.size(); ++k) {
      const platform::WholeFileBatch::Outcome& o = outcomes[k];
      if (o.Exists) {
        r.Fail(RefusedText(o.Path));
      } else if (!o.Error.empty()) {
        r.Fail(o.Error);
      } else {
        destinations.Written(o.Path, replacedBy[k]);
        r.Out << VisibleName(platform::FileName(o.Path)) << " saved\n";
      }
    }
    replacedBy.clear();
  };
  for (size_t g = 0, i = 0; g < given.size(); ++g) {
    if (repeated[g]) {
      r.Note(given[g] + " is given more than once; " + std::string(done) + " once");
      continue;
    }
    const size_t at = i++;
    const std::string& file = files[at];
    const BatchPlace& place = places[at];
    if (place.MadeFrom) {
      r.Out << VisibleName(LeftAsItIsText(file, files[*place.MadeFrom], made)) << '\n';
      continue;
    }
    MirroredFiles::Result& result = results[at];
    if (!result.Error.empty()) {
      r.Fail(result.Error);
      continue;
    }
    if (!kept[at]) {
      result = MirrorOne(file, outputs[at], transform, pictures);
      if (result.Unexpected) {
        std::rethrow_exception(result.Unexpected);
      }
    }
    std::vector<SavedFile>& saved = result.Saved.Files;
    // A numbered name changes only the names: the bytes are the same for any name of the
    // design's extension.
    for (size_t k = 0; k < saved.size() && k < place.Outputs.size(); ++k) {
      saved[k].Path = place.Outputs[k];
    }
    if (place.NamedAfter) {
      r.Note(NumberedText(file, saved[0].Path, places[*place.NamedAfter].Outputs[0],
                          files[*place.NamedAfter], done));
    }
    // What is there already: the very bytes are left; another file of the name is replaced
    // only with --force, and a design and its picture are written both or neither.
    std::vector<std::optional<std::string>> existing;
    std::vector<bool> there;
    std::optional<std::string> clash;
    for (const SavedFile& f : saved) {
      existing.push_back(destinations.Existing(f.Path));
      there.push_back(existing.back() && HoldsBytes(*existing.back(), f.Bytes));
      if (existing.back() && !there.back() && !force && !clash) {
        clash = *existing.back();
      }
    }
    if (clash) {
      const size_t k = static_cast<size_t>(std::find(existing.begin(), existing.end(), clash) -
                                           existing.begin());
      r.Fail(RefusedText(*clash, saved[k].Path));
      continue;
    }
    if (std::all_of(there.begin(), there.end(), [](bool b) { return b; })) {
      ++alreadyThere;
      continue;
    }
    size_t staged = 0;
    try {
      for (size_t k = 0; k < saved.size(); ++k) {
        if (there[k]) {
          continue;
        }
        const SavedFile& f = saved[k];
        writes.Stage(f.Path, f.Bytes.Data(), f.Bytes.Size(), OverwriteOf(force),
                     existing[k].value_or(""));
        replacedBy.push_back(existing[k]);
        ++staged;
      }
      for (const std::string* note : {&result.Saved.PictureNote, &result.ChainNote}) {
        if (!note->empty()) {
          r.Note(file + ": " + *note);
        }
      }
      if (result.ChecksumMismatch) {
        r.Note(file + ": " + ChecksumMismatchMadeText(made));
      }
    } catch (const platform::FileWriteError& e) {
      r.Fail(e.what());
      for (; staged > 0; --staged) {
        writes.Unstage();
        replacedBy.pop_back();
      }
    }
    if (writes.Size() >= kBatchFiles) {
      commit();
    }
  }
  commit();
  if (alreadyThere > 0) {
    r.Out << AlreadyThereText(alreadyThere, made) << '\n';
  }
}

}  // namespace

void Mirror(const std::vector<std::string>& files, const MirrorTarget& target, bool force,
            Reporter& r) {
  WriteTransformed(files, target, force, Transform::Mirror, r);
}

void Reverse(const std::vector<std::string>& files, const MirrorTarget& target, bool force,
             Reporter& r) {
  WriteTransformed(files, target, force, Transform::Reverse, r);
}

namespace {

nlohmann::ordered_json RowJson(const preview::ElementRow& row) {
  nlohmann::ordered_json j;
  j["Index"] = row.Index;
  j["Type"] = row.Type;
  j["Name"] = std::string(row.Name);
  j["Flags"] = row.Flags;
  return j;
}

nlohmann::ordered_json RowJson(const preview::MazeEntryRow& row) {
  nlohmann::ordered_json j;
  j["Index"] = row.Index;
  j["X"] = row.X;
  j["Y"] = row.Y;
  j["Word"] = row.Word;
  j["Kind"] = preview::EntryKindName(row.Kind);
  if (row.Kind == preview::EntryKind::Tile) {
    j["Walls"] = preview::WallNames(row.Word);
  } else {
    j["Side"] = preview::SideName(static_cast<uint8_t>(row.Word & 0xFF));
  }
  return j;
}

template <typename Row>
void PrintRows(const std::vector<Row>& rows, bool json, std::ostream& out) {
  for (const Row& row : rows) {
    if (json) {
      out << JsonText(RowJson(row)) << '\n';
    } else {
      out << preview::RowText(row) << '\n';
    }
  }
}

// Prints the rows after a transform, each paired with the row it came from: a changed line
// starts with "* ", and a line tells what its row came from where it moved or changed.
template <typename Row>
void PrintPairs(const std::vector<preview::RowPair<Row>>& pairs, bool json, std::ostream& out) {
  for (const auto& pair : pairs) {
    if (json) {
      nlohmann::ordered_json j = pair.After ? RowJson(*pair.After) : nlohmann::ordered_json();
      j["Changed"] = pair.Changed;
      if (pair.Moved()) {
        j["From"] = pair.Before->Index;
      }
      if ((pair.Changed || pair.Moved()) && pair.Before) {
        j["Was"] = RowJson(*pair.Before);
      }
      out << JsonText(j) << '\n';
      continue;
    }
    if (!pair.After) {
      continue;  // neither transform shortens a list
    }
    out << (pair.Changed ? preview::kChangedRowMark : preview::kUnchangedRowMark)
        << preview::RowText(*pair.After, pair);
    const std::string source = preview::SourceText(pair);
    if (!source.empty()) {
      out << "  (" << source << ")";
    }
    out << '\n';
  }
}

}  // namespace

namespace {

// The rows that rowsOf reads from the design, as opened or after the choice's command,
// paired with those before. Throws CannotReverse.
template <typename RowsOf>
void ListRows(const std::string& file, const OpenedDesign& d, RowsOf rowsOf, bool json,
              ListChoice choice, Reporter& r) {
  const auto before = rowsOf(d.TrackData, d.State);
  if (choice == ListChoice::AsOpened) {
    PrintRows(before, json, r.Out);
    return;
  }
  if (choice == ListChoice::Mirrored) {
    const MirrorImage image =
        MakeMirrorImage(d.TrackData, d.State, nullptr, MirrorNameThatFits(file));
    const auto after = rowsOf(image.TrackData, image.State);
    PrintPairs(preview::PairRows(before, after, preview::RowOrder::Kept), json, r.Out);
    return;
  }
  const ReversedDesign reversed =
      MakeReverse(d.TrackData, d.State, nullptr, MirrorNameThatFits(file, kReverseWord));
  const auto after = rowsOf(reversed.TrackData, reversed.State);
  PrintPairs(preview::PairRows(before, after, preview::RowOrder::Reversed), json, r.Out);
  if (!reversed.ChainNote.empty()) {
    r.Note(file + ": " + reversed.ChainNote);
  }
}

}  // namespace

void Elements(const std::vector<std::string>& files, bool json, ListChoice choice, Reporter& r) {
  for (const std::string& file : files) {
    try {
      const OpenedDesign d = OpenTrackFile(file);
      // Several designs (a folder's) are told apart by a line that names each.
      if (files.size() > 1 && json) {
        nlohmann::ordered_json j;
        j["File"] = file;
        r.Out << JsonText(j) << '\n';
      } else if (files.size() > 1) {
        r.Out << VisibleName(file) << ":\n";
      }
      if (d.RideType == kHedgeMaze) {
        ListRows(file, d, preview::MazeEntryRows, json, choice, r);
      } else {
        ListRows(file, d, preview::TrackElementRows, json, choice, r);
      }
    } catch (const CannotReverse& e) {
      r.Fail(RefusalText(file, e));
    } catch (const DesignError& e) {
      r.Fail(e.what());
    }
  }
}

void Plan(const std::string& file, const std::string& output, PlanChoice choice, bool force,
          Reporter& r) {
  try {
    OpenedDesign d = OpenTrackFile(file);
    if (d.RideType != kHedgeMaze) {
      r.Fail(file + " is not a hedge maze; try flipwright-cli elements");
      return;
    }
    const std::string name = platform::FileName(file);
    std::vector<preview::TitledPlan> plans;
    if (choice != PlanChoice::Mirrored) {
      plans.push_back({choice == PlanChoice::Both ? preview::AsOpenedTitle(name) : name,
                       preview::BuildMazePlan(d.TrackData, d.State)});
    }
    if (choice != PlanChoice::AsOpened) {
      const MirrorImage image =
          MakeMirrorImage(d.TrackData, d.State, nullptr, MirrorNameThatFits(file));
      plans.push_back({preview::MirrorImageTitle(platform::FileName(image.Saved.Files[0].Path)),
                       preview::BuildMazePlan(image.TrackData, image.State)});
    }
    const std::string svg = preview::PlanSvg(plans);
    WriteOutput(output, std::vector<uint8_t>(svg.begin(), svg.end()), force, r);
  } catch (const DesignError& e) {
    r.Fail(e.what());
  }
}

void Tracks(platform::TrackFolderSearch& search, bool json, Reporter& r) {
  const platform::TrackFolderList list = search.AllTrackFolders();
  if (list.KeyError) {
    r.Note(*list.KeyError);
  }
  for (const platform::FoundTrackFolder& f : list.Folders) {
    if (json) {
      nlohmann::ordered_json j;
      j["Folder"] = f.Folder;
      j["Source"] = platform::SourceName(f.Source);
      j["Via"] = f.Via;
      r.Out << JsonText(j) << '\n';
    } else {
      r.Out << VisibleName(f.Folder) << "  (" << platform::SourceName(f.Source) << ": " << f.Via
            << ")\n";
    }
  }
  if (list.Folders.empty()) {
    r.Fail("no Tracks folder of the game found");
  }
}

}  // namespace flipwright::cli
