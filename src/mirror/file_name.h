// The names the mirror image and the reversed design are offered and written under, for
// the window and the CLI alike. The name and folder parts of a path are the system's:
// platform::FileName and platform::FolderOf.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace flipwright {

// The words that a transform puts in front of the extension: one rule for both.
inline constexpr std::string_view kMirrorWord = "Mirror";
inline constexpr std::string_view kReverseWord = "Reverse";

// What is made of a design: its mirror image, its reverse, or both in the order a player
// did them, which the name and the texts follow.
enum class Transform { Mirror, Reverse };
std::string_view WordOf(Transform transform);  // kMirrorWord, kReverseWord

// The name of what done makes of FileName, before any number: each one's word put in front
// of the extension in the order done, cut to fit (MadeNameThatFits).
std::string MadeName(const std::string& FileName, const std::vector<Transform>& done);

// What done makes, in the words that tell of it: "mirror image", "reverse", "reversed
// mirror image".
std::string_view MadeWords(const std::vector<Transform>& done);

// What was done, in the words that tell of it: "mirrored", "reversed", "reversed and
// mirrored", in the order done.
std::string DoneWords(const std::vector<Transform>& done);

// The status line's text once a transform is done: "Mirror version done", "Reverse
// version done".
std::string_view DoneStatusText(Transform transform);

// FileName with word (kMirrorWord, kReverseWord) put in front of its extension
// (platform::ExtensionOf: a "." in a folder's name starts none).
std::string MadeFileName(const std::string& FileName, std::string_view word);

// MadeFileName, cut short before word at the start of a UTF-8 character where the name
// part would be longer than this system's file systems take (platform::kLongestFileName):
// offered or written uncut, the name could only fail.
std::string MadeNameThatFits(const std::string& FileName, std::string_view word);

// name with " (n)" put before its extension ("CoasterMirror (2).TD4"): the name the mirror
// image of a later design is offered under where an earlier one's took its name (by
// SameNameKey), so that both can be had together, as a file manager numbers a copy.
std::string NumberedName(const std::string& name, int n);

// name with each character that Windows forbids in a file name (< > : " / \ | ? * and the
// control characters) and each character that changes the direction of the text around
// it (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) replaced by "_": the name
// a file handed to another system (a download, a zip, a folder the browser writes) can
// keep there, and that cannot pass for another.
std::string NameWindowsTakes(const std::string& name);

// text (a name, or a text that names files) as a person is shown it: each character that
// NameWindowsTakes replaces for being a control or a direction control written out as
// "<U+202E>", so that a name cannot pass for another. before and after frame the code
// point's four hex digits: "\\u" and "" write it as JSON's escape instead.
std::string VisibleName(const std::string& text, std::string_view before = "<U+",
                        std::string_view after = ">");

// A name as the clash rule compares it: the game's folders take names that differ only in
// case for one name, so two mirror images meeting in one folder (or one zip) do too.
std::string SameNameKey(const std::string& name);

}  // namespace flipwright
