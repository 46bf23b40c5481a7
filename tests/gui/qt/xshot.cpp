// Saves part of an X screen as a PNG file, read back from the X server:
//   flipwright-xshot FILE.png X Y WIDTH HEIGHT
// The stage under xvfb-run uses it to photograph windows with the frame the window
// manager draws around them.
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  // The box is in the X server's own pixels: a scale the walk gives the window under test
  // must not scale the shot of it.
  qunsetenv("QT_SCALE_FACTOR");
  QApplication application(argc, argv);
  if (argc != 6) {
    std::fprintf(stderr, "usage: flipwright-xshot FILE.png X Y WIDTH HEIGHT\n");
    return 2;
  }
  int box[4] = {};
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    box[i] = QString::fromLatin1(argv[2 + i]).toInt(&ok);
    if (!ok) {
      std::fprintf(stderr, "flipwright-xshot: not a number: %s\n", argv[2 + i]);
      return 2;
    }
  }
  const QPixmap shot =
      QGuiApplication::primaryScreen()->grabWindow(0, box[0], box[1], box[2], box[3]);
  if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "flipwright-xshot: cannot save %s\n", argv[1]);
    return 1;
  }
  std::printf("%s: %dx%d\n", argv[1], shot.width(), shot.height());
  return 0;
}
