// The mirror image's file name.
#include "mirror/file_name.h"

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

}  // namespace flipwright
