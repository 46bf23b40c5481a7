// The Design dialog with the native controls: two panes under their headings, plans
// painted with GDI, element lists drawn by their owner to mark the changed rows.
#include "gui/win32/design_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/scaling.h"
#include "app/texts.h"
#include "gui/win32/dpi.h"
#include "gui/win32/resource.h"
#include "gui/win32/window_parts.h"
#include "platform/wide_text.h"
#include "preview/element_list.h"
#include "preview/plan_style.h"

namespace flipwright::gui {

namespace {

// Builds and runs a modal comparison of two designs over contents that the caller owns. ShowModal
// registers the plan class and starts the dialog; WM_INITDIALOG leads to Build, which creates the
// controls, gives them fonts, sizes the frame and lays them out, and later size and scale messages
// go back to Layout and DpiChanged. A maze gets two plan windows that point into the contents and
// repaint from them, while other designs get two owner-drawn lists whose item data tells DrawRow
// which rows changed. Controls are looked up by identifier and absent ones skipped, so the same
// font and layout code serves both forms.
constexpr const wchar_t* kPlanClass = L"FlipwrightPlan";
// The dialog's measures at 96 dots per inch, which Px scales to the dialog's screen.
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 400;
// The two track sizes limit the whole window, frame included, whereas kClientWidth and
// kClientHeight measure the area inside it.
constexpr int kMinTrackWidth = 360;
constexpr int kMinTrackHeight = 260;
constexpr int kMargin = 8;
constexpr int kHeadingHeight = 16;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kRowHeight = 16;
constexpr int kListExtent = 720;  // room to scroll to the end of the longest names
constexpr COLORREF kChangedRow =
    RGB((preview::kChangedRowGround >> 16) & 0xFF, (preview::kChangedRowGround >> 8) & 0xFF,
        preview::kChangedRowGround & 0xFF);
constexpr DWORD kStyle =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | DS_MODALFRAME;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

// The preview colours hold red in the high byte and a COLORREF holds it in the low one, so the
// channels are picked apart: 0x112233 becomes 0x00332211.
COLORREF Colour(uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFFu, (rgb >> 8) & 0xFFu, rgb & 0xFFu);
}

// A geometric pen, because the choice of end cap applies to that type. The width is rounded to the
// nearest pixel, 2.5 giving 3. The caller deletes the pen.
HPEN LinePen(const preview::Primitive& line, double unitPixels) {
  const preview::LineStyle style = preview::PlanLineStyle(line, unitPixels);
  LOGBRUSH brush{BS_SOLID, Colour(style.Colour), 0};
  const DWORD cap = style.Cap == preview::LineCap::Square ? PS_ENDCAP_SQUARE : PS_ENDCAP_FLAT;
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | cap, static_cast<DWORD>(style.Width + 0.5), &brush,
                      0, nullptr);
}

