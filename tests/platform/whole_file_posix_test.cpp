// Whole-file writes on POSIX with each system call failing in turn, through the table the
// writer calls them by: a failed write leaves its target exactly as it was, no temporary
// file and no open descriptor, and says why; a failure that costs nothing of the file is
// not reported at all; and no file takes its target's place before it is on the disk.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/whole_file.h"
#include "platform/whole_file_posix_calls.h"
#include "support/test_files.h"

namespace flipwright::platform {
namespace {

using test::Bytes;
using test::Listing;

enum class Call {
  Open,        // of a temporary file
  OpenFolder,  // to flush the new names
  Write,
  Fsync,  // of a temporary file
  FsyncFolder,
  Syncfs,
  Fstat,
  Close,  // of a temporary file
  Rename,
  Renameat2,
  Link,
  Unlink,
};

const char* CallName(Call c) {
  static const std::map<Call, const char*> names = {
      {Call::Open, "open"},
      {Call::OpenFolder, "open folder"},
      {Call::Write, "write"},
      {Call::Fsync, "fsync"},
      {Call::FsyncFolder, "fsync folder"},
      {Call::Syncfs, "syncfs"},
      {Call::Fstat, "fstat"},
      {Call::Close, "close"},
      {Call::Rename, "rename"},
      {Call::Renameat2, "renameat2"},
      {Call::Link, "link"},
      {Call::Unlink, "unlink"},
  };
  return names.at(c);
}

// Which call fails, and how: the n-th of its kind once, or every one of its kind (a file
// system without that feature).
struct Plan {
  std::optional<Call> Fails;
  int Nth = 0;
  int Err = 0;
  std::map<Call, int> Unsupported;  // call -> errno of every such call
  std::map<Call, int> Made;         // calls of each kind so far
  std::set<int> Folders;            // descriptors of the folders opened
  // What has reached the disk: files flushed alone, file systems flushed whole. A file
  // that takes its target's place before either is counted in Unflushed.
  std::set<ino_t> Flushed;
  std::set<dev_t> FlushedDevices;
  int Unflushed = 0;
};

Plan* ThePlan = nullptr;

// Counts the call; true when it is to fail, with errno set.
bool Failing(Call c) {
  Plan& p = *ThePlan;
  const int n = ++p.Made[c];
  if (const auto u = p.Unsupported.find(c); u != p.Unsupported.end()) {
    errno = u->second;
    return true;
  }
  if (p.Fails == c && n == p.Nth) {
    errno = p.Err;
    return true;
  }
  return false;
}

int FakeOpen(const char* path, int flags, mode_t mode) {
  const bool folder = (flags & O_DIRECTORY) != 0;
  if (Failing(folder ? Call::OpenFolder : Call::Open)) {
    return -1;
  }
  const int fd = ::open(path, flags, mode);
  if (folder && fd >= 0) {
    ThePlan->Folders.insert(fd);
  }
  return fd;
}

ssize_t FakeWrite(int fd, const void* data, size_t size) {
  return Failing(Call::Write) ? -1 : ::write(fd, data, size);
}

int FakeFsync(int fd) {
  if (Failing(ThePlan->Folders.count(fd) != 0 ? Call::FsyncFolder : Call::Fsync)) {
    return -1;
  }
  struct stat st {};
  const int result = ::fsync(fd);
  if (result == 0 && ::fstat(fd, &st) == 0) {
    ThePlan->Flushed.insert(st.st_ino);
  }
  return result;
}

int FakeSyncfs(int fd) {
  if (Failing(Call::Syncfs)) {
    return -1;
  }
  struct stat st {};
  const int result = ::syncfs(fd);
  if (result == 0 && ::fstat(fd, &st) == 0) {
    ThePlan->FlushedDevices.insert(st.st_dev);
  }
  return result;
}

// Called as a file is about to take its target's place.
void Placing(const char* from) {
  struct stat st {};
  if (::stat(from, &st) == 0 && ThePlan->Flushed.count(st.st_ino) == 0 &&
      ThePlan->FlushedDevices.count(st.st_dev) == 0) {
    ++ThePlan->Unflushed;
  }
}

int FakeFstat(int fd, struct stat* st) {
  return Failing(Call::Fstat) ? -1 : ::fstat(fd, st);
}

// A close that fails has still released the descriptor, as on Linux.
int FakeClose(int fd) {
  if (ThePlan->Folders.erase(fd) != 0) {
    return ::close(fd);
  }
  const bool fails = Failing(Call::Close);
  const int result = ::close(fd);
  if (fails) {
    errno = ThePlan->Err;
    return -1;
  }
  return result;
}

int FakeRename(const char* from, const char* to) {
  Placing(from);
  return Failing(Call::Rename) ? -1 : ::rename(from, to);
}

#ifdef RENAME_NOREPLACE
int FakeRenameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  Placing(from);
  return Failing(Call::Renameat2) ? -1 : ::renameat2(fromDir, from, toDir, to, flags);
}
#endif

int FakeLink(const char* from, const char* to) {
  Placing(from);
  return Failing(Call::Link) ? -1 : ::link(from, to);
}

int FakeUnlink(const char* path) {
  return Failing(Call::Unlink) ? -1 : ::unlink(path);
}

// Puts the counting, failing calls in the table for as long as it lives.
class FakeCalls {
 public:
  explicit FakeCalls(Plan& plan) : Saved(WholeFileCalls()) {
    ThePlan = &plan;
    PosixFileCalls& calls = WholeFileCalls();
    calls.Open = FakeOpen;
    calls.Write = FakeWrite;
    calls.Fsync = FakeFsync;
    calls.Syncfs = FakeSyncfs;
    calls.Fstat = FakeFstat;
    calls.Close = FakeClose;
    calls.Rename = FakeRename;
#ifdef RENAME_NOREPLACE
    calls.Renameat2 = FakeRenameat2;
#endif
    calls.Link = FakeLink;
    calls.Unlink = FakeUnlink;
  }
  ~FakeCalls() {
    WholeFileCalls() = Saved;
    ThePlan = nullptr;
  }
  FakeCalls(const FakeCalls&) = delete;
  FakeCalls& operator=(const FakeCalls&) = delete;

