// The real about box, shown modally from the Help menu and driven from inside its loop.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/about_box.h"
#include "app/scaling.h"
#include "app/texts.h"
#include "platform/wide_text.h"
#include "window_fixture.h"

namespace flipwright::gui::testing {
namespace {

std::string FilledMemo() {
  app::TAboutBox about;
  about.FormCreate();
  return about.MemoText();
}

struct Place {
  int Id;
  const char* Component;  // its name in the layout
  const char* Text;
};

// The box at dpi: every control where the layout puts it at that scale, read back from the
// system, in the box's font at that scale, every caption and label whole, and the picture
// drawn for that scale. centred: where it first shows, not where a move left it.
void ExpectTheBoxAsLaidOut(HWND box, HWND owner, int dpi, bool centred = true) {
  SCOPED_TRACE("at " + std::to_string(dpi) + " DPI");
  EXPECT_EQ(TextOf(box), " About Flipwright");
  RECT client;
  GetClientRect(box, &client);
  EXPECT_EQ(client.right, app::ScaledPlaceOf(app::kAboutBoxLayout, "AboutBox", dpi).Width);
  EXPECT_EQ(client.bottom, app::ScaledPlaceOf(app::kAboutBoxLayout, "AboutBox", dpi).Height);
  const auto style = static_cast<DWORD>(GetWindowLongA(box, GWL_STYLE));
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u);
  RECT frame;
  GetWindowRect(box, &frame);
  if (centred) {
    EXPECT_LE(std::abs(frame.left + frame.right - GetSystemMetrics(SM_CXSCREEN)), 1);
    EXPECT_LE(std::abs(frame.top + frame.bottom - GetSystemMetrics(SM_CYSCREEN)), 1);
  }
  EXPECT_FALSE(IsWindowEnabled(owner));  // modal

  const Place boxes[] = {{IDC_PANEL1, "Panel1", ""},
                         {IDC_PROGRAMICON, "ProgramIcon", nullptr},
                         {IDOK, "OKButton", app::kAboutOkCaption},
                         {IDC_MEMO1, "Memo1", nullptr}};
  HWND panel = GetDlgItem(box, IDC_PANEL1);
  for (const Place& p : boxes) {
    HWND control = p.Id == IDC_PROGRAMICON ? GetDlgItem(panel, p.Id) : GetDlgItem(box, p.Id);
    ASSERT_NE(control, nullptr) << p.Id;
    const RECT r = PlaceOf(control);
    const RECT expected = LaidOut(app::kAboutBoxLayout, p.Component, dpi);
    EXPECT_EQ(r.left, expected.left) << p.Id;
    EXPECT_EQ(r.top, expected.top) << p.Id;
    EXPECT_EQ(r.right, expected.right) << p.Id;
    EXPECT_EQ(r.bottom, expected.bottom) << p.Id;
    if (p.Text != nullptr) {
      EXPECT_EQ(TextOf(control), p.Text);
    }
    const app::FontSpec boxFont = app::ScaledFont({"MS Sans Serif", 11}, dpi);
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    if (p.Id != IDC_PANEL1 && p.Id != IDC_PROGRAMICON) {
      EXPECT_EQ(platform::Utf8Text(font.lfFaceName), boxFont.Face) << p.Id;
      EXPECT_EQ(font.lfHeight, -boxFont.Pixels) << p.Id;
    }
  }
  // The push button's frame and focus rectangle take 3 pixels a side at 96 DPI.
  const TextRoom okRoom = TextRoomOf(GetDlgItem(box, IDOK), app::ScaledPixels(3, dpi));
  EXPECT_LE(okRoom.Text, okRoom.Room) << "the OK button's caption is cut";
  // The labels stand where they are put and are as large as their texts.
  const Place labels[] = {{IDC_PRODUCTNAME, "ProductName", app::kAboutProductName},
                          {IDC_VERSION, "Version", app::kAboutVersion},
                          {IDC_COPYRIGHT, "Copyright", app::TAboutBox::CopyrightText()},
                          {IDC_AUTHOR, "Author", app::TAboutBox::AuthorText()}};
  for (const Place& p : labels) {
    HWND label = GetDlgItem(panel, p.Id);
    ASSERT_NE(label, nullptr) << p.Id;
    const RECT r = PlaceOf(label);
    const RECT expected = LaidOut(app::kAboutBoxLayout, p.Component, dpi);
    EXPECT_EQ(r.left, expected.left) << p.Id;
    EXPECT_EQ(r.top, expected.top) << p.Id;
    // Whole inside the panel, whose bevel takes a pixel.
    RECT inside;
    GetClientRect(panel, &inside);
    EXPECT_LE(r.right, inside.right - 1) << "label " << p.Id << " runs out of the panel";
    EXPECT_EQ(TextOf(label), p.Text);
    HDC dc = GetDC(label);
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(label, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32A(dc, p.Text, lstrlenA(p.Text), &size);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    EXPECT_EQ(r.right - r.left, size.cx) << p.Id;
  }

  HWND ok = GetDlgItem(box, IDOK);
  EXPECT_EQ(GetFocus(), ok);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(ok, GWL_STYLE)) & BS_TYPEMASK,
            static_cast<DWORD>(BS_DEFPUSHBUTTON));
  HWND memo = GetDlgItem(box, IDC_MEMO1);
  const auto memoStyle = static_cast<DWORD>(GetWindowLongA(memo, GWL_STYLE));
  EXPECT_NE(memoStyle & ES_MULTILINE, 0u);
  EXPECT_NE(memoStyle & ES_WANTRETURN, 0u);
  EXPECT_NE(memoStyle & WS_VSCROLL, 0u);
  EXPECT_EQ(memoStyle & (ES_READONLY | ES_AUTOHSCROLL | WS_HSCROLL), 0u);  // editable, wraps
  EXPECT_EQ(TextOf(memo), FilledMemo());