void PaintPlan(HDC dc, const RECT& area, const preview::MazePlan& plan) {
  // Filled before the test for an empty plan, since PlanProc suppresses the background erase and
  // old pixels would otherwise stay.
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (plan.Empty || plan.Width == 0 || plan.Height == 0) {
    return;
  }
  const preview::PlanFit fit =
      preview::FitPlan(plan, area.right - area.left, area.bottom - area.top);
  const double left = area.left + fit.Left;
  const double top = area.top + fit.Top;
  // Plan units become pixels by scaling, shifting and rounding: with left 10 and scale 0.5, x = 31
  // gives 10 + 15.5 + 0.5 = 26. Shapes that share a coordinate get the same pixel, so no gap opens
  // between neighbouring fills.
  auto px = [&](int x) { return static_cast<int>(left + x * fit.Scale + 0.5); };
  auto py = [&](int y) { return static_cast<int>(top + y * fit.Scale + 0.5); };
  const double tile = preview::kTileUnits * fit.Scale;

  for (const preview::Primitive& p : plan.Primitives) {
    if (p.IsLine) {
      HPEN pen = LinePen(p, fit.Scale);
      HGDIOBJ old = SelectObject(dc, pen);
      MoveToEx(dc, px(p.X0), py(p.Y0), nullptr);
      LineTo(dc, px(p.X1), py(p.Y1));
      // The pen has to leave the DC before it is deleted; the font below is handled the same way.
      SelectObject(dc, old);
      DeleteObject(pen);
    } else {
      const RECT r{px(p.X0), py(p.Y0), px(p.X1), py(p.Y1)};
      HBRUSH brush = CreateSolidBrush(Colour(preview::KindFillColour(p.Kind)));
      FillRect(dc, &r, brush);
      DeleteObject(brush);
    }
  }
  // Labels last, over everything they sit on.
  HFONT font =
      MakeFont(preview::LabelPixels(fit.Scale), FW_BOLD, DEFAULT_PITCH | FF_SWISS, L"Arial");
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  for (const preview::Primitive& p : plan.Primitives) {
    const std::wstring label = platform::WideText(preview::KindLabel(p.Kind));
    if (p.IsLine || label.empty()) {
      continue;
    }
    // Widens the label's rectangle equally on both sides, so a text broader than its tile stays
    // centred and is not clipped at the tile's edge. A tile from 100 to 112 with a spill of 12
    // gives 88 to 124, whose middle is still 106.
    const int spill = static_cast<int>(tile);
    RECT r{px(p.X0) - spill, py(p.Y0), px(p.X1) + spill, py(p.Y1)};
    SetTextColor(dc, Colour(preview::KindColour(p.Kind)));
    DrawTextW(dc, label.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, oldFont);
  DeleteObject(font);
}

// The window's user data points to the plan, which is not copied. It is null until Build sets it,
// and a paint before then draws nothing.
LRESULT CALLBACK PlanProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT area;
    GetClientRect(hwnd, &area);
    if (const auto* plan =
            reinterpret_cast<const preview::MazePlan*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))) {
      PaintPlan(dc, area, *plan);
    }
    EndPaint(hwnd, &ps);
    return 0;
  }
  if (msg == WM_ERASEBKGND) {
    return 1;  // the paint fills it all
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

void RegisterPlanClass(HINSTANCE instance) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  // The plan is fitted to the client area, so a change in either dimension has to repaint the
  // whole of it.
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = PlanProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  wc.lpszClassName = kPlanClass;
  RegisterClassExW(&wc);  // fails harmlessly when already registered
}

}  // namespace

DesignDialog::DesignDialog(HINSTANCE instance, const app::DesignDialogContents& contents)
    : Instance(instance), Contents(contents) {}

// The handles are still null if the dialog was never shown.
DesignDialog::~DesignDialog() {
  for (HFONT font : {Font, Fixed, FixedBold}) {
    if (font != nullptr) {
      DeleteObject(font);
    }
  }
}

// The plan class has to exist before Build creates its windows. Passing this lets the static
// DialogProc find the object through DialogSelf.
INT_PTR DesignDialog::ShowModal(HWND owner) {
  RegisterPlanClass(Instance);
  return ShowEmptyDialog(Instance, owner, kStyle, kExStyle, DialogProc, this);
}

