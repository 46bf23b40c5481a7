// The panel, the speed button and the image: window classes of our own for Win32.
#include "gui/win32/controls.h"

namespace flipwright::gui {

namespace {

// Implements three child-window classes whose state fits one pointer-sized slot in the window's
// extra bytes: the speed button keeps a heap struct there, the image a bitmap handle, and the
// panel leaves it empty. RegisterControlClasses has to run before a control is created; the two
// setters then write through the slot and invalidate, so the new picture appears at the next
// WM_PAINT. A press on a speed button is followed under mouse capture until release, and a release
// inside the button becomes a WM_COMMAND to the root window.
constexpr int kDataSlot = 0;  // window extra bytes: one pointer-sized value per control

LONG_PTR Data(HWND hwnd) {
  return GetWindowLongPtrW(hwnd, kDataSlot);
}

LRESULT CALLBACK PanelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT rc;
      GetClientRect(hwnd, &rc);
      const auto style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
      const bool lowered = (style & PanelLowered) != 0;
      DrawEdge(dc, &rc, lowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
      // Controls notify their immediate parent, which here is the panel. The answer is handed back
      // as well, because the WM_CTLCOLOR messages return the brush to use. Nested panels pass a
      // message up one level at a time.
      if (HWND parent = GetParent(hwnd)) {
        return SendMessageW(parent, msg, wParam, lParam);
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// The speed button's state, kept in its window's extra bytes.
struct SpeedButton {
  HIMAGELIST Images = nullptr;
  bool Tracking = false;  // the mouse went down on the button and is captured
  bool Down = false;      // drawn pressed: tracking with the pointer over the button
};

// Gives null until WM_NCCREATE has stored the struct, since Windows zeroes extra bytes, and again
// after WM_NCDESTROY.
SpeedButton* ButtonOf(HWND hwnd) {
  return reinterpret_cast<SpeedButton*>(Data(hwnd));
}

// Under capture the pointer may be left of or above the button, so the coordinates are read as
// signed: a low word of 0xFFFB is -5.
bool PointerInside(HWND hwnd, LPARAM lParam) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  const POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  return PtInRect(&rc, p) != FALSE;
}

void PaintSpeedButton(HWND hwnd, const SpeedButton& state) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT rc;
  GetClientRect(hwnd, &rc);
  DrawFrameControl(dc, &rc, DFC_BUTTON, DFCS_BUTTONPUSH | (state.Down ? DFCS_PUSHED : 0));
  if (state.Images != nullptr) {
    int w = 0;
    int h = 0;
    ImageList_GetIconSize(state.Images, &w, &h);
    // Pressed, the picture moves one pixel right and down: a 16-pixel picture in a 25-pixel width
    // starts at (25 - 16) / 2 = 4, or at 5 when down.
    const int shift = state.Down ? 1 : 0;
    const int index = IsWindowEnabled(hwnd) ? 0 : 1;
    ImageList_Draw(state.Images, index, dc, (rc.right - w) / 2 + shift, (rc.bottom - h) / 2 + shift,
                   ILD_TRANSPARENT);
  }
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK SpeedButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  SpeedButton* state = ButtonOf(hwnd);
  switch (msg) {
    case WM_NCCREATE:
      SetWindowLongPtrW(hwnd, kDataSlot, reinterpret_cast<LONG_PTR>(new SpeedButton));
      break;
    case WM_NCDESTROY:
      delete state;
      SetWindowLongPtrW(hwnd, kDataSlot, 0);
      break;
    case WM_PAINT:
      PaintSpeedButton(hwnd, *state);
      return 0;
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_LBUTTONDOWN:
    // With CS_DBLCLKS the second of two quick presses arrives as a double click; handling it as a
    // press lets both count as clicks.
    case WM_LBUTTONDBLCLK:
      SetCapture(hwnd);
      state->Tracking = true;
      state->Down = true;
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_MOUSEMOVE:
      if (state->Tracking && state->Down != PointerInside(hwnd, lParam)) {
        state->Down = !state->Down;
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    case WM_LBUTTONUP: {
      // Decided before ReleaseCapture, which sends WM_CAPTURECHANGED at once and so clears
      // Tracking.
      const bool click = state->Tracking && PointerInside(hwnd, lParam);
      ReleaseCapture();  // WM_CAPTURECHANGED ends the tracking
      if (click) {
        UpdateWindow(hwnd);  // shown up again before the command runs, as a button does
        const auto id = static_cast<WORD>(GetDlgCtrlID(hwnd));
        // The send comes last and state is not read after it, so the command's handler may destroy
        // the button.
        SendMessageW(GetAncestor(hwnd, GA_ROOT), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(hwnd));
      }
      return 0;
    }
    // Also reached when another window takes the capture; the press then ends without a click.
    case WM_CAPTURECHANGED:
      if (state->Tracking) {
        state->Tracking = false;
        state->Down = false;
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK ImageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (auto bitmap = reinterpret_cast<HBITMAP>(Data(hwnd))) {
      BITMAP bm;
      GetObjectW(bitmap, sizeof bm, &bm);
      HDC memory = CreateCompatibleDC(dc);
      HGDIOBJ old = SelectObject(memory, bitmap);
      BitBlt(dc, 0, 0, bm.bmWidth, bm.bmHeight, memory, 0, 0, SRCCOPY);
      // The caller's bitmap is taken out of the memory DC before that is deleted, as a bitmap can
      // be selected into just one DC at a time.
      SelectObject(memory, old);
      DeleteDC(memory);
    }
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

void Register(HINSTANCE instance, const wchar_t* name, WNDPROC proc, UINT style) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.cbWndExtra = sizeof(LONG_PTR);
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
}

}  // namespace

void RegisterControlClasses(HINSTANCE instance) {
  Register(instance, kPanelClass, PanelProc, CS_HREDRAW | CS_VREDRAW);
  Register(instance, kSpeedButtonClass, SpeedButtonProc, CS_DBLCLKS);
  Register(instance, kImageClass, ImageProc, 0);
}

// button must be a live speed button, as its slot is dereferenced unchecked.
void SetSpeedButtonImages(HWND button, HIMAGELIST images) {
  ButtonOf(button)->Images = images;
  InvalidateRect(button, nullptr, TRUE);
}

// The bitmap held before is not deleted. Null leaves the bare background, and the erase clears
// what a larger picture covered.
void SetImageBitmap(HWND image, HBITMAP bitmap) {
  SetWindowLongPtrW(image, kDataSlot, reinterpret_cast<LONG_PTR>(bitmap));
  InvalidateRect(image, nullptr, TRUE);
}

}  // namespace flipwright::gui
