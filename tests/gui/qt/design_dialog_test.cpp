// View > Design on the real widgets: the menu, the enabling rule, and the dialog for a
// ride and for a maze, before and after Make Mirror Image.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "gui/qt/design_dialog.h"
#include "preview/element_list.h"
#include "preview/plan_style.h"
#include "support/designs.h"
#include "support/maze_fixture.h"
#include "support/test_files.h"
#include "widgets.h"

namespace flipwright::gui::testing {
namespace {

using test::TempDir;
using test::TrackFile;
using test::WriteFile;

// Each test declares its Folder before its ShownProgram, so both designs are on disk when the
// program starts on Path(), and the Folder is destroyed only after the program has gone.
struct Folder {
  Folder() {
    // 16 has a counterpart, 0 has none.
    std::vector<uint8_t> ride(56, 0);
    ride[0] = 54;
    // The elements follow the 56 bytes as pairs whose first byte is the element's code: 0x10, 0x00
    // and 0x2A give the rows 0, 1 and 2 that the ride's test expects. The pair that starts with
    // 0xFF gives no row.
    ride.insert(ride.end(), {0x10, 0x05, 0x00, 0x00, 0x2A, 0x00, 0xFF, 0x00});
    WriteFile(Dir / "Wild Mouse.TD4", TrackFile(ride, 2));
    WriteFile(Dir / "maze.TD4", TrackFile(test::KnownPlanMaze(), 0));
  }
  std::string Path() const { return Dir.Path.string(); }
  TempDir Dir;
};

// The answer to the file dialog must be in place before the click that opens it. The closing wait
// lets the main window become active again, so that a caller can send it keys at once.
void Open(ShownProgram& p, const char* name) {
  Answer<QFileDialog> answer(
      "OpenDialog", [name](QFileDialog* d) { TypeAndConfirm(d, QString::fromLatin1(name)); });
  QTest::mouseClick(p.Get<QAbstractButton>("OpenBtn"), Qt::LeftButton);
  EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &p.Program.Window; }));
}

// Needs a design to be open: without one MirrorButton is disabled and the click does nothing.
void Mirror(ShownProgram& p) {
  QTest::mouseClick(p.Get<QAbstractButton>("MirrorButton"), Qt::LeftButton);
}

// Opens View > Design from the keyboard, as a user would, and runs check on the dialog.
void ShowDesign(ShownProgram& p, const std::function<void(QDialog*)>& check) {
  Answer<QDialog> dialog("DesignDialog", [&](QDialog* d) {
    // A failed ASSERT inside check returns from check alone, so the Close button is still clicked
    // and the test does not hang on an open dialog.
    check(d);
    QTest::mouseClick(Find<QPushButton>(d, "CloseButton"), Qt::LeftButton);
  });
  QTest::keyClick(&p.Program.Window, Qt::Key_V, Qt::AltModifier);
  auto* view = p.Get<QMenu>("ViewMenu");
  // The D key goes to the menu itself, so the menu has to be on screen first. If it never shows,
  // the ASSERT leaves only this function and the calling test goes on.
  ASSERT_TRUE(WaitFor([&] { return view->isVisible(); }));
  QTest::keyClick(view, Qt::Key_D);
  EXPECT_TRUE(WaitFor([&] { return ShownWindow<QDialog>("DesignDialog") == nullptr; }));
  // The window takes the focus back, as from any modal dialog.
  EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &p.Program.Window; }));
}

// Returns the text of the rows in list order, or an empty list if no list has that name, which
// then fails the caller's comparison. The texts of bold rows are appended to marked, if given,
// without clearing it first.
QStringList Rows(QDialog* d, const char* name, QStringList* marked = nullptr) {
  QStringList rows;
  auto* list = Find<QListWidget>(d, name);
  for (int i = 0; list && i < list->count(); ++i) {
    rows.append(list->item(i)->text());
    const bool bold = list->item(i)->font().bold();
    // Bold and the changed ground go together: neither alone marks a row.
    EXPECT_EQ(bold,
              list->item(i)->background().color() == QColor::fromRgb(preview::kChangedRowGround))
        << list->item(i)->text().toStdString();
    if (marked && bold) {
      marked->append(list->item(i)->text());
    }
  }
  return rows;
}

// The pixels of a plan painted in the hedges' colour.
QImage HedgeMask(QWidget* plan) {
  const QImage shot = plan->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QColor hedge(static_cast<QRgb>(preview::KindColour(preview::PrimitiveKind::Hedge)));
  // A new QImage has uninitialised pixels, so the loop writes both the lit and the dark ones.
  QImage mask(shot.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      // All three channels must be within 23 of the hedge colour: for a channel of 100, 77 to 123
      // count as near.
      const bool near = std::abs(c.red() - hedge.red()) < 24 &&
                        std::abs(c.green() - hedge.green()) < 24 &&
                        std::abs(c.blue() - hedge.blue()) < 24;
      // A greyscale image takes a colour here, not an index: white is stored as 255 and black as
      // 0, which Lit and Differing tell apart by testing for more than 0.
      mask.setPixel(x, y, near ? 0xFFFFFFu : 0u);
    }
  }
  return mask;
}