 private:
  PosixFileCalls Saved;
};

size_t OpenDescriptors() {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++n;
  }
  return n;
}

const Bytes kNew = {1, 2, 3, 4, 5, 6, 7};

// One file to write: its name, what it holds before (nothing when absent), and whether it
// may be replaced.
struct Target {
  std::string Name;
  std::optional<Bytes> Before;
  Overwrite Mode;
};

// What is written: one file by WriteWholeFile, or several as a batch.
struct Job {
  const char* Name;
  std::vector<Target> Targets;
  bool Batch;
};

const std::vector<Job> kJobs = {
    {"new file", {{"a.TD4", std::nullopt, Overwrite::Never}}, false},
    {"replacing a file", {{"a.TD4", Bytes{9, 9, 9}, Overwrite::Allowed}}, false},
    {"batch",
     {{"a.TD4", std::nullopt, Overwrite::Never},
      {"b.TD4", Bytes{8, 8}, Overwrite::Allowed},
      {"c.TD4", std::nullopt, Overwrite::Never}},
     true},
};

// The file systems the writer meets: an ordinary one, one without renameat2 (it answers
// EINVAL) and one without hard links either (EPERM), as FAT.
struct FileSystem {
  const char* Name;
  std::map<Call, int> Unsupported;
};

const std::vector<FileSystem> kFileSystems = {
    {"ordinary", {}},
    {"without renameat2", {{Call::Renameat2, EINVAL}}},
    {"without renameat2 or hard links", {{Call::Renameat2, EINVAL}, {Call::Link, EPERM}}},
};

// Calls whose failure costs the file: it is reported and its target kept. The others
// cost nothing of the file's content: what is reported written is there.
const std::map<Call, int> kFatal = {
    {Call::Open, EACCES}, {Call::Write, ENOSPC}, {Call::Fsync, EIO},     {Call::Syncfs, EIO},
    {Call::Close, EIO},   {Call::Rename, EIO},   {Call::Renameat2, EIO}, {Call::Link, EIO},
};
const std::map<Call, int> kHarmless = {
    {Call::OpenFolder, EACCES},
    {Call::FsyncFolder, EIO},
    {Call::Fstat, EIO},
    {Call::Unlink, EIO},
};

// Runs job in dir; returns each target's error text, empty for one written.
std::vector<std::string> RunJob(const Job& job, const test::TempDir& dir) {
  std::vector<std::string> errors(job.Targets.size());
  if (!job.Batch) {
    try {
      WriteWholeFile(dir / job.Targets[0].Name, kNew.data(), kNew.size(), job.Targets[0].Mode);
    } catch (const FileWriteError& e) {
      errors[0] = e.what();
    }
    return errors;
  }
  WholeFileBatch batch;
  std::vector<size_t> staged;
  for (size_t i = 0; i < job.Targets.size(); ++i) {
    try {
      batch.Stage(dir / job.Targets[i].Name, kNew.data(), kNew.size(), job.Targets[i].Mode);
      staged.push_back(i);
    } catch (const FileWriteError& e) {
      errors[i] = e.what();
    }
  }
  const std::vector<WholeFileBatch::Outcome> outcomes = batch.Commit();
  EXPECT_EQ(outcomes.size(), staged.size());
  for (size_t k = 0; k < outcomes.size() && k < staged.size(); ++k) {
    errors[staged[k]] = outcomes[k].Error;
  }
  return errors;
}

