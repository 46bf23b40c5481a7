// The real main window, driven through its own messages and the user's keys and mouse.
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <cwchar>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/commands.h"
#include "app/hint.h"
#include "app/layout.h"
#include "app/scaling.h"
#include "app/texts.h"
#include "design/errors.h"
#include "gui/win32/dpi.h"
#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "support/any_script.h"
#include "support/designs.h"
#include "support/preview_pictures.h"
#include "support/run_program.h"
#include "support/test_files.h"
#include "window_fixture.h"

namespace flipwright::gui::testing {
namespace {

using test::OrdinaryDesign;
using test::ReadFile;
using test::TrackFile;
using test::WriteFile;

constexpr const char* kWildMouseType = "Steel Wild Mouse Roller Coaster";

// A path as the program holds it (UTF-8) in the form the C++ library opens any name by.
std::filesystem::path OnDisk(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

void WriteNamed(const std::string& path, const test::Bytes& bytes) {
  std::ofstream f(OnDisk(path), std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

test::Bytes ReadNamed(const std::string& path) {
  std::ifstream f(OnDisk(path), std::ios::binary);
  return test::Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The files of a folder, as UTF-8 names, sorted.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(OnDisk(folder))) {
    const std::u8string name = e.path().filename().u8string();
    names.emplace_back(name.begin(), name.end());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

// Names that the system's ANSI functions cannot carry: Japanese, as in the report of a
// design the Open dialog listed and the window then could not find; a letter with an
// accent, which some code pages have at another place than UTF-8; and a character beyond
// the first 65536, which UTF-16 holds as a pair of units.
struct Named {
  const char* Label;
  const char8_t* Name;
  const char8_t* Mirrored;
};

const Named kNames[] = {
    {"Japanese", u8"\u30b8\u30a7\u30c3\u30c8.TD4", u8"\u30b8\u30a7\u30c3\u30c8Mirror.TD4"},
    {"Accent", u8"Mont\u00e9e.TD4", u8"Mont\u00e9eMirror.TD4"},
    {"BeyondTheFirstPlane", u8"\U0001f3a2 Coaster.TD4", u8"\U0001f3a2 CoasterMirror.TD4"},
};

void PrintTo(const Named& n, std::ostream* os) {
  *os << n.Label;
}

std::string NameOf(const ::testing::TestParamInfo<Named>& n) {
  return n.param.Label;
}

void ExpectGlyph(HWND button, pictures::XpmLines glyph, int image);

// The font a control draws in, as the system made it.
LOGFONTW FontOf(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
             &font);
  return font;
}

const std::map<std::string_view, int> kMainFormIds = {
    {"MainForm", 0},
    {"SpeedPanel", IDC_SPEEDPANEL},
    {"OpenBtn", CommandId("OpenBtn")},
    {"SaveBtn", CommandId("SaveBtn")},
    {"ExitBtn", CommandId("ExitBtn")},
    {"RideTypeEdit", IDC_RIDETYPEEDIT},
    {"NumTrackElementsEdit", IDC_NUMTRACKELEMENTSEDIT},
    {"MirrorButton", CommandId("MirrorButton")},
    {"StatusBar", IDC_STATUSBAR},
};

// Every component of the main window where the layout puts it at dpi, read back from the
// system, the client area of that size, the form's font at that scale, and the button's
// caption whole in it.
void ExpectTheFormAsLaidOut(MainWindow& window, int dpi) {
  SCOPED_TRACE("at " + std::to_string(dpi) + " DPI");
  EXPECT_EQ(window.Dpi(), dpi);
  RECT client;
  GetClientRect(window.Handle(), &client);
  EXPECT_EQ(client.right, app::ScaledPlaceOf(app::kMainFormLayout, "MainForm", dpi).Width);
  EXPECT_EQ(client.bottom, app::ScaledPlaceOf(app::kMainFormLayout, "MainForm", dpi).Height);
  for (const app::Placement& p : app::kMainFormLayout) {
    if (p.Parent.empty()) {
      continue;  // the window itself, whose client area is measured above
    }
    const std::string name(p.Component);
    ASSERT_EQ(kMainFormIds.count(p.Component), 1u) << name;
    const HWND control = window.Control(kMainFormIds.at(p.Component));
    ASSERT_NE(control, nullptr) << name;
    const HWND parent =
        p.Parent == "MainForm" ? window.Handle() : window.Control(kMainFormIds.at(p.Parent));
    EXPECT_EQ(GetParent(control), parent) << name;
    const RECT r = PlaceOf(control);
    const RECT expected = LaidOut(app::kMainFormLayout, p.Component, dpi);
    EXPECT_EQ(r.left, expected.left) << name;
    EXPECT_EQ(r.top, expected.top) << name;
    EXPECT_EQ(r.right, expected.right) << name;
    EXPECT_EQ(r.bottom, expected.bottom) << name;
  }
  const app::FontSpec form = app::ScaledFont({"System", 13}, dpi);
  for (const int id :
       {IDC_RIDETYPEEDIT, IDC_NUMTRACKELEMENTSEDIT, int{CommandId("MirrorButton")}}) {
    const LOGFONTW font = FontOf(window.Control(id));
    EXPECT_EQ(platform::Utf8Text(font.lfFaceName), form.Face) << "control " << id;
    EXPECT_EQ(font.lfHeight, -form.Pixels) << "control " << id;
  }
  // The push button's frame and focus rectangle take 3 pixels a side at 96 DPI.
  const TextRoom caption =
      TextRoomOf(window.Control(CommandId("MirrorButton")), app::ScaledPixels(3, dpi));
  EXPECT_GT(caption.Text, 0);
  EXPECT_LE(caption.Text, caption.Room) << "the caption of MirrorButton is cut";
  // The status line's letters fit its height.
  const HWND bar = window.Control(IDC_STATUSBAR);
  HDC dc = GetDC(bar);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(bar, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(bar, dc);
  EXPECT_LE(metrics.tmHeight, app::ScaledPlaceOf(app::kMainFormLayout, "StatusBar", dpi).Height);
}

TEST_F(WindowTest, StartsAsTheFormIsLaidOut) {
  EXPECT_EQ(Caption(), "Flipwright");
  ExpectTheFormAsLaidOut(Window(), TestDpi());

  // A single fixed border with the system menu, minimise and maximise; and a menu bar.
  const auto style = static_cast<DWORD>(GetWindowLongA(Main(), GWL_STYLE));
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
            static_cast<DWORD>(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  EXPECT_EQ(style & WS_THICKFRAME, 0u);
  EXPECT_EQ(GetMenu(Main()), Window().Menu());

  // Centred on the screen, to the pixel that halving allows.
  RECT frame;
  GetWindowRect(Main(), &frame);
  EXPECT_LE(std::abs(frame.left + frame.right - GetSystemMetrics(SM_CXSCREEN)), 1);
  EXPECT_LE(std::abs(frame.top + frame.bottom - GetSystemMetrics(SM_CYSCREEN)), 1);

  for (int id : {IDC_RIDETYPEEDIT, IDC_NUMTRACKELEMENTSEDIT}) {
    EXPECT_NE(GetWindowLongA(Control(id), GWL_STYLE) & ES_READONLY, 0) << "control " << id;
    EXPECT_EQ(TextOf(Control(id)), "");
  }
  EXPECT_EQ(TextOf(Control(CommandId("MirrorButton"))), "Make Mirror Image");
  EXPECT_EQ(Status(), "");
  EXPECT_NE(SendMessageA(Control(IDC_STATUSBAR), SB_ISSIMPLE, 0, 0), 0);

  // No design: nothing to save or mirror.
  EXPECT_FALSE(Enabled(CommandId("SaveBtn")));
  EXPECT_FALSE(ItemEnabled(CommandId("SaveItem")));
  EXPECT_FALSE(Enabled(CommandId("MirrorButton")));
  EXPECT_TRUE(Enabled(CommandId("OpenBtn")));
  EXPECT_TRUE(Enabled(CommandId("ExitBtn")));
  for (const UINT id :
       {UINT{CommandId("OpenItem")}, UINT{CommandId("ExitItem")}, UINT{CommandId("About1")}}) {
    EXPECT_TRUE(ItemEnabled(id)) << "item " << id;
  }

  EXPECT_EQ(GetFocus(), Control(IDC_SPEEDPANEL));
  SaveScreenshot(Main(), "main-window");
}

// Moved to a screen of another scale, the window takes the size Windows suggests, lays
// itself out again, and draws in fonts and glyphs made for that scale; and back.
TEST_F(WindowTest, MovedToAScreenOfAnotherScaleItLaysItselfOutAgain) {
  const int first = TestDpi();
  const int second = AnotherDpi();
  for (const int dpi : {second, first}) {
    // Windows suggests the frame at the new scale where the window stands.
    const RECT suggested = MoveToScreenOfDpi(Main(), dpi, [&](const RECT& frame) {
      return RECT{frame.left, frame.top,
                  frame.left + app::ScaledPixels(frame.right - frame.left, dpi * 96 / first),
                  frame.top + app::ScaledPixels(frame.bottom - frame.top, dpi * 96 / first)};
    });
    Pump(Window(), 50);
    ExpectTheFormAsLaidOut(Window(), dpi);
    RECT now;
    GetWindowRect(Main(), &now);
    EXPECT_EQ(now.left, suggested.left);
    EXPECT_EQ(now.top, suggested.top);
    ExpectGlyph(Control(CommandId("OpenBtn")), pictures::OpenBtnGlyph.ForDpi(dpi), 0);
    ExpectGlyph(Control(CommandId("SaveBtn")), pictures::SaveBtnGlyph.ForDpi(dpi), 1);
    // The caption's and the task bar's icons of the new scale.
    for (const auto& [which, at96] :
         {std::pair<WPARAM, int>{ICON_SMALL, 16}, std::pair<WPARAM, int>{ICON_BIG, 32}}) {
      const auto icon = reinterpret_cast<HICON>(SendMessageW(Main(), WM_GETICON, which, 0));
      ASSERT_NE(icon, nullptr);
      ICONINFO info{};
      ASSERT_TRUE(GetIconInfo(icon, &info));
      BITMAP bits{};
      GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bits, &bits);
      DeleteObject(info.hbmColor);
      DeleteObject(info.hbmMask);
      EXPECT_EQ(bits.bmWidth, app::ScaledPixels(at96, dpi)) << "icon " << which;
    }
    if (dpi == second) {
      SaveScreenshot(Main(), "main-window-moved-to-" + std::to_string(dpi));
    }
  }
}

TEST_F(WindowTest, TabMovesThroughTheBoxesAndTheButtonInOrder) {
  WriteFile(Track("Wild Mouse.TD4"), TrackFile(OrdinaryDesign(54, 3), 2));
  TheAnswers().Dialogs.push_back({Track("Wild Mouse.TD4")});
  Command(CommandId("OpenItem"));  // so that MirrorButton is enabled and takes part
  SetFocus(Control(IDC_SPEEDPANEL));
  std::vector<HWND> visited;
  for (int i = 0; i < 4; ++i) {
    PressKeys({VK_TAB});
    const HWND before = visited.empty() ? Control(IDC_SPEEDPANEL) : visited.back();
    PumpUntil(
        Window(), [&] { return GetFocus() != before; }, 2000);
    visited.push_back(GetFocus());
  }
  const std::vector<HWND> expected = {Control(IDC_RIDETYPEEDIT), Control(IDC_NUMTRACKELEMENTSEDIT),
                                      Control(CommandId("MirrorButton")),
                                      Control(IDC_RIDETYPEEDIT)};
  EXPECT_EQ(visited, expected);
}

std::string MenuText(HMENU menu, UINT position) {
  char text[128] = "";
  GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
  return text;
}

TEST_F(WindowTest, TheMenuHasTheItemsWithTheirAccessKeysAndShortcut) {
  HMENU bar = Window().Menu();
  ASSERT_EQ(GetMenuItemCount(bar), 3);  // View, between the two, has its own test
  EXPECT_EQ(MenuText(bar, 0), "&File");
  EXPECT_EQ(MenuText(bar, 2), "&Help");
  HMENU file = GetSubMenu(bar, 0);
  // Each item as its row of the commands' table has it, in the table's order, its shortcut
  // after a tab.
  int i = 0;
  for (const app::CommandRow& row : app::kMainFormCommands) {
    if (row.Parent != "FileMenu") {
      continue;
    }
    const std::string name(row.Component);
    ASSERT_LT(i, GetMenuItemCount(file)) << name;
    if (row.Kind == app::CommandKind::Separator) {
      EXPECT_NE(GetMenuState(file, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR, 0u);
    } else {
      const std::string keys = app::ShortcutText(row.Keys);
      EXPECT_EQ(MenuText(file, static_cast<UINT>(i)),
                row.Caption + (keys.empty() ? "" : "\t" + keys))
          << name;
    }
    ++i;
  }
  EXPECT_EQ(i, GetMenuItemCount(file));
  EXPECT_EQ(GetMenuItemID(file, 0), static_cast<UINT>(CommandId("OpenItem")));
  EXPECT_EQ(MenuText(file, static_cast<UINT>(GetMenuItemCount(file) - 1)), "E&xit\tAlt+X");
  HMENU help = GetSubMenu(bar, 2);
  ASSERT_EQ(GetMenuItemCount(help), 1);
  EXPECT_EQ(GetMenuItemID(help, 0), static_cast<UINT>(CommandId("About1")));
  EXPECT_EQ(MenuText(help, 0), "&About...");
}

// The text of the tool that owner's child control has in the window's tooltip control.
std::string ToolText(HWND tips, HWND owner, HWND control) {
  wchar_t buffer[80] = L"";
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = owner;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = buffer;
  SendMessageW(tips, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
  return platform::Utf8Text(buffer);
}

TEST_F(WindowTest, TheToolButtonsHaveTheShortHintsAsTooltips) {
  const std::pair<int, const char*> tips[] = {{CommandId("OpenBtn"), "Open"},
                                              {CommandId("SaveBtn"), "Save"},
                                              {CommandId("ExitBtn"), "Exit"}};
  for (const auto& [id, text] : tips) {
    EXPECT_EQ(ToolText(Window().ToolTips(), Control(IDC_SPEEDPANEL), Control(id)), text)
        << "button " << id;
  }
}

// The picture at the centre of the button (20 x 20 in 25 x 25 at 100%), against the picture
// data of the window's scale: drawn at its own size, not stretched from another.
void ExpectGlyph(HWND button, pictures::XpmLines glyph, int image) {
  const auto picture = pictures::DecodePicture(glyph);
  ASSERT_TRUE(picture);
  const int side = picture->Height;
  const Capture shown = CaptureClient(button);
  const int left = (shown.Width - side) / 2;
  const int top = (shown.Height - side) / 2;
  int wrong = 0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const uint32_t expected =
          DrawnPixel(*picture, image * side + x, y, SystemColour(COLOR_BTNFACE));
      wrong += shown.At(left + x, top + y) != expected ? 1 : 0;
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels that differ from picture " << image;
}

TEST_F(WindowTest, ToolButtonsShowTheirPictureWhenEnabledAndTheGreyTwinWhenDisabled) {
  const int dpi = Window().Dpi();
  ExpectGlyph(Control(CommandId("OpenBtn")), pictures::OpenBtnGlyph.ForDpi(dpi), 0);
  ExpectGlyph(Control(CommandId("SaveBtn")), pictures::SaveBtnGlyph.ForDpi(dpi), 1);
  ExpectGlyph(Control(CommandId("ExitBtn")), pictures::ExitBtnGlyph.ForDpi(dpi), 0);

  WriteFile(Track("Wild Mouse.TD4"), TrackFile(OrdinaryDesign(54, 3), 2));
  TheAnswers().Dialogs.push_back({Track("Wild Mouse.TD4")});
  Click(CommandId("OpenBtn"));
  UpdateWindow(Control(CommandId("SaveBtn")));
  ExpectGlyph(Control(CommandId("SaveBtn")), pictures::SaveBtnGlyph.ForDpi(dpi), 0);
}

TEST_F(WindowTest, TheIconIsDrawnFromThePictureData) {
  EXPECT_NE(GetClassLongPtrA(Main(), GCLP_HICON), 0);
  for (const pictures::IconImage& image : pictures::MainFormIcon) {
    const auto picture = pictures::DecodePicture(image.Xpm);
    ASSERT_TRUE(picture);
    const int size = image.Size;
    HICON icon =
        static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_FLIPWRIGHT),
                                      IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    ASSERT_NE(icon, nullptr) << size;
    // Drawn on magenta, a colour the icon does not use, to see its transparency too.
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, size, size};
    HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
    FillRect(dc, &all, magenta);
    DeleteObject(magenta);
    DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    int wrong = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const COLORREF c = GetPixel(dc, x, y);
        const uint32_t shown = static_cast<uint32_t>(GetRValue(c)) << 16 |
                               static_cast<uint32_t>(GetGValue(c)) << 8 | GetBValue(c);
        wrong += shown != DrawnPixel(*picture, x, y, 0xFF00FF) ? 1 : 0;
      }
    }
    EXPECT_EQ(wrong, 0) << "pixels of the " << size << " x " << size << " icon";
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DestroyIcon(icon);
  }
}

// The whole job: Open, Make Mirror Image and Save, by the menu or by the buttons.
struct Route {
  const char* Name;
  bool Menu;
};

class Walk : public WindowTest, public ::testing::WithParamInterface<Route> {
 protected:
  void Open() { GetParam().Menu ? Command(CommandId("OpenItem")) : Click(CommandId("OpenBtn")); }
  void Save() { GetParam().Menu ? Command(CommandId("SaveItem")) : Click(CommandId("SaveBtn")); }
};

TEST_P(Walk, OpenMirrorAndSaveWriteWhatTheCommandLineWrites) {
  const std::string original = Track("Wild Mouse.TD4");
  WriteFile(original, TrackFile(OrdinaryDesign(54, 120), 2));
  TheAnswers().Dialogs.push_back({original});
  Open();

  ASSERT_EQ(TheAnswers().Asked.size(), 1u);
  const DialogRequest open = TheAnswers().Asked[0];
  EXPECT_FALSE(open.Save);
  EXPECT_EQ(open.Owner, Main());
  EXPECT_EQ(open.Filter, (std::vector<std::string>{"Track Files (*.TD4;*.TD6)", "*.TD4;*.TD6",
                                                   "All Files (*.*)", "*.*"}));
  EXPECT_EQ(open.FilterIndex, 1u);
  EXPECT_EQ(open.Flags, static_cast<DWORD>(OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER));
  EXPECT_EQ(open.InitialDir, GameFolder + "\\Tracks");
  EXPECT_EQ(open.OfferedFile, "");
  EXPECT_FALSE(open.HasDefaultExtension);

  EXPECT_EQ(Caption(), "Flipwright - Wild Mouse.TD4");
  EXPECT_EQ(TextOf(Control(IDC_RIDETYPEEDIT)), kWildMouseType);
  // The box is narrower than the longest names; its tooltip holds the whole one.
  EXPECT_EQ(ToolText(Window().ToolTips(), Main(), Control(IDC_RIDETYPEEDIT)), kWildMouseType);
  EXPECT_EQ(TextOf(Control(IDC_NUMTRACKELEMENTSEDIT)), "120 Track Elements");
  EXPECT_EQ(Status(), "Wild Mouse.TD4 loaded");
  EXPECT_TRUE(Enabled(CommandId("SaveBtn")));
  EXPECT_TRUE(ItemEnabled(CommandId("SaveItem")));
  EXPECT_TRUE(Enabled(CommandId("MirrorButton")));

  Click(CommandId("MirrorButton"));
  EXPECT_EQ(Caption(), "Flipwright - Wild MouseMirror.TD4");
  EXPECT_EQ(Status(), "Mirror version done");
  EXPECT_FALSE(Enabled(CommandId("MirrorButton")));
  EXPECT_TRUE(Enabled(CommandId("SaveBtn")));
  EXPECT_TRUE(ItemEnabled(CommandId("SaveItem")));
  EXPECT_FALSE(std::filesystem::exists(Track("Wild MouseMirror.TD4")));  // memory only
  if (GetParam().Menu) {
    SaveScreenshot(Main(), "main-window-mirrored");
  }

  const std::string mirrored = Track("Wild MouseMirror.TD4");
  TheAnswers().Dialogs.push_back({mirrored});  // the offered name, confirmed
  Save();
  ASSERT_EQ(TheAnswers().Asked.size(), 2u);
  const DialogRequest save = TheAnswers().Asked[1];
  EXPECT_TRUE(save.Save);
  EXPECT_EQ(save.Filter, (std::vector<std::string>{"All Files (*.*)", "*.*"}));
  EXPECT_EQ(save.FilterIndex, 1u);
  // Save asks its own question before replacing, naming the picture too.
  EXPECT_EQ(save.Flags, static_cast<DWORD>(OFN_EXPLORER));
  // The mirror's name alone, in the folder of the design.
  EXPECT_EQ(save.InitialDir, GameFolder + "\\Tracks");
  EXPECT_EQ(save.OfferedFile, "Wild MouseMirror.TD4");
  EXPECT_FALSE(save.HasDefaultExtension);

  EXPECT_EQ(Caption(), "Flipwright - Wild MouseMirror.TD4");
  EXPECT_EQ(Status(), "Wild MouseMirror.TD4 saved");
  EXPECT_TRUE(Enabled(CommandId("SaveBtn")));
  EXPECT_FALSE(Enabled(CommandId("MirrorButton")));
  EXPECT_TRUE(TheAnswers().Boxes.empty());

  const std::string byCli = Temp / "cli.TD4";
  const test::RunResult cli =
      test::RunProgram({test::CliProgram(), "mirror", original, "-o", byCli});
  ASSERT_EQ(cli.Status, 0) << cli.Err;
  const auto written = ReadFile(mirrored);
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(written, ReadFile(byCli));

  // The open dialog offers the name chosen in it last, in its folder.
  TheAnswers().Dialogs.push_back({std::nullopt});
  Open();
  EXPECT_EQ(TheAnswers().Asked.back().OfferedFile, "Wild Mouse.TD4");
  EXPECT_EQ(TheAnswers().Asked.back().InitialDir, GameFolder + "\\Tracks");
}

INSTANTIATE_TEST_SUITE_P(Routes, Walk,
                         ::testing::Values(Route{"Menu", true}, Route{"Buttons", false}),
                         [](const ::testing::TestParamInfo<Route>& r) { return r.param.Name; });

TEST_F(WindowTest, ACancelledDialogEmptiesTheStatusLineAndChangesNothingElse) {
  WriteFile(Track("loop.td4"), TrackFile(OrdinaryDesign(54, 5), 2));
  TheAnswers().Dialogs.push_back({Track("loop.td4")});
  Command(CommandId("OpenItem"));
  ASSERT_EQ(Status(), "loop.td4 loaded");

  TheAnswers().Dialogs.push_back({std::nullopt});
  Command(CommandId("OpenItem"));
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(Caption(), "Flipwright - loop.td4");
  EXPECT_EQ(TextOf(Control(IDC_NUMTRACKELEMENTSEDIT)), "5 Track Elements");
  EXPECT_TRUE(Enabled(CommandId("MirrorButton")));

  Click(CommandId("MirrorButton"));
  TheAnswers().Dialogs.push_back({std::nullopt});
  Command(CommandId("SaveItem"));
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(Caption(), "Flipwright - loopMirror.td4");
  EXPECT_FALSE(std::filesystem::exists(Track("loopMirror.td4")));
  EXPECT_TRUE(Enabled(CommandId("SaveBtn")));
}

TEST_F(WindowTest, AFailedReadIsShownInTheErrorBoxAndTheProgramGoesOn) {
  const std::string missing = Track("gone.TD4");
  TheAnswers().Dialogs.push_back({missing});
  Command(CommandId("OpenItem"));
  ASSERT_EQ(TheAnswers().Boxes.size(), 1u);
  const MessageBoxRequest box = TheAnswers().Boxes[0];
  EXPECT_EQ(box.Caption, "Flipwright");
  EXPECT_NE(box.Text.find(missing), std::string::npos) << box.Text;
  EXPECT_EQ(box.Type, static_cast<UINT>(MB_OK | MB_ICONERROR));
  EXPECT_EQ(box.Owner, Main());
  EXPECT_FALSE(Enabled(CommandId("SaveBtn")));
  EXPECT_TRUE(IsWindow(Main()));
}

TEST_F(WindowTest, ASaveThatCannotBeWrittenIsShownInTheErrorBox) {
  WriteFile(Track("Wild Mouse.TD4"), TrackFile(OrdinaryDesign(54, 3), 2));
  TheAnswers().Dialogs.push_back({Track("Wild Mouse.TD4")});
  Command(CommandId("OpenItem"));
  const std::string nowhere = GameFolder + "\\No Such Folder\\x.TD4";
  TheAnswers().Dialogs.push_back({nowhere});
  Command(CommandId("SaveItem"));
  ASSERT_EQ(TheAnswers().Boxes.size(), 1u);
  EXPECT_EQ(TheAnswers().Boxes[0].Caption, "Flipwright");
  EXPECT_NE(TheAnswers().Boxes[0].Text.find(nowhere), std::string::npos);
  EXPECT_EQ(Status(), "");
}

// A save dialog that refuses the name it is offered fails as any dialog that cannot be shown:
// the error box, in the window logic's words. It was offered the bare name in the design's
// folder, where no length of the folder can make it refuse, and is not asked again.
TEST_F(WindowTest, ASaveDialogThatRefusesItsNameIsShownInTheErrorBox) {
  WriteFile(Track("Wild Mouse.TD4"), TrackFile(OrdinaryDesign(54, 3), 2));
  TheAnswers().Dialogs.push_back({Track("Wild Mouse.TD4")});
  Command(CommandId("OpenItem"));
  TheAnswers().Dialogs.push_back({std::nullopt, FNERR_INVALIDFILENAME});
  Command(CommandId("SaveItem"));
  ASSERT_EQ(TheAnswers().Asked.size(), 2u);
  EXPECT_TRUE(TheAnswers().Asked[1].Save);
  EXPECT_EQ(TheAnswers().Asked[1].OfferedFile, "Wild Mouse.TD4");
  EXPECT_EQ(TheAnswers().Asked[1].InitialDir, GameFolder + "\\Tracks");
  EXPECT_TRUE(TheAnswers().Dialogs.empty());
  EXPECT_EQ(Status(), "");
  ASSERT_EQ(TheAnswers().Boxes.size(), 1u);
  EXPECT_EQ(TheAnswers().Boxes[0].Text, app::FileDialogFailed(FNERR_INVALIDFILENAME).what());
}

// A path in a folder tree as deep as the wide-character file functions reach, far beyond
// the classic limit of MAX_PATH: the dialog's answer must come back whole, or the window
// would go on with the wrong file. No such file exists, so the error box names it.
TEST_F(WindowTest, TheOpenDialogsAnswerComesBackWholeHoweverLong) {
  std::string path = GameFolder + "\\Tracks";
  while (path.size() < 30000) {
    path += "\\" + std::string(200, 'd');
  }
  path += "\\Wild Mouse.TD4";
  TheAnswers().Dialogs.push_back({path});
  Command(CommandId("OpenItem"));
  ASSERT_EQ(TheAnswers().Boxes.size(), 1u);
  EXPECT_NE(TheAnswers().Boxes[0].Text.find(path), std::string::npos);
  EXPECT_EQ(Caption(), "Flipwright");
}

TEST_F(WindowTest, ADesignWhosePathIs255CharactersLongIsMirroredAndSavedBesideIt) {
  // Folders under the test's own, none longer than a name may be, to make the whole path
  // 255 characters: under the classic limit, which the mirror's name then passes.
  const std::string name = "Long Ride.TD4";
  std::string folder = Temp.Path.string();
  const size_t folderLength = 255 - 1 - name.size();
  ASSERT_LT(folder.size() + 2, folderLength);
  while (folder.size() < folderLength) {
    size_t part = std::min<size_t>(100, folderLength - folder.size() - 1);
    if (folderLength - folder.size() - 1 - part == 1) {
      --part;  // leaves room for a separator and one character after it
    }
    folder += "\\" + std::string(part, 'f');
  }
  const std::string design = folder + "\\" + name;
  ASSERT_EQ(design.size(), 255u);
  std::filesystem::create_directories(folder);
  WriteFile(design, TrackFile(OrdinaryDesign(54, 9), 2));

  TheAnswers().Dialogs.push_back({design});
  Command(CommandId("OpenItem"));
  ASSERT_EQ(Status(), "Long Ride.TD4 loaded");
  Click(CommandId("MirrorButton"));
  const std::string mirrored = folder + "\\Long RideMirror.TD4";
  TheAnswers().Dialogs.push_back({mirrored});
  Command(CommandId("SaveItem"));
  ASSERT_EQ(TheAnswers().Asked.size(), 2u);
  EXPECT_EQ(TheAnswers().Asked[1].OfferedFile, "Long RideMirror.TD4");
  EXPECT_EQ(TheAnswers().Asked[1].InitialDir, folder);
  EXPECT_TRUE(TheAnswers().Boxes.empty())
      << (TheAnswers().Boxes.empty() ? "" : TheAnswers().Boxes[0].Text);
  EXPECT_EQ(Status(), "Long RideMirror.TD4 saved");

  // The same design saved where paths are short: what went to the long path must match.
  TheAnswers().Dialogs.push_back({Track("short.TD4")});
  Command(CommandId("SaveItem"));
  ASSERT_EQ(Status(), "short.TD4 saved");
  EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{"Long Ride.TD4", "Long RideMirror.TD4"}));
  EXPECT_EQ(ReadNamed(platform::Utf8Text(platform::WidePath(mirrored))),
            ReadFile(Track("short.TD4")));
}

TEST_F(WindowTest, ADialogThatCannotBeShownIsAnError) {
  TheAnswers().Dialogs.push_back({std::nullopt, CDERR_MEMALLOCFAILURE});
  Command(CommandId("OpenItem"));
  ASSERT_EQ(TheAnswers().Boxes.size(), 1u);
  EXPECT_EQ(TheAnswers().Boxes[0].Caption, "Flipwright");
  EXPECT_EQ(TheAnswers().Boxes[0].Text, app::FileDialogFailed(CDERR_MEMALLOCFAILURE).what());
}

TEST_F(WindowTest, TheMenuShowsEachItemsHintWhileHighlightedAndEmptiesTheLineWhenItCloses) {
  WriteFile(Track("Wild Mouse.TD4"), TrackFile(OrdinaryDesign(54, 3), 2));
  TheAnswers().Dialogs.push_back({Track("Wild Mouse.TD4")});
  Command(CommandId("OpenItem"));
  ASSERT_EQ(Status(), "Wild Mouse.TD4 loaded");

  std::vector<std::string> seen;
  auto expectStatus = [&](const std::string& text) {
    return [&, text] {
      if (Status() != text) {
        return false;
      }
      seen.push_back(text);
      return true;
    };
  };
  auto press = [](std::vector<WORD> keys) {
    return [keys] {
      PressKeys(keys);
      return true;
    };
  };
  // Alt+F opens the File menu with its first item highlighted; Down moves on, over the
  // separator and over items disabled while no design is open; Escape twice leaves the
  // menu. Each item shows the long part of its row's hint, in the table's order.
  std::vector<std::string> hints;
  for (const app::CommandRow& row : app::kMainFormCommands) {
    if (row.Parent == "FileMenu" && row.Kind == app::CommandKind::MenuItem) {
      hints.emplace_back(app::LongHint(row.Hint));
    }
  }
  ASSERT_EQ(hints.front(), "Open a file");
  ASSERT_EQ(hints.back(), "Exit application");
  std::vector<std::function<bool()>> steps;
  for (const std::string& hint : hints) {
    steps.push_back(expectStatus(hint));
    steps.push_back(press({hint == hints.back() ? WORD{VK_ESCAPE} : WORD{VK_DOWN}}));
  }
  steps.push_back(press({VK_ESCAPE}));
  ModalScript script(steps);
  SetForegroundWindow(Main());
  PressKeys({VK_MENU, 'F'});
  PumpUntil(Window(), [&] { return script.Finished(); });
  Pump(Window(), 100);
  EXPECT_EQ(seen, hints);
  EXPECT_TRUE(PumpUntil(Window(), [&] { return Status().empty(); }));  // the menu closed
  EXPECT_TRUE(IsWindow(Main()));
}

// A paint changes no control's state: the rule runs where a repaint is asked for and where
// the window is shown or restored, never inside WM_PAINT.
TEST_F(WindowTest, APaintChangesNoEnabledStateAndNoFocus) {
  WriteFile(Track("Wild Mouse.TD4"), TrackFile(OrdinaryDesign(54, 3), 2));
  TheAnswers().Dialogs.push_back({Track("Wild Mouse.TD4")});
  Command(CommandId("OpenItem"));
  SetFocus(Control(CommandId("MirrorButton")));
  ASSERT_EQ(GetFocus(), Control(CommandId("MirrorButton")));

  // Flags that no refresh has applied yet: the paint leaves everything as it was.
  Front->Form().MirrorDone = true;
  Front->Form().TrackLoaded = false;
  RedrawWindow(Main(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  Pump(Window(), 50);
  EXPECT_TRUE(Enabled(CommandId("MirrorButton")));
  EXPECT_EQ(GetFocus(), Control(CommandId("MirrorButton")));
  EXPECT_TRUE(Enabled(CommandId("SaveBtn")));
  EXPECT_TRUE(ItemEnabled(CommandId("SaveItem")));

  // Restored from the task bar, the window applies them before it is painted again.
  ShowWindow(Main(), SW_MINIMIZE);
  Pump(Window(), 50);
  ShowWindow(Main(), SW_RESTORE);
  Pump(Window(), 50);
  EXPECT_FALSE(Enabled(CommandId("MirrorButton")));
  EXPECT_FALSE(Enabled(CommandId("SaveBtn")));
  EXPECT_FALSE(ItemEnabled(CommandId("SaveItem")));
  EXPECT_FALSE(ItemEnabled(CommandId("DesignItem")));
}

TEST_F(WindowTest, ShowingTheWindowAppliesTheEnablingRule) {
  ShowWindow(Main(), SW_HIDE);
  Front->Form().TrackLoaded = true;
  ShowWindow(Main(), SW_SHOWNORMAL);
  Pump(Window(), 50);
  EXPECT_TRUE(Enabled(CommandId("SaveBtn")));
  EXPECT_TRUE(Enabled(CommandId("MirrorButton")));
  EXPECT_TRUE(ItemEnabled(CommandId("SaveItem")));
}

enum class ExitBy { AltX, ExitItem, ExitBtnClick };

class Exit : public WindowTest, public ::testing::WithParamInterface<ExitBy> {};

TEST_P(Exit, EndsTheProgramAtOnceAlsoWithAnUnsavedMirror) {
  WriteFile(Track("Wild Mouse.TD4"), TrackFile(OrdinaryDesign(54, 3), 2));
  TheAnswers().Dialogs.push_back({Track("Wild Mouse.TD4")});
  Command(CommandId("OpenItem"));
  Click(CommandId("MirrorButton"));
  SetForegroundWindow(Main());
  Pump(Window(), 50);
  switch (GetParam()) {
    case ExitBy::AltX:
      PressKeys({VK_MENU, 'X'});
      break;
    case ExitBy::ExitItem:
      Command(CommandId("ExitItem"));
      break;
    case ExitBy::ExitBtnClick:
      ClickAt(Control(CommandId("ExitBtn")));
      break;
  }
  bool quit = false;
  PumpUntil(Window(), [&] {
    quit = quit || Pump(Window());
    return quit;
  });
  EXPECT_TRUE(quit);
  EXPECT_EQ(Window().Handle(), nullptr);
  EXPECT_TRUE(TheAnswers().Boxes.empty());
  EXPECT_FALSE(std::filesystem::exists(Track("Wild MouseMirror.TD4")));
}

INSTANTIATE_TEST_SUITE_P(Routes, Exit,
                         ::testing::Values(ExitBy::AltX, ExitBy::ExitItem, ExitBy::ExitBtnClick),
                         [](const ::testing::TestParamInfo<ExitBy>& e) {
                           switch (e.param) {
                             case ExitBy::AltX:
                               return "AltX";
                             case ExitBy::ExitItem:
                               return "ExitItem";
                             default:
                               return "ExitBtnClick";
                           }
                         });

TEST_F(WindowTest, AClickOnAToolButtonRunsItsCommand) {
  WriteFile(Track("Wild Mouse.TD4"), TrackFile(OrdinaryDesign(54, 3), 2));
  TheAnswers().Dialogs.push_back({Track("Wild Mouse.TD4")});
  SetForegroundWindow(Main());
  Pump(Window(), 50);
  ClickAt(Control(CommandId("OpenBtn")));
  EXPECT_TRUE(PumpUntil(Window(), [&] { return Status() == "Wild Mouse.TD4 loaded"; }));
  // The speed button takes no focus from the control that had it.
  EXPECT_EQ(GetFocus(), Control(IDC_SPEEDPANEL));
}

// flipwright.exe itself, as a user starts it: its window comes up, and closing it ends the
// program with success.
TEST(Program, StartsWithItsWindowAndEndsWhenTheWindowCloses) {
  HANDLE process = StartProgram("flipwright.exe");
  ASSERT_NE(process, nullptr);
  WaitForInputIdle(process, Patience(10000));
  HWND window = nullptr;
  for (const DWORD end = GetTickCount() + Patience(10000);
       window == nullptr && static_cast<LONG>(end - GetTickCount()) > 0;) {
    window = FindWindowA("FlipwrightMainForm", "Flipwright");
    Sleep(window == nullptr ? 50 : 0);
  }
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindowVisible(window));
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, app::ScaledPlaceOf(app::kMainFormLayout, "MainForm", TestDpi()).Width);
  EXPECT_EQ(client.bottom, app::ScaledPlaceOf(app::kMainFormLayout, "MainForm", TestDpi()).Height);
  PostMessageA(window, WM_CLOSE, 0, 0);
  ASSERT_EQ(WaitForSingleObject(process, Patience(10000)), WAIT_OBJECT_0);
  DWORD code = 1;
  GetExitCodeProcess(process, &code);
  EXPECT_EQ(code, 0u);
  CloseHandle(process);
}

// The game's key with a "Path" that is not text: the error box at start-up, and the
// dialogs in the system's default folder.
class WrongTypeKey : public WindowTest {
 protected:
  void WriteGameKey() override { Key.Write(REG_DWORD, std::string(4, '\1')); }
};

TEST_F(WrongTypeKey, IsShownInTheErrorBoxAtStartUpAndTheProgramGoesOn) {
  ASSERT_EQ(TheAnswers().Boxes.size(), 1u);
  EXPECT_EQ(TheAnswers().Boxes[0].Caption, "Flipwright");
  EXPECT_EQ(TheAnswers().Boxes[0].Text, "Invalid data type for 'Path'");
  EXPECT_EQ(Caption(), "Flipwright");
  TheAnswers().Dialogs.push_back({std::nullopt});
  Command(CommandId("OpenItem"));
  ASSERT_EQ(TheAnswers().Asked.size(), 1u);
  EXPECT_EQ(TheAnswers().Asked[0].InitialDir, std::nullopt);
}

class NoKey : public WindowTest {
 protected:
  void WriteGameKey() override {}
};

TEST_F(NoKey, IsNoErrorAndLeavesTheDialogsInTheDefaultFolder) {
  EXPECT_TRUE(TheAnswers().Boxes.empty());
  TheAnswers().Dialogs.push_back({std::nullopt});
  Command(CommandId("OpenItem"));
  ASSERT_EQ(TheAnswers().Asked.size(), 1u);
  EXPECT_EQ(TheAnswers().Asked[0].InitialDir, std::nullopt);
}

// Today's editions, through the program's own search with the test's keys and local
// application data folder: the first Open dialog starts where the game saved its designs.
struct EditionCase {
  const char* Name;
  bool Store;  // the game's designs in the virtual store; else no key and Steam's entry
};

class TodaysEditions : public WindowTest, public ::testing::WithParamInterface<EditionCase> {
 protected:
  void WriteGameKey() override {
    LocalAppData = (Temp.Path / "AppData" / "Local").string();
    if (GetParam().Store) {
      WindowTest::WriteGameKey();
      Expected = LocalAppData + "\\VirtualStore" + GameFolder.substr(2) + "\\Tracks";
    } else {
      const std::string steam =
          (Temp.Path / "Steam" / "steamapps" / "common" / "RollerCoaster Tycoon Deluxe").string();
      SteamKey.Write(REG_SZ, steam + std::string(1, '\0'), "InstallLocation");
      Expected = steam + "\\Tracks";
    }
    std::filesystem::create_directories(Expected);
  }
  std::unique_ptr<platform::TrackFolderLookup> MakeLookup() override {
    return platform::MakeWindowsTrackFolderSearch(HKEY_CURRENT_USER, Key.Path, SteamKey.Path,
                                                  LocalAppData);
  }

