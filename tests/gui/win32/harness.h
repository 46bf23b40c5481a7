// What the window tests need around the real window: answers to the modal system boxes,
// the message loop, the user's keys and mouse, steps run inside a modal loop, pictures of
// what is on the screen.
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/layout.h"
#include "gui/win32/front_end.h"
#include "gui/win32/system_calls.h"
#include "pictures/pictures.h"

namespace flipwright::gui::testing {

// What the window asked a file dialog for.
struct DialogRequest {
  bool Save = false;
  HWND Owner = nullptr;
  std::vector<std::string> Filter;  // the parts between the NULs
  DWORD FilterIndex = 0;
  DWORD Flags = 0;
  std::optional<std::string> InitialDir;
  std::string OfferedFile;
  bool HasDefaultExtension = false;
};

// The test's reply to a file dialog: a path confirmed, or a cancel (no path), or a failure
// of the dialog itself (an extended error code).
struct DialogAnswer {
  std::optional<std::string> File;
  DWORD Error = 0;
};

struct MessageBoxRequest {
  HWND Owner = nullptr;
  std::string Text;
  std::string Caption;
  UINT Type = 0;
};

// Shared by the fake system calls; Reset before each test.
struct Answers {
  std::deque<DialogAnswer> Dialogs;
  std::vector<DialogRequest> Asked;
  std::vector<MessageBoxRequest> Boxes;
  std::deque<int> BoxReplies;  // the buttons the user presses in turn; IDOK once none is left
  DWORD LastError = 0;
};
Answers& TheAnswers();
SystemCalls FakeSystemCalls();

// The longest a wait for the system may take: ms on a machine of its own, a whole multiple
// of it (FLIPWRIGHT_WAIT_SCALE) where the tests run emulated, many times slower. Every such
// wait guards against a hang; a slow machine is no fault of the program.
DWORD Patience(DWORD ms);

// Runs the messages waiting for this thread through the window's own input handling, as
// FrontEnd::Run does, for at least ms milliseconds. Returns true if WM_QUIT came.
bool Pump(MainWindow& window, int ms = 0);
// Pumps until done() holds or timeoutMs pass; returns done().
bool PumpUntil(MainWindow& window, const std::function<bool()>& done, int timeoutMs = 5000);

// The user's hands, through the system's input queue.
void PressKeys(const std::vector<WORD>& downInOrder);  // pressed in order, released reversed
void ClickAt(HWND control);                            // the left button on its centre

// Steps run one after the other from a timer, and so from inside whatever modal loop has
// control (a dialog's, a menu's); a step returns false to be run again at the next tick.
// If the steps are not all done within timeoutMs, the script fails the test and ends the
// modal loop it is in (the dialog or the menu), so that the test cannot hang.
class ModalScript {
 public:
  explicit ModalScript(std::vector<std::function<bool()>> steps, int timeoutMs = 10000);
  ~ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;
  bool Finished() const { return Steps.empty(); }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  std::deque<std::function<bool()>> Steps;
  UINT_PTR Timer = 0;
  DWORD Deadline = 0;
};

// The visible dialog box (class #32770) of this thread that owner owns, or whose title is
// title; null while none shows.
HWND ShownDialogOwnedBy(HWND owner);
HWND ShownDialogTitled(const std::string& title);

// The window's text, and a status bar's simple text, as UTF-8.
std::string TextOf(HWND hwnd);
std::string StatusText(HWND statusBar);

// The DPI the run is for: $FLIPWRIGHT_TEST_DPI, which the stage sets where it gives Wine
// another scale, else 96. The windows are held against their layout at this DPI.
int TestDpi();
// The scale a test moves a window to from the run's: 192, or 144 where the run is at 192.
int AnotherDpi();
// Tells window that it now stands on a screen of dpi, as Windows does once it has been moved
// there (WM_DPICHANGED, which the headers of older systems lack), with the frame Windows
// suggests for it: suggest's of its frame now, which is returned for the test to hold the
// window to.
RECT MoveToScreenOfDpi(HWND window, int dpi, const std::function<RECT(const RECT& frame)>& suggest);

// A control's position and size in its parent's client area.
RECT PlaceOf(HWND hwnd);
// Where layout puts component at dpi, in the same form.
RECT LaidOut(std::span<const app::Placement> layout, std::string_view component, int dpi);

// How wide the control's text is, drawn in the control's own font, and how wide its client
// area is: a caption or a label is whole when the first is no larger than the second (less
// margin, the room a push button's frame and focus take on each side).
struct TextRoom {
  int Text = 0;
  int Room = 0;
};
TextRoom TextRoomOf(HWND control, int margin = 0);

// The pixels of a window as drawn, including its frame, or of its client area alone:
// Width x Height, 0x00RRGGBB, rows from the top.
struct Capture {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;
  uint32_t At(int x, int y) const {
    return Pixels[static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)];
  }
};
Capture CaptureWindow(HWND hwnd);
Capture CaptureClient(HWND hwnd);
// A picture's pixel as it is drawn on ground: its colour, or ground where it is
// transparent. 0x00RRGGBB.
uint32_t DrawnPixel(const pictures::DecodedPicture& picture, int x, int y, uint32_t ground);
uint32_t SystemColour(int index);  // GetSysColor as 0x00RRGGBB

// Writes the window as drawn to NAME.png in the screenshot folder: $FLIPWRIGHT_SCREENSHOTS
// if set, else the folder "screenshots" beside the test executable's own folder.
void SaveScreenshot(HWND hwnd, const std::string& name);

// Starts a program of the build without waiting for it, with the arguments (UTF-8, each
// put in quotes, so none may hold one) on its wide-character command line; the caller
// closes the handle.
HANDLE StartProgram(const std::string& program, const std::vector<std::string>& arguments = {});

}  // namespace flipwright::gui::testing
