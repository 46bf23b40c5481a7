// The subcommands of flipwright-cli: info, decode, encode, mirror, reverse, elements and plan.
#include "cli/commands.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>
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
  Err << "flipwright-cli: " << message << '\n';
  Failed = true;
}

namespace {

std::string RefusedText(const std::string& output) {
  return output + " already exists; nothing written (use --force to replace it)";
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
  out << file << '\n';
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
    out << platform::FileName(picture->Path) << '\n';
  } else {
    out << PictureNotCarriedText(*picture) << '\n';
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
  // Texts are bytes in the system's code page, not necessarily UTF-8: keep them readable
  // instead of failing on them.
  out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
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
      r.Err << "flipwright-cli: " << file << " is file version " << version
            << "; encode it with --file-version " << version << " to keep that version\n";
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
      r.Fail(PictureNotADesignText(file));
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

void WriteTransformed(const std::vector<std::string>& files, const MirrorTarget& target, bool force,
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
  // Two inputs of one name in different folders meet in one output folder; the second
  // would silently replace the first's mirror image under --force. The game's folders
  // take names that differ only in case for the same name, so the clash does too.
  std::map<std::string, std::string> written;
  // Files go out in batches that share one flush to the disk: flushing each file by
  // itself would cost a folder of designs many times the time of copying it. A batch
  // holds no descriptor per file, so it can be large; each flush costs tens of
  // milliseconds on a busy disk.
  constexpr size_t kBatchFiles = 4096;
  platform::WholeFileBatch batch;
  auto commit = [&] {
    for (const platform::WholeFileBatch::Outcome& o : batch.Commit()) {
      if (o.Exists) {
        r.Fail(RefusedText(o.Path));
      } else if (!o.Error.empty()) {
        r.Fail(o.Error);
      } else {
        r.Out << platform::FileName(o.Path) << " saved\n";
      }
    }
  };
  std::vector<std::string> outputs;
  for (const std::string& file : files) {
    outputs.push_back(MirrorOutput(file, target, transform));
  }
  MirroredFiles mirrored(files, outputs, transform);
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string& file = files[i];
    MirroredFiles::Result result = mirrored.Take(i);
    if (result.Unexpected) {
      std::rethrow_exception(result.Unexpected);
    }
    if (!result.Error.empty()) {
      r.Fail(result.Error);
      continue;
    }
    const std::vector<SavedFile>& saved = result.Saved.Files;
    const auto clash = std::find_if(saved.begin(), saved.end(), [&](const SavedFile& f) {
      return written.count(SameNameKey(f.Path)) != 0;
    });
    if (clash != saved.end()) {
      r.Fail(SameMirrorNameText(clash->Path, written[SameNameKey(clash->Path)], file,
                                transform == Transform::Mirror ? "mirrored" : "reversed"));
      continue;
    }
    // A design and its picture are written both or neither.
    size_t staged = 0;
    try {
      for (const SavedFile& f : saved) {
        batch.Stage(f.Path, f.Bytes.Data(), f.Bytes.Size(), OverwriteOf(force));
        ++staged;
      }
      for (const SavedFile& f : saved) {
        written.emplace(SameNameKey(f.Path), file);
      }
      for (const std::string* note : {&result.Saved.PictureNote, &result.ChainNote}) {
        if (!note->empty()) {
          r.Err << "flipwright-cli: " << file << ": " << *note << '\n';
        }
      }
    } catch (const platform::FileWriteError& e) {
      const bool exists = dynamic_cast<const platform::TargetExists*>(&e) != nullptr;
      r.Fail(exists ? RefusedText(saved[staged].Path) : e.what());
      for (; staged > 0; --staged) {
        batch.Unstage();
      }
    }
    if (batch.Size() >= kBatchFiles) {
      commit();
    }
  }
  commit();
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
      out << RowJson(row).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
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
      out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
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
    r.Err << "flipwright-cli: " << file << ": " << reversed.ChainNote << '\n';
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
        r.Out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
      } else if (files.size() > 1) {
        r.Out << file << ":\n";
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
    r.Err << "flipwright-cli: " << *list.KeyError << '\n';
  }
  for (const platform::FoundTrackFolder& f : list.Folders) {
    if (json) {
      nlohmann::ordered_json j;
      j["Folder"] = f.Folder;
      j["Source"] = platform::SourceName(f.Source);
      j["Via"] = f.Via;
      r.Out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    } else {
      r.Out << f.Folder << "  (" << platform::SourceName(f.Source) << ": " << f.Via << ")\n";
    }
  }
  if (list.Folders.empty()) {
    r.Fail("no Tracks folder of the game found");
  }
}

}  // namespace flipwright::cli
