// Writing a file whole or not at all, so that a failed save never leaves a damaged design
// behind: the bytes go to a temporary file beside the target, which takes the target's
// place only once it is complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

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

// True when something, of any kind, exists at path.
bool PathExists(const std::string& path);

std::string CannotCreateText(const std::string& path, const std::string& reason);

}  // namespace flipwright::platform
