// Whole-file writes on POSIX systems: a temporary file, flushed, then renamed or linked.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <random>
#include <set>

#include "platform/file_system.h"
#include "platform/whole_file.h"
#include "platform/whole_file_posix_calls.h"

namespace flipwright::platform {

PosixFileCalls& WholeFileCalls() {
  static PosixFileCalls calls;
  return calls;
}

struct WholeFileBatch::Entry {
  std::string Path;    // as the caller named it, for messages
  std::string Target;  // where it goes: a symbolic link's own target
  std::string Tmp;
  int Fd = -1;  // open only while the batch holds this one file, which is flushed by itself
  Overwrite Mode = Overwrite::Never;
  int Folder = -1;       // the target's folder, in Folders
  int Error = 0;         // a failure found while staging, reported by Commit
  std::string Replaces;  // the same name spelt otherwise, removed once the file is in place
};

// A folder the batch writes into, open from before the first write into it: one flush of
// its file system through it, which also reports any failure to write back since then,
// stands for a flush of every file the batch wrote there, closed or not.
struct WholeFileBatch::Folder {
  std::string Path;
  int Fd = -1;
  dev_t Device = 0;
};

namespace {

const PosixFileCalls& Sys() {
  return WholeFileCalls();
}

[[noreturn]] void Fail(const std::string& path, int err) {
  throw FileWriteError(CannotCreateText(path, std::strerror(err)));
}

// Refuses to replace the file at path, as st describes it, unless it is a regular file that
// overwrite allows to be replaced and its owner has not write-protected.
void CheckReplaceable(const std::string& path, const struct stat& st, Overwrite overwrite) {
  if (S_ISDIR(st.st_mode)) {
    Fail(path, EISDIR);
  }
  if (!S_ISREG(st.st_mode)) {
    throw FileWriteError(CannotCreateText(path, "not a regular file"));
  }
  if (overwrite == Overwrite::Never) {
    throw TargetExists(TargetExistsText(path));
  }
  // Write protection is the owner's word that the file is not to change; renaming over it
  // would bypass that.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    Fail(path, EACCES);
  }
}

// The file that the one placed as target replaced under another spelling: removed where it
// is another file. On a file system blind to case it is the very file just placed, and the
// rename has given it its new spelling already.
void RemoveOtherSpelling(const std::string& replaces, const std::string& target) {
  if (replaces.empty()) {
    return;
  }
  struct stat placed {};
  struct stat other {};
  if (Sys().Stat(target.c_str(), &placed) == 0 && Sys().Lstat(replaces.c_str(), &other) == 0 &&
      (placed.st_dev != other.st_dev || placed.st_ino != other.st_ino)) {
    Sys().Unlink(replaces.c_str());
  }
}

// The folder of path as the calls take it: a bare name is in the working folder.
std::string FolderToOpen(const std::string& path) {
  std::string folder = FolderOf(path);
  return folder.empty() ? "." : folder;
}

// The start of the target's name that the temporary file's name repeats, so that a file
// left behind by a crash says whose it was. Short enough that a target of the longest name
// a file system takes still has a temporary file; cut where a UTF-8 character starts.
std::string TemporaryNamePart(const std::string& name) {
  constexpr size_t kKept = 64;
  if (name.size() <= kKept) {
    return name;
  }
  size_t cut = kKept;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
    --cut;
  }
  return name.substr(0, cut);
}

// Creates a new temporary file beside target; returns its descriptor and sets tmp.
int CreateTemporary(const std::string& target, std::string& tmp) {
  static std::minstd_rand rng(static_cast<unsigned>(::getpid()) ^
                              static_cast<unsigned>(std::random_device{}()));
  const std::string stem = FolderToOpen(target) + "/." + TemporaryNamePart(FileName(target)) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmp = stem + std::to_string(rng()) + ".tmp";
    // 0666 lets the umask decide, as for any file the user creates.
    const int fd = Sys().Open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = Sys().Write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Moves the complete temporary file into place; returns 0 or the errno of the failure.
int Place(const std::string& tmp, const std::string& target, Overwrite mode) {
  if (mode == Overwrite::Allowed) {
    return Sys().Rename(tmp.c_str(), target.c_str()) == 0 ? 0 : errno;
  }
  // Both refuse an existing target, so a file that appeared meanwhile is kept: the one
  // rename first, then link and unlink where the file system cannot do that.
#ifdef RENAME_NOREPLACE
  if (Sys().Renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    return errno;
  }
#endif
  if (Sys().Link(tmp.c_str(), target.c_str()) == 0) {
    Sys().Unlink(tmp.c_str());
    return 0;
  }
  if (errno == EEXIST || (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS &&
                          errno != EXDEV && errno != EMLINK)) {
    return errno;
  }
  // A file system without hard links: rename after a last look is the next best.
  if (Sys().Access(target.c_str(), F_OK) == 0) {
    return EEXIST;
  }
  return Sys().Rename(tmp.c_str(), target.c_str()) == 0 ? 0 : errno;
}

}  // namespace

