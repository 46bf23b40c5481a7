// File names as the window and the CLI derive and show them.
#pragma once

#include <string>

namespace flipwright {

// FileName with "Mirror" put in front of its extension. Folder separators are "\", ":"
// and "/".
std::string MirrorFileName(const std::string& FileName);

// The part of a path after its last folder separator, as the caption and the status line
// show it: "\", ":" and "/" separate on every platform, as in MirrorFileName. The file
// system's own reading of a path, for naming files, is platform::FileName.
std::string FileNameOnly(const std::string& path);

}  // namespace flipwright
