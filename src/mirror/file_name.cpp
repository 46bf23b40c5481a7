// The transformed design's file name, whole and cut to fit.
#include "mirror/file_name.h"

#include <algorithm>

#include "platform/file_system.h"

namespace flipwright {

std::string MirrorFileName(const std::string& FileName, std::string_view word) {
  const std::string extension = platform::ExtensionOf(FileName);
  return FileName.substr(0, FileName.size() - extension.size()) + std::string(word) + extension;
}

std::string MirrorNameThatFits(const std::string& fileName, std::string_view word) {
  const std::string mirrored = MirrorFileName(fileName, word);
  const std::string name = platform::FileName(mirrored);
  if (platform::FileNameLength(name) <= platform::kLongestFileName) {
    return mirrored;
  }
  // word went in front of the extension, which starts with "." or is empty, so the two
  // names part exactly there.
  const auto parted = std::mismatch(fileName.begin(), fileName.end(), mirrored.begin()).first;
  const size_t stemEnd = static_cast<size_t>(parted - fileName.begin());
  const size_t nameStart = mirrored.size() - name.size();
  const std::string tail = std::string(word) + fileName.substr(stemEnd);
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
                               const std::string& file, std::string_view done) {
  return output + " was already written from " + earlier + "; " + file + " not " +
         std::string(done);
}

}  // namespace flipwright
