// Start-up of the Qt program: the application's name and icon, the two windows, FormCreate.
#include "gui/qt/front_end.h"

#include <QApplication>

#include "app/texts.h"
#include "gui/qt/qt_pictures.h"

namespace flipwright::gui {

FrontEnd::FrontEnd(platform::TrackFolderLookup& trackFolder) : Form(Window, trackFolder) {
  // The application's title: the name the desktop shows for the program. It is not set as
  // Qt's display name, which Qt would append to every window title.
  QApplication::setApplicationName(QString::fromLatin1(app::kApplicationTitle));
  QApplication::setDesktopFileName(QStringLiteral("flipwright"));
  QApplication::setWindowIcon(MainFormIcon());
  Form.FormCreate();
  AboutForm.FormCreate();
  About = std::make_unique<AboutBox>(&Window, AboutForm);
  Window.Attach(Form, *About);
}

}  // namespace flipwright::gui
