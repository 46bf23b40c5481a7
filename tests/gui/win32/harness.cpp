// The window tests' harness: modal answers, the message loop, input, screen pictures.
#include "harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <filesystem>

#include "app/scaling.h"
#include "platform/wide_text.h"
#include "png.h"
#include "support/run_program.h"

namespace flipwright::gui::testing {

namespace {

// The dialog's texts are UTF-16; the test states and reads them as UTF-8, as the program
// holds them, so that a name that went wrong on the way shows as the wrong name.
BOOL AnswerDialog(bool save, LPOPENFILENAMEW ofn) {
  Answers& a = TheAnswers();
  DialogRequest r;
  r.Save = save;
  r.Owner = ofn->hwndOwner;
  // The filter is a run of strings, each closed by a NUL, with an empty string as its end:
  // "A\0*.a\0\0" gives the two entries "A" and "*.a". A null filter gives none.
  for (const wchar_t* part = ofn->lpstrFilter; part != nullptr && *part != L'\0';
       part += std::wcslen(part) + 1) {
    r.Filter.push_back(platform::Utf8Text(part));
  }
  r.FilterIndex = ofn->nFilterIndex;
  r.Flags = ofn->Flags;
  if (ofn->lpstrInitialDir != nullptr) {
    r.InitialDir = platform::Utf8Text(ofn->lpstrInitialDir);
  }
  r.OfferedFile = platform::Utf8Text(ofn->lpstrFile);
  r.HasDefaultExtension = ofn->lpstrDefExt != nullptr;
  // The request is recorded before an answer is looked up, so a test can read in Asked even a
  // dialog it did not expect or that was cancelled. LastError is cleared next, so an error from an
  // earlier dialog is not reported for this one.
  a.Asked.push_back(r);
  a.LastError = 0;
  if (a.Dialogs.empty()) {
    ADD_FAILURE() << "a file dialog that the test did not expect";
    return FALSE;
  }
  const DialogAnswer answer = a.Dialogs.front();
  a.Dialogs.pop_front();
  a.LastError = answer.Error;
  // An answer without a file makes the dialog return FALSE. Its Error, stored just above, tells a
  // cancel (0) from a dialog that failed.
  if (!answer.File) {
    return FALSE;
  }
  const std::wstring file = platform::WideText(*answer.File);
  // nMaxFile counts the terminator too: a buffer of 260 takes a name of 259 characters, not one of
  // 260.
  if (file.size() + 1 > ofn->nMaxFile) {
    // What the real dialog does with a name longer than its buffer.
    a.LastError = FNERR_BUFFERTOOSMALL;
    ADD_FAILURE() << "the dialog's buffer cannot take " << *answer.File;
    return FALSE;
  }
  std::copy(file.c_str(), file.c_str() + file.size() + 1, ofn->lpstrFile);
  return TRUE;
}

BOOL WINAPI FakeGetOpenFileName(LPOPENFILENAMEW ofn) {
  return AnswerDialog(false, ofn);
}
BOOL WINAPI FakeGetSaveFileName(LPOPENFILENAMEW ofn) {
  return AnswerDialog(true, ofn);
}
DWORD WINAPI FakeCommDlgExtendedError() {
  return TheAnswers().LastError;
}

int WINAPI FakeMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  Answers& a = TheAnswers();
  a.Boxes.push_back({owner, platform::Utf8Text(text), platform::Utf8Text(caption), type});
  // Unlike a file dialog, a message box without a prepared reply is no failure: it is recorded in
  // Boxes and answered with OK.
  if (a.BoxReplies.empty()) {
    return IDOK;
  }
  const int reply = a.BoxReplies.front();
  a.BoxReplies.pop_front();
  return reply;
}

// The script whose steps Tick runs. The timer callback is given no pointer of ours, so it finds
// the script here, and only one ModalScript may be alive at a time.
ModalScript* CurrentScript = nullptr;

Capture CaptureFrom(HDC source, int width, int height) {
  Capture c;
  c.Width = width;
  c.Height = height;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the bitmap top-down, so the pixel at x, y is Pixels[y * width + x],
  // with row 0 at the top.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC memory = CreateCompatibleDC(source);
  HGDIOBJ old = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
  // GDI may batch its drawing, so the BitBlt must be flushed before the bits are read directly
  // from memory.
  GdiFlush();
  const auto* px = static_cast<const uint32_t*>(bits);
  c.Pixels.assign(px, px + static_cast<size_t>(width) * static_cast<size_t>(height));
  // The top byte of a 32-bit BI_RGB pixel carries no colour. With it cleared, pixels compare equal
  // to plain 0x00RRGGBB values.
  for (uint32_t& p : c.Pixels) {
    p &= 0x00FFFFFF;
  }
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(dib);
  return c;
}

}  // namespace

