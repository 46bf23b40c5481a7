// The shared picture data decoded into Qt images and icons.
#include "gui/qt/qt_pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <array>
#include <cstddef>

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

// A tool button's glyph that decodes the drawing of a scale when a screen of that scale
// first asks for it: a window at 100% never decodes the larger ones, and none is decoded
// before the window is on the screen.
class GlyphEngine : public QIconEngine {
 public:
  explicit GlyphEngine(const pictures::ScaledPicture& glyph) : Glyph(glyph) {}

  // The drawing for a glyph of size device pixels: the nearest scale's, never larger than
  // asked (pictures::PictureScaleFor rounds ties down).
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    const int dpi = qRound(96.0 * size.height() / kGlyphSize);
    const int scale = pictures::PictureScaleFor(dpi);
    std::size_t at = 0;
    while (at + 1 < pictures::kPictureScales.size() && pictures::kPictureScales[at] != scale) {
      ++at;
    }
    if (Decoded[at].isNull()) {
      Decoded[at] = Decode(Glyph.Xpm[at]);
    }
    const QImage& both = Decoded[at];
    const int side = both.height();
    return QPixmap::fromImage(both.copy(mode == QIcon::Disabled ? side : 0, 0, side, side));
  }

  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return pixmap(size, mode, state).size();
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device()->devicePixelRatio();
    QPixmap shown = pixmap(rect.size() * ratio, mode, state);
    shown.setDevicePixelRatio(ratio);
    const QSize drawn = shown.deviceIndependentSize().toSize();
    painter->drawPixmap(rect.x() + (rect.width() - drawn.width()) / 2,
                        rect.y() + (rect.height() - drawn.height()) / 2, shown);
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int scale : pictures::kPictureScales) {
      const int side = pictures::GlyphSizeAt(scale);
      sizes.append(QSize(side, side));
    }
    return sizes;
  }

  QIconEngine* clone() const override { return new GlyphEngine(*this); }

 private:
  const pictures::ScaledPicture& Glyph;
  std::array<QImage, pictures::kPictureScales.size()> Decoded;
};

}  // namespace

QIcon ToolButtonIcon(const pictures::ScaledPicture& glyph) {
  static_assert(kGlyphSize == pictures::kGlyphSize);
  return QIcon(new GlyphEngine(glyph));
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
  for (const pictures::IconImage& image : pictures::MainFormIcon) {
    if (image.Size <= kLargestWindowIcon) {
      icon.addPixmap(QPixmap::fromImage(Decode(image.Xpm)));
    }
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
