// Where every component of the two fixed-size windows stands, in pixels, one table per
// window, and the main window's tab order: read by both front-ends and by their tests.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string_view>

namespace flipwright::app {

struct Bounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// A component under its own name, placed in its parent's client area. The first row of
// each table is the window itself: its client area's size, with no parent.
struct Placement {
  std::string_view Component;
  std::string_view Parent;
  Bounds Rect;
};

inline constexpr Placement kMainFormLayout[] = {
    {"MainForm", "", {0, 0, 227, 176}},  // below the menu bar
    {"SpeedPanel", "MainForm", {0, 0, 227, 30}},
    {"OpenBtn", "SpeedPanel", {10, 2, 25, 25}},
    {"SaveBtn", "SpeedPanel", {34, 2, 25, 25}},
    {"ExitBtn", "SpeedPanel", {67, 2, 25, 25}},
    {"RideTypeEdit", "MainForm", {16, 48, 201, 24}},
    {"NumTrackElementsEdit", "MainForm", {16, 80, 201, 24}},
    {"MirrorButton", "MainForm", {40, 120, 153, 25}},
    {"StatusBar", "MainForm", {0, 157, 227, 19}},
};

// The main window's tab order. SpeedPanel holds the focus when the window first shows,
// but neither Tab nor the mouse gives it the focus.
inline constexpr std::string_view kMainFormTabOrder[] = {"SpeedPanel", "RideTypeEdit",
                                                         "NumTrackElementsEdit", "MirrorButton"};

// Where the focus goes from leaving, a control of kMainFormTabOrder about to be disabled:
// the next after it in that order, the first after the last, for which canTakeFocus(name)
// holds, as Tab would move it; SpeedPanel when there is none, so that the focus is never
// left on a disabled control or nowhere.
template <typename CanTakeFocus>
constexpr std::string_view FocusAfterDisabling(std::string_view leaving,
                                               CanTakeFocus&& canTakeFocus) {
  constexpr size_t count = std::size(kMainFormTabOrder);
  size_t at = 0;
  while (at < count && kMainFormTabOrder[at] != leaving) {
    ++at;
  }
  for (size_t step = 1; at < count && step < count; ++step) {
    const std::string_view next = kMainFormTabOrder[(at + step) % count];
    if (next != kMainFormTabOrder[0] && canTakeFocus(next)) {
      return next;
    }
  }
  return kMainFormTabOrder[0];
}

// The labels have no size of their own: each is as large as its text.
inline constexpr Placement kAboutBoxLayout[] = {
    {"AboutBox", "", {0, 0, 298, 240}},         {"Panel1", "AboutBox", {8, 8, 281, 105}},
    {"ProgramIcon", "Panel1", {8, 8, 137, 89}}, {"ProductName", "Panel1", {176, 16, 0, 0}},
    {"Version", "Panel1", {176, 32, 0, 0}},     {"Copyright", "Panel1", {168, 48, 0, 0}},
    {"Author", "Panel1", {168, 80, 0, 0}},      {"OKButton", "AboutBox", {120, 210, 65, 23}},
    {"Memo1", "AboutBox", {8, 120, 281, 81}},
};

// The bounds of component in layout. A name the table does not hold is the caller's
// fault: in a constant expression it stops the build, at run time it throws.
constexpr Bounds PlaceOf(std::span<const Placement> layout, std::string_view component) {
  for (const Placement& p : layout) {
    if (p.Component == component) {
      return p.Rect;
    }
  }
  throw std::invalid_argument("a component that the layout does not hold");
}

}  // namespace flipwright::app
