// Make Mirror Image and Reverse from the design as opened to the files that Save writes.
#include "mirror/transform.h"

#include <algorithm>
#include <utility>

#include "design/contents.h"
#include "design/errors.h"
#include "design/save_design.h"
#include "mirror/mirror.h"

namespace flipwright {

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

TransformedDesign TransformDesign(const ByteStream& TrackData, const DesignState& State,
                                  const std::vector<Transform>& done) {
  if (const std::string reason = NoDesignReason(TrackData); !reason.empty()) {
    throw HoldsNoDesign(reason);
  }
  TransformedDesign made{TrackData, State, done, {}};
  for (const Transform transform : done) {
    if (transform == Transform::Mirror) {
      MirrorDesign(made.TrackData, made.State);
    } else {
      ReverseDesign(made.TrackData, made.State);
    }
  }
  if (std::find(done.begin(), done.end(), Transform::Reverse) != done.end()) {
    // Of the design as it is handed out: a mirrored descent is named as it now turns.
    made.ChainNote = ChainLiftOnDescentNote(made.TrackData, made.State);
  }
  return made;
}

DesignFiles MadeFiles(const TransformedDesign& made, const DesignPicture* picture,
                      const std::string& path) {
  // The sequel would take a design of the first game under its extension for its own.
  if (HasSequelDesignExtension(path)) {
    throw DesignError(SequelDesignNameText(path));
  }
  DesignFiles files;
  files.Files.push_back({path, EncodeTrackFile(made.TrackData, made.State.FileVersion)});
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
    const bool mirrored =
        std::find(made.Done.begin(), made.Done.end(), Transform::Mirror) != made.Done.end();
    files.Files.push_back({WithExtension(path, kPictureExtension),
                           mirrored ? FlipPreviewPicture(picture->Bytes) : picture->Bytes});
  }
  return files;
}

}  // namespace flipwright
