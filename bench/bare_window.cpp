// The start-up baseline: a bare Qt window of the main window's client size, nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.setFixedSize(227, 176);
  window.show();
  return QApplication::exec();
}
