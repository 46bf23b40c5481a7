// The main window's components, layout, menu, hints and keys, on the real widgets.
#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>
#include <string>

#include "app/commands.h"
#include "app/layout.h"
#include "gui/qt/qt_pictures.h"
#include "pictures/pictures.h"
#include "widgets.h"

namespace flipwright::gui::testing {
namespace {

// Positions in the client area, the part of the window below the menu.
QRect InClientArea(QWidget* w, ShownProgram& p) {
  QWidget* client = p.Get<QWidget>("ClientArea");
  const QPoint origin = client->mapTo(&p.Program.Window, QPoint(0, 0));
  return QRect(w->mapTo(&p.Program.Window, QPoint(0, 0)) - origin, w->size());
}

TEST(MainWindow, ComponentsSitWhereTheLayoutPutsThem) {
  ShownProgram p;
  for (const app::Placement& c : app::kMainFormLayout) {
    if (c.Parent.empty()) {
      continue;  // the window itself: the next test
    }
    const std::string name(c.Component);
    QWidget* w = p.Get<QWidget>(name.c_str());
    ASSERT_NE(w, nullptr);
    // The form's own components stand in the client area below the menu bar; the status
    // bar is the main window's.
    const std::string parent =
        c.Parent == "MainForm" && name != "StatusBar" ? "ClientArea" : std::string(c.Parent);
    EXPECT_EQ(w->parentWidget()->objectName().toStdString(), parent) << name;
    // The layout places each component in its parent; the panel stands at the origin.
    QRect expected(c.Rect.Left, c.Rect.Top, c.Rect.Width, c.Rect.Height);
    if (c.Parent != "MainForm") {
      const app::Bounds outer = app::PlaceOf(app::kMainFormLayout, c.Parent);
      expected.translate(outer.Left, outer.Top);
    }
    EXPECT_EQ(InClientArea(w, p), expected) << name;
    EXPECT_TRUE(w->isVisible()) << name;
  }
}

TEST(MainWindow, HasAFixedClientAreaBelowTheMenuInTheScreenCentre) {
  ShownProgram p;
  QMainWindow& w = p.Program.Window;
  QMenuBar* menu = p.Get<QMenuBar>("MainMenu");
  EXPECT_EQ(w.menuBar(), menu);
  EXPECT_EQ(menu->geometry().top(), 0);
  EXPECT_EQ(p.Get<QWidget>("ClientArea")->y(), menu->height());
  EXPECT_EQ(w.width(), app::PlaceOf(app::kMainFormLayout, "MainForm").Width);
  EXPECT_EQ(w.height() - menu->height(), app::PlaceOf(app::kMainFormLayout, "MainForm").Height);
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  const QPoint screenCentre = w.screen()->availableGeometry().center();
  EXPECT_LE((w.geometry().center() - screenCentre).manhattanLength(), 2);
  EXPECT_EQ(p.Caption(), "Flipwright");
  EXPECT_EQ(QApplication::applicationName(), "Flipwright");
  EXPECT_FALSE(QApplication::windowIcon().isNull());
}

// The window's icon holds the small and the large icon of each scale, each the picture
// drawn at its size, so that a frame or a task bar at 150% or 200% shows no enlargement.
TEST(MainWindow, TheWindowsIconHoldsTheDrawingOfEachSizeAWindowManagerDraws) {
  ShownProgram p;
  const QIcon icon = QApplication::windowIcon();
  QList<int> sizes;
  for (const QSize& size : icon.availableSizes()) {
    sizes.append(size.width());
  }
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, (QList<int>{16, 24, 32, 48, 64}));
  for (const pictures::IconImage& image : pictures::MainFormIcon) {
    if (image.Size > kLargestWindowIcon) {
      continue;
    }
    const auto picture = pictures::DecodePicture(image.Xpm);
    ASSERT_TRUE(picture);
    const QImage drawn(picture->Rgba.data(), picture->Width, picture->Height, picture->Width * 4,
                       QImage::Format_RGBA8888);
    EXPECT_EQ(icon.pixmap(QSize(image.Size, image.Size), 1.0)
                  .toImage()
                  .convertToFormat(QImage::Format_ARGB32),
              drawn.convertToFormat(QImage::Format_ARGB32))
        << image.Size;
  }
}

TEST(MainWindow, StartsWithEmptyBoxesAndOnlyTheAlwaysEnabledCommands) {
  ShownProgram p;
  for (const char* name : {"RideTypeEdit", "NumTrackElementsEdit"}) {
    auto* edit = p.Get<QLineEdit>(name);
    EXPECT_TRUE(edit->isReadOnly()) << name;
    EXPECT_TRUE(edit->text().isEmpty()) << name;
  }
  EXPECT_TRUE(p.Status().isEmpty());
  EXPECT_EQ(p.Get<QPushButton>("MirrorButton")->text(), "Make Mirror Image");
  struct Enabled {
    const char* name;
    bool enabled;
  };
  for (const Enabled& c :
       {Enabled{"SaveBtn", false}, {"MirrorButton", false}, {"OpenBtn", true}, {"ExitBtn", true}}) {
    EXPECT_EQ(p.Get<QWidget>(c.name)->isEnabled(), c.enabled) << c.name;
  }
  for (const Enabled& c :
       {Enabled{"SaveItem", false}, {"OpenItem", true}, {"ExitItem", true}, {"About1", true}}) {
    EXPECT_EQ(p.Get<QAction>(c.name)->isEnabled(), c.enabled) << c.name;
  }
}

TEST(MainWindow, MenuHasTheItemsWithTheirAccessKeysAndAltX) {
  ShownProgram p;
  auto* menu = p.Get<QMenuBar>("MainMenu");
  auto* file = p.Get<QMenu>("FileMenu");
  auto* help = p.Get<QMenu>("Help1");
  ASSERT_EQ(menu->actions().size(), 3);  // View, between the two, has its own test
  EXPECT_EQ(menu->actions()[0], file->menuAction());
  EXPECT_EQ(menu->actions()[2], help->menuAction());
  EXPECT_EQ(file->title(), "&File");
  EXPECT_EQ(help->title(), "&Help");

  // Each item as its row of the commands' table has it, in the table's order.
  const QList<QAction*> items = file->actions();
  qsizetype i = 0;
  for (const app::CommandRow& row : app::kMainFormCommands) {
    if (row.Parent != "FileMenu") {
      continue;
    }
    const std::string name(row.Component);
    ASSERT_LT(i, items.size()) << name;
    EXPECT_EQ(items[i]->objectName().toStdString(), name);
    EXPECT_EQ(items[i]->text().toStdString(), row.Caption) << name;
    EXPECT_EQ(items[i]->isSeparator(), row.Kind == app::CommandKind::Separator) << name;
    EXPECT_EQ(items[i]->shortcut(),
              QKeySequence(QString::fromStdString(app::ShortcutText(row.Keys))))
        << name;
    ++i;
  }
  EXPECT_EQ(i, items.size());
  EXPECT_EQ(p.Get<QAction>("ExitItem")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
  ASSERT_EQ(help->actions().size(), 1);
  EXPECT_EQ(help->actions()[0]->objectName(), "About1");
  EXPECT_EQ(help->actions()[0]->text(), "&About...");
}

TEST(MainWindow, ToolButtonsAreFlatWithTooltipsAndTheirOwnDisabledPictures) {
  ShownProgram p;
  struct Button {
    const char* name;
    const char* tip;
    const pictures::ScaledPicture& glyph;
  };
  for (const Button& b : {Button{"OpenBtn", "Open", pictures::OpenBtnGlyph},
                          {"SaveBtn", "Save", pictures::SaveBtnGlyph},
                          {"ExitBtn", "Exit", pictures::ExitBtnGlyph}}) {
    auto* button = p.Get<QToolButton>(b.name);
    EXPECT_EQ(button->toolTip(), b.tip) << b.name;
    EXPECT_TRUE(button->autoRaise()) << b.name;
    EXPECT_EQ(button->iconSize(), QSize(20, 20)) << b.name;
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << b.name;
    // The pictures are the data's own: the grey twin for the disabled button, not a
    // greying that the style makes up.
    const QIcon expected = ToolButtonIcon(b.glyph);
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
      const QImage shown = button->icon().pixmap(QSize(20, 20), 1.0, mode).toImage();
      const QImage data = expected.pixmap(QSize(20, 20), 1.0, mode).toImage();
      EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
                data.convertToFormat(QImage::Format_ARGB32))
          << b.name << " mode " << mode;
    }
    EXPECT_NE(expected.pixmap(QSize(20, 20), 1.0, QIcon::Normal).toImage(),
              expected.pixmap(QSize(20, 20), 1.0, QIcon::Disabled).toImage())
        << b.name;
  }
}

