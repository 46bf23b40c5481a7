// DesignDialog: the design as opened and as it is now, side by side, in Qt widgets; a
// maze's plans painted from the core's primitives, a ride's element lists row by row.
#pragma once

#include <QDialog>
#include <QWidget>

#include "app/design_dialog.h"

namespace flipwright::gui {

// Paints one maze plan, scaled to fit and centred.
class PlanView : public QWidget {
 public:
  PlanView(const preview::MazePlan& plan, QWidget* parent);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  preview::MazePlan Plan;
};

class DesignDialog : public QDialog {
 public:
  DesignDialog(const app::DesignDialogContents& contents, QWidget* parent);

 private:
  // Centred on the window it opens over, and no larger than the available area of that
  // window's screen (less the frame), so that its lists scroll rather than run off it.
  void FitOnScreen(QWidget* parent);
};

}  // namespace flipwright::gui
