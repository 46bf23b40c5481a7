// Decodes the XPM subset our pictures are written in. Every count in the header is checked
// against the lines actually given, so damaged data fails instead of reading stray memory.
#include <charconv>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "pictures/pictures.h"

namespace flipwright::pictures {
namespace {

struct Colour {
  std::uint8_t R, G, B, A;
};

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (true) {
    pos = text.find_first_not_of(" \t", pos);
    if (pos == std::string_view::npos) {
      return words;
    }
    const std::size_t end = text.find_first_of(" \t", pos);
    words.push_back(text.substr(pos, end == std::string_view::npos ? end : end - pos));
    if (end == std::string_view::npos) {
      return words;
    }
    pos = end;
  }
}

std::optional<int> Number(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) {
    return std::nullopt;
  }
  return value;
}

bool IsNone(std::string_view value) {
  constexpr std::string_view kNone = "none";
  if (value.size() != kNone.size()) {
    return false;
  }
  for (std::size_t i = 0; i < kNone.size(); ++i) {
    const char c = value[i];
    if (c != kNone[i] && c != kNone[i] - ('a' - 'A')) {
      return false;
    }
  }
  return true;
}

std::optional<Colour> ParseColour(std::string_view value) {
  if (IsNone(value)) {
    return Colour{0, 0, 0, 0};
  }
  if (value.size() != 7 || value[0] != '#') {
    return std::nullopt;
  }
  std::uint8_t channel[3];
  for (std::size_t i = 0; i < 3; ++i) {
    // from_chars takes no sign for an unsigned type, so only two hex digits pass.
    const char* first = value.data() + 1 + 2 * i;
    const auto [end, error] = std::from_chars(first, first + 2, channel[i], 16);
    if (error != std::errc{} || end != first + 2) {
      return std::nullopt;
    }
  }
  return Colour{channel[0], channel[1], channel[2], 255};
}

// One colour line: the pixel's characters, then pairs of key and value, of which the value
// under "c" is the colour.
std::optional<std::pair<std::string_view, Colour>> ParseColourLine(const char* line,
                                                                   std::size_t cpp) {
  if (line == nullptr) {
    return std::nullopt;
  }
  const std::string_view text(line);
  if (text.size() < cpp) {
    return std::nullopt;
  }
  const std::vector<std::string_view> words = Words(text.substr(cpp));
  if (words.empty() || words.size() % 2 != 0) {
    return std::nullopt;
  }
  std::optional<Colour> colour;
  for (std::size_t i = 0; i < words.size(); i += 2) {
    if (words[i] == "c") {
      colour = ParseColour(words[i + 1]);
      if (!colour) {
        return std::nullopt;
      }
    }
  }
  if (!colour) {
    return std::nullopt;
  }
  return std::pair{text.substr(0, cpp), *colour};
}

}  // namespace

std::optional<DecodedPicture> DecodePicture(XpmLines xpm) {
  if (xpm.empty() || xpm[0] == nullptr) {
    return std::nullopt;
  }
  const std::vector<std::string_view> header = Words(xpm[0]);
  if (header.size() < 4) {  // hot spot and extension marks may follow; they are ignored
    return std::nullopt;
  }
  const std::optional<int> width = Number(header[0]);
  const std::optional<int> height = Number(header[1]);
  const std::optional<int> colourCount = Number(header[2]);
  const std::optional<int> charsPerPixel = Number(header[3]);
  if (!width || !height || !colourCount || !charsPerPixel || *width < 1 ||
      *width > kMaxPictureSide || *height < 1 || *height > kMaxPictureSide || *colourCount < 1 ||
      *charsPerPixel < 1 || *charsPerPixel > 8) {
    return std::nullopt;
  }
  const auto w = static_cast<std::size_t>(*width);
  const auto h = static_cast<std::size_t>(*height);
  const auto colours = static_cast<std::size_t>(*colourCount);
  const auto cpp = static_cast<std::size_t>(*charsPerPixel);
  if (xpm.size() < 1 + colours + h) {
    return std::nullopt;
  }

  // Characters declared twice would make the picture ambiguous: refused too.
  std::unordered_map<std::string_view, Colour> palette;
  for (std::size_t i = 0; i < colours; ++i) {
    const auto entry = ParseColourLine(xpm[1 + i], cpp);
    if (!entry || !palette.insert(*entry).second) {
      return std::nullopt;
    }
  }
  // With one or two characters a pixel, as our pictures are written, every possible key has
  // a place in a table, and a pixel costs one look-up: hashing each pixel's characters took
  // a fifth of the window's start-up, most of it on the icon's 256 x 256 pixels.
  std::vector<std::int32_t> keyed;
  std::vector<Colour> byIndex;
  if (cpp <= 2) {
    keyed.assign(std::size_t{1} << (8 * cpp), -1);
    for (const auto& [key, colour] : palette) {
      std::size_t at = 0;
      for (const char c : key) {
        at = at << 8 | static_cast<unsigned char>(c);
      }
      keyed[at] = static_cast<std::int32_t>(byIndex.size());
      byIndex.push_back(colour);
    }
  }

  DecodedPicture picture;
  picture.Width = *width;
  picture.Height = *height;
  picture.Rgba.resize(w * h * 4);
  std::uint8_t* out = picture.Rgba.data();
  for (std::size_t y = 0; y < h; ++y) {
    const char* line = xpm[1 + colours + y];
    if (line == nullptr || std::strlen(line) != w * cpp) {
      return std::nullopt;
    }
    const std::string_view row(line, w * cpp);
    for (std::size_t x = 0; x < w; ++x) {
      const Colour* colour = nullptr;
      if (!keyed.empty()) {
        std::size_t at = 0;
        for (std::size_t i = 0; i < cpp; ++i) {
          at = at << 8 | static_cast<unsigned char>(row[x * cpp + i]);
        }
        colour = keyed[at] < 0 ? nullptr : &byIndex[static_cast<std::size_t>(keyed[at])];
      } else {
        const auto found = palette.find(row.substr(x * cpp, cpp));
        colour = found == palette.end() ? nullptr : &found->second;
      }
      if (colour == nullptr) {
        return std::nullopt;
      }
      const Colour& c = *colour;
      *out++ = c.R;
      *out++ = c.G;
      *out++ = c.B;
      *out++ = c.A;
    }
  }
  return picture;
}

}  // namespace flipwright::pictures
