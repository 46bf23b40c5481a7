// The status area of the main window, whose width is fixed: a text that does not fit on
// its one line is shown whole on as many lines as it takes, the area and the window
// growing downwards to hold them, so that no warning is ever left in a line cut short.
// Both front-ends break the lines here, measuring the text in their own font.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace flipwright::app {

// The width, in the caller's pixels, of a piece of UTF-8 text drawn in the area's font.
using TextWidth = std::function<int(std::string_view)>;

struct StatusLines {
  // Each line as it is drawn; a line broken at a space keeps that space at its end, so that
  // the lines together are the text itself, unless Cut.
  std::vector<std::string> Lines;
  // The text needed more than the lines allowed: the last one ends with kCutMark, and the
  // front-end offers the whole text as the area's tooltip.
  bool Cut = false;
};

inline constexpr std::string_view kCutMark = "\xE2\x80\xA6";  // the horizontal ellipsis

// text broken into lines no wider than width: at spaces where it can, and inside a word
// too long for a line (a long name or path) where it must, never inside a character; at
// most maxLines of them (at least one). An empty text has no lines.
StatusLines WrapStatusText(std::string_view text, int width, size_t maxLines,
                           const TextWidth& measure);

// The height of the area holding lines lines: the layout's one-line bar for the first (or
// for none), and the font's line spacing for each further one.
constexpr int StatusAreaHeight(int oneLineHeight, int lineSpacing, size_t lines) {
  return oneLineHeight + (lines > 1 ? static_cast<int>(lines - 1) * lineSpacing : 0);
}

// How many lines an area of at most room pixels holds (at least one).
constexpr size_t StatusLinesThatFit(int room, int oneLineHeight, int lineSpacing) {
  if (room <= oneLineHeight || lineSpacing <= 0) {
    return 1;
  }
  return 1 + static_cast<size_t>((room - oneLineHeight) / lineSpacing);
}

}  // namespace flipwright::app
