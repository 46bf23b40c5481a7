// Writing maze plans as SVG: one element per primitive, in the plan's own painting order.
#include "cli/plan_svg.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace flipwright::cli {

namespace {

// Layout sizes in pixels. Both the total size and the panel positions in PlanSvg are built from
// them.
constexpr int kMargin = 24;
constexpr int kTitleHeight = 28;
constexpr int kScaleHeight = 24;
constexpr int kGap = 48;
constexpr int kMinPanelWidth = 160;

// These names are the class selectors in PlanSvg's stylesheet, so a change here needs the same
// change there. The switch has no default, which lets a compiler warn about a kind without a case;
// the last return covers values outside the enumeration.
const char* ClassName(preview::PrimitiveKind kind) {
  switch (kind) {
    case preview::PrimitiveKind::Grid:
      return "grid";
    case preview::PrimitiveKind::Path:
      return "path";
    case preview::PrimitiveKind::Hedge:
      return "hedge";
    case preview::PrimitiveKind::Entrance:
      return "entrance";
    case preview::PrimitiveKind::Exit:
      return "exit";
  }
  return "grid";
}

std::string Colour(preview::PrimitiveKind kind) {
  // Exactly room for "#", six digits and the terminating null. The padding keeps leading zeros, so
  // 0x00FF00 becomes "#00FF00".
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(preview::KindColour(kind)));
  return text;
}

// Text content or an attribute value: the five characters XML reserves escaped, control
// characters and bytes that are not UTF-8 replaced, so any file name gives a valid file.
std::string Escaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the length of the sequence: 0x41 gives 1, 0xC3 gives 2, 0xE2
    // gives 3 and 0xF0 gives 4. A stray continuation byte such as 0x80 gives 0 and counts as
    // invalid.
    size_t length = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xE  ? 3
                    : (c >> 3) == 0x1E ? 4
                                       : 0;
    // The length is checked against the end of the text first, so the loop never reads past it
    // when a sequence is cut short.
    bool valid = length != 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) {
      valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    }
    if (!valid) {
      out += "\xEF\xBF\xBD";  // U+FFFD
      // Only one byte is skipped, so a good character after a broken lead byte survives: 0xC3
      // followed by "A" gives the replacement character and then "A".
      ++i;
      continue;
    }
    // Looking at the first byte is enough, because the escaped characters are all single bytes and
    // a longer sequence starts at 0x80 or above.
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        if (c < 0x20) {
          out += "\xEF\xBF\xBD";
        } else {
          out.append(text, i, length);
        }
    }
    i += length;
  }
  return out;
}

// Wide enough for the plan and for its title, at about 10 pixels a character.
int PanelWidth(const TitledPlan& titled) {
  // size() counts bytes, so a title with multi-byte characters reserves more room than it has
  // characters. A 20-byte title asks for 200 pixels, while an 8-byte one asks for 80 and falls
  // back to the minimum of 160.
  const int title = static_cast<int>(titled.Title.size()) * 10;
  return std::max({kMinPanelWidth, title, titled.Plan.Width * kSvgUnitPixels});
}

// left and top are the plan's upper left corner; the title's baseline sits 10 pixels above it, in
// the band that kTitleHeight reserves.
void WritePlan(std::ostringstream& svg, const TitledPlan& titled, int left, int top) {
  const preview::MazePlan& plan = titled.Plan;
  svg << "<text class=\"title\" x=\"" << left << "\" y=\"" << top - 10 << "\">"
      << Escaped(titled.Title) << "</text>\n";
  // Returns before the group is opened, so the tags stay balanced and the panel still has its
  // title.
  if (plan.Empty) {
    svg << "<text x=\"" << left << "\" y=\"" << top + 20 << "\">no maze entries</text>\n";
    return;
  }
  // The translation lets everything inside the group use plan coordinates scaled by px, without
  // adding the panel's position.
  svg << "<g transform=\"translate(" << left << ' ' << top << ")\">\n";
  auto px = [](int units) { return units * kSvgUnitPixels; };
  // SVG paints in document order, so later primitives cover earlier ones and this order must be
  // kept.
  for (const preview::Primitive& p : plan.Primitives) {
    const char* name = ClassName(p.Kind);
    if (p.IsLine) {
      svg << "<line class=\"" << name
          << (p.Kind == preview::PrimitiveKind::Hedge || p.Kind == preview::PrimitiveKind::Grid
                  ? ""
                  : " door")
          << "\" x1=\"" << px(p.X0) << "\" y1=\"" << px(p.Y0) << "\" x2=\"" << px(p.X1)
          << "\" y2=\"" << px(p.Y1) << "\"/>\n";
    } else {
      // Relies on X0 <= X1 and Y0 <= Y1, as SVG does not allow a negative width or height.
      svg << "<rect class=\"" << name << "\" x=\"" << px(p.X0) << "\" y=\"" << px(p.Y0)
          << "\" width=\"" << px(p.X1 - p.X0) << "\" height=\"" << px(p.Y1 - p.Y0) << "\"/>\n";
    }
  }
  // Labels last, above everything they sit on.
  for (const preview::Primitive& p : plan.Primitives) {
    // An empty label means the kind has none. The label is written without Escaped, so KindLabel
    // must not return characters that XML reserves.
    const char* label = preview::KindLabel(p.Kind);
    if (!p.IsLine && *label != '\0') {
      // y is the text's baseline, and text-anchor centres only horizontally; the extra 4 pixels
      // bring the 10-pixel letters down to about the middle.
      svg << "<text class=\"label " << ClassName(p.Kind) << "\" x=\"" << px(preview::CentreX(p))
          << "\" y=\"" << px(preview::CentreY(p)) + 4 << "\">" << label << "</text>\n";
    }
  }
  svg << "</g>\n";
}

}  // namespace

