// The shared picture data decoded into Qt images and icons.
#include "gui/qt/qt_pictures.h"

#include <QPixmap>

#include "pictures/pictures.h"

namespace flipwright::gui {

namespace {

// Decoded by the same decoder as the Win32 front-end's, so that both show the same pixels.
QImage Decode(pictures::XpmLines xpm) {
  const auto picture = pictures::DecodePicture(xpm);
  if (!picture) {
    return {};
  }
  const QImage view(picture->Rgba.data(), picture->Width, picture->Height, picture->Width * 4,
                    QImage::Format_RGBA8888);
  return view.convertToFormat(QImage::Format_ARGB32_Premultiplied);  // a copy
}

}  // namespace

QIcon ToolButtonIcon(pictures::XpmLines glyph) {
  static_assert(kGlyphSize == pictures::kGlyphSize);
  const QImage both = Decode(glyph);
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(both.copy(0, 0, kGlyphSize, kGlyphSize)), QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(both.copy(kGlyphSize, 0, kGlyphSize, kGlyphSize)),
                 QIcon::Disabled);
  return icon;
}

QList<QImage> MainFormIconImages() {
  QList<QImage> images;
  for (const pictures::IconImage& icon : pictures::MainFormIcon) {
    images.append(Decode(icon.Xpm));
  }
  return images;
}

QIcon MainFormIcon() {
  QIcon icon;
  for (const QImage& image : MainFormIconImages()) {
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

QPixmap ProgramIconPicture() {
  return QPixmap::fromImage(Decode(pictures::ProgramIconPicture));
}

}  // namespace flipwright::gui
