// The errors that reading a track design file can raise. Their text is what a person reads.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "design/design_state.h"

namespace flipwright {

class DesignError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Neither a file nor a decoded design may pass this size: the game writes designs of a
// few kilobytes, and the limit keeps a hostile file from exhausting memory.
inline constexpr uint64_t kMaxDesignBytes = 16u * 1024u * 1024u;

// Raised by DecodeRLE when the body would decode past kMaxDesignBytes; the caller knows
// the file's name and turns it into the text a person reads.
class DecodedTooLarge : public DesignError {
 public:
  explicit DecodedTooLarge(uint64_t decodedSize)
      : DesignError("the design would decode to " + std::to_string(decodedSize) + " bytes"),
        DecodedSize(decodedSize) {}
  uint64_t DecodedSize;
};

// Raised by EncodeTrackFile when the file for a design would pass kMaxDesignBytes, which
// the loader would then refuse: a design near the limit can take up to 4 bytes for every
// 3 once encoded, and a file that cannot be opened again must not be written.
class EncodedTooLarge : public DesignError {
 public:
  explicit EncodedTooLarge(uint64_t fileSize)
      : DesignError("The design is too large to be saved as a track design (it would take " +
                    std::to_string(fileSize) + " bytes); nothing written"),
        FileSize(fileSize) {}
  uint64_t FileSize;
};

// Raised by Make Mirror Image and Reverse for a file that opened but holds no track design
// (NoDesignReason); nothing is made. The caller knows the file's name: HoldsNoDesignText.
class HoldsNoDesign : public DesignError {
 public:
  explicit HoldsNoDesign(const std::string& reason)
      : DesignError("holds no track design: " + reason), Reason(reason) {}
  std::string Reason;
};

// "<path> holds no track design: <reason>".
std::string HoldsNoDesignText(const std::string& path, const std::string& reason);

std::string CannotOpenText(const std::string& path, const std::string& reason);
std::string FolderNotADesignText(const std::string& path);
// Why a design of format is not written as path, whose extension is the other game's.
std::string WrongExtensionText(const std::string& path, DesignFormat format);
// What a person is told of a folder, given for its designs, that holds none.
std::string NoDesignInFolderText(const std::string& path);
std::string TooLargeText(const std::string& path, uint64_t size);
std::string DecodesTooLargeText(const std::string& path, uint64_t decodedSize);

}  // namespace flipwright
