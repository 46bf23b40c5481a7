// Make Mirror Image and Reverse from the design as opened to the files that Save writes.
#include "mirror/make_mirror_image.h"

#include <algorithm>
#include <utility>

#include "design/contents.h"
#include "design/errors.h"
#include "design/save_design.h"
#include "mirror/mirror.h"

namespace flipwright {

namespace {

DesignFiles FilesOf(const ByteStream& TrackData, uint8_t FileVersion, const DesignPicture* picture,
                    const ByteStream* pictureBytes, const std::string& path) {
  DesignFiles files;
  files.Files.push_back({path, EncodeTrackFile(TrackData, FileVersion)});
  if (picture == nullptr) {
    return files;
  }
  if (!picture->Fault.empty()) {
    files.PictureNote = PictureNotCarriedText(*picture);
  } else if (!HasDesignExtension(path)) {
    // The game pairs a picture only with a design of its extension; under any other name
    // the picture's name could be another design's, whose picture it would replace.
    files.PictureNote = PictureNotCarriedText(
        {picture->Path, {}, "the game finds a picture only beside a design named *.TD4"});
  } else {
    files.Files.push_back({WithExtension(path, kPictureExtension), *pictureBytes});
  }
  return files;
}

}  // namespace

DesignFiles SavedDesignFiles(const ByteStream& TrackData, uint8_t FileVersion,
                             const DesignPicture* picture, const std::string& path) {
  return FilesOf(TrackData, FileVersion, picture, picture ? &picture->Bytes : nullptr, path);
}

ByteStream FlipPreviewPicture(const ByteStream& bytes) {
  std::vector<uint8_t> flipped = bytes.Contents();
  for (size_t row = 0; row < kPictureHeight; ++row) {
    uint8_t* start = flipped.data() + kPictureHeaderBytes + row * kPictureRowBytes;
    uint8_t* first = start + 2;
    uint8_t* second = first + kPictureHalfRow + 2;
    // The row's pixels run on across its second mark: reversing them exchanges the two
    // halves, each reversed, and leaves both marks where they stand.
    std::reverse(first, first + kPictureHalfRow);
    std::reverse(second, second + kPictureHalfRow);
    std::swap_ranges(first, first + kPictureHalfRow, second);
  }
  return ByteStream(std::move(flipped));
}

ReversedDesign MakeTransformed(const ByteStream& TrackData, const DesignState& State,
                               const DesignPicture* picture, const std::string& path, bool mirror,
                               bool reverse) {
  // Saved even as it is, such a file would come back as a design with a valid checksum.
  if (const std::string reason = NoDesignReason(TrackData); !reason.empty()) {
    throw HoldsNoDesign(reason);
  }
  ReversedDesign made{TrackData, State, {}, {}};
  if (reverse) {
    ReverseDesign(made.TrackData, made.State);
  }
  ByteStream flipped;
  if (mirror) {
    MirrorDesign(made.TrackData, made.State);
    if (picture != nullptr && picture->Fault.empty()) {
      flipped = FlipPreviewPicture(picture->Bytes);
    }
  }
  const ByteStream* pictureBytes = mirror ? &flipped : picture ? &picture->Bytes : nullptr;
  made.Saved = FilesOf(made.TrackData, made.State.FileVersion, picture, pictureBytes, path);
  if (reverse) {
    // Of the design as it is handed out: a mirrored descent is named as it now turns.
    made.ChainNote = ChainLiftOnDescentNote(made.TrackData, made.State);
  }
  return made;
}

MirrorImage MakeMirrorImage(const ByteStream& TrackData, const DesignState& State,
                            const DesignPicture* picture, const std::string& path) {
  ReversedDesign made = MakeTransformed(TrackData, State, picture, path, true, false);
  return {std::move(made.TrackData), made.State, std::move(made.Saved)};
}

ReversedDesign MakeReverse(const ByteStream& TrackData, const DesignState& State,
                           const DesignPicture* picture, const std::string& path) {
  return MakeTransformed(TrackData, State, picture, path, false, true);
}

}  // namespace flipwright