// Makes the targets as they are before the job; returns the folder's names afterwards
// when the job writes every file.
std::set<std::string> Prepare(const Job& job, const test::TempDir& dir) {
  std::set<std::string> names;
  for (const Target& t : job.Targets) {
    if (t.Before) {
      test::WriteFile(dir / t.Name, *t.Before);
    }
    names.insert(t.Name);
  }
  return names;
}

// The calls of each kind that job makes when none fails.
std::map<Call, int> CountCalls(const Job& job, const FileSystem& fs) {
  const test::TempDir dir;
  Prepare(job, dir);
  Plan plan;
  plan.Unsupported = fs.Unsupported;
  {
    const FakeCalls fake(plan);
    const std::vector<std::string> errors = RunJob(job, dir);
    for (size_t i = 0; i < errors.size(); ++i) {
      EXPECT_EQ(errors[i], "") << job.Name << " on " << fs.Name;
    }
  }
  EXPECT_EQ(plan.Unflushed, 0) << job.Name << " on " << fs.Name;
  return plan.Made;
}

TEST(WholeFileFaults, EachFailingCallKeepsTheTargetAndLeavesNothingBehind) {
  std::set<Call> failed;
  for (const FileSystem& fs : kFileSystems) {
    for (const Job& job : kJobs) {
      const std::map<Call, int> counted = CountCalls(job, fs);
      for (const auto* table : {&kFatal, &kHarmless}) {
        for (const auto& [call, err] : *table) {
          if (fs.Unsupported.count(call) != 0) {
            continue;
          }
          const int made = counted.count(call) != 0 ? counted.at(call) : 0;
          for (int nth = 1; nth <= made; ++nth) {
            SCOPED_TRACE(std::string(job.Name) + ", file system " + fs.Name + ": " +
                         CallName(call) + " number " + std::to_string(nth) + " fails");
            failed.insert(call);
            const test::TempDir dir;
            const std::set<std::string> allNames = Prepare(job, dir);
            const size_t descriptors = OpenDescriptors();
            Plan plan;
            plan.Unsupported = fs.Unsupported;
            plan.Fails = call;
            plan.Nth = nth;
            plan.Err = err;
            std::vector<std::string> errors;
            {
              const FakeCalls fake(plan);
              errors = RunJob(job, dir);
            }
            EXPECT_EQ(OpenDescriptors(), descriptors);
            EXPECT_EQ(plan.Unflushed, 0) << "a file took its target's place unflushed";
            const bool fatal = table == &kFatal;
            size_t reported = 0;
            std::set<std::string> expectedNames;
            for (size_t i = 0; i < job.Targets.size(); ++i) {
              const Target& t = job.Targets[i];
              const std::string path = dir / t.Name;
              if (errors[i].empty()) {
                EXPECT_EQ(test::ReadFile(path), kNew) << t.Name;
                expectedNames.insert(t.Name);
                continue;
              }
              ++reported;
              EXPECT_EQ(errors[i], CannotCreateText(path, std::strerror(err))) << t.Name;
              EXPECT_EQ(std::filesystem::exists(path), t.Before.has_value()) << t.Name;
              if (t.Before) {
                EXPECT_EQ(test::ReadFile(path), *t.Before) << t.Name;
                expectedNames.insert(t.Name);
              }
            }
            if (fatal) {
              EXPECT_GE(reported, 1u);
            } else {
              EXPECT_EQ(reported, 0u);
              EXPECT_EQ(expectedNames, allNames);
            }
            std::vector<std::string> names = Listing(dir.Path);
            if (call == Call::Unlink) {
              // The file is in place under its name; the temporary name it was linked
              // from stays, since only unlink could remove it.
              std::erase_if(names, [](const std::string& n) { return n[0] == '.'; });
            }
            EXPECT_EQ(names, std::vector<std::string>(expectedNames.begin(), expectedNames.end()));
          }
        }
      }
    }
  }
  // The table reaches every call it names: none of its rows passes by not running.
  for (const auto* table : {&kFatal, &kHarmless}) {
    for (const auto& [call, err] : *table) {
#ifndef RENAME_NOREPLACE
      if (call == Call::Renameat2) {
        continue;
      }
#endif
      EXPECT_EQ(failed.count(call), 1u) << CallName(call) << " never failed";
    }
  }
}

