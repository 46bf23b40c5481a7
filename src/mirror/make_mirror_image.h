// Make Mirror Image and Reverse, each as one operation, which the window's Save, every
// command of flipwright-cli that shows or writes a mirror image or a reversed design, and
// the page all take: from the design as opened, its picture and the name it is to be saved
// under, every file the result needs, each as a name and its bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "design/byte_stream.h"
#include "design/design_state.h"
#include "design/preview_picture.h"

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

// The files of the decoded design saved as path, in FileVersion, with picture (nullptr for
// none) as it is beside it, under path's name part and the picture's extension; a picture
// goes along only with a path of the design's extension. Throws EncodedTooLarge.
DesignFiles SavedDesignFiles(const ByteStream& TrackData, uint8_t FileVersion,
                             const DesignPicture* picture, const std::string& path);

// The picture flipped left to right: each row's pixels in reverse order, the header and
// the marks as they were. bytes must be laid out as IsPreviewPicture takes them.
ByteStream FlipPreviewPicture(const ByteStream& bytes);

struct MirrorImage {
  ByteStream TrackData;  // the mirror image, decoded
  DesignState State;     // with the scan's results as the mirror leaves them
  DesignFiles Saved;
};

// Make Mirror Image of the design as opened (its decoded bytes and the scan's results),
// with its picture (nullptr for none) flipped, saved as path.
MirrorImage MakeMirrorImage(const ByteStream& TrackData, const DesignState& State,
                            const DesignPicture* picture, const std::string& path);

struct ReversedDesign {
  ByteStream TrackData;  // the reversed design, decoded
  DesignState State;     // the scan's results, which the reverse leaves as they were
  DesignFiles Saved;
  std::string ChainNote;  // ChainLiftOnDescentNote of the result; empty when none
};

// Reverse of the design as opened (its decoded bytes and the scan's results), saved as
// path with its picture (nullptr for none) as it is: the reversed track lies where the
// original did, so the picture shows it as it stands. Throws CannotReverse (mirror.h),
// whose text names the first piece without a sure reverse, for a design that cannot be
// reversed, a hedge maze included; nothing is made then.
ReversedDesign MakeReverse(const ByteStream& TrackData, const DesignState& State,
                           const DesignPicture* picture, const std::string& path);

// The design as opened taken through Reverse where reverse, then Make Mirror Image where
// mirror (as it is, saved, where neither), saved as path: the two commute, so the order a
// player did them in changes only the name, which is the caller's. ChainNote is the
// reverse's; throws as MakeReverse does, and HoldsNoDesign (design/errors.h) for a file
// that holds no design (NoDesignReason), which Make Mirror Image, Reverse and Save alike
// refuse.
ReversedDesign MakeTransformed(const ByteStream& TrackData, const DesignState& State,
                               const DesignPicture* picture, const std::string& path, bool mirror,
                               bool reverse);

}  // namespace flipwright
