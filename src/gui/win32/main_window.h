// MainWindow: the main window (the component MainForm) with the native controls,
// implementing the window logic's view. It forwards every event to TMainForm's handlers
// and decides nothing itself.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands.h"
#include "app/main_form.h"
#include "app/scaling.h"
#include "app/view.h"
#include "gui/win32/about_box.h"
#include "gui/win32/system_calls.h"

namespace flipwright::gui {

// The identifier a command's component goes by, as a menu item or a control, in WM_COMMAND:
// its row's place in app::kMainFormCommands after kFirstCommandId, so that a new command is
// its row alone here too. The components that run no command have theirs in resource.h. A
// name that is no command's stops the build in a constant expression, as app::CommandOf.
inline constexpr WORD kFirstCommandId = 1001;
constexpr WORD CommandId(std::string_view component) {
  return static_cast<WORD>(kFirstCommandId +
                           (&app::CommandOf(component) - std::begin(app::kMainFormCommands)));
}

class MainWindow : public app::MainFormView {
 public:
  MainWindow(HINSTANCE instance, const SystemCalls& calls);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Creates the window with all its components, hidden. Both objects must outlive the
  // window. False if the system refused to create it.
  bool Create(app::TMainForm& form, AboutBox& about);

  HWND Handle() const { return Hwnd; }
  // A control by its identifier (CommandId's for a command's, resource.h's for the others),
  // or null.
  HWND Control(int id) const;
  HMENU Menu() const { return MainMenu; }
  // The DPI the window is laid out, lettered and pictured for.
  int Dpi() const { return ShownDpi; }
  HWND ToolTips() const { return Tips; }
  // The lines the status bar draws its text on, and their spacing.
  const std::vector<std::wstring>& StatusLinesShown() const { return StatusLines; }
  int StatusLineStep() const { return StatusLineSpacing; }

  // Handles msg if it is the window's keyboard shortcut or one of its dialog keys (Tab
  // between the controls); the message loop then neither translates nor dispatches it.
  bool TranslateInput(MSG& msg);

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

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
  void CreateComponents();
  // Makes the fonts and the glyphs for ShownDpi, and puts every component where the layout
  // puts it at that DPI.
  void ScaleComponents();
  void DpiChanged(int dpi, const RECT& suggested);
  void Command(WORD id, WORD code);
  void MenuSelect(WORD item, WORD flags, HMENU menu);
  // component: control's name in app::kMainFormTabOrder, or its own for one outside it.
  void SetControlEnabled(HWND control, std::string_view component, bool enabled);
  void DropFiles(HDROP drop);
  // The status text on the lines app::WrapStatusText breaks it into at ShownDpi, the bar as
  // tall as they take and the window grown downwards to hold it, inside the work area.
  void LayOutStatus();
  static LRESULT CALLBACK StatusBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void PaintStatus(HDC dc);
  TTTOOLINFOW ToolOf(HWND control) const;  // control's tool in Tips, without its text
  std::optional<std::string> RunFileDialog(bool save, const std::string& folder,
                                           const std::string& name);

  HINSTANCE Instance;
  SystemCalls Calls;
  app::TMainForm* Form = nullptr;
  AboutBox* About = nullptr;

  HWND Hwnd = nullptr;
  HMENU MainMenu = nullptr;
  HACCEL Accelerators = nullptr;
  int ShownDpi = app::kLayoutDpi;
  HFONT Font = nullptr;
  HFONT StatusFont = nullptr;
  // The icons of a screen the window was moved to; the class's serve the first screen.
  HICON SmallIcon = nullptr;
  HICON BigIcon = nullptr;  // only away from 96 DPI: there the status bar keeps the system's
  HWND SpeedPanel = nullptr;
  HWND StatusBar = nullptr;
  HWND RideTypeEdit = nullptr;
  HWND NumTrackElementsEdit = nullptr;
  HWND Tips = nullptr;
  WNDPROC StatusBarOwnProc = nullptr;  // the status bar's own, which draws one line
  std::string StatusTextShown;
  std::vector<std::wstring> StatusLines;
  int StatusLineSpacing = 0;
  std::vector<HIMAGELIST> Glyphs;  // the tool buttons' pictures
  HWND Focused = nullptr;          // the control that had the focus when the window was deactivated
};

}  // namespace flipwright::gui