// One object for the whole process: the fake system calls are plain functions without a context,
// so this is where they meet what the test prepared.
Answers& TheAnswers() {
  static Answers answers;
  return answers;
}

SystemCalls FakeSystemCalls() {
  SystemCalls calls;
  calls.ShowOpenDialog = FakeGetOpenFileName;
  calls.ShowSaveDialog = FakeGetSaveFileName;
  calls.LastDialogError = FakeCommDlgExtendedError;
  calls.ShowMessageBox = FakeMessageBox;
  return calls;
}

// Handles the queued messages for about ms milliseconds and returns whether WM_QUIT was among
// them. The body runs at least once, so an ms of 0 empties the queue and returns without waiting.
bool Pump(MainWindow& window, int ms) {
  bool quit = false;
  // The tick count wraps to 0, so the time left is taken as a signed difference: with end at 5 and
  // the clock at 0xFFFFFFFB, it is still 10 ms.
  const DWORD end = GetTickCount() + static_cast<DWORD>(ms);
  do {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        quit = true;
        continue;
      }
      // The window sees each message first, and one it takes as input must not be dispatched a
      // second time.
      if (!window.TranslateInput(msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
    }
    if (ms > 0) {
      // Sleeps until input arrives, at most 10 ms, so that the wait does not spin yet still
      // notices its end.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
  } while (static_cast<LONG>(end - GetTickCount()) > 0);
  return quit;
}

// Stretches a timeout for slow machines. The factor is read once per process; unset, not a number
// or outside 1 to 100 means 1. With "4", 5000 ms become 20000.
DWORD Patience(DWORD ms) {
  static const DWORD scale = [] {
    const char* text = std::getenv("FLIPWRIGHT_WAIT_SCALE");
    const long value = text == nullptr ? 1 : std::strtol(text, nullptr, 10);
    return value >= 1 && value <= 100 ? static_cast<DWORD>(value) : DWORD{1};
  }();
  return ms * scale;
}

bool PumpUntil(MainWindow& window, const std::function<bool()>& done, int timeoutMs) {
  const DWORD end = GetTickCount() + Patience(static_cast<DWORD>(timeoutMs));
  while (!done() && static_cast<LONG>(end - GetTickCount()) > 0) {
    Pump(window, 20);
  }
  // Asked once more after the time is up, so a condition that the last Pump made true still
  // counts.
  return done();
}

void PressKeys(const std::vector<WORD>& downInOrder) {
  std::vector<INPUT> inputs;
  auto key = [&](WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, 0));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(in);
  };
  for (WORD vk : downInOrder) {
    key(vk, false);
  }
  // Keys are released in reverse order, so that a modifier given first is held throughout:
  // {VK_CONTROL, 'O'} sends Ctrl down, O down, O up, Ctrl up.
  for (auto it = downInOrder.rbegin(); it != downInOrder.rend(); ++it) {
    key(*it, true);
  }
  // SendInput only queues the keys. They take effect once a message loop runs, so a script checks
  // their result in a later step.
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void ClickAt(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  // The button events below carry no position, so the cursor must be over the middle of the
  // control before they are sent.
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  INPUT in[2]{};
  in[0].type = INPUT_MOUSE;
  in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  in[1].type = INPUT_MOUSE;
  in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, in, sizeof(INPUT));
}

