// Writes the program's icon, at every size the picture data holds, as PNG files of a
// freedesktop icon theme: make_icons DIR NAME gives DIR/16x16/apps/NAME.png and so on.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "gui/qt/qt_pictures.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s THEME_DIR ICON_NAME\n", argv[0]);
    return 2;
  }
  const QString themeDir = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (const QImage& image : flipwright::gui::MainFormIconImages()) {
    const QString sizeDir =
        QStringLiteral("%1/%2x%3/apps").arg(themeDir).arg(image.width()).arg(image.height());
    const QString file = sizeDir + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!QDir().mkpath(sizeDir) || !image.save(file, "PNG")) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
