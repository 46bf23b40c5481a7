// A tool of the page's build, not of the page: what the page's markup and script take from
// their C++ owners, written once at build time as JSON for page/assemble.mjs, so that the
// page restates none of it. The numbers of the operations (core_interface.h), the captions
// of the window's commands (app/commands.h), as a button shows them, the extensions of the
// files the page takes (design/preview_picture.h), and the window's icon as the one XPM
// decoder (pictures/decode_picture.cpp) decodes it, drawn as an SVG of one rectangle a run
// of pixels, sharp at any zoom.
//   flipwright_page_parts OUT.json
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "app/commands.h"
#include "design/preview_picture.h"
#include "pictures/pictures.h"
#include "web/core_interface.h"

namespace {

using namespace flipwright;

// A command's caption as the page's button shows it: without the access key's mark, which a
// browser does not draw, and without the ellipsis a menu item puts after it.
std::string ButtonCaption(std::string_view component) {
  std::string caption;
  for (const char c : std::string_view(app::CommandOf(component).Caption)) {
    if (c != '&') {
      caption += c;
    }
  }
  if (caption.ends_with("...")) {
    caption.resize(caption.size() - 3);
  }
  return caption;
}

std::string Hex(const std::uint8_t* rgb) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex = "#";
  for (int i = 0; i < 3; ++i) {
    hex += kDigits[rgb[i] >> 4];
    hex += kDigits[rgb[i] & 15];
  }
  return hex;
}

// The icon of side pixels as an SVG, each run of one colour in a row one rectangle.
std::string IconSvg(int side) {
  for (const pictures::IconImage& icon : pictures::MainFormIcon) {
    if (icon.Size != side) {
      continue;
    }
    const auto decoded = pictures::DecodePicture(icon.Xpm);
    if (!decoded) {
      return "";
    }
    std::string rects;
    for (int y = 0; y < decoded->Height; ++y) {
      for (int x = 0; x < decoded->Width;) {
        const std::uint8_t* pixel = decoded->Pixel(x, y);
        int end = x + 1;
        while (end < decoded->Width && std::equal(pixel, pixel + 4, decoded->Pixel(end, y))) {
          ++end;
        }
        if (pixel[3] != 0) {
          rects += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                   "\" width=\"" + std::to_string(end - x) + "\" height=\"1\" fill=\"" +
                   Hex(pixel) + "\"/>";
        }
        x = end;
      }
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
           std::to_string(decoded->Width) + " " + std::to_string(decoded->Height) +
           "\" shape-rendering=\"crispEdges\">" + rects + "</svg>";
  }
  return "";
}

// What the file chooser offers: each extension as the games write it and in lower case, as
// a player's copy may have it; the core takes either, and decides what each file is.
std::string AcceptedExtensions() {
  std::string accept;
  for (const std::string_view extension :
       {kDesignExtension, kSequelDesignExtension, kPictureExtension}) {
    std::string lower(extension);
    for (char& c : lower) {
      c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    accept += (accept.empty() ? "" : ",") + std::string(extension) + "," + lower;
  }
  return accept;
}

// text as a JSON string; the captions and the SVG hold no control characters.
std::string Json(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
    }
    json += c;
  }
  return json + '"';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: flipwright_page_parts OUT.json\n", stderr);
    return 2;
  }
  // The icon the masthead shows at 48 pixels, which the tab takes too.
  const std::string icon = IconSvg(48);
  if (icon.empty()) {
    std::fputs("flipwright_page_parts: the 48-pixel icon did not decode\n", stderr);
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << "{\n"
      << "  \"operations\": {\"mirror\": " << kFlipwrightMirror
      << ", \"reverse\": " << kFlipwrightReverse << "},\n"
      << "  \"captions\": {\"mirror\": " << Json(ButtonCaption("MirrorButton"))
      << ", \"reverse\": " << Json(ButtonCaption("ReverseItem"))
      << ", \"design\": " << Json(ButtonCaption("DesignItem")) << "},\n"
      << "  \"extensions\": {\"design\": " << Json(kDesignExtension)
      << ", \"sequel\": " << Json(kSequelDesignExtension)
      << ", \"picture\": " << Json(kPictureExtension)
      << ", \"accept\": " << Json(AcceptedExtensions()) << "},\n"
      << "  \"icon\": " << Json(icon) << "\n"
      << "}\n";
  out.close();
  return out ? 0 : 1;
}