// Whether picture (its transparent pixels aside) stands somewhere in shot, pixel for pixel.
bool Holds(const QImage& shot, const QImage& picture) {
  const QImage s = shot.convertToFormat(QImage::Format_ARGB32);
  const QImage p = picture.convertToFormat(QImage::Format_ARGB32);
  for (int top = 0; top + p.height() <= s.height(); ++top) {
    for (int left = 0; left + p.width() <= s.width(); ++left) {
      bool same = true;
      for (int y = 0; same && y < p.height(); ++y) {
        for (int x = 0; same && x < p.width(); ++x) {
          const QRgb want = p.pixel(x, y);
          same = qAlpha(want) == 0 || (s.pixel(left + x, top + y) | 0xFF000000u) == want;
        }
      }
      if (same) {
        return true;
      }
    }
  }
  return false;
}

// On a screen that Qt scales (QT_SCALE_FACTOR, as the suite runs again at 1.5 and 2), each
// tool button draws the glyph drawn for that scale at its own size, not a smaller one
// enlarged: its pixels stand whole in the button as the screen shows it.
TEST(MainWindow, ToolButtonsShowTheGlyphDrawnForTheScreensScale) {
  ShownProgram p;
  const struct {
    const char* name;
    const pictures::ScaledPicture& glyph;
  } buttons[] = {{"OpenBtn", pictures::OpenBtnGlyph},
                 {"SaveBtn", pictures::SaveBtnGlyph},
                 {"ExitBtn", pictures::ExitBtnGlyph}};
  for (const auto& b : buttons) {
    auto* button = p.Get<QToolButton>(b.name);
    const qreal ratio = button->devicePixelRatioF();
    const int dpi = qRound(96 * ratio);
    EXPECT_EQ(ratio, TestScale()) << "the screen is not at the scale the run is for";
    const auto picture = pictures::DecodePicture(b.glyph.ForDpi(dpi));
    ASSERT_TRUE(picture);
    const QImage both(picture->Rgba.data(), picture->Width, picture->Height, picture->Width * 4,
                      QImage::Format_RGBA8888);
    const int side = picture->Height;
    EXPECT_EQ(side, qRound(20 * ratio)) << b.name;
    const QImage shot = button->grab().toImage();
    EXPECT_EQ(shot.width(), qRound(button->width() * ratio)) << b.name;
    const int image = button->isEnabled() ? 0 : 1;
    EXPECT_TRUE(Holds(shot, both.copy(image * side, 0, side, side)))
        << b.name << " does not show its " << side << " x " << side << " glyph";
  }
}

