// The file system's facts on POSIX systems: an open that cannot block, measured by fstat.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/file_system.h"
#include "platform/os_error.h"

namespace flipwright::platform {

namespace {

std::FILE* Stream(void* file) {
  return static_cast<std::FILE*>(file);
}

}  // namespace

InputFile::InputFile(const std::string& path) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come. O_NOCTTY
  // keeps a terminal from becoming the program's own.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    // A socket, or a device without its hardware, cannot be opened at all; it is still a
    // file of another kind, to be refused as one.
    struct stat st {};
    if (err == ENXIO && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) &&
        !S_ISDIR(st.st_mode)) {
      return;
    }
    throw FileReadError(SystemErrorText(err));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    throw FileReadError(SystemErrorText(err));
  }
  if (S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw FileReadError(SystemErrorText(EISDIR));
  }
  std::FILE* stream = ::fdopen(fd, "rb");
  if (stream == nullptr) {
    const int err = errno;
    ::close(fd);
    throw FileReadError(SystemErrorText(err));
  }
  // The callers read a whole file at once: a buffer of the library's own would cost a
  // measuring of the file, a copy of its bytes and a read more for every file.
  std::setvbuf(stream, nullptr, _IONBF, 0);
  File = stream;
  TheKind = S_ISREG(st.st_mode) ? FileKind::Regular : FileKind::Other;
  TheSize = st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

InputFile::~InputFile() {
  if (File != nullptr) {
    std::fclose(Stream(File));
  }
}

size_t InputFile::Read(uint8_t* dest, size_t n) {
  if (File == nullptr || TheKind != FileKind::Regular) {
    throw FileReadError(SystemErrorText(EINVAL));
  }
  const size_t got = n == 0 ? 0 : std::fread(dest, 1, n, Stream(File));
  if (std::ferror(Stream(File))) {
    throw FileReadError(SystemErrorText(errno));
  }
  return got;
}

PathKind KindOfPath(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Other;
  }
  return S_ISDIR(st.st_mode) ? PathKind::Folder : PathKind::Other;
}

std::string FolderIdentity(const std::string& path) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) {
    return path;
  }
  std::string identity(resolved);
  std::free(resolved);
  return identity;
}

std::string FileName(const std::string& path) {
  const size_t separator = path.rfind('/');
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string CaseFolded(const std::string& name) {
  std::string folded = name;
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return folded;
}

size_t FileNameLength(const std::string& name) {
  return name.size();
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  const bool separated = !folder.empty() && folder.back() == '/';
  return separated ? folder + name : folder + "/" + name;
}

std::vector<std::string> FilesInFolder(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) {
    return names;
  }
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    // The listing tells most entries' kind itself: a folder of many designs is then listed
    // without a look at each. A link, or a file system that does not tell, is looked at.
    if (entry->d_type == DT_REG) {
      names.push_back(name);
      continue;
    }
    struct stat st {};
    if ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) &&
        ::stat((prefix + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      names.push_back(name);
    }
  }
  ::closedir(dir);
  return names;
}

}  // namespace flipwright::platform
