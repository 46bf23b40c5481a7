// The about box's memo text.
#include "app/about_box.h"

#include <gtest/gtest.h>

#include <string>

namespace flipwright::app {
namespace {

// Sentences 2 to 4 are fixed word for word (two blanks between "as" and "well" included);
// 1 and 5 are ours. Each closes with two blanks; nothing stands between them.
const std::string kExpectedMemo =
    "This program is a utility for Rollercoaster Tycoon, a commercial game whose rights belong "
    "to Quorlane and which is distributed by Microprose.  "
    "This utility program is in no way affiliated with or recognized by Quorlane, Microprose, "
    "etc.  "
    "This program allows the user to make a 'left-hand' versus 'right-hand' mirror version of "
    "an existing ride (including Mazes).  "
    "This program can be used with rides made from the original Rollercoaster Tycoon as  well "
    "as those from the expansion packs.  "
    "The picture above is a drawing in the style of Rollercoaster Tycoon, not a screen shot of "
    "the game, whose own graphics belong to Quorlane.  ";

TEST(AboutBox, FormCreateFillsTheMemoWithTheFiveSentences) {
  TAboutBox box;
  EXPECT_EQ(box.MemoText(), "Memo1");  // the text it has before it is created
  box.FormCreate();
  EXPECT_EQ(box.MemoText(), kExpectedMemo);
}

TEST(AboutBox, TheMemoIsFilledOnce) {
  TAboutBox box;
  box.FormCreate();
  box.FormCreate();
  EXPECT_EQ(box.MemoText(), kExpectedMemo);
}

}  // namespace
}  // namespace flipwright::app