TEST(MainWindow, FocusStartsOnTheSpeedPanelAndTabFollowsTheOrder) {
  ShownProgram p;
  QWidget* panel = p.Get<QWidget>("SpeedPanel");
  EXPECT_EQ(QApplication::focusWidget(), panel);
  // MirrorButton is disabled with no design open, so Tab passes over it.
  const char* order[] = {"RideTypeEdit", "NumTrackElementsEdit", "RideTypeEdit"};
  for (const char* next : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), next);
  }
}

// A paint changes no control's state: the rule runs where a repaint is asked for and where
// the window is shown or restored. Enabling, or moving the focus, inside a paint event
// would schedule further paints and move the focus mid-paint.
TEST(MainWindow, APaintChangesNoEnabledStateAndNoFocus) {
  ShownProgram p;
  auto* mirror = p.Get<QPushButton>("MirrorButton");
  // A design open, the rule applied, the focus on MirrorButton.
  p.Program.Form.TrackLoaded = true;
  p.Program.Form.FormPaint();
  mirror->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(WaitFor([&] { return mirror->hasFocus(); }));

  // Flags that no refresh has applied yet: the paints leave everything as it was.
  p.Program.Form.MirrorDone = true;
  p.Program.Form.TrackLoaded = false;
  p.Get<QWidget>("ClientArea")->repaint();
  p.Program.Window.repaint();
  QTest::qWait(50);
  EXPECT_TRUE(mirror->isEnabled());
  EXPECT_TRUE(mirror->hasFocus());
  EXPECT_TRUE(p.Get<QToolButton>("SaveBtn")->isEnabled());
  EXPECT_TRUE(p.Get<QAction>("SaveItem")->isEnabled());

  // Restored from the task bar, the window applies them before it is painted again.
  p.Program.Window.showMinimized();
  p.Program.Window.showNormal();
  EXPECT_TRUE(WaitFor([&] { return !mirror->isEnabled(); }));
  EXPECT_FALSE(p.Get<QToolButton>("SaveBtn")->isEnabled());
  EXPECT_FALSE(p.Get<QAction>("SaveItem")->isEnabled());
  EXPECT_FALSE(mirror->hasFocus());
}

