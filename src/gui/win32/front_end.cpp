// flipwright.exe's start-up, input loop and end around the two windows.
#include "gui/win32/front_end.h"

#include <commctrl.h>

namespace flipwright::gui {

// Members are built in the header's order, so Main exists before MainForm takes it, and AboutForm
// before About.
FrontEnd::FrontEnd(HINSTANCE instance, platform::TrackFolderLookup& trackFolder,
                   const SystemCalls& calls)
    : Main(instance, calls), MainForm(Main, trackFolder), About(instance, AboutForm) {}

FrontEnd::~FrontEnd() {
  // Null if creation failed or the user has already closed the window: WM_NCDESTROY clears it.
  if (Main.Handle() != nullptr) {
    DestroyWindow(Main.Handle());
  }
}

bool FrontEnd::Start(int showCommand) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  if (!Main.Create(MainForm, About)) {
    return false;
  }
  // Needs the controls Create made, and precedes ShowWindow, whose WM_SHOWWINDOW already calls the
  // form's FormPaint.
  MainForm.FormCreate();
  AboutForm.FormCreate();
  ShowWindow(Main.Handle(), showCommand);
  UpdateWindow(Main.Handle());
  return true;
}

int FrontEnd::Run() {
  MSG msg{};
  BOOL got = 0;
  while ((got = GetMessageW(&msg, nullptr, 0, 0)) != 0 && got != -1) {
    // A shortcut or dialog key handled here must not be dispatched again.
    if (!Main.TranslateInput(msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  // WM_QUIT carries the 0 that WM_DESTROY posted; a failed GetMessageW gives 1.
  return got == -1 ? 1 : static_cast<int>(msg.wParam);
}

}  // namespace flipwright::gui
