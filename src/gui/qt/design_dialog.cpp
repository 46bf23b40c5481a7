// The Design dialog in Qt: two panes under their headings, drawn with QPainter.
#include "gui/qt/design_dialog.h"

#include <QColor>
#include <QDialogButtonBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "app/scaling.h"
#include "app/texts.h"
#include "preview/element_list.h"
#include "preview/plan_style.h"

namespace flipwright::gui {

namespace {

// Unpacks 0xRRGGBB and ignores the top byte: 0xFF8000 gives red 255, green 128, blue 0.
QColor Colour(uint32_t rgb) {
  return QColor(static_cast<int>((rgb >> 16) & 0xFFu), static_cast<int>((rgb >> 8) & 0xFFu),
                static_cast<int>(rgb & 0xFFu));
}

QWidget* Pane(const char* objectName, const char* heading, QWidget* body, QWidget* parent) {
  auto* pane = new QWidget(parent);
  pane->setObjectName(QString::fromLatin1(objectName));
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(QString::fromLatin1(heading), pane);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  layout->addWidget(label);
  // Adding body to the layout makes pane its parent, whatever parent it was made with. The stretch
  // of 1 gives it the height that the heading leaves over.
  layout->addWidget(body, 1);
  return pane;
}

QListWidget* RowList(const char* objectName, const std::vector<app::DesignRow>& rows,
                     QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(objectName));
  QFont fixed = list->font();
  fixed.setFamily(QStringLiteral("monospace"));
  // The hint makes Qt look for a typewriter face where no family called "monospace" is found.
  fixed.setStyleHint(QFont::TypeWriter);
  list->setFont(fixed);
  for (const app::DesignRow& row : rows) {
    // Constructing the item with list as its parent also appends it, so the rows keep the order of
    // the vector.
    auto* item = new QListWidgetItem(QString::fromUtf8(row.Text.c_str()), list);
    if (row.Changed) {
      QFont bold = fixed;
      bold.setBold(true);
      item->setFont(bold);
      item->setBackground(QColor::fromRgb(preview::kChangedRowGround));
    }
  }
  return list;
}

}  // namespace

// Plan is a copy, so the view can repaint after the caller's contents have gone. The white set
// here is the ground that Qt fills before paintEvent draws on it.
PlanView::PlanView(const preview::MazePlan& plan, QWidget* parent) : QWidget(parent), Plan(plan) {
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
}

QSize PlanView::sizeHint() const {
  // The preferred size is three quarters of the nominal plan scale. The cap of 480 applies to each
  // side before the margins are added, so a large plan asks for 480 plus both margins.
  const double scale = preview::kPlanUnitPixels * 0.75;
  const int margins = 2 * preview::kPlanMargin;
  return QSize(std::min(480, static_cast<int>(Plan.Width * scale) + margins),
               std::min(480, static_cast<int>(Plan.Height * scale) + margins));
}

QSize PlanView::minimumSizeHint() const {
  // Lets the layout shrink the view well below sizeHint; paintEvent fits the plan to whatever size
  // results.
  return QSize(120, 120);
}

