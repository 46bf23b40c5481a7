// The main window's commands, one table for both front-ends, as layout.h is for where the
// components stand: every menu, menu item, separator, tool button and the push button, in
// the order they are built, with its caption, hint, shortcut, glyph, the handler it runs and
// when it is enabled. The front-ends build their menus, tool buttons and keyboard shortcuts
// by walking it, and FormPaint enables them by walking it: a new command is one row here
// and its handler.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "app/main_form.h"
#include "pictures/pictures.h"

namespace flipwright::app {

enum class CommandKind { Menu, MenuItem, Separator, ToolButton, PushButton };

// A key pressed with Alt, anywhere in the window; Key is an upper-case letter, 0 for none.
struct Shortcut {
  bool Alt = false;
  char Key = 0;
};

// As a menu shows it after the item's caption: "Alt+X"; empty for none.
inline std::string ShortcutText(Shortcut keys) {
  if (keys.Key == 0) {
    return "";
  }
  return std::string(keys.Alt ? "Alt+" : "") + keys.Key;
}

// When a command can be run; FormPaint enables and disables every row by it, from the
// state of the open design.
enum class EnabledWhen { Always, DesignOpen, DesignNotMirrored, RideNotReversed };

struct CommandState {
  bool TrackLoaded = false;
  bool MirrorDone = false;
  bool ReverseDone = false;
  bool IsMaze = false;  // a hedge maze has no direction to reverse
};

constexpr bool EnabledNow(EnabledWhen when, const CommandState& s) {
  switch (when) {
    case EnabledWhen::DesignOpen:
      return s.TrackLoaded;
    case EnabledWhen::DesignNotMirrored:
      return s.TrackLoaded && !s.MirrorDone;
    case EnabledWhen::RideNotReversed:
      return s.TrackLoaded && !s.IsMaze && !s.ReverseDone;
    case EnabledWhen::Always:
      break;
  }
  return true;
}

struct CommandRow {
  CommandKind Kind;
  std::string_view Component;  // its name, which the front-ends give their widget
  // A menu item's or separator's menu, a tool button's panel, the form for the push button;
  // "" for a menu, which stands on the menu bar.
  std::string_view Parent;
  const char* Caption = "";  // with its access key; "" for a separator and a tool button
  // In the class library's two parts (hint.h): a tool button's short part is its tooltip, a
  // menu item's long part what the status line shows while it is highlighted.
  const char* Hint = "";
  Shortcut Keys{};
  const pictures::ScaledPicture* Glyph = nullptr;  // a tool button's picture, at each scale
  void (TMainForm::*Runs)() = nullptr;             // a menu or a separator runs nothing
  EnabledWhen When = EnabledWhen::Always;
};

inline constexpr CommandRow kMainFormCommands[] = {
    {CommandKind::Menu, "FileMenu", "", "&File"},
    {CommandKind::MenuItem,
     "OpenItem",
     "FileMenu",
     "&Open...",
     "Open a file",
     {},
     nullptr,
     &TMainForm::OpenItemClick},
    {CommandKind::MenuItem,
     "SaveItem",
     "FileMenu",
     "&Save...",
     "Save current file",
     {},
     nullptr,
     &TMainForm::SaveItemClick,
     EnabledWhen::DesignOpen},
    {CommandKind::MenuItem,
     "ReverseItem",
     "FileMenu",
     "&Reverse",
     "Reverse|The same track, driven the other way",
     {true, 'R'},
     nullptr,
     &TMainForm::ReverseItemClick,
     EnabledWhen::RideNotReversed},
    {CommandKind::Separator, "N1", "FileMenu"},
    {CommandKind::MenuItem,
     "ExitItem",
     "FileMenu",
     "E&xit",
     "Exit application",
     {true, 'X'},
     nullptr,
     &TMainForm::ExitItemClick},
    {CommandKind::Menu, "ViewMenu", "", "&View"},
    {CommandKind::MenuItem,
     "DesignItem",
     "ViewMenu",
     "&Design...",
     "",
     {},
     nullptr,
     &TMainForm::DesignItemClick,
     EnabledWhen::DesignOpen},
    {CommandKind::Menu, "Help1", "", "&Help"},
    {CommandKind::MenuItem,
     "About1",
     "Help1",
     "&About...",
     "",
     {},
     nullptr,
     &TMainForm::About1Click},
    {CommandKind::ToolButton,
     "OpenBtn",
     "SpeedPanel",
     "",
     "Open|",
     {},
     &pictures::OpenBtnGlyph,
     &TMainForm::OpenItemClick},
    {CommandKind::ToolButton,
     "SaveBtn",
     "SpeedPanel",
     "",
     "Save|",
     {},
     &pictures::SaveBtnGlyph,
     &TMainForm::SaveItemClick,
     EnabledWhen::DesignOpen},
    {CommandKind::ToolButton,
     "ExitBtn",
     "SpeedPanel",
     "",
     "Exit|",
     {},
     &pictures::ExitBtnGlyph,
     &TMainForm::ExitItemClick},
    {CommandKind::PushButton,
     "MirrorButton",
     "MainForm",
     "Make Mirror Image",
     "",
     {},
     nullptr,
     &TMainForm::MirrorButtonClick,
     EnabledWhen::DesignNotMirrored},
};

// The row of component. A name the table does not hold is the caller's fault: in a constant
// expression it stops the build, at run time it throws.
constexpr const CommandRow& CommandOf(std::string_view component) {
  for (const CommandRow& row : kMainFormCommands) {
    if (row.Component == component) {
      return row;
    }
  }
  throw std::invalid_argument("a component that the commands do not hold");
}

}  // namespace flipwright::app
