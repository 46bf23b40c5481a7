// The whole road of a file through the program, on arbitrary bytes: load it from disk,
// decode, settle the version, scan, mirror by ride type, encode with the stored checksum
// and open the result again. Beyond surviving it, the road keeps these promises: the mirror
// never changes the design's length and touches only the element list; the saved file
// opens to the same decoded design in the same FileVersion; an ordinary ride mirrored
// twice is the original; a maze mirrored twice gets back every coordinate and tile; a
// ride's reverse either refuses and leaves the design as it was, or keeps its length,
// gives the original back when reversed again and meets the mirror's result either way
// round.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "design/byte_stream.h"
#include "design/contents.h"
#include "design/errors.h"
#include "design/open_design.h"
#include "design/save_design.h"
#include "fuzz_check.h"
#include "mirror/mirror.h"
#include "scratch_file.h"

using namespace flipwright;

namespace {

const std::string& ScratchPath() {
  static const std::string path = fuzz::ScratchPath("flipwright-fuzz", "TD4");
  return path;
}

bool IsDirectionWord(uint8_t high) {
  return high == 0x80 || high == 0x08;
}

// Only the element list may change: the bytes before it and after its last visited
// record are as they were.
void CheckOnlyListChanged(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after,
                          const DesignState& scanned, size_t recordSize) {
  const auto begin = static_cast<size_t>(scanned.ElementsOffset);
  const size_t end = begin + recordSize * static_cast<size_t>(scanned.ElementCount);
  for (size_t i = 0; i < before.size(); ++i) {
    if (i < begin || i >= end) {
      FUZZ_CHECK(before[i] == after[i]);
    }
  }
}

void CheckOrdinary(const std::vector<uint8_t>& original, const ByteStream& mirrored,
                   const DesignState& scanned) {
  const std::vector<uint8_t>& m = mirrored.Contents();
  CheckOnlyListChanged(original, m, scanned, 2);
  const auto begin = static_cast<size_t>(scanned.ElementsOffset);
  for (size_t i = begin; i < original.size() && i < m.size(); ++i) {
    if ((i - begin) % 2 == 1) {
      FUZZ_CHECK(m[i] == original[i]);  // the record's second byte
    } else if ((i - begin) / 2 < static_cast<size_t>(scanned.ElementCount)) {
      FUZZ_CHECK(m[i] == MirrorElementType(original[i]));
    }
  }
}

// Mirrors the maze a second time with the state the first run left, as the issue's
// "mirror twice" asks, and checks what comes back: every coordinate and every tile word
// whose mirror image is not itself a direction word; every entrance holds its own side
// again, and every exit the maze's original direction.
void CheckMazeTwice(const std::vector<uint8_t>& original, ByteStream mirrored, DesignState state,
                    const DesignState& scanned) {
  const std::vector<uint8_t> once = mirrored.Contents();
  MirrorMaze(mirrored, state);
  FUZZ_CHECK(state.MazeDirection == scanned.MazeDirection);
  const std::vector<uint8_t>& twice = mirrored.Contents();
  FUZZ_CHECK(twice.size() == original.size());
  CheckOnlyListChanged(original, twice, scanned, 4);
  const auto begin = static_cast<size_t>(scanned.ElementsOffset);
  for (size_t e = begin, n = 0;
       e + 4 <= original.size() && n < static_cast<size_t>(scanned.ElementCount); e += 4, ++n) {
    FUZZ_CHECK(twice[e] == original[e]);
    FUZZ_CHECK(twice[e + 1] == original[e + 1]);
    if (original[e + 3] == kMazeEntranceMark) {
      FUZZ_CHECK(twice[e + 3] == original[e + 3]);
      FUZZ_CHECK(twice[e + 2] == original[e + 2]);
    } else if (IsDirectionWord(original[e + 3])) {
      FUZZ_CHECK(twice[e + 3] == original[e + 3]);
      FUZZ_CHECK(twice[e + 2] == scanned.MazeDirection);
    } else if (!IsDirectionWord(once[e + 3])) {
      FUZZ_CHECK(twice[e + 2] == original[e + 2]);
      FUZZ_CHECK(twice[e + 3] == original[e + 3]);
    }
  }
}

void CheckReverse(const std::vector<uint8_t>& original, const DesignState& scanned) {
  ByteStream reversed{std::vector<uint8_t>(original)};
  DesignState state = scanned;
  try {
    ReverseDesign(reversed, state);
  } catch (const CannotReverse&) {
    FUZZ_CHECK(reversed.Contents() == original);
    return;
  }
  FUZZ_CHECK(reversed.Size() == original.size());
  FUZZ_CHECK(state.ElementCount == scanned.ElementCount);
  ByteStream mirroredAfter = reversed;
  MirrorDesign(mirroredAfter, state);
  ByteStream twice = reversed;
  ReverseDesign(twice, state);
  FUZZ_CHECK(twice.Contents() == original);
  ByteStream mirroredFirst{std::vector<uint8_t>(original)};
  MirrorDesign(mirroredFirst, state);
  ReverseDesign(mirroredFirst, state);
  FUZZ_CHECK(mirroredFirst.Contents() == mirroredAfter.Contents());
}

void CheckScanRanges(const OpenedDesign& d) {
  FUZZ_CHECK(d.State.ElementsOffset == 56 || d.State.ElementsOffset == 196);
  FUZZ_CHECK(d.State.FileVersion <= 2);
  if (d.RideType == kHedgeMaze) {
    FUZZ_CHECK(d.State.ElementCount >= 1 && d.State.ElementCount <= kMaxMazeEntries);
  } else {
    FUZZ_CHECK(d.State.ElementCount >= 0 && d.State.ElementCount <= kMaxTrackElements);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteScratch(ScratchPath(), data, size);
  OpenedDesign d;
  try {
    d = OpenTrackFile(ScratchPath());
  } catch (const DesignError&) {
    // Only a design that decodes past the limit may be refused; libFuzzer's inputs are
    // far below the file size limit.
    FUZZ_CHECK(size >= 2 * (kMaxDesignBytes / 129));
    return 0;
  }
  // The file and the same bytes in memory are one design.
  const OpenedDesign inMemory =
      OpenTrackBytes(ByteStream(std::vector<uint8_t>(data, data + size)), "fuzz");
  FUZZ_CHECK(d.RawData.Contents() == std::vector<uint8_t>(data, data + size));
  FUZZ_CHECK(inMemory.TrackData == d.TrackData);
  FUZZ_CHECK(inMemory.State.FileVersion == d.State.FileVersion);
  FUZZ_CHECK(inMemory.State.ElementCount == d.State.ElementCount);
  CheckScanRanges(d);

  const std::vector<uint8_t> original = d.TrackData.Contents();
  const DesignState scanned = d.State;
  MirrorDesign(d.TrackData, d.State);
  FUZZ_CHECK(d.TrackData.Size() == original.size());
  FUZZ_CHECK(d.State.FileVersion == scanned.FileVersion);
  FUZZ_CHECK(d.State.ElementCount == scanned.ElementCount);

  const ByteStream saved = EncodeTrackFile(d.TrackData, d.State.FileVersion);
  const OpenedDesign reopened = OpenTrackBytes(saved, "saved");
  FUZZ_CHECK(reopened.TrackData == d.TrackData);
  FUZZ_CHECK(reopened.State.FileVersion == scanned.FileVersion);
  FUZZ_CHECK(!reopened.Truncated);
  CheckScanRanges(reopened);

  if (d.RideType != kHedgeMaze) {
    CheckOrdinary(original, d.TrackData, scanned);
    // The mirrored design scans alike, so mirroring the reopened file restores the
    // original design, and saving it restores the original file's design.
    FUZZ_CHECK(reopened.State.ElementCount == scanned.ElementCount);
    OpenedDesign back = reopened;
    MirrorDesign(back.TrackData, back.State);
    FUZZ_CHECK(back.TrackData.Contents() == original);
    CheckReverse(original, scanned);
  } else {
    CheckMazeTwice(original, d.TrackData, d.State, scanned);
  }
  return 0;
}
