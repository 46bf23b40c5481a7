// The window as the window logic sees it: the little that each front-end implements with
// its toolkit's widgets. Everything a command decides lives in TMainForm, not here.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "app/design_dialog.h"

namespace flipwright::app {

struct CommandRow;

// Raised by a front-end whose file dialog could not be shown at all, with the system's code
// for the failure; a cancel is no failure. The error box's text is made in main_form.cpp,
// with the others, so no front-end words it.
class FileDialogFailed : public std::runtime_error {
 public:
  explicit FileDialogFailed(unsigned long code);
  unsigned long Code;
};

class MainFormView {
 public:
  virtual ~MainFormView() = default;

  virtual void SetCaption(const std::string& text) = 0;
  virtual void SetRideTypeText(const std::string& text) = 0;  // RideTypeEdit
  // RideTypeEdit's tooltip: the box is narrower than the longest names.
  virtual void SetRideTypeHint(const std::string& text) = 0;
  virtual void SetNumTrackElementsText(const std::string& text) = 0;  // NumTrackElementsEdit
  virtual void SetStatusText(const std::string& text) = 0;            // StatusBar
  // The component of a row of the commands' table (commands.h) whose rule is not Always.
  virtual void SetEnabled(const CommandRow& command, bool enabled) = 0;

  // Paints the window at once. TMainForm has applied the enabling rule just before; the
  // paint itself changes no control's state.
  virtual void Repaint() = 0;

  // The modal file dialogs, each started in folder (the system's default folder when it is
  // empty) offering name, a bare file name without a folder, or empty. TMainForm decides
  // both; the front-end passes them on as they are. Each returns the full path confirmed,
  // or nothing when the user cancelled; throws FileDialogFailed when the dialog cannot be
  // shown.
  virtual std::optional<std::string> RunOpenDialog(const std::string& folder,
                                                   const std::string& name) = 0;
  virtual std::optional<std::string> RunSaveDialog(const std::string& folder,
                                                   const std::string& name) = 0;

  // The standard error box: caption kApplicationTitle, the error's text, an OK button.
  virtual void ShowError(const std::string& text) = 0;
  // Save's question before it replaces files that exist: caption kApplicationTitle, the
  // question TMainForm made (it names every file it would replace), Yes and No, No the
  // default. True for Yes.
  virtual bool AskToReplace(const std::string& question) = 0;
  virtual void ShowAboutBox() = 0;  // modal
  // The Design dialog, modal and resizable, showing contents.
  virtual void ShowDesignDialog(const DesignDialogContents& contents) = 0;
  virtual void Close() = 0;  // closes the main window, which ends the program
};

}  // namespace flipwright::app