// Has to be built before the call that opens the modal loop, since that call does not return until
// the loop ends. The deadline counts from here, not from when the dialog shows.
ModalScript::ModalScript(std::vector<std::function<bool()>> steps, int timeoutMs)
    : Steps(steps.begin(), steps.end()),
      Deadline(GetTickCount() + Patience(static_cast<DWORD>(timeoutMs))) {
  CurrentScript = this;
  // A timer without a window calls Tick from whichever loop of this thread dispatches messages, a
  // dialog's or a menu's included. The system picks its id, which the destructor needs to stop it.
  Timer = SetTimer(nullptr, 0, 30, Tick);
}

ModalScript::~ModalScript() {
  KillTimer(nullptr, Timer);
  CurrentScript = nullptr;
}

void CALLBACK ModalScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
  ModalScript* s = CurrentScript;
  if (s == nullptr || s->Steps.empty()) {
    return;
  }
  if (static_cast<LONG>(s->Deadline - GetTickCount()) <= 0) {
    ADD_FAILURE() << "the steps inside the modal loop did not finish in time";
    // With no steps left, later ticks do nothing. An open menu and then an active dialog are
    // closed, so that the modal call the test is waiting in can return instead of hanging the run.
    s->Steps.clear();
    EndMenu();
    if (HWND active = GetActiveWindow(); active != nullptr) {
      wchar_t cls[16] = L"";
      GetClassNameW(active, cls, 16);
      if (std::wcscmp(cls, L"#32770") == 0) {
        EndDialog(active, IDCANCEL);
      }
    }
    return;
  }
  std::function<bool()> step = s->Steps.front();
  // At most one step runs per tick, and one that returns false is run again at the next. A step
  // can thus be a mere wait, and the loop gets to handle what one step sent before the next looks.
  if (step()) {
    s->Steps.pop_front();
  }
}

namespace {

struct DialogSearch {
  HWND Owner;                // or null, when the title decides
  const std::string* Title;  // or null, when the owner decides
  HWND Found;
};

// A callback in the system's calling convention, which on 32-bit Windows a lambda is not.
BOOL CALLBACK FindDialog(HWND hwnd, LPARAM param) {
  auto* s = reinterpret_cast<DialogSearch*>(param);
  wchar_t cls[16] = L"";
  GetClassNameW(hwnd, cls, 16);
  if (std::wcscmp(cls, L"#32770") != 0 || !IsWindowVisible(hwnd)) {
    return TRUE;
  }
  // A title, when given, decides alone and the owner is not looked at. FALSE stops the enumeration
  // at the first match.
  if (s->Title != nullptr ? TextOf(hwnd) == *s->Title : GetWindow(hwnd, GW_OWNER) == s->Owner) {
    s->Found = hwnd;
    return FALSE;
  }
  return TRUE;
}

HWND FindShownDialog(DialogSearch search) {
  // Only windows of the calling thread are searched. The result of the call is not used, because
  // it is also FALSE when FindDialog stops at a match; Found stays null when nothing matched.
  EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

}  // namespace

HWND ShownDialogOwnedBy(HWND owner) {
  return FindShownDialog({owner, nullptr, nullptr});
}

HWND ShownDialogTitled(const std::string& title) {
  return FindShownDialog({nullptr, &title, nullptr});
}

std::string TextOf(HWND hwnd) {
  std::vector<wchar_t> text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
  return platform::Utf8Text(text.data());
}

std::string StatusText(HWND statusBar) {
  // The low word is the text's length; the high word says how the part is drawn and has to be
  // dropped.
  const auto length = LOWORD(SendMessageW(statusBar, SB_GETTEXTLENGTHW, 0, 0));
  std::vector<wchar_t> text(static_cast<size_t>(length) + 1, L'\0');
  SendMessageW(statusBar, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text.data()));
  return platform::Utf8Text(text.data());
}

