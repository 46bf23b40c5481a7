// The program as start-up builds it: the main window, its logic, and the about box.
#pragma once

#include <memory>

#include "app/main_form.h"
#include "gui/qt/about_box.h"
#include "gui/qt/main_window.h"
#include "platform/track_folder.h"

namespace flipwright::gui {

class FrontEnd {
 public:
  // Sets up the application object (title, icon) and creates the main window, which runs
  // FormCreate, then the hidden about box. QApplication must exist; trackFolder must
  // outlive this.
  explicit FrontEnd(platform::TrackFolderLookup& trackFolder);

  void Show() { Window.ShowCentred(); }

  MainWindow Window;
  app::TMainForm Form;
  std::unique_ptr<AboutBox> About;
};

}  // namespace flipwright::gui
