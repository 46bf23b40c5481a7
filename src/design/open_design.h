// The whole road of a design through Open, for the callers that want a design read in one
// step: the window's commands, the CLI, the fuzz targets. Save's is save_design.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "design/byte_stream.h"
#include "design/design_state.h"

namespace flipwright {

struct OpenedDesign {
  ByteStream RawData;    // the file's bytes as read
  ByteStream TrackData;  // the decoded design
  DesignState State;     // settled FileVersion and the scan's results
  uint8_t RideType = 255;
  bool Truncated = false;  // a literal block ran past the end of the file
  // BodyChecksum of RawData as read, which both the version and ChecksumValid are told by:
  // worked out once, as it takes a pass over every byte of the file.
  uint32_t ReadChecksum = 0;
};

// Load, decode, settle the version, read the ride type and scan, as Open does. Throws
// DesignError, whose text names path, when the file cannot be read or is too large.
OpenedDesign OpenTrackFile(const std::string& path);

// The same from a file's bytes already in memory; name is used in error texts. Refuses a
// file larger than kMaxDesignBytes, as OpenTrackFile does.
OpenedDesign OpenTrackBytes(ByteStream raw, const std::string& name);

// Decodes raw, settles the version and scans into design; the shared step of the two above.
void ReadDesign(OpenedDesign& design, const std::string& name);

// Whether the stored checksum is the one the game writes for the body in the settled
// version. One that does not match still opens (a version 0 or 1 file, by the flags byte).
bool ChecksumValid(const OpenedDesign& design);

// What a person is told of a design that opened but is not whole as the game writes it,
// each a label and its text: what `flipwright-cli info` prints and the page shows.
inline constexpr std::string_view kChecksumLabel = "checksum";
inline constexpr std::string_view kChecksumValidText = "valid";
inline constexpr std::string_view kChecksumMismatchText = "does not match";
inline constexpr std::string_view kDamagedLabel = "damaged";
inline constexpr std::string_view kTruncatedText = "the last block runs past the end of the file";
inline constexpr std::string_view kNoEndMarkerText =
    "the element list has no end marker: the design ends inside it";
inline constexpr std::string_view kEmptyLabel = "empty";
inline constexpr std::string_view kEmptyFileText = "the file holds nothing (0 bytes)";
inline constexpr std::string_view kEmptyBodyText = "its body decodes to nothing";

// What a person is told where the mirror image (made: "mirror image", "reverse") of a
// design whose checksum does not match is offered: the result gets a valid checksum over
// the same bytes, so the game will take whatever damage they hold for a design.
std::string ChecksumMismatchMadeText(std::string_view made = "mirror image");

// The file version in words, with the edition of the game that writes it: "2 (Loopy
// Landscapes)".
std::string FileVersionText(uint8_t FileVersion);

// The ride type as a person reads it, by the list of the design's own game.
std::string DesignRideTypeName(const OpenedDesign& design);

// The game whose designs a format holds, by the name a person knows it by, which the Tracks
// folders found of that game carry too.
std::string_view GameName(DesignFormat format);

// The game and edition that wrote the design: FileVersionText for the first game's,
// "RollerCoaster Tycoon 2" for the sequel's.
std::string DesignVersionText(const OpenedDesign& design);

struct DesignNote {
  std::string_view Label;
  std::string_view Text;
};

// The notes on design, in that order: a file or body that holds nothing, a checksum that
// does not match, a damaged body, an element list without its end marker.
std::vector<DesignNote> DesignNotes(const OpenedDesign& design);

}  // namespace flipwright