INT_PTR CALLBACK DesignDialog::DialogProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* self = DialogSelf<DesignDialog>(dlg, msg, lParam);
  if (msg == WM_INITDIALOG) {
    self->Build(dlg);
    return FALSE;  // Build has put the focus on the Close button
  }
  // Windows can send messages before WM_INITDIALOG, when there is no object to handle them.
  if (self == nullptr) {
    return FALSE;
  }
  switch (msg) {
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dlg, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    case WM_SIZE:
      self->Layout(dlg);
      return TRUE;
    case WM_GETMINMAXINFO: {
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      // Never more than the screen's work area, which the dialog must fit in.
      const app::Bounds area = WorkAreaOf(dlg);
      // If the scaled minimum is 720 pixels and the work area 640 wide, the limit becomes 640.
      limits->ptMinTrackSize.x = std::min(self->Px(kMinTrackWidth), area.Width);
      limits->ptMinTrackSize.y = std::min(self->Px(kMinTrackHeight), area.Height);
      return TRUE;
    }
    // A list of fixed-height rows asks this once, while it is being created, so Dpi must already
    // be right; later changes go through LB_SETITEMHEIGHT in MakeFonts.
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight =
          static_cast<UINT>(self->Px(kRowHeight));
      return TRUE;
    case kDpiChanged:
      self->DpiChanged(dlg, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return TRUE;
    case WM_DRAWITEM:
      self->DrawRow(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    default:
      return FALSE;
  }
}

int DesignDialog::Px(int pixelsAt96) const {
  return app::ScaledPixels(pixelsAt96, Dpi);
}

void DesignDialog::MakeFonts(HWND dlg) {
  // The old fonts are kept until the controls have the new ones, since a control does not own its
  // font and would be left with a dead handle. On the first call they are null.
  const HFONT old[] = {Font, Fixed, FixedBold};
  // "MS Sans Serif", 8 points at 96 dots per inch, as in the about box; the lists in a
  // fixed pitch, so that codes and names line up.
  Font = MakeScaledFont({"MS Sans Serif", 11}, FW_NORMAL, DEFAULT_PITCH | FF_SWISS, Dpi);
  Fixed = MakeScaledFont({"Courier New", 13}, FW_NORMAL, FIXED_PITCH | FF_MODERN, Dpi);
  FixedBold = MakeScaledFont({"Courier New", 13}, FW_BOLD, FIXED_PITCH | FF_MODERN, Dpi);
  for (int id : {IDC_ASOPENEDHEADING, IDC_NOWHEADING, IDC_ASOPENEDPLAN, IDC_NOWPLAN, IDOK}) {
    if (HWND control = GetDlgItem(dlg, id)) {
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font), TRUE);
    }
  }
  for (int id : {IDC_ASOPENEDLIST, IDC_NOWLIST}) {
    if (HWND list = GetDlgItem(dlg, id)) {
      SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(Fixed), TRUE);
      // In a list with fixed-height rows, index 0 sets the height of all rows.
      SendMessageW(list, LB_SETITEMHEIGHT, 0, Px(kRowHeight));
      // A list box does not work out its scroll width from its strings, so without this the
      // horizontal scroll bar would not appear.
      SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(Px(kListExtent)), 0);
    }
  }
  for (HFONT font : old) {
    if (font != nullptr) {
      DeleteObject(font);
    }
  }
}

void DesignDialog::DpiChanged(HWND dlg, int dpi, const RECT& suggested) {
  // Set first, because the fonts and the measures in Layout are derived from it.
  Dpi = dpi;
  MakeFonts(dlg);
  // Windows suggests the frame at the new scale; it is taken whole, as the player's size.
  SetWindowPos(dlg, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // Called outright because SetWindowPos brings a WM_SIZE just when the size changes, while the
  // scaled margins and headings need placing anyway.
  Layout(dlg);
}

void DesignDialog::Build(HWND dlg) {
  SetWindowTextW(dlg, platform::WideText(Contents.Caption).c_str());
  KeepDialogFromRescalingItself(dlg);
  // Read before the lists are created, as they ask for their row height during creation.
  Dpi = DpiOf(dlg);

  // Placed by Layout, which follows the dialog's size.
  auto child = [&](DWORD exStyle, const wchar_t* cls, const char* text, DWORD style, int id,
                   HFONT font) {
    return AddChild(Instance, dlg, id, exStyle, cls, text, style, {}, font);
  };
  child(0, L"STATIC", app::kAsOpenedHeading, SS_LEFT | SS_NOPREFIX, IDC_ASOPENEDHEADING, Font);
  child(0, L"STATIC", app::kAsItIsNowHeading, SS_LEFT | SS_NOPREFIX, IDC_NOWHEADING, Font);
  if (Contents.IsMaze) {
    HWND asOpened = child(WS_EX_CLIENTEDGE, kPlanClass, "", 0, IDC_ASOPENEDPLAN, Font);
    // The window keeps the address of the plan inside Contents, so Contents has to live as long as
    // the window.
    SetWindowLongPtrW(asOpened, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&Contents.PlanAsOpened));
    HWND now = child(WS_EX_CLIENTEDGE, kPlanClass, "", 0, IDC_NOWPLAN, Font);
    SetWindowLongPtrW(now, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&Contents.PlanNow));
  } else {
    // LBS_HASSTRINGS makes the list keep its own copy of each text, so the temporary below may go
    // and DrawRow can fetch it later. LBS_NOINTEGRALHEIGHT stops the list from shrinking to whole
    // rows, which would leave it shorter than its pane.
    const DWORD listStyle = WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_OWNERDRAWFIXED |
                            LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY;
    const std::pair<int, const std::vector<app::DesignRow>*> lists[] = {
        {IDC_ASOPENEDLIST, &Contents.RowsAsOpened}, {IDC_NOWLIST, &Contents.RowsNow}};
    for (const auto& [id, rows] : lists) {
      HWND list = child(WS_EX_CLIENTEDGE, L"LISTBOX", "", listStyle, id, nullptr);
      for (const app::DesignRow& row : *rows) {
        const std::wstring text = platform::WideText(row.Text);
        const auto index =
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        // The changed flag is stored under the index LB_ADDSTRING returned and comes back to
        // DrawRow as itemData.
        SendMessageW(list, LB_SETITEMDATA, static_cast<WPARAM>(index), row.Changed ? 1 : 0);
      }
    }
  }
  HWND close =
      child(0, L"BUTTON", app::kDesignCloseCaption, WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, nullptr);
  // Runs once the controls exist. The children were created with null fonts and get their real
  // ones here.
  MakeFonts(dlg);

  PlaceFrame(dlg, Px(kClientWidth), Px(kClientHeight), nullptr);
  Layout(dlg);
  SetFocus(close);
}

