// The main window with the native controls: layout, menu, hints, keys, and TMainForm's view.
#include "gui/win32/main_window.h"

#include <shellapi.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/commands.h"
#include "app/hint.h"
#include "app/layout.h"
#include "app/scaling.h"
#include "app/status_area.h"
#include "app/texts.h"
#include "gui/win32/controls.h"
#include "gui/win32/design_dialog.h"
#include "gui/win32/dpi.h"
#include "gui/win32/resource.h"
#include "gui/win32/win32_pictures.h"
#include "gui/win32/window_parts.h"
#include "pictures/pictures.h"
#include "platform/wide_text.h"

namespace flipwright::gui {

namespace {

constexpr const wchar_t* kWindowClass = L"FlipwrightMainForm";
constexpr DWORD kStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
// The status text's margin inside the bar's edge, at 96 DPI, as the control leaves one.
constexpr int kStatusTextInset = 3;
// Room for the longest path the wide-character file functions take (32767 units and the
// NUL), so that a name chosen deep in a folder tree comes back whole.
constexpr size_t kFileNameBuffer = 32768;

// A filter of the form "description|pattern|..." as the file dialogs take it: each part
// ended by a NUL, the whole by a second one (the string's own terminator).
std::wstring DialogFilter(const char* filter) {
  std::wstring text = platform::WideText(filter);
  std::replace(text.begin(), text.end(), L'|', L'\0');
  text.push_back(L'\0');
  return text;
}

// The identifiers of the components that run no command, which resource.h numbers apart
// from the commands'.
constexpr std::pair<std::string_view, int> kOtherIds[] = {
    {"SpeedPanel", IDC_SPEEDPANEL},
    {"StatusBar", IDC_STATUSBAR},
    {"RideTypeEdit", IDC_RIDETYPEEDIT},
    {"NumTrackElementsEdit", IDC_NUMTRACKELEMENTSEDIT},
};
static_assert(kFirstCommandId + static_cast<int>(std::size(app::kMainFormCommands)) <=
                      IDC_SPEEDPANEL &&
                  kFirstCommandId > IDCANCEL,
              "the commands' identifiers run into the other components' or the dialog keys'");

// The identifier each component goes by, as a menu item or a child window, in WM_COMMAND.
constexpr int IdOf(std::string_view component) {
  for (const auto& [name, id] : kOtherIds) {
    if (name == component) {
      return id;
    }
  }
  return CommandId(component);
}

// The command whose component has identifier id, or null: the edit boxes' notifications,
// the dialog keys' IDOK and IDCANCEL, the menus themselves and the system menu have none.
const app::CommandRow* CommandWithId(WORD id) {
  if (id < kFirstCommandId ||
      static_cast<size_t>(id - kFirstCommandId) >= std::size(app::kMainFormCommands)) {
    return nullptr;
  }
  const app::CommandRow& row = app::kMainFormCommands[id - kFirstCommandId];
  const bool sends = row.Kind == app::CommandKind::MenuItem ||
                     row.Kind == app::CommandKind::ToolButton ||
                     row.Kind == app::CommandKind::PushButton;
  return sends ? &row : nullptr;
}

// The menu bar, built by walking the commands. An item with a shortcut shows it after a
// tab, where the system's menus align shortcuts.
HMENU BuildMainMenu() {
  HMENU bar = CreateMenu();
  std::map<std::string_view, HMENU> menus;
  for (const app::CommandRow& row : app::kMainFormCommands) {
    switch (row.Kind) {
      case app::CommandKind::Menu: {
        HMENU menu = CreatePopupMenu();
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu),
                    platform::WideText(row.Caption).c_str());
        menus[row.Component] = menu;
        break;
      }
      case app::CommandKind::MenuItem: {
        std::string caption = row.Caption;
        if (row.Keys.Key != 0) {
          caption += "\t" + app::ShortcutText(row.Keys);
        }
        AppendMenuW(menus.at(row.Parent), MF_STRING, static_cast<UINT_PTR>(IdOf(row.Component)),
                    platform::WideText(caption).c_str());
        break;
      }
      case app::CommandKind::Separator:
        AppendMenuW(menus.at(row.Parent), MF_SEPARATOR, 0, nullptr);
        break;
      case app::CommandKind::ToolButton:
      case app::CommandKind::PushButton:
        break;  // the window's children
    }
  }
  return bar;
}

