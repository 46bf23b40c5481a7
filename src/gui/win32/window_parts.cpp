// Fonts, child controls and empty modal dialogs, made the same way for every window.
#include "gui/win32/window_parts.h"

#include "platform/wide_text.h"

namespace flipwright::gui {

namespace {

// An empty dialog template: the controls are made by the dialog's own code, placed in
// pixels rather than in the dialog units that a template would scale by its font.
struct alignas(4) EmptyDialog {
  DLGTEMPLATE Header;
  WORD Menu = 0;
  WORD WindowClass = 0;
  WORD Title = 0;
};

}  // namespace

HFONT MakeFont(int pixels, int weight, DWORD pitch, const wchar_t* face) {
  return CreateFontW(-pixels, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, pitch, face);
}

HWND AddChild(HINSTANCE instance, HWND parent, int id, DWORD exStyle, const wchar_t* cls,
              std::string_view text, DWORD style, const app::Bounds& bounds, HFONT font) {
  HWND hwnd =
      CreateWindowExW(exStyle, cls, platform::WideText(text).c_str(), WS_CHILD | WS_VISIBLE | style,
                      bounds.Left, bounds.Top, bounds.Width, bounds.Height, parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return hwnd;
}

INT_PTR ShowEmptyDialog(HINSTANCE instance, HWND owner, DWORD style, DWORD exStyle, DLGPROC proc,
                        void* self) {
  EmptyDialog dialog{};
  dialog.Header.style = style;
  dialog.Header.dwExtendedStyle = exStyle;
  return DialogBoxIndirectParamW(instance, &dialog.Header, owner, proc,
                                 reinterpret_cast<LPARAM>(self));
}

}  // namespace flipwright::gui
