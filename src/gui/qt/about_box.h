// AboutBox: the about box in Qt widgets, laid out under the components' own names and
// filled from the TAboutBox that the front end owns.
#pragma once

#include <QDialog>

#include "app/about_box.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace flipwright::gui {

class AboutBox : public QDialog {
 public:
  // logic must outlive the box; its FormCreate has run or the memo reads "Memo1".
  AboutBox(QWidget* parent, app::TAboutBox& logic);

  // Shows the box modally in the centre of the screen; the result is of no interest.
  void ShowModal();

  // The first showing makes the box's contents, the memo filled from TAboutBox.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Build();

  app::TAboutBox& Logic;
  QFrame* Panel1 = nullptr;
  QPushButton* OKButton = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* Copyright = nullptr;
  QLabel* Author = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace flipwright::gui