RECT PlaceOf(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  // The rectangle is converted as two points, its corners, from the screen to the parent's client
  // area, where the layout's places are stated.
  MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

int TestDpi() {
  const char* dpi = std::getenv("FLIPWRIGHT_TEST_DPI");
  return dpi != nullptr && std::atoi(dpi) > 0 ? std::atoi(dpi) : 96;
}

// Differs from TestDpi in every case: 192, or 144 when the tests themselves run at 192.
int AnotherDpi() {
  return TestDpi() == 192 ? 144 : 192;
}

RECT MoveToScreenOfDpi(HWND window, int dpi,
                       const std::function<RECT(const RECT& frame)>& suggest) {
  RECT frame;
  GetWindowRect(window, &frame);
  RECT suggested = suggest(frame);
  const RECT told = suggested;  // the window may write into what it is handed
  // No screen changes: the window is only sent the message, with the scale in both words for x and
  // y. SendMessageW returns once the window has handled it.
  SendMessageW(window, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(dpi, dpi),
               reinterpret_cast<LPARAM>(&suggested));
  return told;
}

RECT LaidOut(std::span<const app::Placement> layout, std::string_view component, int dpi) {
  const app::Bounds b = app::ScaledPlaceOf(layout, component, dpi);
  return {b.Left, b.Top, b.Left + b.Width, b.Top + b.Height};
}

TextRoom TextRoomOf(HWND control, int margin) {
  const std::wstring text = platform::WideText(TextOf(control));
  HDC dc = GetDC(control);
  // A fresh DC holds the system's default font, so the control's own must be selected or the width
  // measured would be that of another font.
  HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  RECT client;
  GetClientRect(control, &client);
  // The margin is taken off both sides: a client width of 75 with a margin of 3 leaves room for
  // 69.
  return {size.cx, client.right - 2 * margin};
}

Capture CaptureWindow(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  HDC dc = GetWindowDC(hwnd);
  Capture c = CaptureFrom(dc, r.right - r.left, r.bottom - r.top);
  ReleaseDC(hwnd, dc);
  return c;
}

Capture CaptureClient(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  HDC dc = GetDC(hwnd);
  Capture c = CaptureFrom(dc, r.right, r.bottom);
  ReleaseDC(hwnd, dc);
  return c;
}

uint32_t DrawnPixel(const pictures::DecodedPicture& picture, int x, int y, uint32_t ground) {
  const uint8_t* px = picture.Pixel(x, y);
  // Only an alpha of 0 shows the ground; any other is taken as opaque. The bytes 0xFF, 0x80, 0x00
  // give 0xFF8000, the form that Capture holds.
  if (px[3] == 0) {
    return ground;
  }
  return static_cast<uint32_t>(px[0]) << 16 | static_cast<uint32_t>(px[1]) << 8 | px[2];
}

uint32_t SystemColour(int index) {
  // A COLORREF keeps red in its lowest byte, so the channels are put in the opposite order to
  // compare with captured pixels.
  const COLORREF c = GetSysColor(index);
  return static_cast<uint32_t>(GetRValue(c)) << 16 | static_cast<uint32_t>(GetGValue(c)) << 8 |
         GetBValue(c);
}

void SaveScreenshot(HWND hwnd, const std::string& name) {
  const Capture c = CaptureWindow(hwnd);
  std::vector<uint8_t> rgb;
  rgb.reserve(c.Pixels.size() * 3);
  for (uint32_t p : c.Pixels) {
    rgb.insert(rgb.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                           static_cast<uint8_t>(p)});
  }
  std::string folder;
  if (const char* dir = std::getenv("FLIPWRIGHT_SCREENSHOTS"); dir != nullptr && *dir != '\0') {
    folder = dir;
  } else {
    folder = (std::filesystem::path(test::OwnFolder()).parent_path() / "screenshots").string();
  }
  std::error_code ec;
  // An error here is not checked, as the folder may simply exist; one that cannot be made shows
  // when the PNG is written.
  std::filesystem::create_directories(folder, ec);
  const std::string path = folder + "\\" + name + ".png";
  EXPECT_TRUE(WritePng(path, c.Width, c.Height, rgb)) << "cannot write " << path;
}

HANDLE StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> argv{test::BuiltProgram(program)};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const std::string command = test::CommandLineOf(argv);
  // CreateProcessW may write into its command line, so it needs a buffer of its own that can be
  // changed.
  std::wstring wide = platform::WideText(command);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(nullptr, wide.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                      &pi)) {
    ADD_FAILURE() << "cannot start " << command;
    return nullptr;
  }
  // The process runs on without this handle. The process handle goes to the caller, who has to
  // close it; null means the start failed and the test has been marked so.
  CloseHandle(pi.hThread);
  return pi.hProcess;
}

}  // namespace flipwright::gui::testing
