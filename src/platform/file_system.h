// How this system reads a path: the name part after the folder.
#pragma once

#include <string>

namespace flipwright::platform {

// The part of path after its last folder separator, as this system reads paths: "/" on
// POSIX systems; "\", "/" and a drive's ":" on Windows. A POSIX file name may hold "\"
// or ":", and keeps them.
std::string FileName(const std::string& path);

}  // namespace flipwright::platform
