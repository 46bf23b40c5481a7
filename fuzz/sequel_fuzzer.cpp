// A design of the sequel on arbitrary bytes, opened as Open opens a *.TD6 and taken through
// every transform. Beyond surviving it: what opens has its lists inside its body; a transform
// either refuses or keeps the body's size, its header and what follows its lists; what it
// makes opens again with as many pieces; the mirror of the mirror image and the reverse of the
// reverse give the image back; the mirror and the reverse commute.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "design/byte_stream.h"
#include "design/errors.h"
#include "design/open_design.h"
#include "design/save_design.h"
#include "design/sequel_design.h"
#include "design/track_file.h"
#include "fuzz_check.h"
#include "mirror/mirror.h"
#include "mirror/transform.h"

using namespace flipwright;

namespace {

bool Made(const OpenedDesign& d, const std::vector<Transform>& done, TransformedDesign& made) {
  try {
    made = TransformDesign(d.TrackData, d.State, done);
    return true;
  } catch (const CannotTransform&) {
    return false;
  }
}

void CheckKept(const OpenedDesign& d, const TransformedDesign& made, const SequelLists& lists) {
  const std::vector<uint8_t>& before = d.TrackData.Contents();
  const std::vector<uint8_t>& after = made.TrackData.Contents();
  FUZZ_CHECK(after.size() == before.size());
  FUZZ_CHECK(std::equal(before.begin(), before.begin() + kSequelHeaderBytes, after.begin()));
  FUZZ_CHECK(std::equal(before.begin() + static_cast<std::ptrdiff_t>(lists.Rest), before.end(),
                        after.begin() + static_cast<std::ptrdiff_t>(lists.Rest)));
  const OpenedDesign again =
      OpenTrackBytes(EncodeTrackFile(made.TrackData, kSequelFileVersion), "made.TD6");
  FUZZ_CHECK(again.TrackData == made.TrackData);
  FUZZ_CHECK(again.State.ElementCount == d.State.ElementCount);
  FUZZ_CHECK(ChecksumValid(again));
}

// The transform done twice more over its own result gives that result back.
void CheckTwice(const TransformedDesign& made, Transform transform) {
  TransformedDesign once;
  TransformedDesign twice;
  const OpenedDesign image =
      OpenTrackBytes(EncodeTrackFile(made.TrackData, kSequelFileVersion), "image.TD6");
  FUZZ_CHECK(Made(image, {transform}, once));
  const OpenedDesign other =
      OpenTrackBytes(EncodeTrackFile(once.TrackData, kSequelFileVersion), "other.TD6");
  FUZZ_CHECK(Made(other, {transform}, twice));
  FUZZ_CHECK(twice.TrackData == made.TrackData);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OpenedDesign d;
  try {
    d = OpenTrackBytes(ByteStream(std::vector<uint8_t>(data, data + size)), "fuzz.TD6");
  } catch (const DesignError&) {
    return 0;
  }
  FUZZ_CHECK(d.State.Format == DesignFormat::Sequel);
  const SequelLists lists = ReadSequelLists(d.TrackData);
  FUZZ_CHECK(lists.Rest <= d.TrackData.Size());
  FUZZ_CHECK(d.State.ElementCount == static_cast<int32_t>(lists.TrackCount));

  TransformedDesign mirrored;
  TransformedDesign reversed;
  const bool mirrors = Made(d, {Transform::Mirror}, mirrored);
  const bool reverses = Made(d, {Transform::Reverse}, reversed);
  if (mirrors) {
    CheckKept(d, mirrored, lists);
    CheckTwice(mirrored, Transform::Mirror);
  }
  if (reverses) {
    CheckKept(d, reversed, lists);
    CheckTwice(reversed, Transform::Reverse);
  }
  TransformedDesign mr;
  TransformedDesign rm;
  const bool mirrorFirst = Made(d, {Transform::Mirror, Transform::Reverse}, mr);
  const bool reverseFirst = Made(d, {Transform::Reverse, Transform::Mirror}, rm);
  FUZZ_CHECK(mirrorFirst == reverseFirst);
  if (mirrorFirst) {
    FUZZ_CHECK(mr.TrackData == rm.TrackData);
  }
  return 0;
}
