// The program's start-up, its input loop and its end, around the two windows: the whole
// of flipwright.exe, so that the window tests start exactly what a user starts.
#pragma once

#include <windows.h>

#include "app/about_box.h"
#include "app/main_form.h"
#include "gui/win32/about_box.h"
#include "gui/win32/main_window.h"
#include "gui/win32/system_calls.h"
#include "platform/track_folder.h"

namespace flipwright::gui {

class FrontEnd {
 public:
  // trackFolder must outlive the front end.
  FrontEnd(HINSTANCE instance, platform::TrackFolderLookup& trackFolder,
           const SystemCalls& calls = {});
  ~FrontEnd();  // the window goes first, while the form it reports to still exists
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  // Start-up: the main window, made hidden, then its FormCreate and the about box's; the
  // about box's dialog waits for its first showing. Then the main window is shown and
  // painted. False if the system refused to create the window.
  bool Start(int showCommand);

  // Takes the user's input until the main window is closed, which ends the program;
  // returns the program's exit code.
  int Run();

  MainWindow& Window() { return Main; }
  app::TMainForm& Form() { return MainForm; }

 private:
  MainWindow Main;
  app::TMainForm MainForm;
  app::TAboutBox AboutForm;
  AboutBox About;
};

}  // namespace flipwright::gui