  TestGameKey SteamKey{"Steam App 285310"};
  std::string LocalAppData;
  std::string Expected;
};

TEST_P(TodaysEditions, TheFirstOpenDialogStartsWhereTheGameSavedItsDesigns) {
  EXPECT_TRUE(TheAnswers().Boxes.empty());
  TheAnswers().Dialogs.push_back({std::nullopt});
  Command(CommandId("OpenItem"));
  ASSERT_EQ(TheAnswers().Asked.size(), 1u);
  EXPECT_EQ(TheAnswers().Asked[0].InitialDir, Expected);
}

INSTANTIATE_TEST_SUITE_P(Places, TodaysEditions,
                         ::testing::Values(EditionCase{"VirtualStore", true},
                                           EditionCase{"SteamUninstallEntry", false}),
                         [](const ::testing::TestParamInfo<EditionCase>& c) {
                           return std::string(c.param.Name);
                         });

// Files dropped from Explorer, as the system hands them over: a DROPFILES block in global
// memory, the names in UTF-16 one after the other, each ended by a NUL, the list by a
// second one.
HDROP DroppedFiles(const std::vector<std::string>& paths) {
  std::wstring names;
  for (const std::string& path : paths) {
    names += platform::WideText(path);
    names.push_back(L'\0');
  }
  names.push_back(L'\0');
  const size_t bytes = names.size() * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + bytes);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(), bytes);
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

TEST_F(WindowTest, ADesignDroppedOnTheWindowOpensAndBothDialogsMoveBesideIt) {
  const std::string folder = (Temp.Path / "Downloads").string();
  std::filesystem::create_directories(folder);
  const std::string design = folder + "\\Wild Mouse.TD4";
  WriteFile(design, TrackFile(OrdinaryDesign(54, 120), 2));
  SendMessageA(Main(), WM_DROPFILES,
               reinterpret_cast<WPARAM>(DroppedFiles({design, folder + "\\Other.TD4"})), 0);

  EXPECT_EQ(Caption(), "Flipwright - Wild Mouse.TD4");
  EXPECT_EQ(TextOf(Control(IDC_RIDETYPEEDIT)), kWildMouseType);
  EXPECT_EQ(TextOf(Control(IDC_NUMTRACKELEMENTSEDIT)), "120 Track Elements");
  EXPECT_EQ(Status(), "Wild Mouse.TD4 loaded; 1 further file was not opened");
  EXPECT_TRUE(Enabled(CommandId("MirrorButton")));
  EXPECT_TRUE(TheAnswers().Boxes.empty());

  TheAnswers().Dialogs.push_back({});
  Command(CommandId("OpenItem"));
  ASSERT_EQ(TheAnswers().Asked.size(), 1u);
  EXPECT_EQ(TheAnswers().Asked[0].InitialDir, folder);
}

TEST_F(WindowTest, ADroppedFolderGetsTheErrorBoxNamingItAndChangesNothing) {
  const std::string folder = (Temp.Path / "Designs").string();
  std::filesystem::create_directories(folder);
  SendMessageA(Main(), WM_DROPFILES, reinterpret_cast<WPARAM>(DroppedFiles({folder})), 0);
  ASSERT_EQ(TheAnswers().Boxes.size(), 1u);
  EXPECT_EQ(TheAnswers().Boxes[0].Text, FolderNotADesignText(folder));
  EXPECT_EQ(Caption(), "Flipwright");
  EXPECT_EQ(TextOf(Control(IDC_RIDETYPEEDIT)), "");
  EXPECT_FALSE(Enabled(CommandId("SaveBtn")));
}

// The Tracks folder as the game keeps it: a picture dropped alone is refused in the core's
// words; dropped with its design it goes along, and Save writes it flipped beside the
// mirror image.
TEST_F(WindowTest, APictureGoesWithItsDesignAndIsNeverOpenedAlone) {
  const std::string design = Track("Wild Mouse.TD4");
  const std::string picture = Track("Wild Mouse.TP4");
  WriteFile(design, TrackFile(OrdinaryDesign(54, 120), 2));
  WriteFile(picture, test::GamePicture(6));
  SendMessageA(Main(), WM_DROPFILES, reinterpret_cast<WPARAM>(DroppedFiles({picture})), 0);
  ASSERT_EQ(TheAnswers().Boxes.size(), 1u);
  EXPECT_EQ(TheAnswers().Boxes[0].Text,
            "Wild Mouse.TP4 is the preview picture of a track design, not a design: open Wild "
            "Mouse.TD4");
  EXPECT_FALSE(Enabled(CommandId("SaveBtn")));

  SendMessageA(Main(), WM_DROPFILES, reinterpret_cast<WPARAM>(DroppedFiles({picture, design})), 0);
  EXPECT_EQ(Status(), "Wild Mouse.TD4 loaded, with its preview picture");
  Click(CommandId("MirrorButton"));
  TheAnswers().Dialogs.push_back({Track("Wild MouseMirror.TD4")});
  Command(CommandId("SaveItem"));
  EXPECT_EQ(Status(), "Wild MouseMirror.TD4 saved with its preview picture");
  EXPECT_EQ(test::ReadFile(Track("Wild MouseMirror.TP4")),
            test::FlippedByHand(test::GamePicture(6)));
  EXPECT_EQ(TheAnswers().Boxes.size(), 1u);
}

// The status text as the window draws it: every line within the bar's width in the bar's
// font, all of them within its height, the lines together the whole text, the bar within
// the window and the window within the work area.
void ExpectShownWhole(MainWindow& window, const std::string& expected) {
  const HWND bar = window.Control(IDC_STATUSBAR);
  EXPECT_EQ(StatusText(bar), expected);
  std::wstring joined;
  HDC dc = GetDC(bar);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(bar, WM_GETFONT, 0, 0)));
  RECT client;
  GetClientRect(bar, &client);
  for (const std::wstring& line : window.StatusLinesShown()) {
    joined += line;
    std::wstring drawn = line;
    while (!drawn.empty() && drawn.back() == L' ') {
      drawn.pop_back();
    }
    SIZE size{};
    GetTextExtentPoint32W(dc, drawn.c_str(), static_cast<int>(drawn.size()), &size);
    EXPECT_LE(size.cx, client.right - 2 * app::ScaledPixels(3, window.Dpi()))
        << platform::Utf8Text(line);
  }
  SelectObject(dc, old);
  ReleaseDC(bar, dc);
  EXPECT_EQ(platform::Utf8Text(joined), expected);
  const int lines = static_cast<int>(window.StatusLinesShown().size());
  EXPECT_GE(client.bottom, (lines - 1) * window.StatusLineStep() + window.StatusLineStep())
      << expected;
  RECT main;
  GetClientRect(window.Handle(), &main);
  const RECT place = PlaceOf(bar);
  EXPECT_LE(place.bottom, main.bottom);
  RECT frame;
  GetWindowRect(window.Handle(), &frame);
  const app::Bounds area = WorkAreaOf(window.Handle());
  EXPECT_GE(frame.left, area.Left);
  EXPECT_GE(frame.top, area.Top);
  EXPECT_LE(frame.right, area.Left + area.Width);
  EXPECT_LE(frame.bottom, area.Top + area.Height);
}

