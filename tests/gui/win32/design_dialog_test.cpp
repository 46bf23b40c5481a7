// View > Design on the real window: the menu and its enabling, and the dialog for a ride
// and for a maze, driven from inside its modal loop.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/scaling.h"
#include "app/texts.h"
#include "gui/win32/dpi.h"
#include "platform/wide_text.h"
#include "preview/plan_style.h"
#include "support/designs.h"
#include "support/maze_fixture.h"
#include "support/test_files.h"
#include "window_fixture.h"

namespace flipwright::gui::testing {
namespace {

using test::TrackFile;
using test::WriteFile;

struct Row {
  std::string Text;
  bool Changed;
};

std::vector<Row> Rows(HWND list) {
  std::vector<Row> rows;
  const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::vector<wchar_t> text(
        static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)) + 1);
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    rows.push_back({platform::Utf8Text(text.data()),
                    SendMessageW(list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0) != 0});
  }
  return rows;
}

// Where a plan is painted in the hedges' colour.
std::vector<bool> HedgeMask(const Capture& c) {
  const uint32_t hedge = preview::KindColour(preview::PrimitiveKind::Hedge);
  std::vector<bool> mask(c.Pixels.size());
  for (size_t i = 0; i < c.Pixels.size(); ++i) {
    mask[i] = c.Pixels[i] == hedge;
  }
  return mask;
}

LOGFONTW FontOf(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
             &font);
  return font;
}

// The dialog's measures at dpi, read back from the system: its size when it first shows
// (firstSize), the Close button in the corner, the headings, the fonts and the lists' rows
// at that scale, and the headings and the button's caption whole.
void ExpectTheDialogAt(HWND box, int dpi, bool firstSize) {
  SCOPED_TRACE("at " + std::to_string(dpi) + " DPI");
  auto px = [dpi](int at96) { return app::ScaledPixels(at96, dpi); };
  RECT client;
  GetClientRect(box, &client);
  // Wholly in the work area of its screen, cut to it where it would be larger: its lists
  // then scroll, and Close stays in reach.
  RECT frame;
  GetWindowRect(box, &frame);
  const app::Bounds area = WorkAreaOf(box);
  EXPECT_GE(frame.left, area.Left);
  EXPECT_GE(frame.top, area.Top);
  EXPECT_LE(frame.right, area.Left + area.Width);
  EXPECT_LE(frame.bottom, area.Top + area.Height);
  std::printf("Design dialog at %d DPI: %ldx%ld at %ld,%ld in a work area of %dx%d\n", dpi,
              frame.right - frame.left, frame.bottom - frame.top, frame.left, frame.top, area.Width,
              area.Height);
  if (firstSize) {
    const int frameWidth = (frame.right - frame.left) - client.right;
    const int frameHeight = (frame.bottom - frame.top) - client.bottom;
    EXPECT_EQ(client.right, std::min(px(640), area.Width - frameWidth));
    EXPECT_EQ(client.bottom, std::min(px(400), area.Height - frameHeight));
  }
  const RECT close = PlaceOf(GetDlgItem(box, IDOK));
  EXPECT_EQ(close.right, client.right - px(8));
  EXPECT_EQ(close.bottom, client.bottom - px(8));
  EXPECT_EQ(close.right - close.left, px(75));
  EXPECT_EQ(close.bottom - close.top, px(23));
  const TextRoom caption = TextRoomOf(GetDlgItem(box, IDOK), px(3));
  EXPECT_LE(caption.Text, caption.Room) << "the Close button's caption is cut";
  const app::FontSpec face = app::ScaledFont({"MS Sans Serif", 11}, dpi);
  for (int id : {IDC_ASOPENEDHEADING, IDC_NOWHEADING}) {
    const HWND heading = GetDlgItem(box, id);
    const RECT r = PlaceOf(heading);
    EXPECT_EQ(r.top, px(8)) << id;
    EXPECT_EQ(r.bottom - r.top, px(16)) << id;
    const TextRoom room = TextRoomOf(heading);
    EXPECT_LE(room.Text, room.Room) << "heading " << id << " is cut";
    EXPECT_EQ(platform::Utf8Text(FontOf(heading).lfFaceName), face.Face) << id;
    EXPECT_EQ(FontOf(heading).lfHeight, -face.Pixels) << id;
  }
  for (int id : {IDC_ASOPENEDLIST, IDC_NOWLIST}) {
    if (HWND list = GetDlgItem(box, id)) {
      EXPECT_EQ(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0), px(16)) << id;
      EXPECT_EQ(FontOf(list).lfHeight, -px(13)) << id;
    }
  }
}