TEST(MainWindow, ShowingTheWindowAppliesTheEnablingRule) {
  test::FakeTrackFolder lookup;
  FrontEnd program(lookup);
  program.Form.TrackLoaded = true;  // before the window first shows
  program.Show();
  EXPECT_TRUE(program.Window.findChild<QToolButton*>(QStringLiteral("SaveBtn"))->isEnabled());
  EXPECT_TRUE(program.Window.findChild<QPushButton*>(QStringLiteral("MirrorButton"))->isEnabled());
  program.Form.MirrorDone = true;
  program.Window.hide();
  program.Window.show();
  EXPECT_FALSE(program.Window.findChild<QPushButton*>(QStringLiteral("MirrorButton"))->isEnabled());
  program.Window.close();
}

// Opens the File menu with the mouse, as a user would, and returns it.
QMenu* OpenFileMenu(ShownProgram& p) {
  auto* bar = p.Get<QMenuBar>("MainMenu");
  auto* file = p.Get<QMenu>("FileMenu");
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
  EXPECT_TRUE(WaitFor([&] { return file->isVisible(); }));
  return file;
}

TEST(MainWindow, HighlightedMenuItemsShowTheirHintUntilTheMenuCloses) {
  ShownProgram p;
  // A text that a command left is replaced by the hint.
  p.Program.Window.SetStatusText("Wild Mouse.TD4 loaded");
  QMenu* file = OpenFileMenu(p);

  // Save is disabled now; its hint still shows, as on Windows.
  struct Step {
    const char* item;
    const char* status;
  };
  for (const Step& s : {Step{"OpenItem", "Open a file"},
                        {"SaveItem", "Save current file"},
                        {"ExitItem", "Exit application"},
                        {"OpenItem", "Open a file"}}) {
    QTest::mouseMove(file, file->actionGeometry(p.Get<QAction>(s.item)).center());
    EXPECT_TRUE(WaitFor([&] { return p.Status() == s.status; }))
        << s.item << ": " << p.Status().toStdString();
  }
  // The keyboard moves the highlight too, over the separator.
  QTest::keyClick(file, Qt::Key_Up);
  EXPECT_EQ(p.Status(), "Exit application");
  QTest::keyClick(file, Qt::Key_Escape);
  EXPECT_TRUE(WaitFor([&] { return !file->isVisible(); }));
  EXPECT_EQ(p.Status(), "");
}