// A flush that fails for the first files of a batch may be the failure of any file written
// there before it: those still staged fail too, and a file staged after it does not.
TEST(WholeFileFaults, AFailedFlushFailsTheFilesStillStagedOnItsFileSystem) {
  const test::TempDir dir;
  Plan plan;
  plan.Fails = Call::Syncfs;
  plan.Nth = 1;
  plan.Err = EIO;
  const FakeCalls fake(plan);
  WholeFileBatch batch;
  for (const char* name : {"a.TD4", "b.TD4", "c.TD4"}) {
    batch.Stage(dir / name, kNew.data(), kNew.size(), Overwrite::Never);
  }
  const std::vector<WholeFileBatch::Outcome> first = batch.Commit(1);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].Error, CannotCreateText(dir / "a.TD4", std::strerror(EIO)));
  batch.Stage(dir / "d.TD4", kNew.data(), kNew.size(), Overwrite::Never);
  const std::vector<WholeFileBatch::Outcome> rest = batch.Commit();
  ASSERT_EQ(rest.size(), 3u);
  EXPECT_EQ(rest[0].Error, CannotCreateText(dir / "b.TD4", std::strerror(EIO)));
  EXPECT_EQ(rest[1].Error, CannotCreateText(dir / "c.TD4", std::strerror(EIO)));
  EXPECT_EQ(rest[2].Error, "");
  EXPECT_EQ(Listing(dir.Path), (std::vector<std::string>{"d.TD4"}));
  EXPECT_EQ(plan.Unflushed, 0);
}

// A write the system takes in small pieces, or interrupts, still writes the whole file.
TEST(WholeFileFaults, ShortAndInterruptedWritesAreCarriedOn) {
  const test::TempDir dir;
  Plan plan;
  const FakeCalls fake(plan);
  WholeFileCalls().Write = [](int fd, const void* data, size_t size) -> ssize_t {
    if (++ThePlan->Made[Call::Write] % 3 == 0) {
      errno = EINTR;
      return -1;
    }
    return ::write(fd, data, size > 2 ? 2 : size);
  };
  WriteWholeFile(dir / "a.TD4", kNew.data(), kNew.size(), Overwrite::Never);
  EXPECT_EQ(test::ReadFile(dir / "a.TD4"), kNew);
  EXPECT_GE(plan.Made[Call::Write], 5);
  EXPECT_EQ(Listing(dir.Path), std::vector<std::string>{"a.TD4"});
}

// Outside a test the table holds the system's own functions, and a fake gives them back.
TEST(WholeFileFaults, TheTableDefaultsToTheSystemsOwnCalls) {
  {
    Plan plan;
    const FakeCalls fake(plan);
    EXPECT_NE(WholeFileCalls().Write, &::write);
  }
  const PosixFileCalls& calls = WholeFileCalls();
  EXPECT_EQ(calls.Write, &::write);
  EXPECT_EQ(calls.Close, &::close);
  EXPECT_EQ(calls.Fsync, &::fsync);
  EXPECT_EQ(calls.Syncfs, &::syncfs);
  EXPECT_EQ(calls.Fstat, &::fstat);
  EXPECT_EQ(calls.Rename, &::rename);
#ifdef RENAME_NOREPLACE
  EXPECT_EQ(calls.Renameat2, &::renameat2);
#endif
  EXPECT_EQ(calls.Link, &::link);
  EXPECT_EQ(calls.Unlink, &::unlink);

  const test::TempDir dir;
  test::WriteFile(dir / "b.TD4", {4});
  WholeFileBatch batch;
  batch.Stage(dir / "a.TD4", kNew.data(), kNew.size(), Overwrite::Never);
  batch.Stage(dir / "b.TD4", kNew.data(), kNew.size(), Overwrite::Allowed);
  const auto outcomes = batch.Commit();
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(outcomes[0].Error, "");
  EXPECT_EQ(outcomes[1].Error, "");
  EXPECT_EQ(test::ReadFile(dir / "a.TD4"), kNew);
  EXPECT_EQ(test::ReadFile(dir / "b.TD4"), kNew);
  EXPECT_EQ(Listing(dir.Path), (std::vector<std::string>{"a.TD4", "b.TD4"}));
}

}  // namespace
}  // namespace flipwright::platform
