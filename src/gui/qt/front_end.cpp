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
  QApplication::setWindowIcon(ProgramIcon());
  Form.FormCreate();
  AboutBox = std::make_unique<AboutDialog>(&Window);
  Window.Attach(Form, *AboutBox);
}

}  // namespace flipwright::gui
