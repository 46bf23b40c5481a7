// The track-folder look-up under Wine: system.reg read, its path mapped through the drives.
#include "platform/track_folder_wine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/ascii_names.h"
#include "platform/os_error.h"
#include "platform/wine_registry.h"

namespace flipwright::platform {

namespace {

// A real system.reg is a few megabytes; anything far larger is not one worth reading.
constexpr off_t kMaxRegistryBytes = 256 * 1024 * 1024;

[[noreturn]] void CannotRead(const std::string& path, const std::string& reason) {
  throw RegistryError("Cannot read " + path + ": " + reason);
}

// The file's text, or nothing when there is no such file.
std::optional<std::string> ReadRegistryFile(const std::string& path) {
  // An open that cannot block: a FIFO left where a prefix's registry belongs would hold
  // the start of the window for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) {
      return std::nullopt;
    }
    CannotRead(path, SystemErrorText(err));
  }
  struct Closer {
    int Fd;
    ~Closer() { ::close(Fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    CannotRead(path, SystemErrorText(errno));
  }
  if (S_ISDIR(st.st_mode)) {
    CannotRead(path, SystemErrorText(EISDIR));
  }
  if (!S_ISREG(st.st_mode)) {
    CannotRead(path, "not a regular file");
  }
  if (st.st_size > kMaxRegistryBytes) {
    CannotRead(path, "too large for a registry file (" + std::to_string(st.st_size) + " bytes)");
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      CannotRead(path, SystemErrorText(errno));
    }
    if (n == 0) {
      break;
    }
    text.append(buffer, static_cast<size_t>(n));
    if (text.size() > static_cast<size_t>(kMaxRegistryBytes)) {
      CannotRead(path, "too large for a registry file");
    }
  }
  return text;
}

// The Unix folder behind a drive letter: the prefix's dosdevices link "c:" and the like.
std::optional<std::string> DriveFolder(const std::string& prefix, char drive) {
  std::error_code ec;
  const std::filesystem::path link =
      std::filesystem::path(prefix) / "dosdevices" / (std::string(1, drive) + ":");
  const std::filesystem::path folder = std::filesystem::canonical(link, ec);
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    return std::nullopt;
  }
  return folder.string();
}

}  // namespace

std::optional<std::string> UnixPathOf(
    const std::string& windowsPath,
    const std::function<std::optional<std::string>(char)>& driveFolder) {
  if (windowsPath.size() < 2 || windowsPath[1] != ':') {
    return std::nullopt;
  }
  const char drive = LowerAscii(windowsPath[0]);
  if (drive < 'a' || drive > 'z') {
    return std::nullopt;
  }
  std::optional<std::string> folder = driveFolder(drive);
  if (!folder) {
    return std::nullopt;
  }
  // The root of a drive mapped to "/" would otherwise start the path with "//".
  if (!folder->empty() && folder->back() == '/') {
    folder->pop_back();
  }
  std::string rest = windowsPath.substr(2);
  for (char& c : rest) {
    if (c == '\\') {
      c = '/';
    }
  }
  if (rest.empty() || rest.front() != '/') {
    rest.insert(rest.begin(), '/');  // "C:Games" counts from the drive's root here
  }
  return *folder + rest;
}

std::optional<std::string> DefaultWinePrefix() {
  const char* prefix = std::getenv("WINEPREFIX");
  if (prefix != nullptr && *prefix != '\0') {
    return std::string(prefix);
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') {
    return std::string(home) + "/.wine";
  }
  return std::nullopt;
}

std::optional<std::string> WineTrackFolderLookup::TrackFolder() {
  if (!Prefix) {
    return std::nullopt;
  }
  const std::string file = *Prefix + "/system.reg";
  const std::optional<std::string> text = ReadRegistryFile(file);
  if (!text) {
    return std::nullopt;
  }
  std::optional<std::string> path;
  try {
    path = ReadGamePath(*text);
  } catch (const RegistryTypeError& e) {
    throw RegistryTypeError(std::string(e.what()) + " in " + file);
  } catch (const RegistryError& e) {
    throw RegistryError(std::string(e.what()) + " in " + file);
  }
  if (!path) {
    return std::nullopt;
  }
  const std::string prefix = *Prefix;
  return UnixPathOf(WithTracksFolder(*path),
                    [&](char drive) { return DriveFolder(prefix, drive); });
}

}  // namespace flipwright::platform