void PlanView::paintEvent(QPaintEvent*) {
  // With nothing to scale, only the white ground shows, and FitPlan is not asked to fit a side of
  // zero length.
  if (Plan.Empty || Plan.Width == 0 || Plan.Height == 0) {
    return;
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Worked out afresh at each paint from the current size, so the plan follows the dialog as it is
  // resized.
  const preview::PlanFit fit = preview::FitPlan(Plan, width(), height());
  auto at = [&](int x, int y) {
    return QPointF(fit.Left + x * fit.Scale, fit.Top + y * fit.Scale);
  };

  const double tile = preview::kTileUnits * fit.Scale;
  for (const preview::Primitive& p : Plan.Primitives) {
    if (p.IsLine) {
      const preview::LineStyle style = preview::PlanLineStyle(p, fit.Scale);
      QPen pen(Colour(style.Colour), style.Width);
      // A square cap runs half the pen's width past each end point, while a flat one stops exactly
      // on it.
      pen.setCapStyle(style.Cap == preview::LineCap::Square ? Qt::SquareCap : Qt::FlatCap);
      painter.setPen(pen);
      painter.drawLine(at(p.X0, p.Y0), at(p.X1, p.Y1));
    } else {
      painter.fillRect(QRectF(at(p.X0, p.Y0), at(p.X1, p.Y1)),
                       Colour(preview::KindFillColour(p.Kind)));
    }
  }
  // Labels last, over everything they sit on.
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(preview::LabelPixels(fit.Scale));
  painter.setFont(font);
  for (const preview::Primitive& p : Plan.Primitives) {
    const char* label = preview::KindLabel(p.Kind);
    // Lines carry no label, and an empty string marks a kind that has none.
    if (p.IsLine || *label == '\0') {
      continue;
    }
    painter.setPen(Colour(preview::KindColour(p.Kind)));
    const QRectF box(at(p.X0, p.Y0), at(p.X1, p.Y1));
    // Widening the box by one tile on both sides gives the text more room without moving its
    // centre: with a tile of 10, a box from 30 to 40 becomes 20 to 50, still centred on 35.
    painter.drawText(box.adjusted(-tile, 0, tile, 0), Qt::AlignCenter, QString::fromLatin1(label));
  }
}

DesignDialog::DesignDialog(const app::DesignDialogContents& contents, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("DesignDialog"));
  setWindowTitle(QString::fromLocal8Bit(contents.Caption.c_str()));
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);
  auto* panes = new QHBoxLayout;
  if (contents.IsMaze) {
    auto* asOpened = new PlanView(contents.PlanAsOpened, this);
    asOpened->setObjectName(QStringLiteral("AsOpenedPlan"));
    auto* now = new PlanView(contents.PlanNow, this);
    now->setObjectName(QStringLiteral("NowPlan"));
    panes->addWidget(Pane("AsOpenedPane", app::kAsOpenedHeading, asOpened, this));
    panes->addWidget(Pane("NowPane", app::kAsItIsNowHeading, now, this));
  } else {
    panes->addWidget(Pane("AsOpenedPane", app::kAsOpenedHeading,
                          RowList("AsOpenedList", contents.RowsAsOpened, this), this));
    panes->addWidget(
        Pane("NowPane", app::kAsItIsNowHeading, RowList("NowList", contents.RowsNow, this), this));
  }
  layout->addLayout(panes, 1);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* close = buttons->addButton(QString::fromLatin1(app::kDesignCloseCaption),
                                          QDialogButtonBox::AcceptRole);
  close->setObjectName(QStringLiteral("CloseButton"));
  close->setDefault(true);
  // The button's AcceptRole makes the button box emit accepted when it is clicked, and this
  // connection turns that into closing the dialog.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  // Must come before FitOnScreen, which takes width() and height() as the size wanted and only
  // then fits it to the screen.
  resize(contents.IsMaze ? 640 : 720, 400);
  FitOnScreen(parent);
}

void DesignDialog::FitOnScreen(QWidget* parent) {
  // Its frame, which the window manager adds once it is shown, taken from the window it
  // opens over; none where there is no such window.
  const QWidget* owner = parent != nullptr ? parent->window() : nullptr;
  const QRect ownerFrame = owner != nullptr ? owner->frameGeometry() : QRect();
  const QRect ownerClient = owner != nullptr ? owner->geometry() : QRect();
  // Where the client area starts inside the frame. For a frame with 4-pixel borders and a 30-pixel
  // title, left is 4, top is 30, extraWidth is 8 and extraHeight is 34. Without an owner both
  // rectangles are null and all four values are 0.
  const int left = ownerClient.left() - ownerFrame.left();
  const int top = ownerClient.top() - ownerFrame.top();
  const int extraWidth = ownerFrame.width() - ownerClient.width();
  const int extraHeight = ownerFrame.height() - ownerClient.height();
  const QRect area = (owner != nullptr ? owner->screen() : screen())->availableGeometry();
  const QRect within = owner != nullptr ? ownerFrame : area;
  // Works on outer sizes, frame included: with the frame above, a 640 by 400 dialog is fitted as
  // 648 by 434.
  const app::Bounds fitted =
      app::CentredInArea(width() + extraWidth, height() + extraHeight,
                         {within.left(), within.top(), within.width(), within.height()},
                         {area.left(), area.top(), area.width(), area.height()});
  int clientWidth = fitted.Width - extraWidth;
  // True only when the fitting has narrowed the dialog, so the width asked for is otherwise left
  // alone. A cut to 633 becomes 632.
  if (clientWidth < width()) {
    clientWidth -= clientWidth % 2;  // cut to an even width, which the two panes share alike
  }
  // setGeometry places the client area and not the frame, so the frame's offsets are added to the
  // fitted corner and its extra size is left out.
  setGeometry(fitted.Left + left, fitted.Top + top, clientWidth, fitted.Height - extraHeight);
}

}  // namespace flipwright::gui
