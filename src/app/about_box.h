// TAboutBox: the about box's texts. The front-ends lay it out and show it.
#pragma once

#include <string>

namespace flipwright::app {

class TAboutBox {
 public:
  // Fills the memo, once; later calls leave it as it is.
  void FormCreate();
  const std::string& MemoText() const { return Memo1; }
  static const char* CopyrightText();
  static const char* AuthorText();

  // Esc closes the box, as its close box and OK do: what a player expects of a box that
  // only tells, though it has no Cancel button.
  static constexpr bool EscapeCloses = true;

 private:
  std::string Memo1 = "Memo1";  // the design-time text, replaced by FormCreate
  bool Created = false;
};

}  // namespace flipwright::app
