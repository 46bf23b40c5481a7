#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include "platform/whole_file.h"

namespace flipwright::platform {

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

// Creates a new temporary file beside target; returns its descriptor and sets tmp.
int CreateTemporary(const std::string& target, std::string& tmp) {
  static std::minstd_rand rng(static_cast<unsigned>(::getpid()) ^
                              static_cast<unsigned>(std::random_device{}()));
  const std::string stem = FolderOf(target) + "/." + NameOf(target) + ".";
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

}  // namespace

bool PathExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

void WriteWholeFile(const std::string& path, const uint8_t* data, size_t size,
                    Overwrite overwrite) {
  std::string target = path;
  struct stat st {};
  bool exists = ::stat(path.c_str(), &st) == 0;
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

  std::string tmp;
  const int fd = CreateTemporary(target, tmp);
  if (fd < 0) {
    Fail(path, errno);
  }
  auto abandon = [&](int err) {
    ::unlink(tmp.c_str());
    Fail(path, err);
  };
  if (exists) {
    ::fchmod(fd, st.st_mode & 07777);
  }
  if (!WriteAll(fd, data, size) || ::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    abandon(err);
  }
  if (::close(fd) != 0) {
    abandon(errno);
  }
  if (overwrite == Overwrite::Never) {
    // link() refuses an existing target, so a file that appeared meanwhile is kept.
    if (::link(tmp.c_str(), target.c_str()) == 0) {
      ::unlink(tmp.c_str());
    } else if (errno == EEXIST) {
      ::unlink(tmp.c_str());
      throw TargetExists(CannotCreateText(path, "the file already exists"));
    } else if (::rename(tmp.c_str(), target.c_str()) != 0) {
      abandon(errno);  // A file system without hard links: rename is the next best.
    }
  } else if (::rename(tmp.c_str(), target.c_str()) != 0) {
    abandon(errno);
  }
  const int dir = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace flipwright::platform