WholeFileBatch::WholeFileBatch() = default;

WholeFileBatch::~WholeFileBatch() {
  for (const auto& e : Entries) {
    if (e->Fd >= 0) {
      Sys().Close(e->Fd);
    }
    Sys().Unlink(e->Tmp.c_str());
  }
  CloseFolders();
}

void WholeFileBatch::CloseFolders() {
  for (const auto& f : Folders) {
    Sys().Close(f->Fd);
  }
  Folders.clear();
}

// The index in Folders of the folder of target, opened when first met; -1 when it cannot
// be opened, which leaves its files to be flushed one by one.
int WholeFileBatch::FolderIndex(const std::string& target) {
  const std::string path = FolderToOpen(target);
  for (size_t i = Folders.size(); i-- > 0;) {
    if (Folders[i]->Path == path) {
      return static_cast<int>(i);
    }
  }
  const int fd = Sys().Open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) {
    return -1;
  }
  struct stat st {};
  if (Sys().Fstat(fd, &st) != 0) {
    Sys().Close(fd);
    return -1;
  }
  Folders.push_back(std::make_unique<Folder>(Folder{path, fd, st.st_dev}));
  return static_cast<int>(Folders.size() - 1);
}

void WholeFileBatch::Stage(const std::string& path, const uint8_t* data, size_t size,
                           Overwrite overwrite, const std::string& replaces) {
  if (!replaces.empty() && replaces != path) {
    struct stat other {};
    if (Sys().Lstat(replaces.c_str(), &other) == 0) {
      CheckReplaceable(replaces, other, overwrite);
    }
  }
  std::string target = path;
  // One look at the name itself; a symbolic link is then followed.
  struct stat st {};
  bool exists = Sys().Lstat(path.c_str(), &st) == 0;
  if (exists && S_ISLNK(st.st_mode) && Sys().Stat(path.c_str(), &st) != 0) {
    Fail(path, ENOENT);  // A dangling link: its target's folder may not exist.
  }
  if (exists) {
    char resolved[PATH_MAX];
    if (Sys().Realpath(path.c_str(), resolved) != nullptr) {
      target = resolved;
    }
    CheckReplaceable(path, st, overwrite);
  }

  auto entry = std::make_unique<Entry>(Entry{path, target, {}, -1, overwrite, -1, 0, {}});
  if (replaces != path) {
    entry->Replaces = replaces;
  }
  entry->Folder = FolderIndex(target);
  entry->Fd = CreateTemporary(target, entry->Tmp);
  if (entry->Fd < 0) {
    Fail(path, errno);
  }
  if (exists) {
    Sys().Fchmod(entry->Fd, st.st_mode & 07777);
  }
  if (!WriteAll(entry->Fd, data, size)) {
    const int err = errno;
    Sys().Close(entry->Fd);
    Sys().Unlink(entry->Tmp.c_str());
    Fail(path, err);
  }
  // Only a batch of one file flushes that file by itself; in a larger batch its folder's
  // flush stands for it, so no descriptor need stay open for it.
  Entries.push_back(std::move(entry));
  if (Entries.size() == 2) {
    CloseEarly(*Entries.front());
  }
  if (Entries.size() >= 2) {
    CloseEarly(*Entries.back());
  }
}

void WholeFileBatch::Unstage() {
  if (Entries.empty()) {
    return;
  }
  const Entry& e = *Entries.back();
  if (e.Fd >= 0) {
    Sys().Close(e.Fd);
  }
  Sys().Unlink(e.Tmp.c_str());
  Entries.pop_back();
}

