// Where a design's made files (the design, then its picture) meet files already there:
// which are written, which replaced, which left, for every front-end that writes them (the
// window's Save, flipwright-cli mirror and reverse, the page's Save into a folder). Each
// front-end tells what stands there and what its player agreed to; this says the rest.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace flipwright {

// What stands where one made file goes.
struct FileThere {
  // The file there, as it is spelt in its folder (to the game, names that differ only in
  // case are one name); none where none is.
  std::optional<std::string> Spelt;
  // It holds the very bytes that would be written (where the front-end looked).
  bool SameBytes = false;
};

// What the player agreed to before anything is written.
enum class Consent {
  // Asked of a design there and its picture with it (the window's Save dialog, the page's
  // one question), and answered: a picture there without its design being replaced was not
  // asked of, so it is not the player's to lose, and is left.
  Declined,
  Agreed,
  // Given on the command line before anything is known of what is there (flipwright-cli):
  // a design and its picture are written both or neither, so without --force any file
  // there keeps both from being written, and with it every file there is replaced.
  NotForced,
  Forced,
};

// What becomes of one made file.
enum class Fate {
  Written,   // nothing was there
  Replaced,  // what was there is replaced, as agreed
  Kept,      // the very bytes are there already: nothing to write
  Left,      // a picture there, left as it is and told; its design is written all the same
};

struct Writing {
  // Nothing of the design is written: the index (among the made files) of the file there
  // that may not be replaced.
  std::optional<size_t> RefusedBy;
  std::vector<Fate> Files;  // a fate for each made file, in their order; none where refused
  bool Writes(size_t file) const {
    return !RefusedBy && (Files[file] == Fate::Written || Files[file] == Fate::Replaced);
  }
};

// What is written of the made files whose destinations hold there (the design's first),
// as consent allows.
Writing WritingOver(const std::vector<FileThere>& there, Consent consent);

}  // namespace flipwright
