// The texts the front-ends put in the windows themselves: captions, dialog filters, the
// about box's. The commands' captions, hints and shortcuts are in commands.h; the status
// line's texts and the error box's, which the commands make, are main_form.cpp's.
#pragma once

#include "flipwright_version.h"

namespace flipwright::app {

inline constexpr const char* kApplicationTitle = "Flipwright";  // also the error boxes' caption

// The window's command line, as --help shows it.
inline constexpr const char* kWindowUsage = "Usage: flipwright [FILE.TD4|FILE.TD6]";

// Dialog filters, as pairs of description and pattern. Open lists both games' designs.
inline constexpr const char* kOpenFilter =
    "Track Files (*.TD4;*.TD6)|*.TD4;*.TD6|All Files (*.*)|*.*";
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
