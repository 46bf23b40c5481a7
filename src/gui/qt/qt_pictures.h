// The shared pictures as Qt images: the tool-button glyphs with their grey twins, the
// window's icon (MainFormIcon) and the about box's picture (ProgramIconPicture).
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>

#include "pictures/pictures.h"

namespace flipwright::gui {

inline constexpr int kGlyphSize = 20;

// A tool button's glyph (pictures.h): the enabled image as the normal picture, the grey one
// as the disabled picture.
QIcon ToolButtonIcon(pictures::XpmLines glyph);

// Every size of the window's icon that the picture data holds.
QList<QImage> MainFormIconImages();
QIcon MainFormIcon();

// The about box's picture for its ProgramIcon component: 137 by 90, 24-bit colour.
QPixmap ProgramIconPicture();

}  // namespace flipwright::gui
