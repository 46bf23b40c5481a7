// DesignDialog: the design as opened and as it is now, side by side, with the native
// controls; a maze's plans painted with GDI from the core's primitives, a ride's element
// lists in two list boxes with the changed rows marked.
#pragma once

#include <windows.h>

#include "app/design_dialog.h"

namespace flipwright::gui {

class DesignDialog {
 public:
  // contents must outlive the dialog.
  DesignDialog(HINSTANCE instance, const app::DesignDialogContents& contents);
  ~DesignDialog();
  DesignDialog(const DesignDialog&) = delete;
  DesignDialog& operator=(const DesignDialog&) = delete;

  // Shows the dialog until the user closes it; owner is disabled meanwhile. IDOK from the
  // Close button, IDCANCEL from Esc or the close box.
  INT_PTR ShowModal(HWND owner);

 private:
  static INT_PTR CALLBACK DialogProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam);
  void Build(HWND dlg);
  void Layout(HWND dlg);
  // The fonts for Dpi, given to the controls, and the lists' rows at their height.
  void MakeFonts(HWND dlg);
  void DpiChanged(HWND dlg, int dpi, const RECT& suggested);
  int Px(int pixelsAt96) const;
  void DrawRow(const DRAWITEMSTRUCT& item);

  HINSTANCE Instance;
  const app::DesignDialogContents& Contents;
  int Dpi = 96;
  HFONT Font = nullptr;
  HFONT Fixed = nullptr;
  HFONT FixedBold = nullptr;
};

}  // namespace flipwright::gui
