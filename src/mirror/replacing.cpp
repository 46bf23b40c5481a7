// The rule of what a design's made files replace.
#include "mirror/replacing.h"

namespace flipwright {

Writing WritingOver(const std::vector<FileThere>& there, Consent consent) {
  Writing writing;
  const bool asked = consent == Consent::Declined || consent == Consent::Agreed;
  for (size_t i = 0; i < there.size(); ++i) {
    const FileThere& f = there[i];
    if (!f.Spelt) {
      writing.Files.push_back(Fate::Written);
    } else if (f.SameBytes) {
      writing.Files.push_back(Fate::Kept);
    } else if (consent == Consent::Forced) {
      writing.Files.push_back(Fate::Replaced);
    } else if (!asked || i == 0) {
      // Without --force anything there refuses; a design there, only as the player says.
      if (consent != Consent::Agreed) {
        writing.RefusedBy = i;
        writing.Files.clear();
        return writing;
      }
      writing.Files.push_back(Fate::Replaced);
    } else {
      // A picture goes over one there only with its design.
      writing.Files.push_back(writing.Files[0] == Fate::Replaced ? Fate::Replaced : Fate::Left);
    }
  }
  return writing;
}

}  // namespace flipwright
