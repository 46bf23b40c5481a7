// The mirror image's file name, whole and cut to fit.
#include "mirror/file_name.h"

#include <algorithm>

#include "platform/file_system.h"

namespace flipwright {

namespace {

// Windows paths keep their meaning on every platform, and "/" separates folders on every
// platform too: no Windows file name can hold it, and Windows takes a path typed with it
// (as on a command line) like one written with "\\".
constexpr const char* kSeparators = "\\:/";

}  // namespace

std::string MirrorFileName(const std::string& FileName) {
  const size_t dot = FileName.rfind('.');
  size_t extension = FileName.size();
  if (dot != std::string::npos && FileName.find_first_of(kSeparators, dot) == std::string::npos) {
    extension = dot;
  }
  return FileName.substr(0, extension) + "Mirror" + FileName.substr(extension);
}

std::string MirrorNameThatFits(const std::string& fileName) {
  const std::string mirrored = MirrorFileName(fileName);
  const std::string name = platform::FileName(mirrored);
  if (platform::FileNameLength(name) <= platform::kLongestFileName) {
    return mirrored;
  }
  // "Mirror" went in front of the extension, which starts with "." or is empty, so the two
  // names part exactly there.
  const auto parted = std::mismatch(fileName.begin(), fileName.end(), mirrored.begin()).first;
  const size_t stemEnd = static_cast<size_t>(parted - fileName.begin());
  const size_t nameStart = mirrored.size() - name.size();
  const std::string tail = "Mirror" + fileName.substr(stemEnd);
  auto fits = [&](size_t cut) {
    return platform::FileNameLength(fileName.substr(nameStart, cut - nameStart) + tail) <=
           platform::kLongestFileName;
  };
  size_t cut = stemEnd;
  while (cut > nameStart && !fits(cut)) {
    do {
      --cut;
    } while (cut > nameStart && (static_cast<unsigned char>(fileName[cut]) & 0xC0) == 0x80);
  }
  if (!fits(cut)) {
    return mirrored;  // nothing left to cut: what uses it says what the system says
  }
  return fileName.substr(0, cut) + tail;
}

std::string SameMirrorNameText(const std::string& output, const std::string& earlier,
                               const std::string& file) {
  return output + " was already written from " + earlier + "; " + file + " not mirrored";
}

std::string SameNameKey(const std::string& name) {
  return platform::CaseFolded(name);
}

}  // namespace flipwright
