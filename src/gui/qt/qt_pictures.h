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
// picture, the grey one as the disabled picture. Qt takes the pixmap of the size the
// button's icon size times the screen's device pixel ratio asks for.
QIcon ToolButtonIcon(const pictures::ScaledPicture& glyph);

// Every size of the window's icon that the picture data holds.
QList<QImage> MainFormIconImages();
QIcon MainFormIcon();

// The about box's picture for its ProgramIcon component on a screen of that device pixel
// ratio: the drawing of the nearest scale (pictures::PictureScaleFor), its pixels the
// screen's own, so that Qt draws it without stretching it.
QPixmap ProgramIconPicture(qreal devicePixelRatio);

}  // namespace flipwright::gui
