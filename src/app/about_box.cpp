// TAboutBox: the five sentences of the about box's memo and its two fixed texts.
#include "app/about_box.h"

#include <array>

namespace flipwright::app {

namespace {

// One paragraph: each sentence closes with two blanks that part it from the next.
constexpr std::array<const char*, 5> kAboutSentences = {
    "This program is a utility for Rollercoaster Tycoon, a commercial game whose rights "
    "belong to Quorlane and which is distributed by Microprose.  ",
    "This utility program is in no way affiliated with or recognized by Quorlane, "
    "Microprose, etc.  ",
    "This program allows the user to make a 'left-hand' versus 'right-hand' mirror version "
    "of an existing ride (including Mazes).  ",
    "This program can be used with rides made from the original Rollercoaster Tycoon as  "
    "well as those from the expansion packs.  ",
    // Our picture is a drawing of our own, so the note says so rather than claim a screen
    // shot of the game.
    "The picture above is a drawing in the style of Rollercoaster Tycoon, not a screen shot "
    "of the game, whose own graphics belong to Quorlane.  ",
};

}  // namespace

void TAboutBox::FormCreate() {
  if (Created) {
    return;
  }
  Memo1.clear();
  for (const char* sentence : kAboutSentences) {
    Memo1 += sentence;
  }
  Created = true;
}

// Both labels stand beside the picture in a narrow column of the panel: longer texts
// would be cut off at its edge.
const char* TAboutBox::CopyrightText() {
  return "Copyright (c) 2026";
}

const char* TAboutBox::AuthorText() {
  return "Flipwright team";
}

}  // namespace flipwright::app