// What a player is told can be read whole at every scale: the status bar takes as many
// lines as the text does, the window growing to hold them and shrinking back after.
TEST_F(WindowTest, EveryStatusTextIsShownWholeOnAsManyLinesAsItTakes) {
  // A chain lift on "flat to 25 degrees up", which becomes a descent when reversed.
  WriteFile(
      Track("Wild Mouse.TD4"),
      TrackFile(test::MakeDesign(
                    54, 0, {0x00, 0x01, 0x04, 0x02, 0x06, 0x83, 0x10, 0x04, 0xFF, 0x00}, {0xAB}),
                2));
  WriteFile(Track("Wild Mouse.TP4"), test::GamePicture(6));
  WriteFile(Track("Wild MouseReverse.TP4"), {1, 2, 3});  // a stray picture
  RECT before;
  GetWindowRect(Main(), &before);
  TheAnswers().Dialogs.push_back({Track("Wild Mouse.TD4")});
  Command(CommandId("OpenItem"));
  ExpectShownWhole(Window(), "Wild Mouse.TD4 loaded, with its preview picture");

  Command(CommandId("ReverseItem"));
  const std::string reversed = Status();
  EXPECT_EQ(reversed.rfind("Reverse version done; ", 0), 0u) << reversed;
  EXPECT_NE(reversed.find("chain lift"), std::string::npos) << reversed;
  ExpectShownWhole(Window(), reversed);
  EXPECT_GT(Window().StatusLinesShown().size(), 2u);
  RECT grown;
  GetWindowRect(Main(), &grown);
  EXPECT_EQ(grown.top, before.top);  // grown downwards
  EXPECT_GT(grown.bottom, before.bottom);
  Pump(Window(), 50);
  SaveScreenshot(Main(), "main-window-status-whole");

  TheAnswers().Dialogs.push_back({Track("Wild MouseReverse.TD4")});
  Command(CommandId("SaveItem"));
  ExpectShownWhole(Window(),
                   "Wild MouseReverse.TD4 saved; Wild MouseReverse.TP4 already exists "
                   "and is left as it is");
  EXPECT_TRUE(TheAnswers().Boxes.empty());

  // Hints are short: the window is as it was laid out again.
  Window().SetStatusText("Save current file");
  RECT shrunk;
  GetWindowRect(Main(), &shrunk);
  EXPECT_EQ(shrunk.bottom - shrunk.top, before.bottom - before.top);
  ExpectTheFormAsLaidOut(Window(), TestDpi());
}

