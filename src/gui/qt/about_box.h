// AboutBox: the about box in Qt widgets, laid out under the components' own names and
// filled from TAboutBox.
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
  static constexpr int kClientWidth = 298;
  static constexpr int kClientHeight = 240;

  explicit AboutBox(QWidget* parent);

  // Shows the box modally in the centre of the screen; the result is of no interest.
  void ShowModal();

  // The first showing makes the box's contents and runs TAboutBox's FormCreate, which fills
  // the memo once for the program's lifetime.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Build();

  app::TAboutBox Logic;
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
