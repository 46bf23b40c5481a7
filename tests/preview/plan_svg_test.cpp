// The plan as SVG: one element per primitive in painting order, doors marked as the style
// decides, every rule taken from the style, and titles that stay valid XML.
#include "preview/plan_svg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "design/contents.h"
#include "preview/plan_style.h"
#include "support/maze_fixture.h"

namespace flipwright {
namespace {

using preview::MazePlan;
using preview::Primitive;
using preview::PrimitiveKind;

std::vector<std::string> Lines(const std::string& text, const std::string& start) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(start, 0) == 0) {
      found.push_back(line);
    }
  }
  return found;
}

std::string Svg(const MazePlan& plan, const std::string& title = "maze.TD4") {
  return preview::PlanSvg({{title, plan}});
}

// One line of every kind and one rectangle of every kind, whether the plan makes it or not.
MazePlan EveryKind() {
  MazePlan plan;
  plan.Empty = false;
  plan.Width = plan.Height = preview::kTileUnits;
  for (const PrimitiveKind kind : preview::kPrimitiveKinds) {
    plan.Primitives.push_back({kind, false, 0, 0, 4, 4});
    plan.Primitives.push_back({kind, true, 0, 0, 4, 0});
  }
  return plan;
}

// What lies between a drawing's <g> and </g>: the plan's shapes, and labels where it has them.
std::vector<std::string> Drawing(const std::string& svg) {
  std::vector<std::string> body;
  bool inside = false;
  for (const std::string& l : Lines(svg, "<")) {
    if (l == "</g>") {
      inside = false;
    } else if (inside) {
      body.push_back(l);
    } else if (l.rfind("<g ", 0) == 0) {
      inside = true;
    }
  }
  return body;
}

MazePlan KnownPlan() {
  ByteStream data(test::KnownPlanMaze());
  DesignState state;
  ScanMaze(data, state);
  return preview::BuildMazePlan(data, state);
}

TEST(PlanSvg, MarksAsDoorsTheLinesTheStyleCallsDoors) {
  const MazePlan plan = EveryKind();
  const std::vector<std::string> lines = Lines(Svg(plan), "<line ");
  std::vector<const Primitive*> drawn;
  for (const Primitive& p : plan.Primitives) {
    if (p.IsLine) {
      drawn.push_back(&p);
    }
  }
  ASSERT_EQ(lines.size(), drawn.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].find(" door\"") != std::string::npos, preview::IsDoor(*drawn[i]))
        << lines[i];
  }
}

TEST(PlanSvg, EveryKindIsStyledAsTheWindowsPaintIt) {
  const std::string svg = Svg(EveryKind());
  const char* names[] = {"grid", "path", "hedge", "entrance", "exit"};
  for (const PrimitiveKind kind : preview::kPrimitiveKinds) {
    const std::string name = names[static_cast<int>(kind)];
    const preview::LineStyle pen =
        preview::PlanLineStyle({kind, true, 0, 0, 4, 0}, preview::kPlanUnitPixels);
    const std::vector<std::string> strokes = Lines(svg, "line." + name + " ");
    ASSERT_EQ(strokes.size(), 1u) << name;
    // Read with sscanf, not <regex>: GCC 12 warns inside <regex> under the sanitizers.
    unsigned colour = 0;
    double width = 0;
    char cap[16] = {};
    int end = -1;
    std::sscanf(strokes[0].c_str(),
                "line.%*s { stroke: #%6x; stroke-width: %lf; stroke-linecap: %15[a-z]; }%n",
                &colour, &width, cap, &end);
    ASSERT_EQ(end, static_cast<int>(strokes[0].size())) << strokes[0];
    EXPECT_EQ(colour, pen.Colour) << name;
    EXPECT_DOUBLE_EQ(width, pen.Width) << name;
    EXPECT_STREQ(cap, pen.Cap == preview::LineCap::Square ? "square" : "butt") << name;

    const std::vector<std::string> fills = Lines(svg, "rect." + name + " ");
    ASSERT_EQ(fills.size(), 1u) << name;
    unsigned fill = 0;
    end = -1;
    std::sscanf(fills[0].c_str(), "rect.%*s { fill: #%6x; }%n", &fill, &end);
    ASSERT_EQ(end, static_cast<int>(fills[0].size())) << fills[0];
    EXPECT_EQ(fill, preview::KindFillColour(kind)) << name;
  }
}

