// flipwright: the window on Linux.
#include <QApplication>

#include "gui/qt/front_end.h"
#include "platform/track_folder.h"

int main(int argc, char** argv) {
  // The program takes no command line; QApplication only looks for Qt's own options.
  QApplication application(argc, argv);
  const auto trackFolder = flipwright::platform::MakeTrackFolderLookup();
  flipwright::gui::FrontEnd frontEnd(*trackFolder);
  frontEnd.Show();
  return QApplication::exec();
}
