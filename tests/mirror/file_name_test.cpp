// The names the mirror image and the reversed design are offered under.
#include <gtest/gtest.h>

#include "mirror/file_name.h"

#include "platform/file_system.h"

namespace flipwright {
namespace {

struct NameCase {
  const char* before;
  const char* after;
};

TEST(MadeFileName, PutsMirrorInFrontOfTheExtension) {
  const NameCase cases[] = {
      {R"(C:\Games\RCT\Tracks\Wild Mouse.TD4)", R"(C:\Games\RCT\Tracks\Wild MouseMirror.TD4)"},
      {R"(C:\Tracks\My.Ride.TD4)", R"(C:\Tracks\My.RideMirror.TD4)"},
      {R"(C:\Tracks\Coaster)", R"(C:\Tracks\CoasterMirror)"},
#ifdef _WIN32
      {R"(C:\Old.Tracks\Coaster)", R"(C:\Old.Tracks\CoasterMirror)"},
#endif
      {R"(C:\Tracks\Coaster.)", R"(C:\Tracks\CoasterMirror.)"},
      {R"(C:\Tracks\.TD4)", R"(C:\Tracks\Mirror.TD4)"},
      {R"(C:\Tracks\loop.td4)", R"(C:\Tracks\loopMirror.td4)"},
      {R"(C:Old.Tracks)", R"(C:OldMirror.Tracks)"},
#ifdef _WIN32
      {R"(A.B:Coaster)", R"(A.B:CoasterMirror)"},
#endif
      {"", "Mirror"},
      {"Coaster.TD4", "CoasterMirror.TD4"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(MadeFileName(c.before, kMirrorWord), c.after) << c.before;
  }
}

TEST(NumberedName, PutsTheNumberBeforeTheExtensionOnly) {
  const NameCase cases[] = {
      {"CoasterMirror.TD4", "CoasterMirror (2).TD4"},
      {"My.RideMirror.td4", "My.RideMirror (2).td4"},
      {"CoasterMirror", "CoasterMirror (2)"},
      {"CoasterMirror.TP4", "CoasterMirror (2).TP4"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(NumberedName(c.before, 2), c.after) << c.before;
  }
  EXPECT_EQ(NumberedName("CoasterMirror.TD4", 12), "CoasterMirror (12).TD4");
}

// The name's parts are the system's: a POSIX name may hold "\" and ":", and a "." before
// them still starts its extension.
#ifndef _WIN32
TEST(MadeFileName, APosixNameKeepsBackslashAndColon) {
  const NameCase cases[] = {
      {R"(Tracks/Old.Tracks\Coaster)", R"(Tracks/OldMirror.Tracks\Coaster)"},
      {R"(A.B:Coaster)", R"(AMirror.B:Coaster)"},
      {"Tracks/Loop: The Return.TD4", "Tracks/Loop: The ReturnMirror.TD4"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(MadeFileName(c.before, kMirrorWord), c.after) << c.before;
  }
}
#endif

TEST(MadeFileName, SlashSeparatesFoldersToo) {
  const NameCase cases[] = {
      {"/home/ann/Tracks/Old.Rides/Coaster", "/home/ann/Tracks/Old.Rides/CoasterMirror"},
      {"/home/ann/Tracks/Wild Mouse.TD4", "/home/ann/Tracks/Wild MouseMirror.TD4"},
      {"Tracks/.hidden", "Tracks/Mirror.hidden"},
      {"C:/Old.Tracks/Coaster", "C:/Old.Tracks/CoasterMirror"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(MadeFileName(c.before, kMirrorWord), c.after) << c.before;
  }
}

// Reverse takes the mirror's rule with its own word, cut where the mirror's is: a word
// that only the mirror's rule knew would show here as "Mirror" or a cut in the wrong place.
TEST(MadeNameThatFits, TakesTheWordItIsGiven) {
  EXPECT_EQ(MadeNameThatFits(R"(Tracks/Wild Mouse.TD4)", kReverseWord),
            R"(Tracks/Wild MouseReverse.TD4)");
  EXPECT_EQ(MadeNameThatFits(MadeNameThatFits("Wild Mouse.TD4", kMirrorWord), kReverseWord),
            "Wild MouseMirrorReverse.TD4");
  const std::string stem(platform::kLongestFileName - 4, 'a');  // room for ".TD4" alone
  for (const std::string_view word : {kMirrorWord, kReverseWord}) {
    const std::string cut = MadeNameThatFits("Tracks/" + stem + ".TD4", word);
    EXPECT_EQ(cut,
              "Tracks/" + stem.substr(0, stem.size() - word.size()) + std::string(word) + ".TD4");
    EXPECT_EQ(platform::FileNameLength(platform::FileName(cut)), platform::kLongestFileName);
  }
}

}  // namespace
}  // namespace flipwright
