// The program as start-up builds it: the main window, its logic, and the about box.
#pragma once

#include <memory>

#include "app/about_box.h"
#include "app/main_form.h"
#include "gui/qt/about_box.h"
#include "gui/qt/main_window.h"
#include "platform/track_folder.h"

namespace flipwright::gui {

class FrontEnd {
 public:
  // Start-up: the application object's title and icon; the main window, made hidden, then
  // its FormCreate and the about box's; then the about box, hidden, whose contents wait for
  // its first showing. QApplication must exist; trackFolder must outlive this.
  explicit FrontEnd(platform::TrackFolderLookup& trackFolder);

  void Show() { Window.ShowCentred(); }

  MainWindow Window;
  app::TMainForm Form;
  app::TAboutBox AboutForm;
  std::unique_ptr<AboutBox> About;
};

}  // namespace flipwright::gui
