// The about box as a Win32 dialog built in memory, shown modally from the Help menu.
#include "gui/win32/about_box.h"

#include <string_view>
#include <vector>

#include "app/about_box.h"
#include "app/layout.h"
#include "app/scaling.h"
#include "app/texts.h"
#include "gui/win32/controls.h"
#include "gui/win32/dpi.h"
#include "gui/win32/resource.h"
#include "gui/win32/win32_pictures.h"
#include "gui/win32/window_parts.h"
#include "pictures/pictures.h"
#include "platform/wide_text.h"

namespace flipwright::gui {

namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

// Keeps the dialog manager from selecting the whole memo when Tab moves into it: the
// user's place in the text stays where it was. The edit control's own procedure is kept in
// the memo's user data.
LRESULT CALLBACK MemoProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const auto edit = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  const LRESULT result = CallWindowProcW(edit, hwnd, msg, wParam, lParam);
  return msg == WM_GETDLGCODE ? result & ~static_cast<LRESULT>(DLGC_HASSETSEL) : result;
}

std::string WindowText(HWND hwnd) {
  std::vector<wchar_t> text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
  return platform::Utf8Text(text.data());
}

}  // namespace

AboutBox::AboutBox(HINSTANCE instance, app::TAboutBox& about) : Instance(instance), Logic(about) {}

AboutBox::~AboutBox() {
  if (Font != nullptr) {
    DeleteObject(Font);
  }
  if (Picture != nullptr) {
    DeleteObject(Picture);
  }
}

INT_PTR AboutBox::ShowModal(HWND owner) {
  if (!Filled) {
    Memo = Logic.MemoText();
    Filled = true;
  }
  return ShowEmptyDialog(Instance, owner, kStyle, kExStyle, DialogProc, this);
}

INT_PTR CALLBACK AboutBox::DialogProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* self = DialogSelf<AboutBox>(dlg, msg, lParam);
  if (msg == WM_INITDIALOG) {
    self->Build(dlg);
    return FALSE;  // Build has put the focus on the OK button
  }
  if (self != nullptr && msg == kDpiChanged) {
    self->DpiChanged(dlg, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
    return TRUE;
  }
  if (self != nullptr && msg == WM_CLOSE) {  // the close box, which would otherwise be Esc's
    self->Finish(dlg, IDCANCEL);
    return TRUE;
  }
  if (self != nullptr && msg == WM_COMMAND &&
      (LOWORD(wParam) == IDOK || (LOWORD(wParam) == IDCANCEL && app::TAboutBox::EscapeCloses))) {
    self->Finish(dlg, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

void AboutBox::Build(HWND dlg) {
  SetWindowTextW(dlg, platform::WideText(app::kAboutCaption).c_str());
  KeepDialogFromRescalingItself(dlg);
  Dpi = DpiOf(dlg);
  MakeControls(dlg);
  const app::Bounds box = app::ScaledPlaceOf(app::kAboutBoxLayout, "AboutBox", Dpi);
  PlaceFrame(dlg, box.Width, box.Height, nullptr);
}

void AboutBox::DpiChanged(HWND dlg, int dpi, const RECT& suggested) {
  // Made anew at the new scale, with what the user has made of the memo's text.
  Memo = WindowText(GetDlgItem(dlg, IDC_MEMO1));
  for (int id : {IDC_PANEL1, IDOK, IDC_MEMO1}) {
    DestroyWindow(GetDlgItem(dlg, id));
  }
  Dpi = dpi;
  MakeControls(dlg);
  const app::Bounds box = app::ScaledPlaceOf(app::kAboutBoxLayout, "AboutBox", Dpi);
  PlaceFrame(dlg, box.Width, box.Height, &suggested);
  // Where the old controls stood is the box's own ground again.
  RedrawWindow(dlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void AboutBox::MakeControls(HWND dlg) {
  for (HGDIOBJ old : {static_cast<HGDIOBJ>(Font), static_cast<HGDIOBJ>(Picture)}) {
    if (old != nullptr) {
      DeleteObject(old);
    }
  }
  // "MS Sans Serif", 8 points at 96 dots per inch: the box's font, for all its controls.
  Font = MakeScaledFont({"MS Sans Serif", 11}, FW_NORMAL, DEFAULT_PITCH | FF_SWISS, Dpi);
  Picture = MakeBitmap(pictures::ProgramIconPicture.ForDpi(Dpi));

  // component, where the layout puts it at the box's scale, in parent.
  auto child = [&](DWORD exStyle, const wchar_t* cls, const char* text, DWORD style,
                   std::string_view component, HWND parent, int id) {
    return AddChild(Instance, parent, id, exStyle, cls, text, style,
                    app::ScaledPlaceOf(app::kAboutBoxLayout, component, Dpi), Font);
  };
  // A label is as large as its text in the box's font.
  auto label = [&](HWND parent, int id, const char* text, std::string_view component) {
    HWND hwnd = child(0, L"STATIC", text, SS_LEFT | SS_NOPREFIX, component, parent, id);
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, Font);
    const std::wstring wide = platform::WideText(text);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    SetWindowPos(hwnd, nullptr, 0, 0, size.cx, metrics.tmHeight, SWP_NOMOVE | SWP_NOZORDER);
  };

  // Created in the tab order: Panel1, OKButton, Memo1.
  HWND panel = child(0, kPanelClass, "", PanelLowered, "Panel1", dlg, IDC_PANEL1);
  HWND image = child(0, kImageClass, "", 0, "ProgramIcon", panel, IDC_PROGRAMICON);
  SetImageBitmap(image, Picture);
  label(panel, IDC_PRODUCTNAME, app::kAboutProductName, "ProductName");
  label(panel, IDC_VERSION, app::kAboutVersion, "Version");
  label(panel, IDC_COPYRIGHT, app::TAboutBox::CopyrightText(), "Copyright");
  label(panel, IDC_AUTHOR, app::TAboutBox::AuthorText(), "Author");
  HWND ok = child(0, L"BUTTON", app::kAboutOkCaption, WS_TABSTOP | BS_DEFPUSHBUTTON, "OKButton",
                  dlg, IDOK);
  HWND memo = child(WS_EX_CLIENTEDGE, L"EDIT", "",
                    WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                    "Memo1", dlg, IDC_MEMO1);
  SetWindowLongPtrW(memo, GWLP_USERDATA, GetWindowLongPtrW(memo, GWLP_WNDPROC));
  SetWindowLongPtrW(memo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MemoProc));
  SetWindowTextW(memo, platform::WideText(Memo).c_str());
  SetFocus(ok);
}

void AboutBox::Finish(HWND dlg, INT_PTR result) {
  Memo = WindowText(GetDlgItem(dlg, IDC_MEMO1));
  EndDialog(dlg, result);
}

}  // namespace flipwright::gui