void WholeFileBatch::Discard(size_t index) {
  if (index >= Entries.size()) {
    return;
  }
  const Entry& e = *Entries[index];
  if (e.Fd >= 0) {
    Sys().Close(e.Fd);
  }
  Sys().Unlink(e.Tmp.c_str());
  Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(index));
}

void WholeFileBatch::CloseEarly(Entry& e) {
  if (e.Fd >= 0 && e.Folder >= 0) {
    if (Sys().Close(e.Fd) != 0) {
      e.Error = errno;
    }
    e.Fd = -1;
  }
}

std::vector<WholeFileBatch::Outcome> WholeFileBatch::Commit(size_t count) {
  count = std::min(count, Entries.size());
  const auto end = Entries.begin() + static_cast<std::ptrdiff_t>(count);
  std::vector<std::unique_ptr<Entry>> entries(std::make_move_iterator(Entries.begin()),
                                              std::make_move_iterator(end));
  Entries.erase(Entries.begin(), end);
  std::vector<Outcome> outcomes(entries.size());
  std::vector<int> errors(entries.size(), 0);
  for (size_t i = 0; i < entries.size(); ++i) {
    errors[i] = entries[i]->Error;
  }

  // The data must be on the disk before any file takes its target's place, or a crash
  // could leave a target that names nothing whole. A file still open (the only one of its
  // batch, or one whose folder could not be opened) is flushed by itself; the rest by one
  // flush of each file system the batch touches.
  std::set<dev_t> flushed;
  for (const auto& folder : Folders) {
    if (flushed.count(folder->Device) != 0) {
      continue;
    }
    flushed.insert(folder->Device);
    bool used = false;
    for (const auto& e : entries) {
      used = used || (e->Fd < 0 && e->Folder >= 0 &&
                      Folders[static_cast<size_t>(e->Folder)]->Device == folder->Device);
    }
    if (used && Sys().Syncfs(folder->Fd) != 0) {
      // Which file failed is not known: none of that file system is trusted, the files
      // still staged there included, whose failure the flush has now reported.
      const int err = errno;
      const auto onDevice = [&](const Entry& e) {
        return e.Fd < 0 && e.Folder >= 0 &&
               Folders[static_cast<size_t>(e.Folder)]->Device == folder->Device;
      };
      for (size_t k = 0; k < entries.size(); ++k) {
        if (onDevice(*entries[k]) && errors[k] == 0) {
          errors[k] = err;
        }
      }
      for (const auto& e : Entries) {
        if (onDevice(*e) && e->Error == 0) {
          e->Error = err;
        }
      }
    }
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    Entry& e = *entries[i];
    if (e.Fd < 0) {
      continue;
    }
    if (Sys().Fsync(e.Fd) != 0 && errors[i] == 0) {
      errors[i] = errno;
    }
    if (Sys().Close(e.Fd) != 0 && errors[i] == 0) {
      errors[i] = errno;
    }
    e.Fd = -1;
  }

  std::vector<bool> placedInto(Folders.size(), false);
  std::set<std::string> otherFolders;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry* e = entries[i].get();
    if (errors[i] == 0) {
      errors[i] = Place(e->Tmp, e->Target, e->Mode);
    }
    outcomes[i].Path = e->Path;
    if (errors[i] != 0) {
      Sys().Unlink(e->Tmp.c_str());
      outcomes[i].Exists = errors[i] == EEXIST;
      outcomes[i].Error = outcomes[i].Exists ? TargetExistsText(e->Path)
                                             : CannotCreateText(e->Path, std::strerror(errors[i]));
    } else {
      RemoveOtherSpelling(e->Replaces, e->Target);
      if (e->Folder >= 0) {
        placedInto[static_cast<size_t>(e->Folder)] = true;
      } else {
        otherFolders.insert(FolderToOpen(e->Target));
      }
    }
  }
  // The new names themselves must last too.
  for (size_t f = 0; f < Folders.size(); ++f) {
    if (placedInto[f]) {
      Sys().Fsync(Folders[f]->Fd);
    }
  }
  for (const std::string& folder : otherFolders) {
    const int dir = Sys().Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dir >= 0) {
      Sys().Fsync(dir);
      Sys().Close(dir);
    }
  }
  // The folders of the files still staged stay open, so that their flush reports what
  // failed since they were written.
  if (Entries.empty()) {
    CloseFolders();
  }
  return outcomes;
}

}  // namespace flipwright::platform
