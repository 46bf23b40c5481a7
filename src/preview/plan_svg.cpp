// Writing maze plans as SVG: one element per primitive, in the plan's own painting order.
#include "preview/plan_svg.h"

#include <algorithm>
#include <locale>
#include <sstream>

#include "preview/plan_style.h"

namespace flipwright::preview {

namespace {

constexpr int kMargin = 24;
constexpr int kTitleHeight = 28;
constexpr int kScaleHeight = 24;
constexpr int kGap = 48;
constexpr int kMinPanelWidth = 160;

const char* ClassName(PrimitiveKind kind) {
  switch (kind) {
    case PrimitiveKind::Grid:
      return "grid";
    case PrimitiveKind::Path:
      return "path";
    case PrimitiveKind::Hedge:
      return "hedge";
    case PrimitiveKind::Entrance:
      return "entrance";
    case PrimitiveKind::Exit:
      return "exit";
  }
  return "grid";
}

// The centre of a rectangle primitive, in plan units, for its label.
int CentreX(const Primitive& p) {
  return (p.X0 + p.X1) / 2;
}
int CentreY(const Primitive& p) {
  return (p.Y0 + p.Y1) / 2;
}

// One rule a kind for each element, from the style every painter takes.
void WriteStyle(std::ostringstream& svg) {
  for (const PrimitiveKind kind : kPrimitiveKinds) {
    const char* name = ClassName(kind);
    const LineStyle pen = PlanLineStyle({kind, true, 0, 0, 0, 0}, kPlanUnitPixels);
    svg << "rect." << name << " { fill: " << HexColour(KindFillColour(kind)) << "; }\n"
        << "line." << name << " { stroke: " << HexColour(pen.Colour)
        << "; stroke-width: " << pen.Width
        << "; stroke-linecap: " << (pen.Cap == LineCap::Square ? "square" : "butt") << "; }\n";
    if (*KindLabel(kind) != '\0') {
      svg << "text." << name << " { fill: " << HexColour(KindColour(kind)) << "; }\n";
    }
  }
}

// Text content or an attribute value: the five characters XML reserves escaped, control
// characters and bytes that are not UTF-8 replaced, so any file name gives a valid file.
std::string Escaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t length = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xE  ? 3
                    : (c >> 3) == 0x1E ? 4
                                       : 0;
    bool valid = length != 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) {
      valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    }
    if (!valid) {
      out += "\xEF\xBF\xBD";  // U+FFFD
      ++i;
      continue;
    }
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
  const int title = static_cast<int>(titled.Title.size()) * 10;
  return std::max({kMinPanelWidth, title, titled.Plan.Width * kPlanUnitPixels});
}

int Px(int units) {
  return units * kPlanUnitPixels;
}

// The plan's primitives in its painting order, at left, top; then, where the drawing carries
// them, its labels, above everything they sit on.
void WriteDrawing(std::ostringstream& svg, const MazePlan& plan, int left, int top, bool labels) {
  svg << "<g transform=\"translate(" << left << ' ' << top << ")\">\n";
  for (const Primitive& p : plan.Primitives) {
    const char* name = ClassName(p.Kind);
    if (p.IsLine) {
      svg << "<line class=\"" << name << (IsDoor(p) ? " door" : "") << "\" x1=\"" << Px(p.X0)
          << "\" y1=\"" << Px(p.Y0) << "\" x2=\"" << Px(p.X1) << "\" y2=\"" << Px(p.Y1) << "\"/>\n";
    } else {
      svg << "<rect class=\"" << name << "\" x=\"" << Px(p.X0) << "\" y=\"" << Px(p.Y0)
          << "\" width=\"" << Px(p.X1 - p.X0) << "\" height=\"" << Px(p.Y1 - p.Y0) << "\"/>\n";
    }
  }
  for (const Primitive& p : plan.Primitives) {
    const char* label = KindLabel(p.Kind);
    if (labels && !p.IsLine && *label != '\0') {
      svg << "<text class=\"label " << ClassName(p.Kind) << "\" x=\"" << Px(CentreX(p)) << "\" y=\""
          << Px(CentreY(p)) + 4 << "\">" << label << "</text>\n";
    }
  }
  svg << "</g>\n";
}

void WritePlan(std::ostringstream& svg, const TitledPlan& titled, int left, int top) {
  svg << "<text class=\"title\" x=\"" << left << "\" y=\"" << top - 10 << "\">"
      << Escaped(titled.Title) << "</text>\n";
  if (titled.Plan.Empty) {
    svg << "<text x=\"" << left << "\" y=\"" << top + 20 << "\">" << kNoMazeEntriesText
        << "</text>\n";
    return;
  }
  WriteDrawing(svg, titled.Plan, left, top, true);
}

// The head of a drawing width by height: its size, its style sheet and its white ground.
void WriteHead(std::ostringstream& svg, int width, int height) {
  svg.imbue(std::locale::classic());  // numbers as SVG reads them, whatever the program's locale
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << ' ' << height << "\">\n"
      << "<style>\n"
      << "text { font-family: sans-serif; font-size: 14px; fill: #202020; }\n"
      << ".title { font-weight: bold; font-size: 16px; }\n"
      << ".label { font-size: " << LabelPixels(kPlanUnitPixels)
      << "px; font-weight: bold; text-anchor: middle; }\n";
  WriteStyle(svg);
  svg << "</style>\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n";
}

int PictureWidth(const MazePlan& plan) {
  return Px(plan.Width) + 2 * kPlanMargin;
}
int PictureHeight(const MazePlan& plan) {
  return Px(plan.Height) + 2 * kPlanMargin;
}

}  // namespace

std::string AsOpenedTitle(const std::string& name) {
  return name + " (as opened)";
}

std::string MirrorImageTitle(const std::string& mirrorName) {
  return mirrorName + " (mirror image)";
}

std::string PlanSvg(const std::vector<TitledPlan>& plans) {
  int width = kMargin;
  int height = 0;
  for (const TitledPlan& p : plans) {
    width += PanelWidth(p) + kGap;
    height = std::max(height, Px(p.Plan.Height));
  }
  width += kMargin - kGap;
  const int top = kMargin + kTitleHeight;
  height += top + kScaleHeight + kMargin;

  std::ostringstream svg;
  WriteHead(svg, width, height);
  int left = kMargin;
  for (const TitledPlan& p : plans) {
    WritePlan(svg, p, left, top);
    left += PanelWidth(p) + kGap;
  }
  svg << "<text class=\"scale\" x=\"" << kMargin << "\" y=\"" << height - kMargin << "\">"
      << kPlanScaleText << "</text>\n"
      << "</svg>\n";
  return svg.str();
}

std::string PlanPictureSvg(const MazePlan& plan) {
  if (plan.Empty) {
    return {};
  }
  std::ostringstream svg;
  WriteHead(svg, PictureWidth(plan), PictureHeight(plan));
  WriteDrawing(svg, plan, kPlanMargin, kPlanMargin, false);
  svg << "</svg>\n";
  return svg.str();
}

std::vector<PlanLabel> PlanLabels(const MazePlan& plan) {
  std::vector<PlanLabel> labels;
  if (plan.Empty) {
    return labels;
  }
  const double width = PictureWidth(plan);
  const double height = PictureHeight(plan);
  for (const Primitive& p : plan.Primitives) {
    const char* label = KindLabel(p.Kind);
    if (!p.IsLine && *label != '\0') {
      labels.push_back({p.Kind, label, (kPlanMargin + Px(CentreX(p))) / width,
                        (kPlanMargin + Px(CentreY(p))) / height});
    }
  }
  return labels;
}

}  // namespace flipwright::preview