// Save asks before replacing, naming every file it would replace as it is spelt in the
// folder, and on Yes one file of the name remains, under the name saved as; a file that
// holds no design is refused by Make Mirror Image with the core's words.
TEST_F(WindowTest, SaveAsksBeforeReplacingAndAFileWithNoDesignIsNotMirrored) {
  WriteFile(Track("Viper.TD4"), TrackFile(OrdinaryDesign(54, 12), 2));
  WriteFile(Track("Viper.TP4"), test::GamePicture(6));
  WriteFile(Track("vipermirror.td4"), {7, 7, 7});
  WriteFile(Track("vipermirror.tp4"), {7, 7, 7});
  TheAnswers().Dialogs.push_back({Track("Viper.TD4")});
  Command(CommandId("OpenItem"));
  Click(CommandId("MirrorButton"));
  TheAnswers().Dialogs.push_back({Track("ViperMirror.TD4")});
  TheAnswers().BoxReplies.push_back(IDYES);
  Command(CommandId("SaveItem"));
  ASSERT_EQ(TheAnswers().Boxes.size(), 1u);
  EXPECT_EQ(TheAnswers().Boxes[0].Text,
            "vipermirror.td4 and its preview picture vipermirror.tp4 already exist. To the game, "
            "names that differ only in case are one name.\nDo you want to replace them with "
            "ViperMirror.TD4 and ViperMirror.TP4?");
  EXPECT_EQ(TheAnswers().Boxes[0].Type,
            static_cast<UINT>(MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2));
  EXPECT_EQ(TheAnswers().Boxes[0].Owner, Main());
  EXPECT_EQ(Status(), "ViperMirror.TD4 saved with its preview picture");
  // One file of each name, replaced: Windows takes the two spellings for one name.
  const std::vector<std::string> listed = test::Listing(GameFolder + "\\Tracks");
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_EQ(platform::CaseFolded(listed[2]), platform::CaseFolded("ViperMirror.TD4"));
  EXPECT_EQ(platform::CaseFolded(listed[3]), platform::CaseFolded("ViperMirror.TP4"));
  EXPECT_EQ(ReadFile(Track("ViperMirror.TP4")), test::FlippedByHand(test::GamePicture(6)));

  // No: back to the dialog, which the player cancels; nothing is written.
  TheAnswers().Dialogs.push_back({Track("ViperMirror.TD4")});
  TheAnswers().Dialogs.push_back({});
  TheAnswers().BoxReplies.push_back(IDNO);
  const std::vector<uint8_t> saved = ReadFile(Track("ViperMirror.TD4"));
  Command(CommandId("SaveItem"));
  ASSERT_EQ(TheAnswers().Boxes.size(), 2u);
  EXPECT_EQ(TheAnswers().Boxes[1].Text.substr(0, TheAnswers().Boxes[1].Text.find(" already")),
            listed[2] + " and its preview picture " + listed[3]);
  EXPECT_EQ(TheAnswers().Asked.back().OfferedFile, "ViperMirror.TD4");
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(ReadFile(Track("ViperMirror.TD4")), saved);

  WriteFile(Track("zero.TD4"), {});
  TheAnswers().Dialogs.push_back({Track("zero.TD4")});
  Command(CommandId("OpenItem"));
  EXPECT_EQ(Status(), "zero.TD4 loaded");
  Click(CommandId("MirrorButton"));
  ASSERT_EQ(TheAnswers().Boxes.size(), 3u);
  EXPECT_EQ(TheAnswers().Boxes[2].Text, "zero.TD4 holds no track design: it is empty");
  EXPECT_EQ(TheAnswers().Boxes[2].Type, static_cast<UINT>(MB_OK | MB_ICONERROR));
  EXPECT_EQ(Caption(), "Flipwright - zero.TD4");
  EXPECT_TRUE(Enabled(CommandId("MirrorButton")));
}