TEST(PlanSvg, DrawsEachPrimitiveOnceInThePlansOrder) {
  const MazePlan plan = KnownPlan();
  const std::string svg = Svg(plan);
  std::vector<std::string> shapes;
  for (const std::string& l : Lines(svg, "<")) {
    if (l.rfind("<line ", 0) == 0 || (l.rfind("<rect class", 0) == 0)) {
      shapes.push_back(l);
    }
  }
  ASSERT_EQ(shapes.size(), plan.Primitives.size());
  const int u = preview::kPlanUnitPixels;
  for (size_t i = 0; i < shapes.size(); ++i) {
    const Primitive& p = plan.Primitives[i];
    std::ostringstream want;
    if (p.IsLine) {
      want << "x1=\"" << p.X0 * u << "\" y1=\"" << p.Y0 * u << "\" x2=\"" << p.X1 * u << "\" y2=\""
           << p.Y1 * u << "\"/>";
    } else {
      want << "x=\"" << p.X0 * u << "\" y=\"" << p.Y0 * u << "\" width=\"" << (p.X1 - p.X0) * u
           << "\" height=\"" << (p.Y1 - p.Y0) * u << "\"/>";
    }
    EXPECT_NE(shapes[i].find(want.str()), std::string::npos) << i << ": " << shapes[i];
  }
  EXPECT_EQ(Lines(svg, "<text class=\"label entrance\"").size(), 1u);
  EXPECT_EQ(Lines(svg, "<text class=\"label exit\"").size(), 1u);
}

TEST(PlanSvg, TitlesStayValidXmlWhateverTheFileName) {
  struct Case {
    std::string Title;
    std::string Shown;
  };
  const Case cases[] = {
      {"Loop: The Return.TD4", "Loop: The Return.TD4"},
      {"a<b>&\"c'.TD4", "a&lt;b&gt;&amp;&quot;c&apos;.TD4"},
      {"Caf\xC3\xA9.TD4", "Caf\xC3\xA9.TD4"},          // UTF-8 kept
      {"Caf\xE9.TD4", "Caf\xEF\xBF\xBD.TD4"},          // a lone code-page byte replaced
      {"tab\there", "tab\xEF\xBF\xBDhere"},            // a control character replaced
      {"cut\xE2\x82", "cut\xEF\xBF\xBD\xEF\xBF\xBD"},  // a sequence cut short
  };
  MazePlan empty;
  for (const Case& c : cases) {
    const std::vector<std::string> titles = Lines(Svg(empty, c.Title), "<text class=\"title\"");
    ASSERT_EQ(titles.size(), 1u) << c.Title;
    EXPECT_NE(titles[0].find(">" + c.Shown + "</text>"), std::string::npos) << titles[0];
  }
}

// The picture a page sets its own words around is the titled drawing's very shapes, without
// a word in it, and as wide as the plan whatever the title: a long name no longer shrinks
// the maze.
TEST(PlanPictureSvg, IsTheTitledDrawingWithoutItsWords) {
  const MazePlan plan = KnownPlan();
  std::vector<std::string> titled = Drawing(Svg(plan, std::string(300, 'M') + ".TD4"));
  std::erase_if(titled, [](const std::string& l) { return l.rfind("<text", 0) == 0; });
  const std::string picture = preview::PlanPictureSvg(plan);
  EXPECT_EQ(Drawing(picture), titled);
  EXPECT_TRUE(Lines(picture, "<text").empty()) << picture;
  const int width = plan.Width * preview::kPlanUnitPixels + 2 * preview::kPlanMargin;
  EXPECT_NE(picture.find("width=\"" + std::to_string(width) + "\""), std::string::npos);
  EXPECT_EQ(preview::PlanPictureSvg(MazePlan{}), "");
}

// Each label sits at the centre of its own tile, as the drawing had it, given as fractions of
// the picture, so that a page can lay its text over the picture at any size.
TEST(PlanLabels, EachLabelIsAtTheCentreOfItsTile) {
  const MazePlan plan = KnownPlan();
  const std::vector<preview::PlanLabel> labels = preview::PlanLabels(plan);
  ASSERT_EQ(labels.size(), 2u);
  const double width = plan.Width * preview::kPlanUnitPixels + 2 * preview::kPlanMargin;
  const double height = plan.Height * preview::kPlanUnitPixels + 2 * preview::kPlanMargin;
  for (const preview::PlanLabel& label : labels) {
    EXPECT_EQ(label.Text, preview::KindLabel(label.Kind));
    const auto tile =
        std::find_if(plan.Primitives.begin(), plan.Primitives.end(),
                     [&](const Primitive& p) { return !p.IsLine && p.Kind == label.Kind; });
    ASSERT_NE(tile, plan.Primitives.end()) << label.Text;
    const double u = preview::kPlanUnitPixels;
    EXPECT_DOUBLE_EQ(label.X * width, preview::kPlanMargin + (tile->X0 + tile->X1) / 2 * u);
    EXPECT_DOUBLE_EQ(label.Y * height, preview::kPlanMargin + (tile->Y0 + tile->Y1) / 2 * u);
  }
  EXPECT_NE(labels[0].Kind, labels[1].Kind);
  EXPECT_TRUE(preview::PlanLabels(MazePlan{}).empty());
}

}  // namespace
}  // namespace flipwright