// The commands' shortcuts, which work wherever the focus is in the window.
HACCEL BuildAccelerators() {
  std::vector<ACCEL> keys;
  for (const app::CommandRow& row : app::kMainFormCommands) {
    if (row.Keys.Key != 0) {
      keys.push_back({static_cast<BYTE>(FVIRTKEY | (row.Keys.Alt ? FALT : 0)),
                      static_cast<WORD>(row.Keys.Key), static_cast<WORD>(IdOf(row.Component))});
    }
  }
  return CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC proc) {
  // A wide-character class makes a wide-character window, whose caption can show any name.
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_FLIPWRIGHT), IMAGE_ICON,
                                           GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                                           LR_DEFAULTCOLOR));
  wc.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_FLIPWRIGHT), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON),
                                             GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kWindowClass;
  RegisterClassExW(&wc);
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, const SystemCalls& calls)
    : Instance(instance), Calls(calls) {}

MainWindow::~MainWindow() {
  if (Hwnd != nullptr) {
    DestroyWindow(Hwnd);
  }
  for (HIMAGELIST list : Glyphs) {
    if (list != nullptr) {
      ImageList_Destroy(list);
    }
  }
  if (Accelerators != nullptr) {
    DestroyAcceleratorTable(Accelerators);
  }
  for (HFONT font : {Font, StatusFont}) {
    if (font != nullptr) {
      DeleteObject(font);
    }
  }
  for (HICON icon : {SmallIcon, BigIcon}) {
    if (icon != nullptr) {
      DestroyIcon(icon);
    }
  }
}

bool MainWindow::Create(app::TMainForm& form, AboutBox& about) {
  Form = &form;
  About = &about;
  RegisterControlClasses(Instance);
  RegisterWindowClass(Instance, WindowProc);
  MainMenu = BuildMainMenu();
  Accelerators = BuildAccelerators();
  const app::Bounds first = app::ScaledPlaceOf(app::kMainFormLayout, "MainForm", SystemDpi());
  RECT frame{0, 0, first.Width, first.Height};
  AdjustFrame(&frame, kStyle, true, kExStyle, SystemDpi());
  if (CreateWindowExW(kExStyle, kWindowClass, platform::WideText(app::kApplicationTitle).c_str(),
                      kStyle, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                      frame.bottom - frame.top, nullptr, MainMenu, Instance, this) == nullptr) {
    return false;
  }
  const app::Bounds client = app::ScaledPlaceOf(app::kMainFormLayout, "MainForm", ShownDpi);
  PlaceFrame(Hwnd, client.Width, client.Height, nullptr);
  // A design dropped from Explorer opens as from the command line.
  DragAcceptFiles(Hwnd, TRUE);
  return true;
}