  // The picture drawn for the scale at its own size from the top left corner, its last
  // row cut off, never one of another scale stretched.
  const auto picture = pictures::DecodePicture(pictures::ProgramIconPicture.ForDpi(dpi));
  ASSERT_TRUE(picture);
  const Capture shown = CaptureClient(GetDlgItem(panel, IDC_PROGRAMICON));
  ASSERT_EQ(shown.Width, app::ScaledPlaceOf(app::kAboutBoxLayout, "ProgramIcon", dpi).Width);
  ASSERT_EQ(shown.Height, app::ScaledPlaceOf(app::kAboutBoxLayout, "ProgramIcon", dpi).Height);
  ASSERT_LE(shown.Width, picture->Width);
  ASSERT_LT(shown.Height, picture->Height);
  int wrong = 0;
  for (int y = 0; y < shown.Height; ++y) {
    for (int x = 0; x < shown.Width; ++x) {
      wrong += shown.At(x, y) != DrawnPixel(*picture, x, y, 0) ? 1 : 0;
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels that differ from the picture";
}

TEST_F(WindowTest, TheAboutBoxShowsAsLaidOutAndEnterOnOkClosesIt) {
  HWND box = nullptr;
  auto press = [](WORD key) {
    return [key] {
      PressKeys({key});
      return true;
    };
  };
  auto focusOn = [&](int id) { return [&, id] { return GetFocus() == GetDlgItem(box, id); }; };
  ModalScript script({[&] { return (box = ShownDialogOwnedBy(Main())) != nullptr; },
                      [&] {
                        ExpectTheBoxAsLaidOut(box, Main(), TestDpi());
                        SaveScreenshot(box, "about-box");
                        return true;
                      },
                      // Tab goes from OKButton to Memo1 and back; the panel takes no focus.
                      press(VK_TAB), focusOn(IDC_MEMO1),
                      [&] {
                        DWORD start = 1;
                        DWORD end = 0;
                        SendMessageA(GetDlgItem(box, IDC_MEMO1), EM_GETSEL,
                                     reinterpret_cast<WPARAM>(&start),
                                     reinterpret_cast<LPARAM>(&end));
                        EXPECT_EQ(start, end) << "Tab selected the memo's text";
                        return true;
                      },
                      press(VK_TAB), focusOn(IDOK), press(VK_RETURN)});
  Command(CommandId("About1"));  // returns when the box has closed
  EXPECT_TRUE(script.Finished());
  EXPECT_FALSE(IsWindow(box));
  EXPECT_TRUE(IsWindowEnabled(Main()));
}

// Moved to a screen of another scale, the box takes the size Windows suggests and is made
// anew at that scale, keeping what was typed into the memo.
TEST_F(WindowTest, TheAboutBoxMovedToAScreenOfAnotherScaleLaysItselfOutAgain) {
  const int dpi = AnotherDpi();
  HWND box = nullptr;
  RECT suggested{};
  ModalScript script(
      {[&] { return (box = ShownDialogOwnedBy(Main())) != nullptr; },
       [&] {
         HWND memo = GetDlgItem(box, IDC_MEMO1);
         SetWindowTextA(memo, "typed");
         suggested = MoveToScreenOfDpi(box, dpi, [](const RECT& frame) {
           return RECT{frame.left - 10, frame.top - 10, frame.left + 600, frame.top + 500};
         });
         return true;
       },
       [&] {
         EXPECT_EQ(TextOf(GetDlgItem(box, IDC_MEMO1)), "typed");
         SetWindowTextW(GetDlgItem(box, IDC_MEMO1), platform::WideText(FilledMemo()).c_str());
         ExpectTheBoxAsLaidOut(box, Main(), dpi, false);
         RECT frame;
         GetWindowRect(box, &frame);
         EXPECT_EQ(frame.left, suggested.left);
         EXPECT_EQ(frame.top, suggested.top);
         return true;
       },
       [&] {  // once the box has painted what it now holds
         SaveScreenshot(box, "about-box-moved-to-" + std::to_string(dpi));
         ClickAt(GetDlgItem(box, IDOK));
         return true;
       }});
  Command(CommandId("About1"));
  EXPECT_TRUE(script.Finished());
  EXPECT_FALSE(IsWindow(box));
}

TEST_F(WindowTest, EnterInTheMemoIsALineBreakAndWhatIsTypedStaysForTheNextShowing) {
  const std::string filled = FilledMemo();
  HWND box = nullptr;
  HWND memo = nullptr;
  ModalScript first({[&] { return (box = ShownDialogOwnedBy(Main())) != nullptr; },
                     [&] {
                       memo = GetDlgItem(box, IDC_MEMO1);
                       SetFocus(memo);
                       SendMessageA(memo, EM_SETSEL, 0, 0);
                       PressKeys({'A'});
                       PressKeys({VK_RETURN});
                       return true;
                     },
                     [&] { return TextOf(memo) == "a\r\n" + filled; },
                     [&] {
                       EXPECT_TRUE(IsWindowVisible(box));  // Enter did not close the box
                       SendMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0);  // the close box
                       return true;
                     }});
  Command(CommandId("About1"));
  EXPECT_TRUE(first.Finished());
  EXPECT_FALSE(IsWindow(box));

  std::string shownAgain;
  ModalScript second({[&] { return (box = ShownDialogOwnedBy(Main())) != nullptr; },
                      [&] {
                        shownAgain = TextOf(GetDlgItem(box, IDC_MEMO1));
                        ClickAt(GetDlgItem(box, IDOK));
                        return true;
                      }});
  Command(CommandId("About1"));
  EXPECT_TRUE(second.Finished());
  EXPECT_EQ(shownAgain, "a\r\n" + filled);
}

}  // namespace
}  // namespace flipwright::gui::testing
