// The system's modal boxes, called through pointers so that a test can answer them in
// place of a user: it sees what the window asks for and gives its own reply.
#pragma once

#include <windows.h>

#include <commdlg.h>

namespace flipwright::gui {

struct SystemCalls {
  BOOL(WINAPI* GetOpenFileName)(LPOPENFILENAMEA) = GetOpenFileNameA;
  BOOL(WINAPI* GetSaveFileName)(LPOPENFILENAMEA) = GetSaveFileNameA;
  DWORD(WINAPI* CommDlgExtendedError)() = ::CommDlgExtendedError;
  int(WINAPI* MessageBox)(HWND, LPCSTR, LPCSTR, UINT) = MessageBoxA;
};

}  // namespace flipwright::gui
