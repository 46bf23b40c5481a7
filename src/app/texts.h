// The texts the front-ends put in the two windows themselves: captions, menu items,
// hints, dialog filters. The status line's texts and the error box's, which the commands
// make, are main_form.cpp's.
#pragma once

#include "flipwright_version.h"

namespace flipwright::app {

inline constexpr const char* kApplicationTitle = "Flipwright";  // also the error boxes' caption

// The window's command line, as --help shows it.
inline constexpr const char* kWindowUsage = "Usage: flipwright [FILE.TD4]";

// Menu items: caption (with its access key) and long hint, the status-line text.
inline constexpr const char* kFileMenuCaption = "&File";
inline constexpr const char* kOpenItemCaption = "&Open...";
inline constexpr const char* kOpenItemHint = "Open a file";
inline constexpr const char* kSaveItemCaption = "&Save...";
inline constexpr const char* kSaveItemHint = "Save current file";
inline constexpr const char* kExitItemCaption = "E&xit";
inline constexpr const char* kExitItemHint = "Exit application";
inline constexpr const char* kExitItemShortcut = "Alt+X";
inline constexpr const char* kViewMenuCaption = "&View";
inline constexpr const char* kDesignItemCaption = "&Design...";
inline constexpr const char* kDesignItemHint = "";
inline constexpr const char* kHelpMenuCaption = "&Help";
inline constexpr const char* kAboutItemCaption = "&About...";
inline constexpr const char* kAboutItemHint = "";

// Tool buttons: hints in two parts, tooltip|status text. The status parts are empty.
inline constexpr const char* kOpenBtnHint = "Open|";
inline constexpr const char* kSaveBtnHint = "Save|";
inline constexpr const char* kExitBtnHint = "Exit|";

inline constexpr const char* kMirrorButtonCaption = "Make Mirror Image";

// Dialog filters, as pairs of description and pattern.
inline constexpr const char* kOpenFilter = "Track Files (*.TD4)|*.TD4|All Files (*.*)|*.*";
inline constexpr const char* kSaveFilter = "All Files (*.*)|*.*";

// The Design dialog; its caption and headings are in design_dialog.h.
inline constexpr const char* kDesignCloseCaption = "Close";

// The about box.
inline constexpr const char* kAboutCaption = " About Flipwright";
inline constexpr const char* kAboutProductName = "Flipwright";
// The project's version number after the label's word, "Version 2.0" for release 2.0.
inline constexpr const char* kAboutVersion = "Version " FLIPWRIGHT_VERSION;
inline constexpr const char* kAboutOkCaption = "OK";

}  // namespace flipwright::app