class DesignDialogTest : public WindowTest {
 protected:
  void OpenAndMirror(const std::string& name, const std::vector<uint8_t>& design, uint8_t version) {
    WriteFile(Track(name), TrackFile(design, version));
    TheAnswers().Dialogs.push_back({Track(name)});
    Command(CommandId("OpenItem"));
    Click(CommandId("MirrorButton"));
  }

  // A ride of three pieces, two of them turns, whose lists the mirror changes in rows 0 and 2.
  void OpenAndMirrorTheTurningRide() {
    std::vector<uint8_t> ride(56, 0);
    ride[0] = 54;
    ride.insert(ride.end(), {0x10, 0x05, 0x00, 0x00, 0x2A, 0x00, 0xFF, 0x00});
    OpenAndMirror("Wild Mouse.TD4", ride, 2);
  }
};

TEST_F(DesignDialogTest, ViewMenuSitsBetweenFileAndHelpAndWaitsForADesign) {
  HMENU bar = Window().Menu();
  ASSERT_EQ(GetMenuItemCount(bar), 3);
  char text[64] = "";
  GetMenuStringA(bar, 1, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "&View");
  HMENU view = GetSubMenu(bar, 1);
  ASSERT_EQ(GetMenuItemCount(view), 1);
  EXPECT_EQ(GetMenuItemID(view, 0), static_cast<UINT>(CommandId("DesignItem")));
  GetMenuStringA(view, 0, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "&Design...");
  EXPECT_FALSE(ItemEnabled(CommandId("DesignItem")));
  Command(CommandId("DesignItem"));  // disabled, as the menu would refuse it: nothing shows
  EXPECT_EQ(ShownDialogOwnedBy(Main()), nullptr);

  WriteFile(Track("maze.TD4"), TrackFile(test::KnownPlanMaze(), 0));
  TheAnswers().Dialogs.push_back({Track("maze.TD4")});
  Command(CommandId("OpenItem"));
  EXPECT_TRUE(ItemEnabled(CommandId("DesignItem")));
}

TEST_F(DesignDialogTest, ARideShowsBothListsWithTheChangedRowsMarked) {
  OpenAndMirrorTheTurningRide();

  HWND box = nullptr;
  RECT small{};
  ModalScript script({[&] { return (box = ShownDialogOwnedBy(Main())) != nullptr; },
                      [&] {
                        EXPECT_EQ(TextOf(box), "Design - Wild MouseMirror.TD4");
                        EXPECT_FALSE(IsWindowEnabled(Main()));  // modal
                        const auto style = static_cast<DWORD>(GetWindowLongA(box, GWL_STYLE));
                        EXPECT_NE(style & WS_THICKFRAME, 0u);  // resizable
                        EXPECT_EQ(TextOf(GetDlgItem(box, IDC_ASOPENEDHEADING)), "As opened");
                        EXPECT_EQ(TextOf(GetDlgItem(box, IDC_NOWHEADING)), "As it is now");
                        const std::vector<Row> before = Rows(GetDlgItem(box, IDC_ASOPENEDLIST));
                        const std::vector<Row> now = Rows(GetDlgItem(box, IDC_NOWLIST));
                        EXPECT_EQ(before.size(), 3u);
                        EXPECT_EQ(now.size(), 3u);
                        if (now.size() == 3u && before.size() == 3u) {
                          EXPECT_EQ(before[0].Text, "* 0  0x10  left quarter turn (5 tiles)");
                          EXPECT_EQ(now[0].Text, "* 0  0x11  right quarter turn (5 tiles)");
                          EXPECT_EQ(now[1].Text, "  1  0x00  flat");
                          EXPECT_EQ(now[2].Text, "* 2  0x2B  right quarter turn (3 tiles)");
                          EXPECT_TRUE(now[0].Changed);
                          EXPECT_FALSE(now[1].Changed);
                          EXPECT_TRUE(before[2].Changed);
                        }
                        EXPECT_EQ(GetDlgItem(box, IDC_ASOPENEDPLAN), nullptr);
                        EXPECT_EQ(GetFocus(), GetDlgItem(box, IDOK));
                        ExpectTheDialogAt(box, TestDpi(), true);
                        SaveScreenshot(box, "design-ride");
                        small = PlaceOf(GetDlgItem(box, IDC_NOWLIST));
                        RECT frame;
                        GetWindowRect(box, &frame);
                        // Smaller, which a dialog as large as the work area can still be.
                        SetWindowPos(box, nullptr, 0, 0, frame.right - frame.left - 200,
                                     frame.bottom - frame.top - 100, SWP_NOMOVE | SWP_NOZORDER);
                        return true;
                      },
                      [&] {
                        const RECT large = PlaceOf(GetDlgItem(box, IDC_NOWLIST));
                        EXPECT_EQ(large.right - large.left, small.right - small.left - 100);
                        EXPECT_EQ(large.bottom - large.top, small.bottom - small.top - 100);
                        PressKeys({VK_RETURN});  // Close is the default button
                        return true;
                      }});
  Command(CommandId("DesignItem"));  // returns when the dialog has closed
  EXPECT_TRUE(script.Finished());
  EXPECT_FALSE(IsWindow(box));
  EXPECT_TRUE(IsWindowEnabled(Main()));
  EXPECT_EQ(Caption(), "Flipwright - Wild MouseMirror.TD4");  // the dialog changed nothing
  EXPECT_EQ(Status(), "Mirror version done");
}