TEST(MainWindow, AboutItemHasNoHintAndClosingTheHelpMenuEmptiesTheLine) {
  ShownProgram p;
  QMenu* file = OpenFileMenu(p);
  QTest::mouseMove(file, file->actionGeometry(p.Get<QAction>("ExitItem")).center());
  ASSERT_TRUE(WaitFor([&] { return p.Status() == "Exit application"; }));
  // Over the View menu to the Help menu: neither the Design item nor the About item has a
  // hint.
  QTest::keyClick(file, Qt::Key_Right);
  auto* view = p.Get<QMenu>("ViewMenu");
  ASSERT_TRUE(WaitFor([&] { return view->isVisible(); }));
  EXPECT_EQ(p.Status(), "");
  QTest::keyClick(view, Qt::Key_Right);
  auto* help = p.Get<QMenu>("Help1");
  ASSERT_TRUE(WaitFor([&] { return help->isVisible(); }));
  EXPECT_EQ(p.Status(), "");
  QTest::keyClick(help, Qt::Key_Escape);
  QTest::keyClick(p.Get<QMenuBar>("MainMenu"), Qt::Key_Escape);
  EXPECT_EQ(p.Status(), "");
}

TEST(MainWindow, PointingAtAToolButtonLeavesTheStatusLineAlone) {
  ShownProgram p;
  p.Program.Window.SetStatusText("Wild Mouse.TD4 loaded");
  for (const char* name : {"OpenBtn", "SaveBtn", "ExitBtn", "RideTypeEdit"}) {
    QWidget* w = p.Get<QWidget>(name);
    QTest::mouseMove(w, w->rect().center());
    QTest::qWait(50);
    EXPECT_EQ(p.Status(), "Wild Mouse.TD4 loaded") << name;
  }
}

TEST(MainWindow, AltXExitButtonAndExitItemEachCloseTheWindowAtOnce) {
  const std::function<void(ShownProgram&)> ways[] = {
      [](ShownProgram& p) { QTest::keyClick(&p.Program.Window, Qt::Key_X, Qt::AltModifier); },
      [](ShownProgram& p) { QTest::mouseClick(p.Get<QToolButton>("ExitBtn"), Qt::LeftButton); },
      [](ShownProgram& p) {
        QMenu* file = OpenFileMenu(p);
        QTest::mouseClick(file, Qt::LeftButton, {},
                          file->actionGeometry(p.Get<QAction>("ExitItem")).center());
      },
  };
  for (size_t i = 0; i < std::size(ways); ++i) {
    ShownProgram p;
    ways[i](p);
    EXPECT_TRUE(WaitFor([&] { return !p.Program.Window.isVisible(); })) << "way " << i;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "way " << i;
  }
}

TEST(MainWindow, ErrorBoxHasTheTitleTheTextAndOneOkButtonAndTheWindowGoesOn) {
  ShownProgram p;
  bool shown = false;
  Answer<QMessageBox> error("ErrorBox", [&](QMessageBox* box) {
    shown = true;
    EXPECT_EQ(box->windowTitle(), "Flipwright");
    EXPECT_EQ(box->text(), "Cannot create file /x/y.TD4.");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->standardButton(box->buttons()[0]), QMessageBox::Ok);
    QTest::mouseClick(box->buttons()[0], Qt::LeftButton);
  });
  p.Program.Window.ShowError("Cannot create file /x/y.TD4.");
  EXPECT_TRUE(shown);
  EXPECT_TRUE(p.Program.Window.isVisible());
}

TEST(MainWindow, CaptionShowsAFileNameAsItIs) {
  ShownProgram p;
  for (const char* caption : {"Flipwright - Track[*].TD4", "Flipwright - a [*][*] b.TD4",
                              "Flipwright - Wild Mouse.TD4"}) {
    p.Program.Window.SetCaption(caption);
    EXPECT_EQ(p.Caption().toStdString(), caption);
  }
}

}  // namespace
}  // namespace flipwright::gui::testing
