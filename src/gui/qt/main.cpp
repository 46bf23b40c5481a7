// flipwright: the window on Linux.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "app/texts.h"
#include "app/window_arguments.h"
#include "gui/qt/front_end.h"
#include "platform/track_folder.h"

int main(int argc, char** argv) {
  // QApplication takes Qt's own options out of argv; what is left is ours: the designs to
  // open, as the file manager passes them, in the bytes of their names.
  QApplication application(argc, argv);
  const auto arguments =
      flipwright::app::ParseWindowArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (arguments.Help) {
    std::printf("%s\n", flipwright::app::kWindowUsage);
    return 0;
  }
  const auto trackFolder = flipwright::platform::MakeTrackFolderLookup();
  flipwright::gui::FrontEnd frontEnd(*trackFolder);
  frontEnd.Show();
  // Once the window is shown, so that an error box has the window behind it.
  QTimer::singleShot(0, &frontEnd.Window, [&] { frontEnd.Form.OpenFiles(arguments.Files); });
  return QApplication::exec();
}
