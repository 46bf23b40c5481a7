// flipwright.exe: the window on Windows. flipwright.exe [FILE.TD4], as Explorer starts it
// for a design dropped on the program or chosen in "Open with".
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/texts.h"
#include "app/window_arguments.h"
#include "gui/win32/front_end.h"
#include "platform/track_folder.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  // The C runtime has split the command line as Windows programs do: quotes around a path
  // with blanks, names in the system's code page.
  const auto arguments =
      flipwright::app::ParseWindowArguments(std::vector<std::string>(__argv + 1, __argv + __argc));
  if (arguments.Help) {
    MessageBoxA(nullptr, flipwright::app::kWindowUsage, flipwright::app::kApplicationTitle,
                MB_OK | MB_ICONINFORMATION);
    return 0;
  }
  const auto trackFolder = flipwright::platform::MakeTrackFolderLookup();
  flipwright::gui::FrontEnd frontEnd(instance, *trackFolder);
  if (!frontEnd.Start(showCommand)) {
    return 1;
  }
  // Once the window is shown, so that an error box has the window behind it.
  frontEnd.Form().OpenFiles(arguments.Files);
  return frontEnd.Run();
}
