// The shared picture data turned into GDI objects at start-up.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "pictures/pictures.h"

namespace flipwright::gui {

// A tool button's glyph at one scale as an image list of its two square pictures, the enabled one
// first and its grey twin second, transparent where the drawing is. Null if the data is damaged.
// The caller destroys it with ImageList_Destroy.
HIMAGELIST MakeGlyphImages(pictures::XpmLines glyph);

// An opaque picture as a 24-bit bitmap at its own size; any transparent pixel takes the
// button-face colour. Null if the data is damaged. The caller deletes it.
HBITMAP MakeBitmap(pictures::XpmLines picture);

}  // namespace flipwright::gui
