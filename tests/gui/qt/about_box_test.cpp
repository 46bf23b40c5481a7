// The about box: its components, its text, and how it closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <string_view>

#include "app/about_box.h"
#include "app/layout.h"
#include "pictures/pictures.h"
#include "widgets.h"

namespace flipwright::gui::testing {
namespace {

// Where the layout puts component, in its parent.
QRect Placed(std::string_view component) {
  const app::Bounds b = app::PlaceOf(app::kAboutBoxLayout, component);
  return {b.Left, b.Top, b.Width, b.Height};
}

QString MemoText() {
  app::TAboutBox logic;
  logic.FormCreate();
  return QString::fromLocal8Bit(logic.MemoText());
}

// Opens the box from the Help menu and lets check drive it; check must close it.
void ShowAbout(ShownProgram& p, std::function<void(QDialog*)> check) {
  bool shown = false;
  Answer<QDialog> about("AboutBox", [&](QDialog* box) {
    shown = true;
    check(box);
  });
  p.Get<QAction>("About1")->trigger();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(p.Program.Window.isEnabled());
}

// The picture drawn for the screen's scale, at its own size from the top left corner: on a
// screen at 150% the 206 x 135 drawing, of which the label shows 206 x 134 pixels.
TEST(AboutBox, ShowsThePictureDrawnForTheScreensScaleUnstretched) {
  ShownProgram p;
  ShowAbout(p, [&](QDialog* box) {
    auto* label = Find<QLabel>(box, "ProgramIcon");
    ASSERT_NE(label, nullptr);
    const qreal ratio = label->devicePixelRatioF();
    EXPECT_EQ(ratio, TestScale());
    const auto picture =
        pictures::DecodePicture(pictures::ProgramIconPicture.ForDpi(qRound(96 * ratio)));
    ASSERT_TRUE(picture);
    const QImage drawn = QImage(picture->Rgba.data(), picture->Width, picture->Height,
                                picture->Width * 4, QImage::Format_RGBA8888)
                             .convertToFormat(QImage::Format_RGB32);
    const QImage shot = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.width(), qRound(137 * ratio));
    ASSERT_LE(shot.width(), drawn.width());
    EXPECT_EQ(shot, drawn.copy(0, 0, shot.width(), shot.height()));
    // The labels' texts are whole in the box's font at this scale.
    for (const char* name : {"ProductName", "Version", "Copyright", "Author"}) {
      auto* text = Find<QLabel>(box, name);
      ASSERT_NE(text, nullptr) << name;
      EXPECT_LE(text->fontMetrics().horizontalAdvance(text->text()), text->width()) << name;
      EXPECT_LE(text->geometry().right(), text->parentWidget()->width()) << name;
    }
    box->reject();
  });
}

TEST(AboutBox, ComponentsTextsAndPlaces) {
  ShownProgram p;
  ShowAbout(p, [&](QDialog* box) {
    EXPECT_EQ(box->windowTitle(), " About Flipwright");
    EXPECT_TRUE(box->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), box);
    EXPECT_EQ(box->size(), Placed("AboutBox").size());
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    EXPECT_FALSE(box->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(box->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(box->font().pixelSize(), 11);

    auto* panel = Find<QFrame>(box, "Panel1");
    EXPECT_EQ(panel->geometry(), Placed("Panel1"));
    EXPECT_EQ(panel->frameShadow(), QFrame::Sunken);

    auto* picture = Find<QLabel>(box, "ProgramIcon");
    EXPECT_EQ(picture->parentWidget(), panel);
    EXPECT_EQ(picture->geometry(), Placed("ProgramIcon"));
    // 137 x 90 of the screen's pixels at 100%, and as many more as it is scaled.
    EXPECT_EQ(picture->pixmap().size(), QSize(qRound(137 * TestScale()), qRound(90 * TestScale())));
    EXPECT_FALSE(picture->hasScaledContents());
    EXPECT_EQ(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);

    struct Label {
      const char* name;
      QString text;
    };
    for (const Label& l : {Label{"ProductName", "Flipwright"},
                           {"Version", "Version 2.0"},
                           {"Copyright", app::TAboutBox::CopyrightText()},
                           {"Author", app::TAboutBox::AuthorText()}}) {
      auto* label = Find<QLabel>(box, l.name);
      EXPECT_EQ(label->parentWidget(), panel) << l.name;
      EXPECT_EQ(label->pos(), Placed(l.name).topLeft()) << l.name;
      EXPECT_EQ(label->text(), l.text) << l.name;
      EXPECT_EQ(label->size(), label->sizeHint()) << l.name;  // sized to its text
    }

    auto* ok = Find<QPushButton>(box, "OKButton");
    EXPECT_EQ(ok->geometry(), Placed("OKButton"));
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(QApplication::focusWidget(), ok);

    auto* memo = Find<QPlainTextEdit>(box, "Memo1");
    EXPECT_EQ(memo->geometry(), Placed("Memo1"));
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->toPlainText(), MemoText());
    EXPECT_FALSE(memo->toPlainText().contains("Memo1"));
    EXPECT_TRUE(memo->toPlainText().endsWith(".  "));

    QTest::keyClick(ok, Qt::Key_Return);  // Enter, with the focus on OK, closes the box
  });
}

// Esc closes the box, from the memo as from the OK button, as on Windows.
TEST(AboutBox, EscapeClosesTheBox) {
  ShownProgram p;
  for (const char* focused : {"OKButton", "Memo1"}) {
    bool closed = false;
    ShowAbout(p, [&](QDialog* box) {
      auto* widget = Find<QWidget>(box, focused);
      widget->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(widget, Qt::Key_Escape);
      closed = !box->isVisible();
      if (!closed) {
        box->close();
      }
    });
    EXPECT_TRUE(closed) << focused;
  }
}

TEST(AboutBox, EnterInTheMemoBreaksTheLineAndTheTextStaysForTheNextShowing) {
  ShownProgram p;
  ShowAbout(p, [](QDialog* box) {
    auto* memo = Find<QPlainTextEdit>(box, "Memo1");
    QTest::keyClick(Find<QWidget>(box, "OKButton"), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), memo);
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, "typed");
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_TRUE(box->isVisible());
    QTest::mouseClick(Find<QPushButton>(box, "OKButton"), Qt::LeftButton);
  });
  ShowAbout(p, [](QDialog* box) {
    EXPECT_EQ(Find<QPlainTextEdit>(box, "Memo1")->toPlainText(), MemoText() + "typed\n");
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(box, "OKButton"));
    box->close();  // the close box
  });
}

}  // namespace
}  // namespace flipwright::gui::testing
