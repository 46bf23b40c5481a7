// The preview picture's reader and flip on arbitrary bytes, both as they come and laid
// over a picture as the game writes one, so that inputs far smaller than a picture still
// reach every row's checks. Beyond surviving it: bytes are a picture exactly when the
// reader takes them; a picture flipped is still one, and flipped twice is the very file;
// a picture never opens as a design.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "design/errors.h"
#include "design/open_design.h"
#include "design/preview_picture.h"
#include "fuzz_check.h"
#include "mirror/transform.h"
#include "scratch_file.h"
#include "support/preview_pictures.h"

using namespace flipwright;

namespace {

const std::string& ScratchPath() {
  static const std::string path = fuzz::ScratchPath("flipwright-picture-fuzz", "TP4");
  return path;
}

void Check(const std::vector<uint8_t>& bytes) {
  const bool picture = IsPreviewPicture(bytes.data(), bytes.size());

  fuzz::WriteScratch(ScratchPath(), bytes.data(), bytes.size());
  const DesignPicture read = ReadPreviewPicture(ScratchPath());
  FUZZ_CHECK(read.Fault.empty() == picture);
  FUZZ_CHECK(read.Bytes.Contents() == (picture ? bytes : std::vector<uint8_t>{}));

  if (picture) {
    const ByteStream once = FlipPreviewPicture(read.Bytes);
    FUZZ_CHECK(IsPreviewPicture(once.Data(), once.Size()));
    FUZZ_CHECK(FlipPreviewPicture(once).Contents() == bytes);
    try {
      OpenTrackBytes(ByteStream(bytes), "Looks Like A Design.TD4");
      FUZZ_CHECK(false);
    } catch (const DesignError&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Check(std::vector<uint8_t>(data, data + size));
  // The input's bytes laid over a whole picture, each at a place spread over all of it.
  std::vector<uint8_t> over = test::GamePicture(size > 0 ? data[0] : 0);
  for (size_t i = 1; i + 1 < size; i += 2) {
    over[(size_t{data[i]} * 211 + i * 977) % over.size()] = data[i + 1];
  }
  Check(over);
  return 0;
}
