// Many designs made at once (flipwright-cli's files and folders, the page's list and its
// Save into a folder): which of them are left as they are, being what another's transform
// writes, and under which names the made files of the others go. One rule for every
// front-end, so that running the same batch again changes nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flipwright {

// A file's bytes told apart from others' without keeping them: a 64-bit hash and the size.
struct Digest {
  uint64_t Hash = 0;
  uint64_t Size = 0;
  bool operator==(const Digest&) const = default;
};
Digest DigestOf(const uint8_t* data, size_t size);

struct BatchDesign {
  std::string File;                  // as the player gave it, folders and all: the texts name it
  Digest Bytes;                      // of the file as read
  std::optional<Digest> Made;        // of the design file its transform writes; none if refused
  std::vector<std::string> Outputs;  // the made files' paths, the design's first, unnumbered
};

struct BatchPlace {
  // Left as it is: its bytes are exactly what the transform of that design writes (the
  // mirror image of a design beside it, made by an earlier run), so making it again would
  // only make a copy of that design under a longer name.
  std::optional<size_t> MadeFrom;
  // Where its made files go: the Outputs given, or where an earlier design's made files
  // took one of those names (by SameNameKey), the first numbered names free of every made
  // file before it (NumberedName), so that nothing is skipped. Empty for a design left.
  std::vector<std::string> Outputs;
  std::optional<size_t> NamedAfter;  // the earlier design whose made files took the names
};

// Places designs, in the order given (the command line's, a folder's sorted without regard
// to case, the list's as shown). A design is left as it is where its bytes are what the
// transform of another (not itself left) writes: first where its name is that design's
// made name, then, in order, where that design comes before it; of two designs each the
// other's mirror image, one is made. A refused design (Made none) takes no name.
std::vector<BatchPlace> PlaceBatch(const std::vector<BatchDesign>& designs);

// "ViperMirror.TD4 is the mirror image of Viper.TD4, left as it is" (made: "mirror image",
// "reverse").
std::string LeftAsItIsText(const std::string& file, const std::string& madeFrom,
                           std::string_view made = "mirror image");

// "Sub/Twin.TD4 is mirrored as TwinMirror (2).TD4: TwinMirror.TD4 is T1/Twin.TD4's": file
// made under the numbered name because earlier's made files took the plain one. The made
// names are told by their name parts; done: "mirrored", "reversed".
std::string NumberedText(const std::string& file, const std::string& numbered,
                         const std::string& plain, const std::string& earlier,
                         std::string_view done = "mirrored");

}  // namespace flipwright
