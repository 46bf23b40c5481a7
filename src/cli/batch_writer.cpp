// The batch writer of mirror and reverse: every design made before any is placed, by the one
// batch rule (mirror/batch.h), most of them staged as they are made; then placed in batches
// that share one flush, each design with its picture both or neither, leaving what is
// already there as it is.
#include "cli/batch_writer.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>
#ifdef FLIPWRIGHT_READ_AHEAD
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

#include "cli/commands.h"
#include "design/errors.h"
#include "design/open_design.h"
#include "design/preview_picture.h"
#include "mirror/batch.h"
#include "mirror/file_name.h"
#include "mirror/mirror.h"
#include "mirror/replacing.h"
#include "mirror/transform.h"
#include "platform/file_system.h"

namespace flipwright::cli {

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

std::string RefusalText(const std::string& file, const CannotTransform& e) {
  return file + ": " + e.what();
}

platform::Overwrite OverwriteOf(bool force) {
  return force ? platform::Overwrite::Allowed : platform::Overwrite::Never;
}

namespace {

struct TransformResult {
  DesignFiles Saved;
  std::string ChainNote;          // the reverse's
  std::string LeftOutNote;        // what a transform of the sequel's design left out
  std::string Error;              // a DesignError's text
  std::exception_ptr Unexpected;  // anything else, raised again by the writer
  Digest Bytes;                   // of the file as read; none ({}) where it could not be
  bool ChecksumMismatch = false;  // the design's stored checksum did not match it
};

// The pictures beside the designs, each folder listed once for every thread that asks: a
// PictureFinder, or SharedPictures for several threads.
template <typename Pictures>
TransformResult TransformOne(const std::string& file, const std::string& output,
                             Transform transform, Pictures& pictures) {
  TransformResult result;
  try {
    const OpenedDesign d = OpenTrackFile(file);
    result.Bytes = DigestOf(d.RawData.Data(), d.RawData.Size());
    result.ChecksumMismatch = !ChecksumValid(d);
    const std::optional<DesignPicture> picture = pictures.PictureBeside(file);
    const DesignPicture* const beside = picture ? &*picture : nullptr;
    TransformedDesign made = TransformDesign(d.TrackData, d.State, {transform});
    result.Saved = MadeFiles(made, beside, output);
    result.ChainNote = std::move(made.ChainNote);
    result.LeftOutNote = std::move(made.LeftOutNote);
  } catch (const CannotTransform& e) {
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
// The pictures of every worker: a folder of many designs is listed once, under a lock, and
// each picture read outside it.
class SharedPictures {
 public:
  std::optional<DesignPicture> PictureBeside(const std::string& design) {
    std::optional<std::string> path;
    {
      const std::lock_guard<std::mutex> lock(Mutex);
      path = Finder.PictureOf(design);
    }
    if (!path) {
      return std::nullopt;
    }
    return ReadPreviewPicture(*path);
  }

 private:
  std::mutex Mutex;
  PictureFinder Finder;
};

// Reads, mirrors and encodes the files on threads of their own, a few files ahead of the one
// that writes them: the decoding and encoding of some files then overlaps the system calls
// that write another, and a flush of the disk no longer stops the reading. Each worker
// takes the next file not yet taken; the writer takes each result in the order of the
// files, so what is reported, and when, is as if one file were done after the other.
class TransformedFiles {
 public:
  using Result = TransformResult;

  TransformedFiles(const std::vector<std::string>& files, const std::vector<std::string>& outputs,
                   Transform transform)
      : Files(files),
        Outputs(outputs),
        Kind(transform),
        Results(files.size()),
        Ready(files.size(), false) {
    const size_t workers = std::min<size_t>(
        std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxWorkers), files.size());
    Workers.reserve(workers);
    for (size_t w = 0; w < workers; ++w) {
      Workers.emplace_back([this] { Run(); });
    }
  }
  TransformedFiles(const TransformedFiles&) = delete;
  TransformedFiles& operator=(const TransformedFiles&) = delete;
  ~TransformedFiles() {
    {
      const std::lock_guard<std::mutex> lock(Mutex);
      Stopping = true;
    }
    WorkerWakes.notify_all();
    for (std::thread& worker : Workers) {
      worker.join();
    }
  }

  // The result for files[i], waited for; each is taken once, in order.
  Result Take(size_t i) {
    std::unique_lock<std::mutex> lock(Mutex);
    if (Done <= i) {
      // Waiting for a few results at once, and letting the workers run a few files before
      // they are woken, keeps the threads from waking each other for every file.
      Wanted = std::min(i + kAhead / 2, Results.size());
      WriterWakes.wait(lock, [&] { return Done >= Wanted; });
      Wanted = 0;
    }
    Taken = i + 1;
    Result result = std::move(Results[i]);
    if (WorkersWaiting > 0 && Claimed - Taken <= kAhead / 2) {
      WorkerWakes.notify_all();
    }
    return result;
  }

 private:
  // Enough to keep the workers busy through a write, few enough to hold little memory.
  static constexpr size_t kAhead = 32;
  // Past the disk's own pace more threads only wait.
  static constexpr size_t kMaxWorkers = 4;

  void Run() {
    std::unique_lock<std::mutex> lock(Mutex);
    for (;;) {
      if (Claimed - Taken >= kAhead) {
        ++WorkersWaiting;
        WorkerWakes.wait(lock, [&] { return Stopping || Claimed - Taken <= kAhead / 2; });
        --WorkersWaiting;
      }
      if (Stopping || Claimed == Results.size()) {
        return;
      }
      const size_t i = Claimed++;
      lock.unlock();
      Result result = TransformOne(Files[i], Outputs[i], Kind, Pictures);
      lock.lock();
      Results[i] = std::move(result);
      Ready[i] = true;
      while (Done < Results.size() && Ready[Done]) {
        ++Done;
      }
      if (Wanted != 0 && Done >= Wanted) {
        WriterWakes.notify_one();
      }
    }
  }

  const std::vector<std::string>& Files;
  const std::vector<std::string>& Outputs;
  const Transform Kind;
  SharedPictures Pictures;
  std::vector<Result> Results;
  std::vector<bool> Ready;  // of Results: made, though one before it may not be
  std::mutex Mutex;
  std::condition_variable WriterWakes;
  std::condition_variable WorkerWakes;
  size_t Claimed = 0;  // files a worker has taken
  size_t Done = 0;     // results ready, each before it too
  size_t Taken = 0;    // results taken by the writer
  size_t Wanted = 0;   // while the writer waits: the results it waits for
  size_t WorkersWaiting = 0;
  bool Stopping = false;
  std::vector<std::thread> Workers;  // last, so that they start once the rest is made
};
#else
// Without threads, each file in turn, when the writer takes it.
class TransformedFiles {
 public:
  using Result = TransformResult;
  TransformedFiles(const std::vector<std::string>& files, const std::vector<std::string>& outputs,
                   Transform transform)
      : Files(files), Outputs(outputs), Kind(transform) {}
  Result Take(size_t i) { return TransformOne(Files[i], Outputs[i], Kind, Pictures); }

 private:
  const std::vector<std::string>& Files;
  const std::vector<std::string>& Outputs;
  const Transform Kind;
  PictureFinder Pictures;
};
#endif

std::string OutputOf(const std::string& file, const OutputTarget& target, Transform transform) {
  if (target.Output) {
    return *target.Output;
  }
  const std::string named = MadeNameThatFits(file, WordOf(transform));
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

void WriteTransformed(const std::vector<std::string>& given, const OutputTarget& target, bool force,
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
  const std::string_view made = MadeWords({transform});
  const std::string done = DoneWords({transform});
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
  // the others make. A design whose files take names free in their folder and of every
  // design before it, as nearly every design's do, is staged as it is made, ahead of that
  // decision, in temporary files that the decision then places or removes: the writing
  // overlaps the making, and its bytes need not be kept. The made files of the others are
  // kept up to a bound and made again past it, so that a huge folder needs no more memory
  // than a large one.
  constexpr size_t kKeptBytes = size_t{64} << 20;
  std::vector<std::string> outputs;
  for (const std::string& file : files) {
    outputs.push_back(OutputOf(file, target, transform));
  }
  std::vector<TransformedFiles::Result> results(files.size());
  std::vector<bool> kept(files.size(), true);
  std::vector<size_t> stagedAhead(files.size(), 0);  // files of each design in ahead
  std::vector<BatchDesign> batch(files.size());
  Destinations destinations;
  platform::WholeFileBatch ahead;
  {
    std::unordered_set<std::string> named;  // every made file's name so far (SameNameKey)
    const auto stageAhead = [&](const std::vector<SavedFile>& saved) -> size_t {
      bool free = true;
      for (const SavedFile& f : saved) {
        free = named.insert(SameNameKey(f.Path)).second && free;
      }
      for (size_t k = 0; free && k < saved.size(); ++k) {
        free = !destinations.Existing(saved[k].Path);
      }
      if (!free) {
        return 0;
      }
      size_t staged = 0;
      try {
        for (const SavedFile& f : saved) {
          ahead.Stage(f.Path, f.Bytes.Data(), f.Bytes.Size(), OverwriteOf(force));
          ++staged;
        }
      } catch (const platform::FileWriteError&) {
        // Written the usual way once its turn comes, which reports what fails.
        for (; staged > 0; --staged) {
          ahead.Unstage();
        }
      }
      return staged;
    };
    TransformedFiles mirrored(files, outputs, transform);
    size_t keptBytes = 0;
    for (size_t i = 0; i < files.size(); ++i) {
      TransformedFiles::Result result = mirrored.Take(i);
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
        }
        stagedAhead[i] = stageAhead(result.Saved.Files);
        for (const SavedFile& f : result.Saved.Files) {
          keptBytes += stagedAhead[i] > 0 ? 0 : f.Bytes.Size();
        }
      }
      if (stagedAhead[i] > 0 || keptBytes > kKeptBytes) {
        result.Saved.Files.clear();
        kept[i] = false;
      }
      results[i] = std::move(result);
    }
  }
  const std::vector<BatchPlace> places = PlaceBatch(batch);

  PictureFinder pictures;  // for the designs made again
  size_t alreadyThere = 0;
  // Files go out in batches that share one flush to the disk: flushing each file by
  // itself would cost a folder of designs many times the time of copying it. A batch
  // holds no descriptor per file, so it can be large; each flush costs tens of
  // milliseconds on a busy disk. A batch is the first files of ahead that were decided
  // on, and the files staged in their turn (writes), placed in the order of the designs.
  constexpr size_t kBatchFiles = 4096;
  size_t aheadDecided = 0;
  std::vector<size_t> aheadOf;  // for each file decided on in ahead: its design
  platform::WholeFileBatch writes;
  std::vector<size_t> writeOf;                         // for each file staged in writes
  std::vector<std::optional<std::string>> replacedBy;  // for each file staged in writes
  auto commit = [&] {
    const std::vector<platform::WholeFileBatch::Outcome> early = ahead.Commit(aheadDecided);
    const std::vector<platform::WholeFileBatch::Outcome> late = writes.Commit();
    for (size_t a = 0, w = 0; a < early.size() || w < late.size();) {
      const bool fromAhead = w == late.size() || (a < early.size() && aheadOf[a] < writeOf[w]);
      const platform::WholeFileBatch::Outcome& o = fromAhead ? early[a] : late[w];
      const std::optional<std::string> replaced = fromAhead ? std::nullopt : replacedBy[w];
      ++(fromAhead ? a : w);
      if (o.Exists) {
        r.Fail(RefusedText(o.Path));
      } else if (!o.Error.empty()) {
        r.Fail(o.Error);
      } else {
        destinations.Written(o.Path, replaced);
        r.Out << VisibleName(platform::FileName(o.Path)) << " saved\n";
      }
    }
    aheadDecided = 0;
    aheadOf.clear();
    writeOf.clear();
    replacedBy.clear();
  };
  const auto discardAhead = [&](size_t at) {
    for (; stagedAhead[at] > 0; --stagedAhead[at]) {
      ahead.Discard(aheadDecided);
    }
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
      discardAhead(at);
      r.Out << VisibleName(LeftAsItIsText(file, files[*place.MadeFrom], made)) << '\n';
      continue;
    }
    TransformedFiles::Result& result = results[at];
    if (!result.Error.empty()) {
      r.Fail(result.Error);
      continue;
    }
    // Staged ahead under the names it takes, with nothing there of them since: it stays.
    if (stagedAhead[at] > 0 && !place.NamedAfter &&
        std::none_of(place.Outputs.begin(), place.Outputs.end(),
                     [&](const std::string& p) { return destinations.Existing(p).has_value(); })) {
      aheadDecided += stagedAhead[at];
      aheadOf.insert(aheadOf.end(), stagedAhead[at], at);
    } else {
      discardAhead(at);
      if (!kept[at]) {
        result = TransformOne(file, outputs[at], transform, pictures);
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
      // What is there already: the very bytes are left, and another file of the name is
      // replaced only with --force (mirror/replacing.h).
      std::vector<std::optional<std::string>> existing;
      std::vector<FileThere> there;
      for (const SavedFile& f : saved) {
        existing.push_back(destinations.Existing(f.Path));
        there.push_back(
            {existing.back(), existing.back() && HoldsBytes(*existing.back(), f.Bytes)});
      }
      const Writing writing = WritingOver(there, force ? Consent::Forced : Consent::NotForced);
      if (writing.RefusedBy) {
        const size_t k = *writing.RefusedBy;
        r.Fail(RefusedText(*existing[k], saved[k].Path));
        continue;
      }
      if (std::all_of(writing.Files.begin(), writing.Files.end(),
                      [](Fate f) { return f == Fate::Kept; })) {
        ++alreadyThere;
        continue;
      }
      size_t staged = 0;
      try {
        for (size_t k = 0; k < saved.size(); ++k) {
          if (!writing.Writes(k)) {
            continue;
          }
          const SavedFile& f = saved[k];
          writes.Stage(f.Path, f.Bytes.Data(), f.Bytes.Size(), OverwriteOf(force),
                       existing[k].value_or(""));
          replacedBy.push_back(existing[k]);
          writeOf.push_back(at);
          ++staged;
        }
      } catch (const platform::FileWriteError& e) {
        r.Fail(e.what());
        for (; staged > 0; --staged) {
          writes.Unstage();
          replacedBy.pop_back();
          writeOf.pop_back();
        }
        continue;
      }
    }
    for (const std::string* note :
         {&result.Saved.PictureNote, &result.ChainNote, &result.LeftOutNote}) {
      if (!note->empty()) {
        r.Note(file + ": " + *note);
      }
    }
    if (result.ChecksumMismatch) {
      r.Note(file + ": " + ChecksumMismatchMadeText(made));
    }
    if (aheadDecided + writes.Size() >= kBatchFiles) {
      commit();
    }
  }
  commit();
  if (alreadyThere > 0) {
    r.Out << AlreadyThereText(alreadyThere, made) << '\n';
  }
}

}  // namespace

void Mirror(const std::vector<std::string>& files, const OutputTarget& target, bool force,
            Reporter& r) {
  WriteTransformed(files, target, force, Transform::Mirror, r);
}

void Reverse(const std::vector<std::string>& files, const OutputTarget& target, bool force,
             Reporter& r) {
  WriteTransformed(files, target, force, Transform::Reverse, r);
}

}  // namespace flipwright::cli