void MainWindow::CreateComponents() {
  // Made where ScaleComponents puts them.
  auto child = [&](DWORD exStyle, const wchar_t* cls, const char* text, DWORD style,
                   std::string_view component, HWND parent, int id) {
    return AddChild(Instance, parent, id, exStyle, cls, text, style,
                    app::PlaceOf(app::kMainFormLayout, component), nullptr);
  };

  SpeedPanel = child(0, kPanelClass, "", WS_CLIPCHILDREN, "SpeedPanel", Hwnd, IDC_SPEEDPANEL);
  Tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Hwnd, nullptr,
                         Instance, nullptr);
  for (const app::CommandRow& row : app::kMainFormCommands) {
    if (row.Kind != app::CommandKind::ToolButton) {
      continue;
    }
    const HWND panel = Control(IdOf(row.Parent));
    const HWND button =
        child(0, kSpeedButtonClass, "", WS_CLIPSIBLINGS, row.Component, panel, IdOf(row.Component));
    std::wstring tip = platform::WideText(app::ShortHint(row.Hint));
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // understood by every version of the control
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = panel;
    tool.uId = reinterpret_cast<UINT_PTR>(button);
    tool.lpszText = tip.data();
    SendMessageW(Tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  const DWORD readOnly = WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL;
  RideTypeEdit =
      child(WS_EX_CLIENTEDGE, L"EDIT", "", readOnly, "RideTypeEdit", Hwnd, IDC_RIDETYPEEDIT);
  NumTrackElementsEdit = child(WS_EX_CLIENTEDGE, L"EDIT", "", readOnly, "NumTrackElementsEdit",
                               Hwnd, IDC_NUMTRACKELEMENTSEDIT);
  for (const app::CommandRow& row : app::kMainFormCommands) {
    if (row.Kind == app::CommandKind::PushButton) {
      child(0, L"BUTTON", row.Caption, WS_TABSTOP | BS_PUSHBUTTON, row.Component, Hwnd,
            IdOf(row.Component));
    }
  }
  // The status bar keeps the system's font, and its place: the control would otherwise
  // move itself to the bottom of its parent.
  const app::Bounds bar = app::PlaceOf(app::kMainFormLayout, "StatusBar");
  StatusBar = CreateWindowExW(0, STATUSCLASSNAMEW, L"",
                              WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN, bar.Left,
                              bar.Top, bar.Width, bar.Height, Hwnd,
                              reinterpret_cast<HMENU>(IDC_STATUSBAR), Instance, nullptr);
  SendMessageW(StatusBar, SB_SIMPLE, TRUE, 0);
  // The control draws its simple text on one line, cut where it ends; the window draws it on
  // as many as it takes. The control keeps the whole text, for SB_GETTEXT and for readers.
  SetWindowLongPtrW(StatusBar, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  StatusBarOwnProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      StatusBar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MainWindow::StatusBarProc)));
  // Tab and Shift+Tab follow the children's order, which the layout's tab order sets.
  const auto& order = app::kMainFormTabOrder;
  for (size_t i = 1; i < std::size(order); ++i) {
    SetWindowPos(Control(IdOf(order[i])), Control(IdOf(order[i - 1])), 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }

  // Its text comes with the ride type's name; an empty tip is not shown.
  TTTOOLINFOW rideTypeTool = ToolOf(RideTypeEdit);
  wchar_t none[] = L"";
  rideTypeTool.lpszText = none;
  SendMessageW(Tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&rideTypeTool));
  Focused = SpeedPanel;
  ScaleComponents();
  // The status text's tooltip, shown only where the text is cut for want of screen.
  TTTOOLINFOW statusTool = ToolOf(StatusBar);
  statusTool.lpszText = none;
  SendMessageW(Tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&statusTool));
}

