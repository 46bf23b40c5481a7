// The names the mirror image and the reversed design are offered and written under, for
// the window and the CLI alike. The name and folder parts of a path are the system's:
// platform::FileName and platform::FolderOf.
#pragma once

#include <string>
#include <string_view>

namespace flipwright {

// The words that a transform puts in front of the extension: one rule for both.
inline constexpr std::string_view kMirrorWord = "Mirror";
inline constexpr std::string_view kReverseWord = "Reverse";

// FileName with word put in front of its extension (platform::ExtensionOf: a "." in a
// folder's name starts none).
std::string MirrorFileName(const std::string& FileName, std::string_view word = kMirrorWord);

// MirrorFileName, cut short before word at the start of a UTF-8 character where the name
// part would be longer than this system's file systems take (platform::kLongestFileName):
// offered or written uncut, the name could only fail.
std::string MirrorNameThatFits(const std::string& FileName, std::string_view word = kMirrorWord);

// What a person is told when file's output (done is what was done to it: "mirrored",
// "reversed") would take the name that earlier's took: two designs of one name from two
// folders meet in one place, and the second is not written over the first.
std::string SameMirrorNameText(const std::string& output, const std::string& earlier,
                               const std::string& file, std::string_view done = "mirrored");

}  // namespace flipwright
