// The main window's commands, one table for both front-ends, as layout.h is for where the
// components stand: every menu, menu item, separator, tool button and the push button, in
// the order they are built, with its caption, hint, shortcut, glyph and the handler it runs.
// The front-ends build their menus, tool buttons and keyboard shortcuts by walking it.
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
     &TMainForm::SaveItemClick},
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
     &TMainForm::DesignItemClick},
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
     &TMainForm::SaveItemClick},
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
     &TMainForm::MirrorButtonClick},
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