// Open, Reverse and Save through the real window write what flipwright-cli reverse writes.
TEST_F(WindowTest, OpenReverseAndSaveWriteWhatTheCommandLineWrites) {
  const std::string design = Track("Loop.TD4");
  WriteFile(
      design,
      TrackFile(test::MakeDesign(54, 0, {0x00, 0x01, 0x04, 0x02, 0x10, 0x03, 0xFF, 0x00}), 2));
  TheAnswers().Dialogs.push_back({design});
  Command(CommandId("OpenItem"));
  EXPECT_TRUE(ItemEnabled(CommandId("ReverseItem")));
  Command(CommandId("ReverseItem"));
  EXPECT_EQ(Caption(), "Flipwright - LoopReverse.TD4");
  EXPECT_EQ(Status(), "Reverse version done");
  EXPECT_FALSE(ItemEnabled(CommandId("ReverseItem")));
  TheAnswers().Dialogs.push_back({Track("LoopReverse.TD4")});
  Command(CommandId("SaveItem"));
  ASSERT_EQ(TheAnswers().Asked.size(), 2u);
  EXPECT_EQ(TheAnswers().Asked[1].OfferedFile, "LoopReverse.TD4");
  const std::string out = (Temp.Path / "cli").string();
  std::filesystem::create_directories(out);
  const test::RunResult cli =
      test::RunProgram({test::CliProgram(), "reverse", design, "--out-dir", out});
  ASSERT_EQ(cli.Status, 0) << cli.Err;
  EXPECT_EQ(test::ReadFile(Track("LoopReverse.TD4")), test::ReadFile(out + "\\LoopReverse.TD4"));
  EXPECT_TRUE(TheAnswers().Boxes.empty());
}

