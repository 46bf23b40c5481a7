// The files that Open must refuse, made on demand in a folder, each with how the error text
// Open gives for it begins: one table for every suite that opens them, through the core,
// the window logic or the CLI.
//   RefusedFile            name, maker, expected error start, whether only a user without
//                          the power to bypass permissions is refused
//   RefusedFiles()         the table; what only POSIX systems can make is there alone
//   SystemErrorStart       "Cannot open file PATH: " and the system's text for an error
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "design/errors.h"
#include "platform/os_error.h"
#include "support/designs.h"
#include "support/test_files.h"

namespace flipwright::test {

struct RefusedFile {
  std::string Name;
  // Makes the file inside folder and returns the path to open.
  std::function<std::string(const std::string& folder)> Make;
  // How the error text expected from Open begins.
  std::function<std::string(const std::string& path)> Error;
  // Only a user without the power to bypass file permissions sees the error.
  bool NeedsUnprivileged = false;
  // How flipwright-cli's info and mirror, which take a folder for the designs in it,
  // refuse it, where that differs from Error.
  std::function<std::string(const std::string& path)> CliError = nullptr;
};

inline std::string InFolder(const std::string& folder, const std::string& name) {
  return Utf8Of(PathOf(folder) / PathOf(name));
}

// The whole text for a failed open, in the system's words for it.
#ifdef _WIN32
inline constexpr unsigned long kNoSuchFile = 2;  // ERROR_FILE_NOT_FOUND
#else
inline constexpr int kNoSuchFile = ENOENT;
#endif

template <typename Code>
std::function<std::string(const std::string&)> SystemErrorStart(Code err) {
  return [err](const std::string& path) {
    return CannotOpenText(path, platform::SystemErrorText(err));
  };
}

// A file of size bytes of which nothing is really written. On Windows the file is marked
// sparse and its end set by hand: MinGW's resize_file refuses a size larger than the free
// space of the drive, which a sparse file does not take.
inline std::string MakeSparse(const std::string& path, uint64_t size) {
  WriteFile(path, {});
#ifdef _WIN32
  const HANDLE file = CreateFileW(PathOf(path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    throw std::runtime_error("cannot open " + path + " to make it sparse");
  }
  DWORD returned = 0;
  // Where the file system has no sparse files the size is still set; only its room is taken.
  DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
  LARGE_INTEGER end;
  end.QuadPart = static_cast<LONGLONG>(size);
  const bool sized = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
  CloseHandle(file);
  if (!sized) {
    throw std::runtime_error("cannot make " + path + " " + std::to_string(size) + " bytes");
  }
#else
  std::filesystem::resize_file(PathOf(path), size);
#endif
  return path;
}

inline std::vector<RefusedFile> RefusedFiles() {
  std::vector<RefusedFile> files;
  files.push_back({"missing file", [](const std::string& f) { return InFolder(f, "gone.TD4"); },
                   SystemErrorStart(kNoSuchFile)});
  files.push_back({"folder given as a file",
                   [](const std::string& f) {
                     const std::string p = InFolder(f, "folder.TD4");
                     std::filesystem::create_directory(PathOf(p));
                     return p;
                   },
                   [](const std::string& p) { return FolderNotADesignText(p); }, false,
                   [](const std::string& p) { return NoDesignInFolderText(p); }});
  files.push_back({"file just over 16 MiB",
                   [](const std::string& f) {
                     return MakeSparse(InFolder(f, "large.TD4"), kMaxDesignBytes + 1);
                   },
                   [](const std::string& p) { return TooLargeText(p, kMaxDesignBytes + 1); }});
  files.push_back(
      {"1 GiB sparse file",
       [](const std::string& f) { return MakeSparse(InFolder(f, "huge.TD4"), uint64_t{1} << 30); },
       [](const std::string& p) { return TooLargeText(p, uint64_t{1} << 30); }});
  // Every 0x82 block stands for 127 bytes: 264 KB on disk that would take more than 16 MiB.
  files.push_back({"body that decodes past 16 MiB",
                   [](const std::string& f) {
                     const std::string p = InFolder(f, "bomb.TD4");
                     Bytes b;
                     for (size_t i = 0; i <= kMaxDesignBytes / 127; ++i) {
                       b.insert(b.end(), {0x82, 0x14});
                     }
                     b.insert(b.end(), {0, 0, 0, 0});
                     WriteFile(p, b);
                     return p;
                   },
                   [](const std::string& p) {
                     return p + " is too large to be a track design (it would decode to ";
                   }});
#ifndef _WIN32
  files.push_back({"file without read permission",
                   [](const std::string& f) {
                     const std::string p = InFolder(f, "locked.TD4");
                     WriteFile(p, TrackFile(OrdinaryDesign(54, 3), 2));
                     std::filesystem::permissions(p, std::filesystem::perms::none);
                     return p;
                   },
                   SystemErrorStart(EACCES), true});
  files.push_back({"FIFO without a writer",
                   [](const std::string& f) {
                     const std::string p = InFolder(f, "pipe.TD4");
                     ::mkfifo(p.c_str(), 0644);
                     return p;
                   },
                   [](const std::string& p) { return CannotOpenText(p, "not a regular file"); }});
  files.push_back({"device that never ends",
                   [](const std::string&) { return std::string("/dev/zero"); },
                   [](const std::string& p) { return CannotOpenText(p, "not a regular file"); }});
  files.push_back({"symlink loop",
                   [](const std::string& f) {
                     const std::string a = InFolder(f, "loop-a.TD4");
                     const std::string b = InFolder(f, "loop-b.TD4");
                     std::filesystem::create_symlink(b, a);
                     std::filesystem::create_symlink(a, b);
                     return a;
                   },
                   SystemErrorStart(ELOOP)});
  files.push_back({"dangling symlink",
                   [](const std::string& f) {
                     const std::string p = InFolder(f, "dangling.TD4");
                     std::filesystem::create_symlink(InFolder(f, "nowhere.TD4"), p);
                     return p;
                   },
                   SystemErrorStart(ENOENT)});
#endif
  return files;
}

}  // namespace flipwright::test
