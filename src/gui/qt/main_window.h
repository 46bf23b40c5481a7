// MainWindow: the main window (the component MainForm) in Qt widgets. It lays out the
// components under their own names, implements the view that TMainForm drives, and hands
// every event to TMainForm.
#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "app/view.h"
#include "gui/qt/track_file_dialog.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QStatusBar;

namespace flipwright::app {
class TMainForm;
struct CommandRow;
}  // namespace flipwright::app

namespace flipwright::gui {

class AboutBox;

class MainWindow : public QMainWindow, public app::MainFormView {
 public:
  MainWindow();
  ~MainWindow() override;

  // The handlers the components run are form's from now on; About1 shows about.
  void Attach(app::TMainForm& form, AboutBox& about);

  // Fixes the window's size and shows it in the centre of the screen.
  void ShowCentred();

  // app::MainFormView
  void SetCaption(const std::string& text) override;
  void SetRideTypeText(const std::string& text) override;
  void SetRideTypeHint(const std::string& text) override;
  void SetNumTrackElementsText(const std::string& text) override;
  void SetStatusText(const std::string& text) override;
  void SetEnabled(const app::CommandRow& command, bool enabled) override;
  void Repaint() override;
  std::optional<std::string> RunOpenDialog(const std::string& folder,
                                           const std::string& name) override;
  std::optional<std::string> RunSaveDialog(const std::string& folder,
                                           const std::string& name) override;
  void ShowError(const std::string& text) override;
  bool AskToReplace(const std::string& question) override;
  void ShowAboutBox() override;
  void ShowDesignDialog(const app::DesignDialogContents& contents) override;
  void Close() override;

  // Each file dialog is made when it is first asked for: making one reads the icon theme
  // and the folder it opens in, which a window that has not been asked to open or save
  // need not wait for. It then keeps its state between runs.
  TrackFileDialog& OpenDialog();
  TrackFileDialog& SaveDialog();

 protected:
  bool event(QEvent* event) override;
  // The system shows the window, or restores it from its minimised state: the enabling
  // rule runs, as at every repaint, but here rather than in a paint event.
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  // A design dropped on the window opens as from the command line; only local files are
  // taken up, and what else is dropped goes to the logic to be refused by name.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenu();
  void BuildClientArea();
  void SetHint(const QString& hint);     // passed on to TMainForm::SetApplicationHint
  void Run(const app::CommandRow& row);  // the handler of row
  void TakeFocusBack();
  std::optional<std::string> RunFileDialog(TrackFileDialog& dialog, const std::string& folder,
                                           const std::string& name);
  // The window's height for a status area of height pixels, fitted into the screen's
  // available area, growing downwards from where the window stands.
  void FitHeight(int statusHeight);

  app::TMainForm* Form = nullptr;
  AboutBox* About = nullptr;

  // The components that the view sets; the others are found by name.
  QMenuBar* MainMenu = nullptr;
  QWidget* Client = nullptr;  // the window's client area below the menu
  QFrame* SpeedPanel = nullptr;
  QStatusBar* StatusBar = nullptr;
  QLabel* StatusText = nullptr;  // the status text, on as many lines as it takes
  QLineEdit* RideTypeEdit = nullptr;
  QLineEdit* NumTrackElementsEdit = nullptr;
  std::unique_ptr<TrackFileDialog> OpenDialogBox;
  std::unique_ptr<TrackFileDialog> SaveDialogBox;
};

// Qt shows "[*]" in a title as the unsaved-changes mark; a file name holding it must be
// shown as it is.
QString TitleShownAsIs(const QString& text);

}  // namespace flipwright::gui
