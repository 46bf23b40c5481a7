// The bare window with one line of text in it: the time the bare window takes plus what
// drawing any text costs (finding and loading a font), which our window cannot do without.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("label"));
  window.setFixedSize(227, 176);
  auto* label = new QLabel(QStringLiteral("Ride type"), &window);
  label->move(8, 8);
  window.show();
  return QApplication::exec();
}
