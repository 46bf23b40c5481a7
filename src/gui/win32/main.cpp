// flipwright.exe: the window on Windows. It takes no command line.
#include <windows.h>

#include "gui/win32/front_end.h"
#include "platform/track_folder.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  const auto trackFolder = flipwright::platform::MakeTrackFolderLookup();
  flipwright::gui::FrontEnd frontEnd(instance, *trackFolder);
  if (!frontEnd.Start(showCommand)) {
    return 1;
  }
  return frontEnd.Run();
}