std::string PlanSvg(const std::vector<TitledPlan>& plans) {
  int width = kMargin;
  int height = 0;
  for (const TitledPlan& p : plans) {
    width += PanelWidth(p) + kGap;
    height = std::max(height, p.Plan.Height * kSvgUnitPixels);
  }
  // The loop added a gap after the last panel too; this swaps it for the right margin. One panel
  // of 160 gives 24 + 160 + 48 - 24 = 208, which is the panel and two margins.
  width += kMargin - kGap;
  const int top = kMargin + kTitleHeight;
  // With a tallest plan of 140 pixels, top is 52 and the height 52 + 140 + 24 + 24 = 240. The
  // scale line's baseline is then at 216, 24 below the plan's bottom edge at 192.
  height += top + kScaleHeight + kMargin;

  using preview::PrimitiveKind;
  std::ostringstream svg;
  // Rectangles, lines and labels of one kind share a class, so the rules name the element as well.
  // The white background comes first to lie beneath everything.
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << ' ' << height << "\">\n"
      << "<style>\n"
      << "text { font-family: sans-serif; font-size: 14px; fill: #202020; }\n"
      << ".title { font-weight: bold; font-size: 16px; }\n"
      << ".label { font-size: 10px; font-weight: bold; text-anchor: middle; }\n"
      << ".grid { stroke: " << Colour(PrimitiveKind::Grid) << "; stroke-width: 1; }\n"
      << "rect.path { fill: " << Colour(PrimitiveKind::Path) << "; }\n"
      << "rect.hedge { fill: " << Colour(PrimitiveKind::Hedge) << "; }\n"
      << "line.hedge { stroke: " << Colour(PrimitiveKind::Hedge)
      << "; stroke-width: 5; stroke-linecap: square; }\n"
      << "rect.entrance { fill: " << Colour(PrimitiveKind::Entrance) << "; fill-opacity: 0.25; }\n"
      << "rect.exit { fill: " << Colour(PrimitiveKind::Exit) << "; fill-opacity: 0.25; }\n"
      << "line.entrance { stroke: " << Colour(PrimitiveKind::Entrance) << "; stroke-width: 7; }\n"
      << "line.exit { stroke: " << Colour(PrimitiveKind::Exit) << "; stroke-width: 7; }\n"
      << "text.entrance { fill: " << Colour(PrimitiveKind::Entrance) << "; }\n"
      << "text.exit { fill: " << Colour(PrimitiveKind::Exit) << "; }\n"
      << "</style>\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n";
  int left = kMargin;
  for (const TitledPlan& p : plans) {
    WritePlan(svg, p, left, top);
    // Must advance by the same step as the width loop above, or panels would drift out of the
    // drawing.
    left += PanelWidth(p) + kGap;
  }
  // Computed from the constants, so the text stays right when the scale changes.
  const int tile = preview::kTileUnits * kSvgUnitPixels;
  svg << "<text class=\"scale\" x=\"" << kMargin << "\" y=\"" << height - kMargin << "\">"
      << "One grid square is one tile (" << tile << " px).</text>\n"
      << "</svg>\n";
  return svg.str();
}

}  // namespace flipwright::cli
