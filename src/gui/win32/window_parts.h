// The steps every window of the program takes alike: a font, a child control made where
// the layout puts it, in its font; a modal dialog made from an empty template in memory.
#pragma once

#include <windows.h>

#include <string_view>

#include "app/layout.h"

namespace flipwright::gui {

// A font of the face named, pixels high (its characters, not its cells), in the system's
// default character set and quality.
HFONT MakeFont(int pixels, int weight, DWORD pitch, const wchar_t* face);

// A visible child control of parent, with identifier id, at bounds in parent's client
// area, drawn in font. text is UTF-8, as the program holds every text: the control is a
// wide-character one, which shows any name, where an ANSI one shows only the code page's.
HWND AddChild(HINSTANCE instance, HWND parent, int id, DWORD exStyle, const wchar_t* cls,
              std::string_view text, DWORD style, const app::Bounds& bounds, HFONT font);

// Shows a modal dialog with no controls of its own, owned by owner, until proc ends it;
// proc's WM_INITDIALOG gets self, which DialogSelf then finds. Returns EndDialog's result.
INT_PTR ShowEmptyDialog(HINSTANCE instance, HWND owner, DWORD style, DWORD exStyle, DLGPROC proc,
                        void* self);

// The self that ShowEmptyDialog gave dlg, kept there on WM_INITDIALOG; null before it.
template <typename T>
T* DialogSelf(HWND dlg, UINT msg, LPARAM lParam) {
  if (msg == WM_INITDIALOG) {
    SetWindowLongPtrW(dlg, DWLP_USER, lParam);
  }
  return reinterpret_cast<T*>(GetWindowLongPtrW(dlg, DWLP_USER));
}

}  // namespace flipwright::gui
