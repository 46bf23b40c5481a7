// The screen's scale through the calls of Windows 8.1 and 10, looked up at run time.
#include "gui/win32/dpi.h"

#include <string>
#include <string_view>

#include "platform/wide_text.h"

namespace flipwright::gui {

namespace {

// The functions of a later Windows than XP, each null where the system lacks it.
struct LaterCalls {
  UINT(WINAPI* GetDpiForWindow)(HWND) = nullptr;
  BOOL(WINAPI* AdjustWindowRectExForDpi)(LPRECT, DWORD, BOOL, DWORD, UINT) = nullptr;
  BOOL(WINAPI* SystemParametersInfoForDpi)(UINT, UINT, PVOID, UINT, UINT) = nullptr;
  BOOL(WINAPI* SetDialogDpiChangeBehavior)(HWND, int, int) = nullptr;
  HRESULT(WINAPI* GetDpiForMonitor)(HMONITOR, int, UINT*, UINT*) = nullptr;  // Windows 8.1
};

template <typename F>
void Find(HMODULE module, const char* name, F& function) {
  if (module != nullptr) {
    function = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  }
}

const LaterCalls& Later() {
  static const LaterCalls calls = [] {
    LaterCalls c;
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    Find(user32, "GetDpiForWindow", c.GetDpiForWindow);
    Find(user32, "AdjustWindowRectExForDpi", c.AdjustWindowRectExForDpi);
    Find(user32, "SystemParametersInfoForDpi", c.SystemParametersInfoForDpi);
    Find(user32, "SetDialogDpiChangeBehavior", c.SetDialogDpiChangeBehavior);
    if (c.GetDpiForWindow == nullptr) {
      // Loaded from the system's folder alone, where 8.1 keeps it; the module stays
      // loaded for the program's life.
      Find(LoadLibraryExW(L"shcore.dll", nullptr, 0x00000800 /* LOAD_LIBRARY_SEARCH_SYSTEM32 */),
           "GetDpiForMonitor", c.GetDpiForMonitor);
    }
    return c;
  }();
  return calls;
}

}  // namespace

int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : app::kLayoutDpi;
}

int DpiOf(HWND hwnd) {
  const LaterCalls& later = Later();
  if (later.GetDpiForWindow != nullptr && hwnd != nullptr) {
    const UINT dpi = later.GetDpiForWindow(hwnd);
    if (dpi != 0) {
      return static_cast<int>(dpi);
    }
  }
  if (later.GetDpiForMonitor != nullptr && hwnd != nullptr) {
    UINT x = 0;
    UINT y = 0;
    if (later.GetDpiForMonitor(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), 0, &x, &y) ==
            S_OK &&
        y != 0) {
      return static_cast<int>(y);
    }
  }
  return SystemDpi();
}

void AdjustFrame(RECT* rect, DWORD style, bool menu, DWORD exStyle, int dpi) {
  const LaterCalls& later = Later();
  if (later.AdjustWindowRectExForDpi != nullptr &&
      later.AdjustWindowRectExForDpi(rect, style, menu ? TRUE : FALSE, exStyle,
                                     static_cast<UINT>(dpi)) != FALSE) {
    return;
  }
  AdjustWindowRectEx(rect, style, menu ? TRUE : FALSE, exStyle);
}

namespace {

HFONT Font(std::string_view face, int pixels, int weight, DWORD pitch) {
  return CreateFontW(-pixels, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, pitch,
                     platform::WideText(face).c_str());
}

// The weight the system draws face in at pixels: a bitmap face has its own, whatever was
// asked for (System's is bold on Windows).
int DrawnWeight(std::string_view face, int pixels, int weight, DWORD pitch) {
  HFONT font = Font(face, pixels, weight, pitch);
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  return metrics.tmWeight != 0 ? static_cast<int>(metrics.tmWeight) : weight;
}

}  // namespace

HFONT MakeScaledFont(const app::FontSpec& at96, int weight, DWORD pitch, int dpi) {
  const app::FontSpec font = app::ScaledFont(at96, dpi);
  if (font.Face != at96.Face) {
    weight = DrawnWeight(at96.Face, at96.Pixels, weight, pitch);
  }
  return Font(font.Face, font.Pixels, weight, pitch);
}

HFONT MakeStatusFont(int dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;  // XP's size, which every later system takes too
  const LaterCalls& later = Later();
  if (later.SystemParametersInfoForDpi != nullptr &&
      later.SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                       static_cast<UINT>(dpi)) != FALSE) {
    return CreateFontIndirectW(&metrics.lfStatusFont);
  }
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  metrics.lfStatusFont.lfHeight = MulDiv(metrics.lfStatusFont.lfHeight, dpi, SystemDpi());
  return CreateFontIndirectW(&metrics.lfStatusFont);
}

void KeepDialogFromRescalingItself(HWND dlg) {
  if (Later().SetDialogDpiChangeBehavior != nullptr) {
    constexpr int kDisableAll = 0x0001;  // DDC_DISABLE_ALL
    Later().SetDialogDpiChangeBehavior(dlg, kDisableAll, kDisableAll);
  }
}

app::Bounds WorkAreaOf(HWND hwnd) {
  const HWND owner = GetWindow(hwnd, GW_OWNER);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(MonitorFromWindow(owner != nullptr ? owner : hwnd, MONITOR_DEFAULTTONEAREST),
                      &info) == FALSE) {
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  const RECT& r = info.rcWork;
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void PlaceFrame(HWND hwnd, int width, int height, const RECT* suggested) {
  // First at the frame AdjustFrame computes, then corrected by what the client area came
  // out as, where the menu bar wraps or the frame differs from what it assumed.
  const auto style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
  RECT frame{0, 0, width, height};
  AdjustFrame(&frame, style, GetMenu(hwnd) != nullptr, exStyle, DpiOf(hwnd));
  int w = frame.right - frame.left;
  int h = frame.bottom - frame.top;
  const app::Bounds area = WorkAreaOf(hwnd);
  const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  for (int pass = 0; pass < 2; ++pass) {
    const app::Bounds at = suggested != nullptr ? app::Bounds{suggested->left, suggested->top, w, h}
                                                : app::CentredInArea(w, h, area, area);
    SetWindowPos(hwnd, nullptr, at.Left, at.Top, at.Width, at.Height, flags);
    RECT client;
    GetClientRect(hwnd, &client);
    if ((client.right == width && client.bottom == height) || at.Width < w || at.Height < h) {
      break;  // as asked, or cut to the work area
    }
    w += width - client.right;
    h += height - client.bottom;
  }
}

}  // namespace flipwright::gui
