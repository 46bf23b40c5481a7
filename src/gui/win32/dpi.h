// The screen's scale for a window, and the frame's metrics and fonts at it. Every call
// that Windows XP lacks is looked up at run time, so that flipwright.exe still starts
// there; without them the system's DPI, which XP to 7 apply to every window, stands in.
#pragma once

#include <windows.h>

#include "app/scaling.h"

namespace flipwright::gui {

// WM_DPICHANGED, which the headers of XP's API do not name: wParam holds the new DPI
// twice, lParam the RECT of the frame that Windows suggests at it.
inline constexpr UINT kDpiChanged = 0x02E0;

// The DPI the system drew its screen at when the program started.
int SystemDpi();

// The DPI of the screen the window is on: its own where the system scales each screen
// (Windows 8.1 on), else the system's.
int DpiOf(HWND hwnd);

// AdjustWindowRectEx at dpi.
void AdjustFrame(RECT* rect, DWORD style, bool menu, DWORD exStyle, int dpi);

// A font of the form's face at 96 DPI, as app::ScaledFont makes it for dpi; weight is the
// form's at 96 DPI. The caller deletes it.
HFONT MakeScaledFont(const app::FontSpec& at96, int weight, DWORD pitch, int dpi);

// The system's font of the status bar at dpi. The caller deletes it.
HFONT MakeStatusFont(int dpi);

// Keeps Windows 10 from rescaling a dialog's fonts and controls by itself when it moves to
// a screen of another scale: our dialogs lay themselves out again from app/scaling.h.
void KeepDialogFromRescalingItself(HWND dlg);

// The work area (the screen less its task bars) of the screen that hwnd's owner stands
// on, or hwnd itself where it has none.
app::Bounds WorkAreaOf(HWND hwnd);

// Sizes and places the window so that its client area is width x height: centred on the
// work area of its screen and no larger than it (a dialog then scrolls its lists), or at
// the top left corner of suggested (WM_DPICHANGED's rectangle) when given.
void PlaceFrame(HWND hwnd, int width, int height, const RECT* suggested);

}  // namespace flipwright::gui
