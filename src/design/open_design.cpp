// Open in one step: load, decode, settle the version, scan.
#include "design/open_design.h"

#include "design/contents.h"
#include "design/errors.h"
#include "design/preview_picture.h"
#include "design/rle.h"
#include "design/sequel_design.h"
#include "design/track_file.h"
#include "platform/file_system.h"
#include "platform/game_places.h"

namespace flipwright {

namespace {

// A design of the sequel is read by its lists' end markers, never by its size, and one whose
// lists do not close is refused: transformed, its records and what follows them would mix.
void ReadSequelDesign(OpenedDesign& design, const std::string& name) {
  design.State.Format = DesignFormat::Sequel;
  design.State.FileVersion = kSequelFileVersion;
  if (DecodeRLE(design.RawData, design.TrackData).Truncated) {
    throw DesignError(
        CannotOpenText(name, "its run-length code does not end where its checksum begins"));
  }
  SequelLists lists;
  if (const std::string fault = SequelLayoutFault(design.TrackData, lists); !fault.empty()) {
    throw DesignError(CannotOpenText(name, fault));
  }
  design.RideType = design.TrackData.Data()[kRideTypeOffset];
  design.State.ElementsOffset = static_cast<int32_t>(lists.Track);
  design.State.ElementCount = static_cast<int32_t>(lists.TrackCount);
}

}  // namespace

void ReadDesign(OpenedDesign& design, const std::string& name) {
  // Mirrored as a design, a picture would come out as a damaged picture under the very
  // name at which the game looks for the mirror image's picture.
  if (HasPictureExtension(name) || IsPreviewPicture(design.RawData.Data(), design.RawData.Size())) {
    throw DesignError(PictureNotADesignText(name, std::nullopt));
  }
  if (HasSequelDesignExtension(name)) {
    try {
      ReadSequelDesign(design, name);
    } catch (const DecodedTooLarge& e) {
      throw DesignError(DecodesTooLargeText(name, e.DecodedSize));
    }
    return;
  }
  try {
    design.Truncated = DecodeRLE(design.RawData, design.TrackData).Truncated;
  } catch (const DecodedTooLarge& e) {
    throw DesignError(DecodesTooLargeText(name, e.DecodedSize));
  }
  design.State.FileVersion = SettleFileVersion(design.TrackData, design.State.FileVersion);
  design.RideType = ReadRideType(design.TrackData);
  if (design.RideType == kHedgeMaze) {
    ScanMaze(design.TrackData, design.State);
  } else {
    CountTrackElements(design.TrackData, design.State);
  }
}

OpenedDesign OpenTrackFile(const std::string& path) {
  OpenedDesign design;
  design.RawData.LoadFromFile(path);
  design.ReadChecksum = BodyChecksum(design.RawData);
  design.State.FileVersion = StoredFileVersion(design.RawData, design.ReadChecksum);
  if (HasPictureExtension(path)) {
    // Its design named as it is spelt beside it, where it is there: the name to open.
    throw DesignError(PictureNotADesignText(
        path, platform::ExistingSpelling(WithExtension(path, kDesignExtension))));
  }
  ReadDesign(design, path);
  return design;
}

OpenedDesign OpenTrackBytes(ByteStream raw, const std::string& name) {
  // Bytes a caller read by itself are held to the limit a file is held to.
  if (raw.Size() > kMaxDesignBytes) {
    throw DesignError(TooLargeText(name, raw.Size()));
  }
  OpenedDesign design;
  design.RawData = std::move(raw);
  design.ReadChecksum = BodyChecksum(design.RawData);
  design.State.FileVersion = StoredFileVersion(design.RawData, design.ReadChecksum);
  ReadDesign(design, name);
  return design;
}

std::string DesignRideTypeName(const OpenedDesign& design) {
  if (design.State.Format == DesignFormat::Sequel) {
    return SequelRideTypeName(design.TrackData);
  }
  return RideTypeName(design.RideType);
}

std::string_view GameName(DesignFormat format) {
  return platform::GameName(format == DesignFormat::Sequel ? platform::TrackGame::Sequel
                                                           : platform::TrackGame::First);
}

std::string DesignVersionText(const OpenedDesign& design) {
  if (design.State.Format == DesignFormat::Sequel) {
    return std::string(GameName(DesignFormat::Sequel));
  }
  return FileVersionText(design.State.FileVersion);
}

bool ChecksumValid(const OpenedDesign& design) {
  const ByteStream& raw = design.RawData;
  return raw.Size() >= 4 &&
         design.ReadChecksum - VersionConstant(design.State.FileVersion) == StoredChecksum(raw);
}

std::vector<DesignNote> DesignNotes(const OpenedDesign& design) {
  std::vector<DesignNote> notes;
  if (design.RawData.Size() == 0) {
    notes.push_back({kEmptyLabel, kEmptyFileText});
  } else if (design.TrackData.Size() == 0) {
    notes.push_back({kEmptyLabel, kEmptyBodyText});
  }
  if (!ChecksumValid(design)) {
    notes.push_back({kChecksumLabel, kChecksumMismatchText});
  }
  if (design.Truncated) {
    notes.push_back({kDamagedLabel, kTruncatedText});
  }
  // The sequel's lists were read by their end markers, or the design did not open.
  if (design.State.Format == DesignFormat::FirstGame && design.RideType != kHedgeMaze &&
      design.TrackData.Size() > 0 && !HasEndMarker(design.TrackData, design.State)) {
    notes.push_back({kDamagedLabel, kNoEndMarkerText});
  }
  return notes;
}

std::string ChecksumMismatchMadeText(std::string_view made) {
  return "its checksum does not match: the " + std::string(made) +
         " gets a valid one over the same bytes, so the game will load whatever damage they "
         "hold";
}

std::string FileVersionText(uint8_t FileVersion) {
  // The checksum's constant tells version 2 from the others, the long header 1 from 0.
  switch (FileVersion) {
    case 0:
      return "0 (RollerCoaster Tycoon)";
    case 1:
      return "1 (Added Attractions)";
    case 2:
      return "2 (Loopy Landscapes)";
    default:
      return std::to_string(FileVersion);
  }
}

}  // namespace flipwright
