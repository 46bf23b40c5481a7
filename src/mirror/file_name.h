// File names as the window and the CLI derive and show them.
#pragma once

#include <string>

namespace flipwright {

// FileName with "Mirror" put in front of its extension. Folder separators are "\", ":"
// and "/".
std::string MirrorFileName(const std::string& FileName);

// The part of a path after its last folder separator, as the caption shows it.
std::string FileNameOnly(const std::string& path);

}  // namespace flipwright
