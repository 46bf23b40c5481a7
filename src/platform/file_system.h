// What the file system says about a path: a file opened for reading, with its kind and
// size taken before a byte is read, and the name part and joining of paths by the rules
// of this system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace flipwright::platform {

// The file could not be opened or read. The text is the system's reason alone, without
// the path, so that the caller can say what it was trying to do.
class FileReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class FileKind { Regular, Other };  // Other: a FIFO, a device, a socket...

// A file opened for reading. The open never waits (for a FIFO without a writer, say), and
// the kind and size come from the open file itself, so that what was measured is what is
// read. A folder is refused, with the system's text for reading a folder; a file of
// another kind is kept, to be refused by the caller. Errors carry the system's own text
// (on Windows, its message for the error code, as for writes).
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
  // The open file: a FILE on POSIX systems, a HANDLE on Windows; nothing for a file of
  // another kind on Windows, which is never opened for reading.
  void* File = nullptr;
  FileKind TheKind = FileKind::Other;
  uint64_t TheSize = 0;
};

// What is at a path, looked at without opening it. A path that cannot be looked at for
// another reason (a folder on the way closed to the user, say) is Other.
enum class PathKind { Missing, Folder, Other };
PathKind KindOfPath(const std::string& path);

// One text for every name of an existing folder, to tell a folder reached by two names
// from two folders: on POSIX systems its path with every link resolved; on Windows its
// full path with long names and case folded. Only for comparing; path itself where the
// system cannot say.
std::string FolderIdentity(const std::string& path);

// The part of path after its last folder separator, as this system reads paths: "/" on
// POSIX systems; "\", "/" and a drive's ":" on Windows. A POSIX file name may hold "\"
// or ":", and keeps them.
std::string FileName(const std::string& path);

// The folder part of path, as a file dialog takes it: what stands before its name part,
// less the separator that ends it unless that belongs to a root ("/", "\", "C:\", "C:").
// Empty for a bare name.
inline std::string FolderOf(const std::string& path) {
  std::string folder = path.substr(0, path.size() - FileName(path).size());
  if (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\') &&
      folder[folder.size() - 2] != ':') {
    folder.pop_back();
  }
  return folder;
}

// The extension of path's name part: from the last "." of its name part to its end, the
// "." included; empty where the name part holds no ".".
inline std::string ExtensionOf(const std::string& path) {
  const std::string name = FileName(path);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

// name with its case folded as this system's names are compared without regard to case:
// every letter on Windows, by the system's own table; ASCII letters on POSIX systems.
// Only for comparing: the result need not be a name of the file.
std::string CaseFolded(const std::string& name);

// The length of a file name as this system's file systems limit it, at most 255: bytes
// of UTF-8 on POSIX systems, UTF-16 units on Windows.
inline constexpr size_t kLongestFileName = 255;
size_t FileNameLength(const std::string& name);

// name inside folder, with one separator of this system between them unless folder
// already ends in one.
std::string JoinPath(const std::string& folder, const std::string& name);

// The names (without folder) of the files in folder, folders and other entries left out,
// in no particular order. Empty when the folder cannot be read: to a pattern, a folder
// that is not there holds nothing that matches.
std::vector<std::string> FilesInFolder(const std::string& folder);

// The names of one folder's files, listed once and looked up by their folded case: to the
// game (and to Wine and Proton, through which players run it on Linux) names that differ
// only in case are one name, so a file about to be written may replace one spelt
// otherwise, and must not be written beside it.
class FolderNames {
 public:
  FolderNames() = default;
  explicit FolderNames(const std::vector<std::string>& names);
  static FolderNames Of(const std::string& folder) { return FolderNames(FilesInFolder(folder)); }

  // The name as it is spelt in the folder that is name without regard to case: name
  // itself where it is there so, else the least of the others (by bytes), whatever the
  // order they were listed in; none where none is.
  std::optional<std::string> Spelling(const std::string& name) const;
  // A file written under name, or one removed: the listing follows what was done.
  void Add(const std::string& name);
  void Remove(const std::string& name);

 private:
  std::unordered_map<std::string, std::vector<std::string>> ByKey;
};

// path as the file it names is spelt in its folder, without regard to case (FolderNames);
// none where no file of its folder has its name.
std::optional<std::string> ExistingSpelling(const std::string& path);

}  // namespace flipwright::platform
