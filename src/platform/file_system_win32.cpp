// The file system's facts on Windows, through the C runtime: the path measured, then opened.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/file_system.h"

namespace flipwright::platform {

namespace {

// The C runtime's own texts, as for the errno values it sets.
std::string RuntimeErrorText(int err) {
  return std::strerror(err);
}

}  // namespace

InputFile::InputFile(const std::string& path) {
  // The C runtime's stat and fopen take the path in the system's code page, which is how
  // the rest of the program holds texts.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    throw FileReadError(RuntimeErrorText(errno));
  }
  if (S_ISDIR(st.st_mode)) {
    throw FileReadError(RuntimeErrorText(EISDIR));
  }
  // Opening a device for reading can wait or never end; such a file stays unopened.
  if (!S_ISREG(st.st_mode)) {
    return;
  }
  File = std::fopen(path.c_str(), "rb");
  if (File == nullptr) {
    throw FileReadError(RuntimeErrorText(errno));
  }
  TheKind = FileKind::Regular;
  TheSize = st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

InputFile::~InputFile() {
  if (File != nullptr) {
    std::fclose(File);
  }
}

size_t InputFile::Read(uint8_t* dest, size_t n) {
  if (File == nullptr) {
    throw FileReadError(RuntimeErrorText(EINVAL));
  }
  const size_t got = n == 0 ? 0 : std::fread(dest, 1, n, File);
  if (std::ferror(File)) {
    throw FileReadError(RuntimeErrorText(errno));
  }
  return got;
}

std::string FileName(const std::string& path) {
  const size_t separator = path.find_last_of("\\/:");
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  const bool separated =
      !folder.empty() && (folder.back() == '\\' || folder.back() == '/' || folder.back() == ':');
  return separated ? folder + name : folder + "\\" + name;
}

}  // namespace flipwright::platform
