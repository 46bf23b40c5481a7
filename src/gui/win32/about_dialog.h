// AboutBox: the modal dialog that shows TAboutBox's texts with the picture of the game.
#pragma once

#include <windows.h>

#include <string>

#include "app/about_box.h"

namespace flipwright::gui {

class AboutDialog {
 public:
  // about must outlive the dialog.
  AboutDialog(HINSTANCE instance, app::TAboutBox& about);
  ~AboutDialog();
  AboutDialog(const AboutDialog&) = delete;
  AboutDialog& operator=(const AboutDialog&) = delete;

  // The box's creation at start-up, hidden: runs TAboutBox's FormCreate, which fills the
  // memo once for every showing.
  void Create();

  // Shows the box until the user closes it; owner is disabled meanwhile. Returns the
  // modal result: IDOK from the OK button, IDCANCEL from the close box.
  INT_PTR ShowModal(HWND owner);

  // The memo's text as the box last left it: what the user typed there stays for the
  // next showing, as it would in a box that is only hidden between showings.
  const std::string& MemoText() const { return Memo; }

 private:
  static INT_PTR CALLBACK DialogProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam);
  void Build(HWND dlg);
  void Finish(HWND dlg, INT_PTR result);

  HINSTANCE Instance;
  app::TAboutBox& About;
  std::string Memo;
  HFONT Font = nullptr;
  HBITMAP Picture = nullptr;
};

}  // namespace flipwright::gui
