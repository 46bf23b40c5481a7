// Make Mirror Image and Reverse from the design as opened to the files that Save writes.
#include "mirror/transform.h"

#include <algorithm>
#include <utility>

#include "design/contents.h"
#include "design/errors.h"
#include "design/save_design.h"
#include "mirror/mirror.h"
#include "mirror/sequel_transform.h"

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

namespace {

bool Among(const std::vector<Transform>& done, Transform transform) {
  return std::find(done.begin(), done.end(), transform) != done.end();
}

// The sequel's design reads its lists afresh for each transform, which refuses what it
// cannot take; what each left out adds up.
TransformedDesign TransformSequelDesign(const ByteStream& TrackData, const DesignState& State,
                                        const std::vector<Transform>& done) {
  TransformedDesign made{TrackData, State, done, {}, {}};
  // The two commute on all they keep, but Reverse keeps large objects that the mirror leaves
  // out: the mirror goes first, so that an object the result would not hold cannot refuse it.
  std::vector<Transform> order = done;
  std::stable_partition(order.begin(), order.end(),
                        [](Transform t) { return t == Transform::Mirror; });
  SequelLeftOut total;
  for (const Transform transform : order) {
    const SequelLeftOut left = transform == Transform::Mirror
                                   ? MirrorSequelDesign(made.TrackData, made.State)
                                   : ReverseSequelDesign(made.TrackData, made.State);
    total.LargeObjects += left.LargeObjects;
    total.Banners += left.Banners;
    total.SmallObjects = std::max(total.SmallObjects, left.SmallObjects);
  }
  if (Among(done, Transform::Reverse)) {
    made.ChainNote = ChainLiftOnDescentNote(made.TrackData, made.State);
  }
  made.LeftOutNote = LeftOutText(total, Among(done, Transform::Mirror));
  return made;
}

}  // namespace

TransformedDesign TransformDesign(const ByteStream& TrackData, const DesignState& State,
                                  const std::vector<Transform>& done) {
  if (State.Format == DesignFormat::Sequel) {
    return TransformSequelDesign(TrackData, State, done);
  }
  if (const std::string reason = NoDesignReason(TrackData); !reason.empty()) {
    throw HoldsNoDesign(reason);
  }
  TransformedDesign made{TrackData, State, done, {}, {}};
  for (const Transform transform : done) {
    if (transform == Transform::Mirror) {
      MirrorDesign(made.TrackData, made.State);
    } else {
      ReverseDesign(made.TrackData, made.State);
    }
  }
  if (Among(done, Transform::Reverse)) {
    // Of the design as it is handed out: a mirrored descent is named as it now turns.
    made.ChainNote = ChainLiftOnDescentNote(made.TrackData, made.State);
  }
  return made;
}

DesignFiles MadeFiles(const TransformedDesign& made, const DesignPicture* picture,
                      const std::string& path) {
  // Each game takes a file of its extension for a design of its own, whose body it would
  // misread.
  if (HasSequelDesignExtension(path) != (made.State.Format == DesignFormat::Sequel)) {
    throw DesignError(WrongExtensionText(path, made.State.Format));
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