void MainWindow::ScaleComponents() {
  // "System", 13 pixels high: the form's font, which its controls take over.
  HFONT font = MakeScaledFont({"System", 13}, FW_DONTCARE, DEFAULT_PITCH | FF_DONTCARE, ShownDpi);
  // The status bar keeps the system's font, made anew for the screen's scale: the window
  // measures and draws the status text in it.
  HFONT statusFont = MakeStatusFont(ShownDpi);
  std::vector<HIMAGELIST> glyphs;
  for (const app::CommandRow& row : app::kMainFormCommands) {
    if (row.Kind == app::CommandKind::ToolButton) {
      glyphs.push_back(MakeGlyphImages(row.Glyph->ForDpi(ShownDpi)));
      SetSpeedButtonImages(Control(IdOf(row.Component)), glyphs.back());
    }
  }
  for (const app::Placement& p : app::kMainFormLayout) {
    if (p.Parent.empty()) {
      continue;  // the window, sized by its caller
    }
    const HWND control = Control(IdOf(p.Component));
    const app::Bounds b = app::ScaledBounds(p.Rect, ShownDpi);
    SetWindowPos(control, nullptr, b.Left, b.Top, b.Width, b.Height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (control == StatusBar) {
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(statusFont), TRUE);
    } else {
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
  }
  for (HIMAGELIST list : Glyphs) {
    if (list != nullptr) {
      ImageList_Destroy(list);
    }
  }
  Glyphs = std::move(glyphs);
  for (HFONT old : {Font, StatusFont}) {
    if (old != nullptr) {
      DeleteObject(old);
    }
  }
  Font = font;
  StatusFont = statusFont;
}

void MainWindow::DpiChanged(int dpi, const RECT& suggested) {
  ShownDpi = dpi;
  ScaleComponents();
  // The caption's and the task bar's icons of the new scale, each the icon's own drawing
  // of that size where the icon holds one.
  HICON smallIcon = static_cast<HICON>(LoadImageW(Instance, MAKEINTRESOURCEW(IDI_FLIPWRIGHT),
                                                  IMAGE_ICON, app::ScaledPixels(16, dpi),
                                                  app::ScaledPixels(16, dpi), LR_DEFAULTCOLOR));
  HICON bigIcon = static_cast<HICON>(LoadImageW(Instance, MAKEINTRESOURCEW(IDI_FLIPWRIGHT),
                                                IMAGE_ICON, app::ScaledPixels(32, dpi),
                                                app::ScaledPixels(32, dpi), LR_DEFAULTCOLOR));
  SendMessageW(Hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
  SendMessageW(Hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
  for (HICON old : {SmallIcon, BigIcon}) {
    if (old != nullptr) {
      DestroyIcon(old);
    }
  }
  SmallIcon = smallIcon;
  BigIcon = bigIcon;
  const app::Bounds client = app::ScaledPlaceOf(app::kMainFormLayout, "MainForm", ShownDpi);
  PlaceFrame(Hwnd, client.Width, client.Height, &suggested);
  LayOutStatus();
  InvalidateRect(Hwnd, nullptr, TRUE);
}

HWND MainWindow::Control(int id) const {
  switch (id) {
    case IDC_SPEEDPANEL:
      return SpeedPanel;
    case IDC_STATUSBAR:
      return StatusBar;
    case IDC_RIDETYPEEDIT:
      return RideTypeEdit;
    case IDC_NUMTRACKELEMENTSEDIT:
      return NumTrackElementsEdit;
    default: {
      // A command's button, a child of the parent its row names; a menu item is no control.
      const app::CommandRow* row = CommandWithId(static_cast<WORD>(id));
      if (row == nullptr || row->Kind == app::CommandKind::MenuItem) {
        return nullptr;
      }
      const HWND parent = row->Parent == "MainForm" ? Hwnd : Control(IdOf(row->Parent));
      return parent != nullptr ? GetDlgItem(parent, id) : nullptr;
    }
  }
}

bool MainWindow::TranslateInput(MSG& msg) {
  if (Hwnd == nullptr) {
    return false;
  }
  if (TranslateAcceleratorW(Hwnd, Accelerators, &msg) != 0) {
    return true;
  }
  return IsDialogMessageW(Hwnd, &msg) != FALSE;
}

LRESULT CALLBACK MainWindow::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->Hwnd = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) {
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
  return self->HandleMessage(msg, wParam, lParam);
}

LRESULT MainWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE:
      ShownDpi = DpiOf(Hwnd);
      CreateComponents();
      return 0;
    case kDpiChanged:
      // Moved to a screen of another scale: the size Windows suggests, laid out anew.
      DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_PAINT: {
      // The paint changes no control: the enabling rule runs where a repaint is asked for
      // (Repaint's caller) and below, where the system shows or restores the window.
      PAINTSTRUCT ps;
      BeginPaint(Hwnd, &ps);
      EndPaint(Hwnd, &ps);
      return 0;
    }
    case WM_SHOWWINDOW:
      // About to be shown: the rule runs before the first paint of a showing.
      if (wParam != FALSE) {
        Form->FormPaint();
      }
      break;
    case WM_SIZE:
      // Restored from the task bar, about to be repainted.
      if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) {
        Form->FormPaint();
      }
      break;
    case WM_COMMAND:
      Command(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_MENUSELECT:
      MenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
      return 0;
    case WM_CTLCOLORSTATIC:
      // Read-only edit boxes keep the window colour of any edit box.
      if (reinterpret_cast<HWND>(lParam) == RideTypeEdit ||
          reinterpret_cast<HWND>(lParam) == NumTrackElementsEdit) {
        SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
      }
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(Hwnd, focus)) {
          Focused = focus;
        }
      } else if (Focused != nullptr && HIWORD(wParam) == 0) {
        SetFocus(Focused);
      }
      return 0;
    case WM_DROPFILES:
      DropFiles(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(Hwnd, GWLP_USERDATA, 0);
      Hwnd = nullptr;
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(Hwnd, msg, wParam, lParam);
}

void MainWindow::Command(WORD id, WORD code) {
  const app::CommandRow* row = CommandWithId(id);
  if (row == nullptr || row->Runs == nullptr) {
    return;
  }
  // A push button also reports its focus; only its click runs the command.
  if (row->Kind == app::CommandKind::PushButton && code != BN_CLICKED) {
    return;
  }
  (Form->*row->Runs)();
}

void MainWindow::MenuSelect(WORD item, WORD flags, HMENU menu) {
  if (flags == 0xFFFF && menu == nullptr) {
    Form->SetApplicationHint("");  // the menu closed
    return;
  }
  // The menus themselves, the separator and the system menu have no hint of their own.
  const app::CommandRow* row =
      (flags & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU)) != 0 ? nullptr : CommandWithId(item);
  const bool hinted = row != nullptr && row->Kind == app::CommandKind::MenuItem;
  Form->SetApplicationHint(hinted ? std::string(app::LongHint(row->Hint)) : "");
}

