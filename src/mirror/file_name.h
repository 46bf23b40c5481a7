// The name the mirror image is offered and written under, for the window and the CLI
// alike. The name and folder parts of a path are the system's: platform::FileName and
// platform::FolderOf.
#pragma once

#include <string>

namespace flipwright {

// FileName with "Mirror" put in front of its extension. Folder separators are "\", ":"
// and "/".
std::string MirrorFileName(const std::string& FileName);

// MirrorFileName, cut short before "Mirror" at the start of a UTF-8 character where the
// name part would be longer than this system's file systems take
// (platform::kLongestFileName): offered or written uncut, the name could only fail.
std::string MirrorNameThatFits(const std::string& FileName);

}  // namespace flipwright
