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

QIcon ToolButtonIcon(const pictures::ScaledPicture& glyph) {
  static_assert(kGlyphSize == pictures::kGlyphSize);
  QIcon icon;
  for (const pictures::XpmLines& xpm : glyph.Xpm) {
    const QImage both = Decode(xpm);
    const int side = both.height();
    icon.addPixmap(QPixmap::fromImage(both.copy(0, 0, side, side)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(both.copy(side, 0, side, side)), QIcon::Disabled);
  }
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

QPixmap ProgramIconPicture(qreal devicePixelRatio) {
  const int dpi = qRound(devicePixelRatio * 96);
  QPixmap picture = QPixmap::fromImage(Decode(pictures::ProgramIconPicture.ForDpi(dpi)));
  picture.setDevicePixelRatio(devicePixelRatio);
  return picture;
}

}  // namespace flipwright::gui