TEST_F(DesignDialogTest, AMazeShowsItsPlanAsOpenedAndItsMirrorImage) {
  OpenAndMirror("maze.TD4", test::KnownPlanMaze(), 0);
  HWND box = nullptr;
  ModalScript script(
      {[&] { return (box = ShownDialogOwnedBy(Main())) != nullptr; },
       [&] {
         EXPECT_EQ(TextOf(box), "Design - mazeMirror.TD4");
         EXPECT_EQ(GetDlgItem(box, IDC_NOWLIST), nullptr);
         const Capture before = CaptureClient(GetDlgItem(box, IDC_ASOPENEDPLAN));
         const Capture now = CaptureClient(GetDlgItem(box, IDC_NOWPLAN));
         EXPECT_EQ(before.Width, now.Width);
         EXPECT_EQ(before.Height, now.Height);
         const std::vector<bool> a = HedgeMask(before);
         const std::vector<bool> b = HedgeMask(now);
         int hedges = 0;
         int same = 0;
         // Reflected about the pane's middle, which on a pane of an odd width (one cut to
         // the work area) falls between two pixels: the best of the reflections a pixel to
         // either side.
         int mirrored = before.Width * before.Height;
         for (int shift = -1; shift <= 1; ++shift) {
           int differing = 0;
           hedges = 0;
           same = 0;
           for (int y = 0; y < before.Height && before.Width == now.Width; ++y) {
             for (int x = 0; x < before.Width; ++x) {
               const int from = std::clamp(before.Width - 1 - x + shift, 0, before.Width - 1);
               const size_t at = static_cast<size_t>(y * before.Width + x);
               const size_t across = static_cast<size_t>(y * before.Width + from);
               hedges += a[at] ? 1 : 0;
               same += a[at] != b[at] ? 1 : 0;
               differing += a[across] != b[at] ? 1 : 0;
             }
           }
           mirrored = std::min(mirrored, differing);
         }
         EXPECT_GT(hedges, 0);
         EXPECT_GT(same, 0);               // the mirror image is another picture...
         EXPECT_LT(mirrored, hedges / 10)  // ...the same hedges reflected left to right
             << before.Width << "x" << before.Height;
         ExpectTheDialogAt(box, TestDpi(), true);
         SaveScreenshot(box, "design-maze");
         PressKeys({VK_ESCAPE});
         return true;
       }});
  Command(CommandId("DesignItem"));
  EXPECT_TRUE(script.Finished());
  EXPECT_FALSE(IsWindow(box));
}

// Moved to a screen of another scale, the dialog takes the size Windows suggests and lays
// its panes out again in fonts and rows of that scale.
TEST_F(DesignDialogTest, MovedToAScreenOfAnotherScaleItLaysItselfOutAgain) {
  OpenAndMirrorTheTurningRide();
  const int dpi = AnotherDpi();
  HWND box = nullptr;
  RECT suggested{};
  ModalScript script(
      {[&] { return (box = ShownDialogOwnedBy(Main())) != nullptr; },
       [&] {
         suggested = MoveToScreenOfDpi(box, dpi, [](const RECT& frame) {
           return RECT{frame.left / 2, frame.top / 2, frame.left / 2 + 900, frame.top / 2 + 600};
         });
         return true;
       },
       [&] {
         RECT frame;
         GetWindowRect(box, &frame);
         EXPECT_EQ(frame.left, suggested.left);
         EXPECT_EQ(frame.right, suggested.right);
         EXPECT_EQ(frame.bottom, suggested.bottom);
         ExpectTheDialogAt(box, dpi, false);
         SaveScreenshot(box, "design-ride-moved-to-" + std::to_string(dpi));
         PressKeys({VK_ESCAPE});
         return true;
       }});
  Command(CommandId("DesignItem"));
  EXPECT_TRUE(script.Finished());
}

}  // namespace
}  // namespace flipwright::gui::testing