void DesignDialog::Layout(HWND dlg) {
  RECT client;
  GetClientRect(dlg, &client);
  const int w = client.right;
  const int h = client.bottom;
  const int margin = Px(kMargin);
  const int headingHeight = Px(kHeadingHeight);
  const int buttonWidth = Px(kButtonWidth);
  const int buttonHeight = Px(kButtonHeight);
  // Three margins surround two equal panes: at 96 dots per inch a client width of 640 gives (640 -
  // 24) / 2 = 308, so the right pane starts at 16 + 308 = 324 and ends at 632. The clamp keeps a
  // very small window from giving a negative size.
  const int paneWidth = std::max(0, (w - 3 * margin) / 2);
  const int paneTop = margin + headingHeight + Px(4);
  // For a height of 400 the pane starts at 8 + 16 + 4 = 28 and is 400 - 28 - 23 - 16 = 333 high.
  // It ends at 361, one margin above the button at 369.
  const int paneHeight = std::max(0, h - paneTop - buttonHeight - 2 * margin);
  auto place = [&](int id, int x, int y, int cx, int cy) {
    if (HWND control = GetDlgItem(dlg, id)) {
      SetWindowPos(control, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
  };
  const int right = 2 * margin + paneWidth;
  place(IDC_ASOPENEDHEADING, margin, margin, paneWidth, headingHeight);
  place(IDC_NOWHEADING, right, margin, paneWidth, headingHeight);
  for (int id : {IDC_ASOPENEDPLAN, IDC_ASOPENEDLIST}) {
    place(id, margin, paneTop, paneWidth, paneHeight);
  }
  for (int id : {IDC_NOWPLAN, IDC_NOWLIST}) {
    place(id, right, paneTop, paneWidth, paneHeight);
  }
  place(IDOK, w - margin - buttonWidth, h - margin - buttonHeight, buttonWidth, buttonHeight);
  InvalidateRect(dlg, nullptr, TRUE);
}

void DesignDialog::DrawRow(const DRAWITEMSTRUCT& item) {
  // An empty list that has the focus asks for item -1, which has no text to fetch.
  if (item.itemID == static_cast<UINT>(-1)) {
    return;
  }
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const bool changed = item.itemData != 0;
  // Selection wins over the changed colour; a changed row that is selected can still be told by
  // its bold font.
  const COLORREF ground = selected  ? GetSysColor(COLOR_HIGHLIGHT)
                          : changed ? kChangedRow
                                    : GetSysColor(COLOR_WINDOW);
  HBRUSH brush = CreateSolidBrush(ground);
  FillRect(item.hDC, &item.rcItem, brush);
  DeleteObject(brush);
  const auto length = SendMessageW(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0);
  // The length leaves out the closing null, hence the extra character. An error result of -1 is
  // raised to 0, which leaves an empty string.
  std::vector<wchar_t> text(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
  SendMessageW(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(text.data()));
  HGDIOBJ old = SelectObject(item.hDC, changed ? FixedBold : Fixed);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  RECT r = item.rcItem;
  r.left += Px(2);
  DrawTextW(item.hDC, text.data(), -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // The list's DC must be handed back with the font it came with.
  SelectObject(item.hDC, old);
  if ((item.itemState & ODS_FOCUS) != 0) {
    // Drawn last, because the rectangle is made by inverting the pixels beneath it and the fill
    // would cover it.
    DrawFocusRect(item.hDC, &item.rcItem);
  }
}

}  // namespace flipwright::gui