int Lit(const QImage& mask) {
  int n = 0;
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      n += qGray(mask.pixel(x, y)) > 0 ? 1 : 0;
    }
  }
  return n;
}

// Walks the size of a and reads b at the same coordinates, so b must be at least as large. Two
// masks with nothing lit differ by 0, which is why the maze test also checks Lit.
int Differing(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      n += (qGray(a.pixel(x, y)) > 0) != (qGray(b.pixel(x, y)) > 0) ? 1 : 0;
    }
  }
  return n;
}

TEST(DesignDialog, ViewMenuSitsBetweenFileAndHelpAndWaitsForADesign) {
  Folder folder;
  ShownProgram p(folder.Path());
  auto* menu = p.Get<QMenuBar>("MainMenu");
  // An ASSERT, because the lines below index the list of actions.
  ASSERT_EQ(menu->actions().size(), 3);
  EXPECT_EQ(menu->actions()[0], p.Get<QMenu>("FileMenu")->menuAction());
  EXPECT_EQ(menu->actions()[1], p.Get<QMenu>("ViewMenu")->menuAction());
  EXPECT_EQ(menu->actions()[2], p.Get<QMenu>("Help1")->menuAction());
  EXPECT_EQ(p.Get<QMenu>("ViewMenu")->title(), "&View");
  ASSERT_EQ(p.Get<QMenu>("ViewMenu")->actions().size(), 1);
  auto* item = p.Get<QAction>("DesignItem");
  EXPECT_EQ(item->text(), "&Design...");
  EXPECT_FALSE(item->isEnabled());
  Open(p, "Wild Mouse.TD4");
  EXPECT_TRUE(item->isEnabled());
}

// Mirroring turns 0x10 into 0x11 and 0x2A into 0x2B, while 0x00 has no counterpart and stays. Rows
// 0 and 2 are therefore marked in both lists and row 1 in neither.
TEST(DesignDialog, ARideShowsBothElementListsWithTheChangedRowsMarked) {
  Folder folder;
  ShownProgram p(folder.Path());
  Open(p, "Wild Mouse.TD4");
  Mirror(p);
  ShowDesign(p, [](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Design - Wild MouseMirror.TD4");
    EXPECT_TRUE(d->isSizeGripEnabled());
    // Unequal limits mean that the dialog can be resized, unlike the main window, whose minimum
    // and maximum sizes are the same.
    EXPECT_LT(d->minimumWidth(), d->maximumWidth());
    QStringList marked;
    EXPECT_EQ(Rows(d, "AsOpenedList"),
              (QStringList{"* 0  0x10  left quarter turn (5 tiles)", "  1  0x00  flat",
                           "* 2  0x2A  left quarter turn (3 tiles)"}));
    EXPECT_EQ(Rows(d, "NowList", &marked),
              (QStringList{"* 0  0x11  right quarter turn (5 tiles)", "  1  0x00  flat",
                           "* 2  0x2B  right quarter turn (3 tiles)"}));
    EXPECT_EQ(marked.size(), 2);
    EXPECT_EQ(Find<QWidget>(d, "AsOpenedPane")->findChild<QLabel*>()->text(), "As opened");
    EXPECT_EQ(Find<QWidget>(d, "NowPane")->findChild<QLabel*>()->text(), "As it is now");
  });
  // The dialog changed nothing.
  EXPECT_EQ(p.Caption(), "Flipwright - Wild MouseMirror.TD4");
  EXPECT_EQ(p.Status(), "Mirror version done");
}

TEST(DesignDialog, AMazeShowsItsPlanAsOpenedAndItsMirrorImage) {
  Folder folder;
  ShownProgram p(folder.Path());
  Open(p, "maze.TD4");
  ShowDesign(p, [](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Design - maze.TD4");
    // Not yet mirrored: the two plans are the same picture.
    const QImage before = HedgeMask(Find<QWidget>(d, "AsOpenedPlan"));
    // Without a lit pixel the comparison below would pass on two empty plans.
    EXPECT_GT(Lit(before), 0);
    EXPECT_EQ(Differing(before, HedgeMask(Find<QWidget>(d, "NowPlan"))), 0);
  });
  Mirror(p);
  ShowDesign(p, [](QDialog* d) {
    d->resize(900, 520);  // larger, and still the whole plan
    // Lets the event loop lay out the dialog at its new size before the plans are grabbed.
    QTest::qWait(50);
    const QImage before = HedgeMask(Find<QWidget>(d, "AsOpenedPlan"));
    const QImage now = HedgeMask(Find<QWidget>(d, "NowPlan"));
    // Differing relies on equal sizes, so the test stops here if they are not.
    ASSERT_EQ(before.size(), now.size());
    const int hedges = Lit(before);
    EXPECT_GT(hedges, 0);
    // The hedges of the mirror image are those as opened, reflected left to right.
    EXPECT_NE(Differing(before, now), 0);
    // Allows for small drawing differences at the reflected edges: with 2000 hedge pixels, at most
    // 99 may differ. The division is whole, so fewer than 20 hedge pixels would give a bound of 0,
    // which no count can meet.
    EXPECT_LT(Differing(before.mirrored(true, false), now), hedges / 20);
  });
}

}  // namespace
}  // namespace flipwright::gui::testing