// The sequel's design through the real window: Open from the dialog, Make Mirror Image with
// what it left out shown whole, Reverse, Save under the sequel's extension, each file what
// flipwright-cli writes.
TEST_F(WindowTest, TheSequelsDesignIsMirroredReversedAndSavedAsTheCommandLineDoes) {
  const std::string design = Track("Black Widow.TD6");
  WriteFile(design, TrackFile(test::SequelCoaster(), kSequelFileVersion));
  TheAnswers().Dialogs.push_back({design});
  Command(CommandId("OpenItem"));
  EXPECT_EQ(Caption(), "Flipwright - Black Widow.TD6");
  EXPECT_EQ(TextOf(Control(IDC_RIDETYPEEDIT)), "Wooden Roller Coaster");
  EXPECT_EQ(Status(), "Black Widow.TD6 loaded");

  Click(CommandId("MirrorButton"));
  EXPECT_EQ(Caption(), "Flipwright - Black WidowMirror.TD6");
  const std::string mirrored = Status();
  EXPECT_EQ(mirrored.rfind("Mirror version done; 1 large object and 1 banner are left out", 0), 0u)
      << mirrored;
  ExpectShownWhole(Window(), mirrored);
  Pump(Window(), 50);
  SaveScreenshot(Main(), "main-window-sequel-mirror");
  TheAnswers().Dialogs.push_back({Track("Black WidowMirror.TD6")});
  Command(CommandId("SaveItem"));
  ASSERT_EQ(TheAnswers().Asked.size(), 2u);
  EXPECT_EQ(TheAnswers().Asked[1].OfferedFile, "Black WidowMirror.TD6");
  EXPECT_EQ(Status(), "Black WidowMirror.TD6 saved");

  ASSERT_TRUE(ItemEnabled(CommandId("ReverseItem")));
  Command(CommandId("ReverseItem"));
  EXPECT_EQ(Caption(), "Flipwright - Black WidowMirrorReverse.TD6");
  TheAnswers().Dialogs.push_back({Track("Black WidowMirrorReverse.TD6")});
  Command(CommandId("SaveItem"));
  ASSERT_EQ(TheAnswers().Asked.size(), 3u);
  EXPECT_EQ(TheAnswers().Asked[2].OfferedFile, "Black WidowMirrorReverse.TD6");

  // The CLI's mirror, then its reverse of that mirror: the window's two commands in turn.
  const std::string out = (Temp.Path / "cli").string();
  std::filesystem::create_directories(out);
  for (const auto& [command, file] :
       {std::pair<std::string, std::string>{"mirror", design},
        std::pair<std::string, std::string>{"reverse", out + "\\Black WidowMirror.TD6"}}) {
    const test::RunResult cli =
        test::RunProgram({test::CliProgram(), command, file, "--out-dir", out});
    ASSERT_EQ(cli.Status, 0) << cli.Err;
  }
  for (const char* name : {"Black WidowMirror.TD6", "Black WidowMirrorReverse.TD6"}) {
    EXPECT_FALSE(test::ReadFile(out + "\\" + name).empty()) << name;
    EXPECT_EQ(test::ReadFile(Track(name)), test::ReadFile(out + "\\" + name)) << name;
  }
  EXPECT_TRUE(TheAnswers().Boxes.empty());
}

