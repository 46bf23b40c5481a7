// The shared pictures as Qt images: the tool-button glyphs with their grey twins, the
// window's icon (MainFormIcon) and the about box's picture (ProgramIconPicture), each at
// every scale the data holds, so that a screen scaled by Qt shows a drawing of its own size.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>

#include "pictures/pictures.h"

namespace flipwright::gui {

inline constexpr int kGlyphSize = 20;

// A tool button's glyph (pictures.h) at every scale: the enabled image as the normal
// picture, the grey one as the disabled picture. The icon gives the drawing of the scale
// that the button's icon size times the screen's device pixel ratio asks for, decoded when
// it is first asked for.
QIcon ToolButtonIcon(const pictures::ScaledPicture& glyph);

// Every size of the window's icon that the picture data holds, for the icon theme that
// cmake --install fills.
QList<QImage> MainFormIconImages();

// The window's own icon: the sizes a window manager draws in a frame and a task bar, up to
// kLargestWindowIcon (the large icon at 200%). The 256-pixel one is the desktop's, which a
// launcher takes from the installed theme: decoded and sent to the X server with the
// window, it alone took a tenth of the start-up.
inline constexpr int kLargestWindowIcon = 64;
QIcon MainFormIcon();

// The about box's picture for its ProgramIcon component on a screen of that device pixel
// ratio: the drawing of the nearest scale (pictures::PictureScaleFor), its pixels the
// screen's own, so that Qt draws it without stretching it.
QPixmap ProgramIconPicture(qreal devicePixelRatio);

}  // namespace flipwright::gui
