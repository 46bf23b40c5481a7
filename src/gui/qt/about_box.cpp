// The about box in Qt widgets: its components laid out, the memo filled from TAboutBox.
#include "gui/qt/about_box.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <string_view>

#include "app/layout.h"
#include "app/texts.h"
#include "gui/qt/qt_pictures.h"

namespace flipwright::gui {

namespace {

constexpr int kFontPixels = 11;  // 8 points at 96 dpi

// Where the layout puts component, in its parent's client area.
QRect Placed(std::string_view component) {
  const app::Bounds b = app::PlaceOf(app::kAboutBoxLayout, component);
  return {b.Left, b.Top, b.Width, b.Height};
}

QLabel* AddLabel(QWidget* parent, const char* objectName, const char* text) {
  auto* label = new QLabel(QString::fromLocal8Bit(text), parent);
  label->setObjectName(QString::fromLatin1(objectName));
  label->move(Placed(objectName).topLeft());
  label->adjustSize();  // sized to its text
  return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent, app::TAboutBox& logic) : QDialog(parent), Logic(logic) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QString::fromLatin1(app::kAboutCaption));
  setModal(true);
  // A dialog border: no minimise or maximise button, and no resizing.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(Placed("AboutBox").size());
}

// The box's contents are made the first time it is shown: their fonts and picture need
// not hold up the main window's start.
void AboutBox::Build() {
  if (OKButton != nullptr) {
    return;
  }
  setBackgroundRole(QPalette::Button);
  QFont boxFont(QStringLiteral("MS Sans Serif"));
  boxFont.setStyleHint(QFont::SansSerif);
  boxFont.setPixelSize(kFontPixels);
  setFont(boxFont);
  QPalette black = palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    black.setColor(QPalette::Active, role, Qt::black);
    black.setColor(QPalette::Inactive, role, Qt::black);
  }
  setPalette(black);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(Placed("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(Placed("ProgramIcon"));
  // At its own size from the top left corner: the picture's last row lies outside.
  ProgramIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ProgramIcon->setScaledContents(false);
  ProgramIcon->setPixmap(ProgramIconPicture(ProgramIcon->devicePixelRatioF()));

  ProductName = AddLabel(Panel1, "ProductName", app::kAboutProductName);
  Version = AddLabel(Panel1, "Version", app::kAboutVersion);
  Copyright = AddLabel(Panel1, "Copyright", app::TAboutBox::CopyrightText());
  Author = AddLabel(Panel1, "Author", app::TAboutBox::AuthorText());

  OKButton = new QPushButton(QString::fromLatin1(app::kAboutOkCaption), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(Placed("OKButton"));
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(Placed("Memo1"));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setWordWrapMode(QTextOption::WordWrap);
  Memo1->setTabChangesFocus(true);  // Tab moves on, as in a memo that wants no tabs

  // Panel1 takes no focus; OKButton, then Memo1.
  Panel1->setFocusPolicy(Qt::NoFocus);
  setTabOrder(OKButton, Memo1);

  Memo1->setPlainText(QString::fromLocal8Bit(Logic.MemoText()));
}

void AboutBox::ShowModal() {
  setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
  exec();
}

void AboutBox::setVisible(bool visible) {
  if (visible) {
    Build();
  }
  QDialog::setVisible(visible);
}

void AboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  OKButton->setFocus(Qt::OtherFocusReason);
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
  // QDialog closes on Escape; the box does so only as TAboutBox says.
  if (!app::TAboutBox::EscapeCloses && event->key() == Qt::Key_Escape &&
      event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace flipwright::gui
