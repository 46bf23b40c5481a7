// The two windows' layout tables: the form's own numbers, and a shape both front-ends can
// build (every parent named before its children, every child inside its parent).
#include "app/layout.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace flipwright::app::testing {
namespace {

// The defaulted equality compares every member, so EXPECT_EQ can match whole tables at once; one
// changed number in any row fails the comparison.
struct Row {
  std::string Component, Parent;
  int Left, Top, Width, Height;
  bool operator==(const Row&) const = default;
};

// Copies each placement into a flat row in table order. The result keeps that order, so a test
// comparing it also fails when two components merely swap places.
std::vector<Row> Rows(std::span<const Placement> layout) {
  std::vector<Row> rows;
  for (const Placement& p : layout) {
    rows.push_back({std::string(p.Component), std::string(p.Parent), p.Rect.Left, p.Rect.Top,
                    p.Rect.Width, p.Rect.Height});
  }
  return rows;
}

TEST(Layout, TheMainFormIsLaidOutAsDesigned) {
  const std::vector<Row> expected = {
      {"MainForm", "", 0, 0, 227, 176},
      {"SpeedPanel", "MainForm", 0, 0, 227, 30},
      {"OpenBtn", "SpeedPanel", 10, 2, 25, 25},
      {"SaveBtn", "SpeedPanel", 34, 2, 25, 25},
      {"ExitBtn", "SpeedPanel", 67, 2, 25, 25},
      {"RideTypeEdit", "MainForm", 16, 48, 201, 24},
      {"NumTrackElementsEdit", "MainForm", 16, 80, 201, 24},
      {"MirrorButton", "MainForm", 40, 120, 153, 25},
      {"StatusBar", "MainForm", 0, 157, 227, 19},
  };
  EXPECT_EQ(Rows(kMainFormLayout), expected);
}

TEST(Layout, TheAboutBoxIsLaidOutAsDesigned) {
  const std::vector<Row> expected = {
      {"AboutBox", "", 0, 0, 298, 240},         {"Panel1", "AboutBox", 8, 8, 281, 105},
      {"ProgramIcon", "Panel1", 8, 8, 137, 89}, {"ProductName", "Panel1", 176, 16, 0, 0},
      {"Version", "Panel1", 176, 32, 0, 0},     {"Copyright", "Panel1", 168, 48, 0, 0},
      {"Author", "Panel1", 168, 80, 0, 0},      {"OKButton", "AboutBox", 120, 210, 65, 23},
      {"Memo1", "AboutBox", 8, 120, 281, 81},
  };
  EXPECT_EQ(Rows(kAboutBoxLayout), expected);
}

TEST(Layout, EachComponentLiesInsideAParentNamedBeforeIt) {
  for (const std::span<const Placement> layout :
       {std::span<const Placement>(kMainFormLayout), std::span<const Placement>(kAboutBoxLayout)}) {
    SCOPED_TRACE(std::string(layout.front().Component));
    EXPECT_TRUE(layout.front().Parent.empty());
    std::set<std::string_view> named;
    for (const Placement& p : layout) {
      EXPECT_TRUE(named.insert(p.Component).second) << p.Component << " twice";
      // A component without a parent has nothing to be measured against, so only its name is
      // checked.
      if (p.Parent.empty()) {
        continue;
      }
      // This has to be an ASSERT: PlaceOf throws for a name the table does not hold, so the test
      // must stop here before looking the parent up.
      ASSERT_EQ(named.count(p.Parent), 1u) << p.Component << " before its parent";
      const Bounds parent = PlaceOf(layout, p.Parent);
      EXPECT_GE(p.Rect.Left, 0) << p.Component;
      EXPECT_GE(p.Rect.Top, 0) << p.Component;
      // Left and Top count from the parent's own corner, so they are compared with its size, not
      // its position. Touching the edge is allowed: StatusBar ends at 157 + 19 = 176, exactly
      // MainForm's height.
      EXPECT_LE(p.Rect.Left + p.Rect.Width, parent.Width) << p.Component;
      EXPECT_LE(p.Rect.Top + p.Rect.Height, parent.Height) << p.Component;
    }
  }
}

// Where the focus goes from a control being disabled: on along the tab order, round from
// the last to the first, past whatever cannot take it, and to the tool bar's panel when
// nothing else can, as for a control outside the order.
TEST(Layout, TheFocusOfADisabledControlGoesOnInTheTabOrder) {
  // The rows together give the order RideTypeEdit, NumTrackElementsEdit, MirrorButton and back to
  // RideTypeEdit. SaveBtn is outside it and goes straight to SpeedPanel.
  const struct {
    std::string_view Leaving;
    std::set<std::string_view> CannotTakeFocus;
    std::string_view Next;
  } cases[] = {
      {"MirrorButton", {}, "RideTypeEdit"},
      {"RideTypeEdit", {}, "NumTrackElementsEdit"},
      {"RideTypeEdit", {"NumTrackElementsEdit"}, "MirrorButton"},
      {"MirrorButton", {"RideTypeEdit"}, "NumTrackElementsEdit"},
      {"MirrorButton", {"RideTypeEdit", "NumTrackElementsEdit"}, "SpeedPanel"},
      {"SaveBtn", {}, "SpeedPanel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Leaving));
    EXPECT_EQ(FocusAfterDisabling(c.Leaving,
                                  [&](std::string_view name) {
                                    // The control being left is refused as well, so a search that
                                    // comes full circle cannot hand the focus back to it. With
                                    // both edits refused too, MirrorButton's search ends at
                                    // SpeedPanel.
                                    return name != c.Leaving && !c.CannotTakeFocus.contains(name);
                                  }),
              c.Next);
  }
}

TEST(Layout, ANameTheTableDoesNotHoldIsRefused) {
  // The static_assert also requires that PlaceOf stays usable in constant expressions.
  static_assert(PlaceOf(kMainFormLayout, "MirrorButton").Width == 153);
  // Memo1 is a real component, but of the about box's table: a look-up searches only the layout it
  // is given.
  EXPECT_THROW(PlaceOf(kMainFormLayout, "Memo1"), std::invalid_argument);
}

}  // namespace
}  // namespace flipwright::app::testing
