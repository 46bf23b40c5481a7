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

// What a person is told when the mirror image of file would take output, the name that the
// mirror image of earlier took: two designs of one name from two folders meet in one
// place, and the second is not written over the first.
std::string SameMirrorNameText(const std::string& output, const std::string& earlier,
                               const std::string& file);

// A name as the clash rule compares it: the game's folders take names that differ only in
// case for one name, so two mirror images meeting in one folder (or one zip) do too.
std::string SameNameKey(const std::string& name);

}  // namespace flipwright
