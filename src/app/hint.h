// A hint in the class library's two parts, "short|long": the short part is the tooltip,
// the long part the status-line text. A hint without a bar is both.
#pragma once

#include <string_view>

namespace flipwright::app {

constexpr std::string_view ShortHint(std::string_view hint) {
  const auto bar = hint.find('|');
  return bar == std::string_view::npos ? hint : hint.substr(0, bar);
}

constexpr std::string_view LongHint(std::string_view hint) {
  const auto bar = hint.find('|');
  return bar == std::string_view::npos ? hint : hint.substr(bar + 1);
}

}  // namespace flipwright::app