void MainWindow::SetCaption(const std::string& text) {
  SetWindowTextW(Hwnd, platform::WideText(text).c_str());
}

void MainWindow::SetRideTypeText(const std::string& text) {
  SetWindowTextW(RideTypeEdit, platform::WideText(text).c_str());
}

TTTOOLINFOW MainWindow::ToolOf(HWND control) const {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = Hwnd;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  return tool;
}

void MainWindow::SetRideTypeHint(const std::string& text) {
  TTTOOLINFOW tool = ToolOf(RideTypeEdit);
  std::wstring tip = platform::WideText(text);
  tool.lpszText = tip.data();
  SendMessageW(Tips, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void MainWindow::SetNumTrackElementsText(const std::string& text) {
  SetWindowTextW(NumTrackElementsEdit, platform::WideText(text).c_str());
}

void MainWindow::SetStatusText(const std::string& text) {
  const std::wstring wide = platform::WideText(text);
  SendMessageW(StatusBar, SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(wide.c_str()));
  StatusTextShown = text;
  LayOutStatus();
}

void MainWindow::LayOutStatus() {
  if (StatusBar == nullptr || StatusFont == nullptr) {
    return;
  }
  HDC dc = GetDC(StatusBar);
  HGDIOBJ old = SelectObject(dc, StatusFont);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  StatusLineSpacing = static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading);
  const app::Bounds bar = app::ScaledPlaceOf(app::kMainFormLayout, "StatusBar", ShownDpi);
  const app::Bounds form = app::ScaledPlaceOf(app::kMainFormLayout, "MainForm", ShownDpi);
  const int inset = app::ScaledPixels(kStatusTextInset, ShownDpi);
  // As many lines as the work area leaves room for below the rest of the window.
  RECT frame;
  RECT client;
  GetWindowRect(Hwnd, &frame);
  GetClientRect(Hwnd, &client);
  const int frameExtra = (frame.bottom - frame.top) - client.bottom;
  const app::Bounds area = WorkAreaOf(Hwnd);
  const size_t fit = app::StatusLinesThatFit(area.Height - frameExtra - (form.Height - bar.Height),
                                             bar.Height, StatusLineSpacing);
  const app::StatusLines wrapped = app::WrapStatusText(
      StatusTextShown, bar.Width - 2 * inset, fit, [dc](std::string_view piece) {
        const std::wstring wide = platform::WideText(std::string(piece));
        SIZE size{};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        return static_cast<int>(size.cx);
      });
  SelectObject(dc, old);
  ReleaseDC(StatusBar, dc);
  StatusLines.clear();
  for (const std::string& line : wrapped.Lines) {
    StatusLines.push_back(platform::WideText(line));
  }
  TTTOOLINFOW tool = ToolOf(StatusBar);
  std::wstring tip = wrapped.Cut ? platform::WideText(StatusTextShown) : std::wstring();
  tool.lpszText = tip.data();
  SendMessageW(Tips, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));

  const int height = app::StatusAreaHeight(bar.Height, StatusLineSpacing, StatusLines.size());
  SetWindowPos(StatusBar, nullptr, bar.Left, bar.Top, bar.Width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(StatusBar, nullptr, TRUE);
  const int clientHeight = form.Height - bar.Height + height;
  if (clientHeight != client.bottom) {
    // The frame grows downwards from where it stands, and moves up only as far as it must
    // to stay in the work area.
    const app::Bounds fitted = app::FitInArea(
        {frame.left, frame.top, frame.right - frame.left, clientHeight + frameExtra}, area);
    SetWindowPos(Hwnd, nullptr, fitted.Left, fitted.Top, fitted.Width, fitted.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

LRESULT CALLBACK MainWindow::StatusBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      self->PaintStatus(dc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      self->PaintStatus(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint fills it all
    default:
      return CallWindowProcW(self->StatusBarOwnProc, hwnd, msg, wParam, lParam);
  }
}

void MainWindow::PaintStatus(HDC dc) {
  RECT r;
  GetClientRect(StatusBar, &r);
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  // The edge the control draws around its simple text.
  DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
  HGDIOBJ old = SelectObject(dc, StatusFont);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  const app::Bounds bar = app::ScaledPlaceOf(app::kMainFormLayout, "StatusBar", ShownDpi);
  const int inset = app::ScaledPixels(kStatusTextInset, ShownDpi);
  // The first line in the middle of the bar's one line, as the control draws its text.
  int top = std::max(0, (bar.Height - StatusLineSpacing) / 2);
  for (const std::wstring& line : StatusLines) {
    TextOutW(dc, inset, top, line.c_str(), static_cast<int>(line.size()));
    top += StatusLineSpacing;
  }
  SelectObject(dc, old);
}

void MainWindow::DropFiles(HDROP drop) {
  std::vector<std::string> paths;
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    std::wstring name(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
    const UINT length = DragQueryFileW(drop, i, name.data(), static_cast<UINT>(name.size()));
    name.resize(length);
    paths.push_back(platform::Utf8Text(name));
  }
  DragFinish(drop);
  // The error box of a design that cannot be opened must not hold Explorer's drag loop.
  SetForegroundWindow(Hwnd);
  Form->OpenFiles(paths);
}

void MainWindow::SetControlEnabled(HWND control, std::string_view component, bool enabled) {
  if (!enabled && GetFocus() == control) {
    // A disabled control cannot keep the focus; it goes where app/ says.
    const std::string_view next = app::FocusAfterDisabling(component, [&](std::string_view name) {
      HWND w = Control(IdOf(name));
      return w != nullptr && IsWindowEnabled(w) && IsWindowVisible(w);
    });
    SetFocus(Control(IdOf(next)));
  }
  EnableWindow(control, enabled ? TRUE : FALSE);
}

void MainWindow::SetEnabled(const app::CommandRow& command, bool enabled) {
  // Each command is found as the table built it, by its component's identifier: a menu
  // item in the menu bar, a button among the window's controls.
  const int id = IdOf(command.Component);
  if (command.Kind == app::CommandKind::MenuItem) {
    EnableMenuItem(MainMenu, static_cast<UINT>(id),
                   static_cast<UINT>(MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED)));
    return;
  }
  SetControlEnabled(Control(id), command.Component, enabled);
}

void MainWindow::Repaint() {
  RedrawWindow(Hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

std::optional<std::string> MainWindow::RunOpenDialog(const std::string& folder,
                                                     const std::string& name) {
  return RunFileDialog(false, folder, name);
}

std::optional<std::string> MainWindow::RunSaveDialog(const std::string& folder,
                                                     const std::string& name) {
  return RunFileDialog(true, folder, name);
}

std::optional<std::string> MainWindow::RunFileDialog(bool save, const std::string& folder,
                                                     const std::string& name) {
  const std::wstring filter = DialogFilter(save ? app::kSaveFilter : app::kOpenFilter);
  const std::wstring start = platform::WideText(folder);
  const std::wstring offered = platform::WideText(name);
  std::vector<wchar_t> file(std::max(kFileNameBuffer, offered.size() + 1), L'\0');
  std::copy(offered.begin(), offered.end(), file.begin());
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = Hwnd;
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrInitialDir = start.empty() ? nullptr : start.c_str();
  // No lpstrDefExt: a name typed without an extension is used as typed.
  // Save asks its own question before replacing, naming every file it would replace as it
  // is spelt in the folder (app::ReplaceQuestion), the picture too.
  ofn.Flags = save ? OFN_EXPLORER : OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER;
  if ((save ? Calls.ShowSaveDialog(&ofn) : Calls.ShowOpenDialog(&ofn)) != FALSE) {
    return platform::Utf8Text(file.data());
  }
  const DWORD error = Calls.LastDialogError();
  if (error == 0) {
    return std::nullopt;  // cancelled
  }
  throw app::FileDialogFailed(error);
}

void MainWindow::ShowError(const std::string& text) {
  Calls.ShowMessageBox(Hwnd, platform::WideText(text).c_str(),
                       platform::WideText(app::kApplicationTitle).c_str(), MB_OK | MB_ICONERROR);
}

bool MainWindow::AskToReplace(const std::string& question) {
  return Calls.ShowMessageBox(Hwnd, platform::WideText(question).c_str(),
                              platform::WideText(app::kApplicationTitle).c_str(),
                              MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

void MainWindow::ShowAboutBox() {
  About->ShowModal(Hwnd);
}

void MainWindow::ShowDesignDialog(const app::DesignDialogContents& contents) {
  DesignDialog dialog(Instance, contents);
  dialog.ShowModal(Hwnd);
}

void MainWindow::Close() {
  SendMessageW(Hwnd, WM_CLOSE, 0, 0);
}

}  // namespace flipwright::gui