// A design whose name no code page spells, opened through the Open dialog, mirrored and
// saved; the file saved under its real name, dropped on the window, opens again.
class UnicodeName : public WindowTest, public ::testing::WithParamInterface<Named> {};

TEST_P(UnicodeName, OpensMirrorsAndSavesUnderItsRealName) {
  ASSERT_TRUE(test::CanNameFilesInAnyScript(Temp.Path));
  const std::string name = Utf8(GetParam().Name);
  const std::string mirrorName = Utf8(GetParam().Mirrored);
  WriteNamed(Track(name), TrackFile(OrdinaryDesign(54, 7), 2));
  TheAnswers().Dialogs.push_back({Track(name)});
  Command(CommandId("OpenItem"));
  EXPECT_TRUE(TheAnswers().Boxes.empty())
      << (TheAnswers().Boxes.empty() ? "" : TheAnswers().Boxes[0].Text);
  EXPECT_EQ(Status(), name + " loaded");
  EXPECT_EQ(Caption(), "Flipwright - " + name);
  EXPECT_EQ(TextOf(Control(IDC_NUMTRACKELEMENTSEDIT)), "7 Track Elements");
  SaveScreenshot(Main(), std::string("main-window-name-") + GetParam().Label);

  Click(CommandId("MirrorButton"));
  EXPECT_EQ(Caption(), "Flipwright - " + mirrorName);
  TheAnswers().Dialogs.push_back({Track(mirrorName)});
  Command(CommandId("SaveItem"));
  ASSERT_EQ(TheAnswers().Asked.size(), 2u);
  EXPECT_EQ(TheAnswers().Asked[1].OfferedFile, mirrorName);
  EXPECT_EQ(Status(), mirrorName + " saved");
  EXPECT_EQ(NamesIn(GameFolder + "\\Tracks"), (std::vector<std::string>{name, mirrorName}));
  // The same design saved under a plain name: what went to the real name must match.
  TheAnswers().Dialogs.push_back({Track("plain.TD4")});
  Command(CommandId("SaveItem"));
  ASSERT_EQ(Status(), "plain.TD4 saved");
  const test::Bytes written = ReadNamed(Track(mirrorName));
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(written, ReadFile(Track("plain.TD4")));

  SendMessageW(Main(), WM_DROPFILES, reinterpret_cast<WPARAM>(DroppedFiles({Track(mirrorName)})),
               0);
  EXPECT_TRUE(TheAnswers().Boxes.empty())
      << (TheAnswers().Boxes.empty() ? "" : TheAnswers().Boxes[0].Text);
  EXPECT_EQ(Status(), mirrorName + " loaded");
  EXPECT_EQ(Caption(), "Flipwright - " + mirrorName);
}

