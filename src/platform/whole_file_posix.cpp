#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>

#include "platform/whole_file.h"

namespace flipwright::platform {

struct WholeFileBatch::Entry {
  std::string Path;    // as the caller named it, for messages
  std::string Target;  // where it goes: a symbolic link's own target
  std::string Tmp;
  int Fd = -1;
  Overwrite Mode = Overwrite::Never;
};

namespace {

[[noreturn]] void Fail(const std::string& path, int err) {
  throw FileWriteError(CannotCreateText(path, std::strerror(err)));
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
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
  const std::string stem = FolderOf(target) + "/." + TemporaryNamePart(NameOf(target)) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmp = stem + std::to_string(rng()) + ".tmp";
    // 0666 lets the umask decide, as for any file the user creates.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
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
    return ::rename(tmp.c_str(), target.c_str()) == 0 ? 0 : errno;
  }
  // Both refuse an existing target, so a file that appeared meanwhile is kept: the one
  // rename first, then link and unlink where the file system cannot do that.
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    return errno;
  }
#endif
  if (::link(tmp.c_str(), target.c_str()) == 0) {
    ::unlink(tmp.c_str());
    return 0;
  }
  if (errno == EEXIST || (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS &&
                          errno != EXDEV && errno != EMLINK)) {
    return errno;
  }
  // A file system without hard links: rename after a last look is the next best.
  if (::access(target.c_str(), F_OK) == 0) {
    return EEXIST;
  }
  return ::rename(tmp.c_str(), target.c_str()) == 0 ? 0 : errno;
}

}  // namespace

bool PathExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

WholeFileBatch::WholeFileBatch() = default;

WholeFileBatch::~WholeFileBatch() {
  for (const auto& e : Entries) {
    ::close(e->Fd);
    ::unlink(e->Tmp.c_str());
  }
}

void WholeFileBatch::Stage(const std::string& path, const uint8_t* data, size_t size,
                           Overwrite overwrite) {
  std::string target = path;
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) {
      target = resolved;
    }
    if (S_ISDIR(st.st_mode)) {
      Fail(path, EISDIR);
    }
    if (!S_ISREG(st.st_mode)) {
      throw FileWriteError(CannotCreateText(path, "not a regular file"));
    }
    if (overwrite == Overwrite::Never) {
      throw TargetExists(CannotCreateText(path, "the file already exists"));
    }
    // Write protection is the owner's word that the file is not to change; renaming over
    // it would bypass that.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      Fail(path, EACCES);
    }
  } else if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    Fail(path, ENOENT);  // A dangling link: its target's folder may not exist.
  }

  auto entry = std::make_unique<Entry>(Entry{path, target, {}, -1, overwrite});
  entry->Fd = CreateTemporary(target, entry->Tmp);
  if (entry->Fd < 0) {
    Fail(path, errno);
  }
  if (exists) {
    ::fchmod(entry->Fd, st.st_mode & 07777);
  }
  if (!WriteAll(entry->Fd, data, size)) {
    const int err = errno;
    ::close(entry->Fd);
    ::unlink(entry->Tmp.c_str());
    Fail(path, err);
  }
  Entries.push_back(std::move(entry));
}

std::vector<WholeFileBatch::Outcome> WholeFileBatch::Commit() {
  std::vector<std::unique_ptr<Entry>> entries;
  entries.swap(Entries);
  std::vector<Outcome> outcomes(entries.size());
  std::vector<int> errors(entries.size(), 0);

  // The data must be on the disk before any file takes its target's place, or a crash
  // could leave a target that names nothing whole. One file is flushed by itself; a
  // batch by one flush of each file system it touches.
  if (entries.size() == 1) {
    if (::fsync(entries[0]->Fd) != 0) {
      errors[0] = errno;
    }
  } else {
    std::set<dev_t> flushed;
    for (size_t i = 0; i < entries.size(); ++i) {
      struct stat st {};
      if (::fstat(entries[i]->Fd, &st) != 0 || flushed.count(st.st_dev) != 0) {
        continue;
      }
      flushed.insert(st.st_dev);
      if (::syncfs(entries[i]->Fd) != 0) {
        // Which file failed is not known: none of that file system is trusted.
        const int err = errno;
        for (size_t k = 0; k < entries.size(); ++k) {
          struct stat sk {};
          if (::fstat(entries[k]->Fd, &sk) == 0 && sk.st_dev == st.st_dev) {
            errors[k] = err;
          }
        }
      }
    }
  }

  std::set<std::string> folders;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry* e = entries[i].get();
    if (::close(e->Fd) != 0 && errors[i] == 0) {
      errors[i] = errno;
    }
    if (errors[i] == 0) {
      errors[i] = Place(e->Tmp, e->Target, e->Mode);
    }
    outcomes[i].Path = e->Path;
    if (errors[i] != 0) {
      ::unlink(e->Tmp.c_str());
      outcomes[i].Exists = errors[i] == EEXIST;
      outcomes[i].Error = CannotCreateText(
          e->Path, outcomes[i].Exists ? "the file already exists" : std::strerror(errors[i]));
    } else {
      folders.insert(FolderOf(e->Target));
    }
  }
  // The new names themselves must last too.
  for (const std::string& folder : folders) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  return outcomes;
}

}  // namespace flipwright::platform
