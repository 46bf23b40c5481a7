// The system's modal boxes, called through pointers so that a test can answer them in
// place of a user: it sees what the window asks for and gives its own reply.
#pragma once

#include <windows.h>

#include <commdlg.h>

namespace flipwright::gui {

// No member may carry a name that a Windows header defines as a macro (GetOpenFileName,
// MessageBox, ...): the macro would rename the member to its ...A or ...W form, and the
// initialiser would then name the member itself, leaving the pointer uninitialised. Each
// default is the system's function, written qualified and with its suffix, so that no
// macro stands between the name and the function. The suffix is W: only the wide-character
// dialogs hand back a name that the system's code page cannot spell as it is.
struct SystemCalls {
  BOOL(WINAPI* ShowOpenDialog)(LPOPENFILENAMEW) = ::GetOpenFileNameW;
  BOOL(WINAPI* ShowSaveDialog)(LPOPENFILENAMEW) = ::GetSaveFileNameW;
  DWORD(WINAPI* LastDialogError)() = ::CommDlgExtendedError;
  int(WINAPI* ShowMessageBox)(HWND, LPCWSTR, LPCWSTR, UINT) = ::MessageBoxW;
};

}  // namespace flipwright::gui
