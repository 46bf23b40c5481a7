// flipwright.exe: the window on Windows. flipwright.exe [FILE.TD4|FILE.TD6], as Explorer starts it
// for a design dropped on the program or chosen in "Open with".
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/texts.h"
#include "app/window_arguments.h"
#include "gui/win32/front_end.h"
#include "platform/command_line.h"
#include "platform/track_folder.h"
#include "platform/wide_text.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  // Read again from the wide command line: __argv holds a name as the system's code page
  // spells it, with "?" for every character the code page lacks, and such a file is not
  // found.
  const auto arguments =
      flipwright::app::ParseWindowArguments(flipwright::platform::ProgramArguments(__argc, __argv));
  if (arguments.Help) {
    MessageBoxW(nullptr, flipwright::platform::WideText(flipwright::app::kWindowUsage).c_str(),
                flipwright::platform::WideText(flipwright::app::kApplicationTitle).c_str(),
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
