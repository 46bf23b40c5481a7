// The status area's lines: greedy, at spaces, within a word only where it must.
#include "app/status_area.h"

namespace flipwright::app {

namespace {

bool ContinuesCharacter(char c) {
  return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// The end of the character that starts at i.
size_t NextCharacter(std::string_view s, size_t i) {
  ++i;
  while (i < s.size() && ContinuesCharacter(s[i])) {
    ++i;
  }
  return i;
}

std::string_view WithoutTrailingSpaces(std::string_view s) {
  while (!s.empty() && s.back() == ' ') {
    s.remove_suffix(1);
  }
  return s;
}

// The longest start of s, ending between two characters, that fits in width: at least one
// character, so that a line always takes something. Searched by halves, so that a path
// thousands of characters long costs few measures.
size_t FittingStart(std::string_view s, int width, const TextWidth& measure) {
  std::vector<size_t> ends;
  for (size_t i = 0; i < s.size(); i = NextCharacter(s, i)) {
    ends.push_back(NextCharacter(s, i));
  }
  size_t low = 0;  // ends[low] is taken whatever it measures
  size_t high = ends.size() - 1;
  while (low < high) {
    const size_t mid = low + (high - low + 1) / 2;
    if (measure(s.substr(0, ends[mid])) <= width) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return ends[low];
}

}  // namespace

StatusLines WrapStatusText(std::string_view text, int width, size_t maxLines,
                           const TextWidth& measure) {
  StatusLines result;
  if (maxLines == 0) {
    maxLines = 1;
  }
  std::string_view rest = text;
  while (!rest.empty()) {
    // The longest run of whole words, each with the spaces after it, that fits.
    size_t take = 0;
    size_t at = 0;
    while (at < rest.size()) {
      size_t end = rest.find(' ', at);
      end = end == std::string_view::npos ? rest.size() : end;
      while (end < rest.size() && rest[end] == ' ') {
        ++end;
      }
      if (measure(WithoutTrailingSpaces(rest.substr(0, end))) > width) {
        break;
      }
      take = end;
      at = end;
    }
    if (take == 0) {
      // Not even its first word fits: as much of it as does.
      take = FittingStart(rest, width, measure);
      // Spaces that follow the cut go with it rather than start the next line.
      while (take < rest.size() && rest[take] == ' ') {
        ++take;
      }
    }
    if (result.Lines.size() + 1 == maxLines && take < rest.size()) {
      // The last line there is room for, and more text after it: as much of the rest as
      // fits with the mark.
      const int room = width - measure(kCutMark);
      std::string_view shown = rest.substr(0, FittingStart(rest, room, measure));
      if (measure(shown) > room) {
        shown = {};
      }
      result.Lines.push_back(std::string(WithoutTrailingSpaces(shown)) + std::string(kCutMark));
      result.Cut = true;
      return result;
    }
    result.Lines.emplace_back(rest.substr(0, take));
    rest.remove_prefix(take);
  }
  return result;
}

}  // namespace flipwright::app