INSTANTIATE_TEST_SUITE_P(Names, UnicodeName, ::testing::ValuesIn(kNames), NameOf);

struct ProcessWindow {
  DWORD ProcessId;
  HWND Found;
};

// A callback in the system's calling convention, which on 32-bit Windows a lambda is not.
BOOL CALLBACK FindProcessWindow(HWND hwnd, LPARAM param) {
  auto* s = reinterpret_cast<ProcessWindow*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  wchar_t cls[32] = L"";
  GetClassNameW(hwnd, cls, 32);
  if (process == s->ProcessId && std::wcscmp(cls, L"FlipwrightMainForm") == 0) {
    s->Found = hwnd;
    return FALSE;
  }
  return TRUE;
}

// flipwright.exe started as Explorer starts it for a design: the design's path, in any
// name, on its command line.
class CommandLine : public ::testing::TestWithParam<Named> {};

TEST_P(CommandLine, OpensTheDesignItNames) {
  test::TempDir temp;
  ASSERT_TRUE(test::CanNameFilesInAnyScript(temp.Path));
  const std::string name = Utf8(GetParam().Name);
  const std::string design = temp.Path.string() + "\\" + name;
  WriteNamed(design, TrackFile(OrdinaryDesign(54, 7), 2));
  HANDLE process = StartProgram("flipwright.exe", {design});
  ASSERT_NE(process, nullptr);
  WaitForInputIdle(process, Patience(10000));
  ProcessWindow search{GetProcessId(process), nullptr};
  std::string caption;
  for (const DWORD end = GetTickCount() + Patience(10000);
       caption != "Flipwright - " + name && static_cast<LONG>(end - GetTickCount()) > 0;) {
    search.Found = nullptr;
    EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
    caption = search.Found == nullptr ? "" : TextOf(search.Found);
    Sleep(50);
  }
  EXPECT_EQ(caption, "Flipwright - " + name);
  if (search.Found != nullptr) {
    PostMessageW(search.Found, WM_CLOSE, 0, 0);
  }
  // An error box instead would keep the program from ending.
  if (WaitForSingleObject(process, Patience(5000)) != WAIT_OBJECT_0) {
    ADD_FAILURE() << "flipwright.exe did not end on its own";
    TerminateProcess(process, 1);
    WaitForSingleObject(process, 5000);
  }
  CloseHandle(process);
}

INSTANTIATE_TEST_SUITE_P(Names, CommandLine, ::testing::ValuesIn(kNames), NameOf);

}  // namespace
}  // namespace flipwright::gui::testing
