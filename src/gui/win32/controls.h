// The few controls that Windows has no class for: the panel with its bevel, the speed
// button, and the image that shows a bitmap at its own size.
#pragma once

#include <windows.h>

#include <commctrl.h>

namespace flipwright::gui {

// Registers the three classes below; once per process, before any of them is created.
// They are wide-character classes, as every window of the program is, so that a text
// given to them as UTF-16 arrives as it was given.
void RegisterControlClasses(HINSTANCE instance);

// A panel in the button-face colour with a one-pixel bevel, raised unless the style bit
// PanelLowered is given. Its children's notifications go on to its own parent, so that the
// window that owns the panel handles them.
inline constexpr const wchar_t* kPanelClass = L"FlipwrightPanel";
inline constexpr DWORD PanelLowered = 0x0001;

// A tool button that takes no focus: it shows the first picture of its image list while
// enabled and the second while disabled, and on a click sends WM_COMMAND with BN_CLICKED
// and its identifier to the top-level window. The image list is set with
// SetSpeedButtonImages and stays the caller's.
inline constexpr const wchar_t* kSpeedButtonClass = L"FlipwrightSpeedButton";
void SetSpeedButtonImages(HWND button, HIMAGELIST images);

// Shows a bitmap from its top left corner at its own size, clipped by the control. The
// bitmap is set with SetImageBitmap and stays the caller's.
inline constexpr const wchar_t* kImageClass = L"FlipwrightImage";
void SetImageBitmap(HWND image, HBITMAP bitmap);

}  // namespace flipwright::gui
