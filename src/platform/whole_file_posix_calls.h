// The system calls that whole_file_posix.cpp makes, reached through one table so that a
// test can make any of them fail (the n-th write, a flush, a rename) without root, a mount
// or a full disk. Every entry defaults to the system's own function.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace flipwright::platform {

struct PosixFileCalls {
  // open is variadic; the table holds it with its mode argument spelled out.
  int (*Open)(const char* path, int flags, mode_t mode) =
      [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); };
  ssize_t (*Write)(int fd, const void* data, size_t size) = ::write;
  int (*Close)(int fd) = ::close;
  int (*Fsync)(int fd) = ::fsync;
  int (*Syncfs)(int fd) = ::syncfs;
  int (*Fstat)(int fd, struct stat* st) = ::fstat;
  int (*Stat)(const char* path, struct stat* st) = ::stat;
  int (*Lstat)(const char* path, struct stat* st) = ::lstat;
  int (*Fchmod)(int fd, mode_t mode) = ::fchmod;
  char* (*Realpath)(const char* path, char* resolved) = ::realpath;
  int (*Access)(const char* path, int mode) = ::access;
  int (*Rename)(const char* from, const char* to) = ::rename;
#ifdef RENAME_NOREPLACE
  int (*Renameat2)(int fromDir, const char* from, int toDir, const char* to,
                   unsigned flags) = ::renameat2;
#endif
  int (*Link)(const char* from, const char* to) = ::link;
  int (*Unlink)(const char* path) = ::unlink;
};

// The table every whole-file write on this platform goes through. A test that replaces an
// entry puts the default back before it ends.
PosixFileCalls& WholeFileCalls();

}  // namespace flipwright::platform
