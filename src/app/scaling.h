// The windows at a screen's scale: layout.h's pixels are those of 96 dots per inch, and
// every front-end that places, sizes or draws at another DPI takes its numbers from here,
// so that the main window and both dialogs round alike and round once.
#pragma once

#include <span>
#include <string_view>

#include "app/layout.h"

namespace flipwright::app {

// The DPI the layout's pixels and the form's fonts are given at: 100%.
inline constexpr int kLayoutDpi = 96;

// pixels at kLayoutDpi as many at dpi, to the nearest, halves away from zero. Integers
// only, so that no front-end's floating point can round one edge otherwise.
constexpr int ScaledPixels(int pixels, int dpi) {
  const long long product = static_cast<long long>(pixels) * dpi;
  const long long half = kLayoutDpi / 2;
  return static_cast<int>(product >= 0 ? (product + half) / kLayoutDpi
                                       : -((-product + half) / kLayoutDpi));
}

// A rectangle at dpi. Its edges are scaled, not its size, so that components that meet at
// 96 DPI (the status bar and the client area's bottom, the panels' insides) still meet.
constexpr Bounds ScaledBounds(const Bounds& at96, int dpi) {
  const int left = ScaledPixels(at96.Left, dpi);
  const int top = ScaledPixels(at96.Top, dpi);
  return {left, top, ScaledPixels(at96.Left + at96.Width, dpi) - left,
          ScaledPixels(at96.Top + at96.Height, dpi) - top};
}

// Where layout puts component at dpi, in its parent's client area at that DPI.
constexpr Bounds ScaledPlaceOf(std::span<const Placement> layout, std::string_view component,
                               int dpi) {
  return ScaledBounds(PlaceOf(layout, component), dpi);
}

// A window's frame as it would stand (wanted: where and how large), made to lie wholly in
// area, the work area of the screen it opens on (the screen less its task bars and
// panels): cut to the area's size where it is larger, then moved the least that brings it
// inside. A window so cut scrolls its lists rather than running off the screen.
constexpr Bounds FitInArea(const Bounds& wanted, const Bounds& area) {
  Bounds fitted = wanted;
  fitted.Width = wanted.Width < area.Width ? wanted.Width : area.Width;
  fitted.Height = wanted.Height < area.Height ? wanted.Height : area.Height;
  const int right = area.Left + area.Width - fitted.Width;
  const int bottom = area.Top + area.Height - fitted.Height;
  fitted.Left = wanted.Left > right ? right : wanted.Left;
  fitted.Left = fitted.Left < area.Left ? area.Left : fitted.Left;
  fitted.Top = wanted.Top > bottom ? bottom : wanted.Top;
  fitted.Top = fitted.Top < area.Top ? area.Top : fitted.Top;
  return fitted;
}

// A frame of width x height centred on within (a window's owner, or the work area), then
// fitted into area.
constexpr Bounds CentredInArea(int width, int height, const Bounds& within, const Bounds& area) {
  return FitInArea({within.Left + (within.Width - width) / 2,
                    within.Top + (within.Height - height) / 2, width, height},
                   area);
}

// A font as the form names it at 96 DPI, and the font to make at dpi.
struct FontSpec {
  std::string_view Face;
  int Pixels = 0;  // the characters' height, without the cell's leading
};

// Whether face is one of the form's bitmap faces, "MS Sans Serif" and "System", which have
// only a few fixed sizes: at any DPI but 96 the system would draw the nearest size, too
// small or enlarged.
constexpr bool IsBitmapFace(std::string_view face) {
  return face == "MS Sans Serif" || face == "System";
}

// At 96 DPI the form's font as it is; at any other, its height scaled and, for a bitmap
// face, Windows' own outline substitute for it, "Microsoft Sans Serif". A front-end gives
// the substitute the weight the system draws the bitmap face in (System is bold on Windows).
constexpr FontSpec ScaledFont(const FontSpec& at96, int dpi) {
  if (dpi == kLayoutDpi) {
    return at96;
  }
  return {IsBitmapFace(at96.Face) ? "Microsoft Sans Serif" : at96.Face,
          ScaledPixels(at96.Pixels, dpi)};
}

}  // namespace flipwright::app
