// What a design's made files replace: every state of the design's and its picture's names
// in the folder, under each front-end's consent.
#include "mirror/replacing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace flipwright {
namespace {

// "-": nothing there; "T": a file of the name with other bytes; "S": the very bytes.
std::vector<FileThere> There(const std::string& marks) {
  std::vector<FileThere> there;
  for (const char mark : marks) {
    there.push_back(mark == '-' ? FileThere{} : FileThere{"there", mark == 'S'});
  }
  return there;
}

// "WRKL" a letter a file by its fate; "!<i>" refused by file i.
std::string Told(const Writing& w) {
  if (w.RefusedBy) {
    return "!" + std::to_string(*w.RefusedBy);
  }
  std::string fates;
  for (const Fate f : w.Files) {
    fates += f == Fate::Written ? 'W' : f == Fate::Replaced ? 'R' : f == Fate::Kept ? 'K' : 'L';
  }
  return fates;
}

TEST(WritingOver, EachFrontEndsConsentOverWhatIsThere) {
  struct Case {
    const char* there;  // the design's mark, then its picture's where it has one
    Consent consent;
    const char* fates;
  };
  const Case cases[] = {
      // Nothing there: everything written, whatever the consent.
      {"-", Consent::Declined, "W"},
      {"--", Consent::Declined, "WW"},
      {"--", Consent::NotForced, "WW"},
      {"--", Consent::Forced, "WW"},
      // The very bytes there are kept, asked or not, and the rest written beside them.
      {"S", Consent::Declined, "K"},
      {"SS", Consent::NotForced, "KK"},
      {"S-", Consent::Declined, "KW"},
      {"S-", Consent::NotForced, "KW"},
      {"-S", Consent::Forced, "WK"},
      // A design there: replaced, its picture with it, only where the player agreed.
      {"T", Consent::Declined, "!0"},
      {"T", Consent::Agreed, "R"},
      {"TT", Consent::Declined, "!0"},
      {"TT", Consent::Agreed, "RR"},
      {"T-", Consent::Agreed, "RW"},
      {"TS", Consent::Agreed, "RK"},
      // A picture there without its design being replaced is left, and its design written.
      {"-T", Consent::Declined, "WL"},
      {"-T", Consent::Agreed, "WL"},
      {"ST", Consent::Declined, "KL"},
      {"ST", Consent::Agreed, "KL"},
      // The command line's: both or neither, so anything there refuses without --force...
      {"T", Consent::NotForced, "!0"},
      {"T-", Consent::NotForced, "!0"},
      {"-T", Consent::NotForced, "!1"},
      {"ST", Consent::NotForced, "!1"},
      {"TT", Consent::NotForced, "!0"},
      // ... and with it, everything there is replaced, a picture without its design too.
      {"T", Consent::Forced, "R"},
      {"TT", Consent::Forced, "RR"},
      {"-T", Consent::Forced, "WR"},
      {"ST", Consent::Forced, "KR"},
      {"TS", Consent::Forced, "RK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.there) + " consent " + std::to_string(static_cast<int>(c.consent)));
    const Writing w = WritingOver(There(c.there), c.consent);
    EXPECT_EQ(Told(w), c.fates);
    for (size_t i = 0; i < std::string(c.there).size(); ++i) {
      const char fate = c.fates[0] == '!' ? '!' : c.fates[i];
      EXPECT_EQ(w.Writes(i), fate == 'W' || fate == 'R') << i;
    }
  }
}

}  // namespace
}  // namespace flipwright
