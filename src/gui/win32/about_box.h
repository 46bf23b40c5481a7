// AboutBox: the about box as a modal dialog that shows TAboutBox's texts beside its
// picture.
#pragma once

#include <windows.h>

#include <string>

#include "app/about_box.h"

namespace flipwright::gui {

class AboutBox {
 public:
  // about must outlive the dialog; its FormCreate has run or the memo reads "Memo1".
  AboutBox(HINSTANCE instance, app::TAboutBox& about);
  ~AboutBox();
  AboutBox(const AboutBox&) = delete;
  AboutBox& operator=(const AboutBox&) = delete;

  // Shows the box until the user closes it; owner is disabled meanwhile. Returns the
  // modal result: IDOK from the OK button, IDCANCEL from the close box. The first showing
  // takes the memo's text from TAboutBox; each makes the box's font and picture for the
  // scale of its screen.
  INT_PTR ShowModal(HWND owner);

  // The memo's text as the box last left it: what the user typed there stays for the
  // next showing, as it would in a box that is only hidden between showings.
  const std::string& MemoText() const { return Memo; }

 private:
  static INT_PTR CALLBACK DialogProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam);
  void Build(HWND dlg);
  // The controls, their font and the picture for Dpi, in a box that has none.
  void MakeControls(HWND dlg);
  void DpiChanged(HWND dlg, int dpi, const RECT& suggested);
  void Finish(HWND dlg, INT_PTR result);

  HINSTANCE Instance;
  app::TAboutBox& Logic;
  std::string Memo;
  bool Filled = false;  // Memo holds TAboutBox's text, or what the user made of it
  int Dpi = 96;
  HFONT Font = nullptr;
  HBITMAP Picture = nullptr;
};

}  // namespace flipwright::gui
