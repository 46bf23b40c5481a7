// The one door of Make Mirror Image and Reverse, which every front-end takes (the window's
// commands and Save, every command of flipwright-cli that shows or writes what they make,
// and the page): the design as opened taken through what was done, in memory, and the
// files that the result needs, each a name and its bytes. Nothing else reaches the
// transforms of mirror.h.
#pragma once

#include <string>
#include <vector>

#include "design/byte_stream.h"
#include "design/design_state.h"
#include "design/preview_picture.h"
#include "mirror/file_name.h"

namespace flipwright {

struct SavedFile {
  std::string Path;
  ByteStream Bytes;
};

// What Save writes for a design: the design's file first, then its picture's where the
// picture goes along; PictureNote tells why a picture that was there does not.
struct DesignFiles {
  std::vector<SavedFile> Files;
  std::string PictureNote;
  bool WithPicture() const { return Files.size() > 1; }
};

// The picture flipped left to right: each row's pixels in reverse order, the header and
// the marks as they were. bytes must be laid out as IsPreviewPicture takes them.
ByteStream FlipPreviewPicture(const ByteStream& bytes);

// A design as opened, taken through Make Mirror Image and Reverse as done.
struct TransformedDesign {
  ByteStream TrackData;         // decoded
  DesignState State;            // the scan's results as the transforms leave them
  std::vector<Transform> Done;  // in the order done, which names it; none: as opened
  std::string ChainNote;        // after a Reverse, ChainLiftOnDescentNote; else empty
  std::string LeftOutNote;      // of the sequel's design, LeftOutText; else empty
};

// The design as opened (its decoded bytes and the scan's results) taken through done, in
// that order: the two commute, so the order changes only the name. Throws HoldsNoDesign
// (design/errors.h) for a file that holds no design (NoDesignReason), even with nothing
// done, as it would come back as a design with a valid checksum; and CannotReverse
// (mirror.h), whose text names the first piece without a sure reverse, for a Reverse of a
// design that cannot be reversed, a hedge maze included; and CannotTransform for a design of
// the sequel that cannot be transformed (sequel_transform.h). Nothing is made then.
TransformedDesign TransformDesign(const ByteStream& TrackData, const DesignState& State,
                                  const std::vector<Transform>& done);

// The files that made needs saved as path: the design in its FileVersion, then the picture
// of the design as opened (nullptr for none) where it can go along, flipped where the
// mirror is among what was done and as it is otherwise (a reversed track lies where the
// original did), under path's name part and the picture's extension; a picture goes
// along only with a path of the design's extension. Throws EncodedTooLarge, and DesignError
// for a path under the sequel's extension.
DesignFiles MadeFiles(const TransformedDesign& made, const DesignPicture* picture,
                      const std::string& path);

}  // namespace flipwright
