// The main window's commands' table: the form's own menu, buttons and texts, a shape both
// front-ends can build by walking it, and each component bound to the handler of its role.
#include "app/commands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/layout.h"

namespace flipwright::app::testing {
namespace {

struct Row {
  CommandKind Kind;
  std::string Component, Parent, Caption, Hint, Shortcut;
  bool operator==(const Row&) const = default;
};

TEST(Commands, AreTheFormsMenuAndButtonsWithTheirTexts) {
  using enum CommandKind;
  const std::vector<Row> expected = {
      {Menu, "FileMenu", "", "&File", "", ""},
      {MenuItem, "OpenItem", "FileMenu", "&Open...", "Open a file", ""},
      {MenuItem, "SaveItem", "FileMenu", "&Save...", "Save current file", ""},
      {MenuItem, "ReverseItem", "FileMenu", "&Reverse",
       "Reverse|The same track, driven the other way", "Alt+R"},
      {Separator, "N1", "FileMenu", "", "", ""},
      {MenuItem, "ExitItem", "FileMenu", "E&xit", "Exit application", "Alt+X"},
      {Menu, "ViewMenu", "", "&View", "", ""},
      {MenuItem, "DesignItem", "ViewMenu", "&Design...", "", ""},
      {Menu, "Help1", "", "&Help", "", ""},
      {MenuItem, "About1", "Help1", "&About...", "", ""},
      {ToolButton, "OpenBtn", "SpeedPanel", "", "Open|", ""},
      {ToolButton, "SaveBtn", "SpeedPanel", "", "Save|", ""},
      {ToolButton, "ExitBtn", "SpeedPanel", "", "Exit|", ""},
      {PushButton, "MirrorButton", "MainForm", "Make Mirror Image", "", ""},
  };
  std::vector<Row> rows;
  for (const CommandRow& c : kMainFormCommands) {
    rows.push_back({c.Kind, std::string(c.Component), std::string(c.Parent), c.Caption, c.Hint,
                    ShortcutText(c.Keys)});
  }
  EXPECT_EQ(rows, expected);
}

// Every item and separator in a menu named before it, every button where the layout puts
// one, every name once; a picture for each tool button; a handler for whatever is clicked.
TEST(Commands, CanBeBuiltByWalkingThemInOrder) {
  std::set<std::string_view> names;
  std::set<std::string_view> menus;
  for (const CommandRow& c : kMainFormCommands) {
    SCOPED_TRACE(std::string(c.Component));
    EXPECT_TRUE(names.insert(c.Component).second);
    switch (c.Kind) {
      case CommandKind::Menu:
        EXPECT_TRUE(c.Parent.empty());
        menus.insert(c.Component);
        EXPECT_EQ(c.Runs, nullptr);
        break;
      case CommandKind::MenuItem:
        EXPECT_TRUE(menus.contains(c.Parent));
        EXPECT_NE(c.Runs, nullptr);
        break;
      case CommandKind::Separator:
        EXPECT_TRUE(menus.contains(c.Parent));
        EXPECT_EQ(c.Runs, nullptr);
        break;
      case CommandKind::ToolButton:
      case CommandKind::PushButton: {
        const Placement* placed = nullptr;
        for (const Placement& p : kMainFormLayout) {
          placed = p.Component == c.Component ? &p : placed;
        }
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->Parent, c.Parent);
        EXPECT_EQ(c.Glyph != nullptr, c.Kind == CommandKind::ToolButton);
        EXPECT_NE(c.Runs, nullptr);
        break;
      }
    }
  }
}

// Each component runs the handler of its role: a tool button the same as its menu item.
TEST(Commands, EachComponentRunsTheHandlerOfItsRole) {
  const std::vector<std::pair<const char*, void (TMainForm::*)()>> roles = {
      {"OpenItem", &TMainForm::OpenItemClick},
      {"OpenBtn", &TMainForm::OpenItemClick},
      {"SaveItem", &TMainForm::SaveItemClick},
      {"SaveBtn", &TMainForm::SaveItemClick},
      {"ExitItem", &TMainForm::ExitItemClick},
      {"ExitBtn", &TMainForm::ExitItemClick},
      {"DesignItem", &TMainForm::DesignItemClick},
      {"About1", &TMainForm::About1Click},
      {"MirrorButton", &TMainForm::MirrorButtonClick},
      {"ReverseItem", &TMainForm::ReverseItemClick},
  };
  for (const auto& [component, handler] : roles) {
    EXPECT_TRUE(CommandOf(component).Runs == handler) << component;
  }
}

// The rules a command can be enabled by, in each state of the window.
TEST(Commands, EachRuleFollowsTheFlags) {
  struct Case {
    CommandState State;
    bool Always, DesignOpen, DesignNotMirrored, RideNotReversed;
  };
  const Case cases[] = {
      {{false, false, false, false}, true, false, false, false},
      {{true, false, false, false}, true, true, true, true},
      {{true, true, false, false}, true, true, false, true},
      {{true, false, true, false}, true, true, true, false},
      {{true, true, true, false}, true, true, false, false},
      {{true, false, false, true}, true, true, true, false},  // a maze is never reversed
      {{false, true, true, false}, true, false, false, false},
  };
  for (const Case& c : cases) {
    const CommandState& s = c.State;
    SCOPED_TRACE(::testing::Message()
                 << s.TrackLoaded << s.MirrorDone << s.ReverseDone << s.IsMaze);
    EXPECT_EQ(EnabledNow(EnabledWhen::Always, s), c.Always);
    EXPECT_EQ(EnabledNow(EnabledWhen::DesignOpen, s), c.DesignOpen);
    EXPECT_EQ(EnabledNow(EnabledWhen::DesignNotMirrored, s), c.DesignNotMirrored);
    EXPECT_EQ(EnabledNow(EnabledWhen::RideNotReversed, s), c.RideNotReversed);
  }
}

TEST(Commands, ShortcutTextIsAsTheMenuShowsIt) {
  EXPECT_EQ(ShortcutText({true, 'X'}), "Alt+X");
  EXPECT_EQ(ShortcutText({false, 'X'}), "X");
  EXPECT_EQ(ShortcutText({}), "");
}

}  // namespace
}  // namespace flipwright::app::testing
