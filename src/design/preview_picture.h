// The preview picture the game keeps beside a design of the same name (Name.TD4 and
// Name.TP4): how one is laid out, how it is known, and how a design finds its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/byte_stream.h"

namespace flipwright {

namespace platform {
class FolderNames;
}

// The layout the game writes: a header of one little-endian 16-bit offset per row, then
// each row as the mark 7F 00, half the pixels, the mark FF 7F, the other half. A pixel is
// one byte, an index into the game's palette.
inline constexpr size_t kPictureWidth = 254;
inline constexpr size_t kPictureHeight = 200;
inline constexpr size_t kPictureHeaderBytes = 2 * kPictureHeight;
inline constexpr size_t kPictureHalfRow = kPictureWidth / 2;
inline constexpr size_t kPictureRowBytes = 2 + kPictureHalfRow + 2 + kPictureHalfRow;
inline constexpr size_t kPictureBytes = kPictureHeaderBytes + kPictureHeight * kPictureRowBytes;
inline constexpr uint8_t kPictureFirstMark[2] = {0x7F, 0x00};
inline constexpr uint8_t kPictureSecondMark[2] = {0xFF, 0x7F};

inline constexpr std::string_view kDesignExtension = ".TD4";
inline constexpr std::string_view kPictureExtension = ".TP4";
// The sequel's designs: the same run-length code over another body, which the first game's
// rules would scramble.
inline constexpr std::string_view kSequelDesignExtension = ".TD6";

// Why size bytes at data are not a preview picture laid out as the game writes one ("it is
// 100 bytes, not 52000"); empty when they are one.
std::string PictureLayoutFault(const uint8_t* data, size_t size);
inline bool IsPreviewPicture(const uint8_t* data, size_t size) {
  return PictureLayoutFault(data, size).empty();
}

// Whether the name part of path ends in the design's or the picture's extension, compared
// as the game's file system compares names: without regard to case.
bool HasDesignExtension(const std::string& path);
bool HasPictureExtension(const std::string& path);
bool HasSequelDesignExtension(const std::string& path);
// A design of either game: what a folder of designs is taken for.
bool HasEitherDesignExtension(const std::string& path);

// path with its extension (from the last "." of its name part) replaced by extension, or
// extension appended where it has none: the picture that goes with a design saved as path
// is WithExtension(path, kPictureExtension).
std::string WithExtension(const std::string& path, std::string_view extension);

// Of names, the files of one folder, the one that is the picture of the design named
// design (its name part is used), compared without regard to case; the name exactly so
// spelt is taken before one that differs only in case.
std::optional<std::string> PictureAmong(const std::string& design,
                                        const std::vector<std::string>& names);

// Of paths given together (the files a player picked, a command's arguments), which are
// pictures whose design is among them too: each goes along with its design, and is not
// opened by itself.
std::vector<bool> PicturesBesideTheirDesigns(const std::vector<std::string>& paths);

// Of paths given together (the files a player picked or dropped, "/" between folders), the
// preview picture of each design among them: the one of its own folder that PictureAmong
// takes. Two designs of one name in one folder to the game (files given without their
// folders, or names that differ only in case) could each be that picture's: it goes with
// neither, and each is told of the other.
struct GivenDesign {
  std::optional<size_t> Picture;  // the index of its picture, which goes along with it
  std::optional<size_t> Either;   // the index of a picture that could be its or Twin's
  std::optional<size_t> Twin;     // the first other design of its name
};
// One for each path; only a path of the design's extension has anything in it.
std::vector<GivenDesign> PicturesOfGivenDesigns(const std::vector<std::string>& paths);

// Why a picture that could be the design twin's as well does not go along with either:
// PictureNotCarriedText's fault.
std::string EitherDesignsPictureFault(const std::string& twin);

// The text that refuses a preview picture opened as a design: design is the design it
// belongs to as it is spelt beside it (the name to open instead), none where there is none
// or where it was given without its folder (PictureWithoutDesignText).
std::string PictureNotADesignText(const std::string& path,
                                  const std::optional<std::string>& design);

// "Lonely.TP4 is a preview picture, and its design Lonely.TD4 is not here": a picture found
// or given without its design.
std::string PictureWithoutDesignText(const std::string& path);

// The one line that names the pictures, among files given together, whose designs are not
// among them: they are opened neither as designs nor for one, and are left as they are.
std::string PicturesLeftAloneText(const std::vector<std::string>& paths);

// Why a picture that could not be read does not go along with its design, for reason.
std::string PictureUnreadableText(const std::string& reason);

// A design's preview picture as read from its folder.
struct DesignPicture {
  std::string Path;
  ByteStream Bytes;   // the whole picture; empty when Fault is set
  std::string Fault;  // why it cannot go along with its design; empty when it can
};

// What a person is told of a picture that does not go along with its design (at Open and
// at Save alike), and of the one that the mirror image's would have replaced but that is
// left as it is.
std::string PictureNotCarriedText(const DesignPicture& picture);
std::string PictureLeftText(const std::string& path);
inline constexpr std::string_view kWithPictureText = "with its preview picture";

// Reads the picture at path whole, if it is one laid out as the game writes it; anything
// else (a file of another size, one that cannot be read) gives its Fault, read no further.
DesignPicture ReadPreviewPicture(const std::string& path);

// Finds the pictures of designs on the disk, reading each folder's names once.
class PictureFinder {
 public:
  using Lister = std::function<std::vector<std::string>(const std::string& folder)>;
  PictureFinder();  // the system's listing of a folder's files
  explicit PictureFinder(Lister list);
  PictureFinder(PictureFinder&&) noexcept;
  PictureFinder& operator=(PictureFinder&&) noexcept;
  ~PictureFinder();

  // The path of the picture of the design at design, when its folder holds one.
  std::optional<std::string> PictureOf(const std::string& design);
  // That picture, read by ReadPreviewPicture; nothing when the folder holds none.
  std::optional<DesignPicture> PictureBeside(const std::string& design);

 private:
  Lister List;
  std::map<std::string, std::unique_ptr<platform::FolderNames>> Listings;
};

}  // namespace flipwright
