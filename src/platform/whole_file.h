// Writing a file whole or not at all, so that a failed save never leaves a damaged design
// behind: the bytes go to a temporary file beside the target, which takes the target's
// place only once it is complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace flipwright::platform {

// The file could not be created or written; the text names the path and the system's
// reason. The target is as it was, and no temporary file is left.
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The target exists and replacing it was not allowed.
class TargetExists : public FileWriteError {
 public:
  using FileWriteError::FileWriteError;
};

enum class Overwrite { Never, Allowed };

// Writes size bytes as the whole content of path. A symbolic link is followed, so the
// file it names is replaced, not the link. A write-protected target is refused.
void WriteWholeFile(const std::string& path, const uint8_t* data, size_t size, Overwrite overwrite);

// Several files written whole, together: each is staged in a temporary file beside its
// target, all are flushed to the disk, and only then does each take its target's place.
// On POSIX systems a batch costs one flush of each file system it touches, however many
// files it holds; Windows, which lets an ordinary user flush no whole volume, flushes each
// file as it is staged. What Commit reports as written is whole; a file that fails leaves
// its target as it was, and no temporary file stays behind.
class WholeFileBatch {
 public:
  WholeFileBatch();
  WholeFileBatch(const WholeFileBatch&) = delete;
  WholeFileBatch& operator=(const WholeFileBatch&) = delete;
  ~WholeFileBatch();  // discards what was staged and not committed

  // Stages the bytes for path, checked as WriteWholeFile checks them. Throws
  // FileWriteError (TargetExists for a target that may not be replaced); nothing of this
  // file is then left. replaces, where given, is the file of path's folder spelt
  // otherwise that is path's to the game (ExistingSpelling): it counts as the target,
  // exists and is checked as one, and once the file is in place under path it is
  // removed, so that one file remains, under the name given (on a file system blind to
  // case, where the two are one file, the file takes path's spelling).
  void Stage(const std::string& path, const uint8_t* data, size_t size, Overwrite overwrite,
             const std::string& replaces = "");
  size_t Size() const { return Entries.size(); }
  // Discards the file staged last, as if it had never been staged: files that go
  // together (a design and its picture) are then written both or neither.
  void Unstage();
  // Discards the file at index among those staged (0: the first still staged), as if it
  // had never been staged: a file staged ahead of the decision to write it, and not to be.
  void Discard(size_t index);

  struct Outcome {
    std::string Path;
    std::string Error;    // empty when the file was written
    bool Exists = false;  // it failed because the target exists and may not be replaced
  };
  // Writes every staged file into place, in the order staged, and empties the batch.
  std::vector<Outcome> Commit() { return Commit(Entries.size()); }
  // The same for the first count files staged; the others stay staged, for a later Commit.
  std::vector<Outcome> Commit(size_t count);

 private:
  struct Entry;
  struct Folder;
  void CloseEarly(Entry& e);
  int FolderIndex(const std::string& target);
  void CloseFolders();

  std::vector<std::unique_ptr<Entry>> Entries;
  std::vector<std::unique_ptr<Folder>> Folders;  // the folders written into, open
};

// The texts of a file that could not be written, and of a target that exists and may not
// be replaced.
std::string CannotCreateText(const std::string& path, const std::string& reason);
std::string TargetExistsText(const std::string& path);

}  // namespace flipwright::platform
