// What the file system says about a path: a file opened for reading, with its kind and
// size taken before a byte is read, and the name part and joining of paths by the rules
// of this system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace flipwright::platform {

// The file could not be opened or read. The text is the system's reason alone, without
// the path, so that the caller can say what it was trying to do.
class FileReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class FileKind { Regular, Other };  // Other: a FIFO, a device, a socket...

// A file opened for reading. On POSIX systems the open never waits (for a FIFO without a
// writer, say) and the kind and size come from the open file itself, so that what was
// measured is what is read. Windows has no such open: there the path is measured first,
// and only a regular file is then opened. A folder is refused, with the system's text for
// reading a folder; a file of another kind is kept, to be refused by the caller.
class InputFile {
 public:
  explicit InputFile(const std::string& path);  // throws FileReadError
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  FileKind Kind() const { return TheKind; }
  uint64_t Size() const { return TheSize; }  // as measured on opening

  // Reads up to n bytes into dest; fewer only at the end of the file. Throws FileReadError.
  // Only a regular file is read.
  size_t Read(uint8_t* dest, size_t n);

 private:
  std::FILE* File = nullptr;  // nothing for a file of another kind on Windows
  FileKind TheKind = FileKind::Other;
  uint64_t TheSize = 0;
};

// The part of path after its last folder separator, as this system reads paths: "/" on
// POSIX systems; "\", "/" and a drive's ":" on Windows. A POSIX file name may hold "\"
// or ":", and keeps them.
std::string FileName(const std::string& path);

// name inside folder, with one separator of this system between them unless folder
// already ends in one.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace flipwright::platform
