// A whole job through the real window: Open, Make Mirror Image and Save with the file
// dialogs answered as a user answers them, and the file written held against the CLI's.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <filesystem>

#include "design/sequel_design.h"
#include "platform/track_folder_wine.h"
#include "support/designs.h"
#include "support/fake_homes.h"
#include "support/preview_pictures.h"
#include "support/run_program.h"
#include "support/test_files.h"
#include "widgets.h"

namespace flipwright::gui::testing {
namespace {

using test::OrdinaryDesign;
using test::ReadFile;
using test::SmallMaze;
using test::TempDir;
using test::TrackFile;
using test::WriteFile;

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// A track folder holding a ride, a maze with its extension in small letters, a design of the
// sequel, and files that are no track designs, one without any dot.
struct TrackFolder {
  TrackFolder() {
    WriteFile(Dir / "Wild Mouse.TD4", TrackFile(OrdinaryDesign(54, 120), 2));
    WriteFile(Dir / "Black Widow.TD6", TrackFile(test::SequelCoaster(), kSequelFileVersion));
    WriteFile(Dir / "loop.td4", TrackFile(SmallMaze(), 0));
    WriteFile(Dir / "README", {'h', 'i'});
    WriteFile(Dir / "notes.txt", {'h', 'i'});
    std::filesystem::create_directory(Dir.Path / "Sub.TD4s");
  }
  std::string Path() const { return Dir.Path.string(); }
  TempDir Dir;
};

// Clicks, and lets the window take the focus back from a dialog that the click showed.
void Click(ShownProgram& p, const char* name) {
  QTest::mouseClick(p.Get<QAbstractButton>(name), Qt::LeftButton);
  if (p.Program.Window.isVisible()) {
    EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &p.Program.Window; }))
        << "after " << name;
  }
}

// Open from the tool button, answering the dialog with name after checking where it starts.
void OpenFile(ShownProgram& p, const TrackFolder& folder, const QString& name) {
  Answer<QFileDialog> answer("OpenDialog", [&folder, name](QFileDialog* d) {
    EXPECT_EQ(d->directory().absolutePath(), Q(folder.Path()));
    TypeAndConfirm(d, name);
  });
  Click(p, "OpenBtn");
}

TEST(WholeJob, OpenMirrorSaveWritesWhatTheCliWrites) {
  TrackFolder folder;
  ShownProgram p(folder.Path());

  OpenFile(p, folder, "Wild Mouse.TD4");
  EXPECT_EQ(p.Caption(), "Flipwright - Wild Mouse.TD4");
  EXPECT_EQ(p.Get<QLineEdit>("RideTypeEdit")->text(), "Steel Wild Mouse Roller Coaster");
  EXPECT_EQ(p.Get<QLineEdit>("RideTypeEdit")->cursorPosition(), 0);
  // The box is narrower than the longest names; its tooltip holds the whole one.
  EXPECT_EQ(p.Get<QLineEdit>("RideTypeEdit")->toolTip(), "Steel Wild Mouse Roller Coaster");
  EXPECT_EQ(p.Get<QLineEdit>("NumTrackElementsEdit")->text(), "120 Track Elements");
  EXPECT_EQ(p.Status(), "Wild Mouse.TD4 loaded");
  EXPECT_TRUE(p.Get<QToolButton>("SaveBtn")->isEnabled());
  EXPECT_TRUE(p.Get<QAction>("SaveItem")->isEnabled());
  EXPECT_TRUE(p.Get<QPushButton>("MirrorButton")->isEnabled());

  // With a design open, Tab reaches the button, through both boxes; each selects its text
  // on the way and, left behind, shows it from its start again.
  p.Get<QWidget>("SpeedPanel")->setFocus();
  for (const char* box : {"RideTypeEdit", "NumTrackElementsEdit"}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), p.Get<QWidget>(box));
    EXPECT_TRUE(p.Get<QLineEdit>(box)->hasSelectedText()) << box;
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), p.Get<QWidget>("MirrorButton"));
  EXPECT_EQ(p.Get<QLineEdit>("RideTypeEdit")->cursorPosition(), 0);
  EXPECT_FALSE(p.Get<QLineEdit>("RideTypeEdit")->hasSelectedText());

  Click(p, "MirrorButton");
  EXPECT_EQ(p.Caption(), "Flipwright - Wild MouseMirror.TD4");
  EXPECT_EQ(p.Status(), "Mirror version done");
  EXPECT_FALSE(p.Get<QPushButton>("MirrorButton")->isEnabled());
  // The focus goes on to the ride type, whose name still shows from its start.
  EXPECT_EQ(QApplication::focusWidget(), p.Get<QWidget>("RideTypeEdit"));
  EXPECT_EQ(p.Get<QLineEdit>("RideTypeEdit")->cursorPosition(), 0);
  EXPECT_TRUE(p.Get<QToolButton>("SaveBtn")->isEnabled());
  EXPECT_FALSE(std::filesystem::exists(folder.Dir.Path / "Wild MouseMirror.TD4"));

  Answer<QFileDialog> save("SaveDialog", [&](QFileDialog* d) {
    // The mirror's name is offered, in the folder of the file opened.
    EXPECT_EQ(d->directory().absolutePath(), Q(folder.Path()));
    QLineEdit* edit = FileNameEdit(d);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "Wild MouseMirror.TD4");
    QTest::keyClick(edit, Qt::Key_Return);
  });
  Click(p, "SaveBtn");
  EXPECT_EQ(p.Caption(), "Flipwright - Wild MouseMirror.TD4");
  EXPECT_EQ(p.Status(), "Wild MouseMirror.TD4 saved");

  test::TempDir scratch;
  const std::string cliOut = scratch / "cli.TD4";
  const test::RunResult cli =
      test::RunProgram({test::CliProgram(), "mirror", folder.Dir / "Wild Mouse.TD4", "-o", cliOut});
  ASSERT_EQ(cli.Status, 0) << cli.Err;
  const auto written = ReadFile(folder.Dir / "Wild MouseMirror.TD4");
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(written, ReadFile(cliOut));
  // The source is as it was.
  EXPECT_EQ(ReadFile(folder.Dir / "Wild Mouse.TD4"), TrackFile(OrdinaryDesign(54, 120), 2));
}

// As Space does, and as on Windows: Enter and the keypad's Enter click the focused button.
TEST(WholeJob, EnterOnTheFocusedMirrorButtonClicksIt) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    TrackFolder folder;
    ShownProgram p(folder.Path());
    OpenFile(p, folder, "Wild Mouse.TD4");
    auto* button = p.Get<QPushButton>("MirrorButton");
    button->setFocus();
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == button; }));
    QTest::keyClick(button, key);
    EXPECT_EQ(p.Caption(), "Flipwright - Wild MouseMirror.TD4") << key;
    EXPECT_EQ(p.Status(), "Mirror version done") << key;
  }
}

TEST(WholeJob, SaveFromTheMenuOverTheOpenedFileAsksFirst) {
  TrackFolder folder;
  ShownProgram p(folder.Path());
  OpenFile(p, folder, "loop.td4");
  ASSERT_EQ(p.Caption(), "Flipwright - loop.td4");
  EXPECT_EQ(p.Get<QLineEdit>("RideTypeEdit")->text(), "Hedge Maze");

  bool asked = false;
  Answer<QFileDialog> save("SaveDialog", [&](QFileDialog* d) {
    EXPECT_EQ(FileNameEdit(d)->text(), "loop.td4");
    QTest::keyClick(FileNameEdit(d), Qt::Key_Return);
  });
  // Save's own question, once the dialog has closed, naming the file as it is spelt.
  Answer<QMessageBox> question("ReplaceBox", [&](QMessageBox* box) {
    asked = true;
    EXPECT_EQ(box->text(), "loop.td4 already exists.\nDo you want to replace it?");
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
  });
  // Alt+F, then the access key S of "&Save...".
  QTest::keyClick(&p.Program.Window, Qt::Key_F, Qt::AltModifier);
  auto* file = p.Get<QMenu>("FileMenu");
  ASSERT_TRUE(WaitFor([&] { return file->isVisible(); }));
  QTest::keyClick(file, Qt::Key_S);
  ASSERT_TRUE(WaitFor([&] { return p.Status() == "loop.td4 saved"; }));
  EXPECT_TRUE(asked);
  // Unmirrored and in its own version: the same bytes.
  EXPECT_EQ(ReadFile(folder.Dir / "loop.td4"), TrackFile(SmallMaze(), 0));
}

TEST(FileDialogs, FiltersListWhatTheyListOnWindows) {
  TrackFolder folder;
  ShownProgram p(folder.Path());
  Answer<QFileDialog> open("OpenDialog", [](QFileDialog* d) {
    EXPECT_EQ(d->nameFilters(), QStringList({"Track Files (*.TD4;*.TD6)", "All Files (*.*)"}));
    EXPECT_EQ(d->selectedNameFilter(), "Track Files (*.TD4;*.TD6)");
    EXPECT_EQ(d->defaultSuffix(), "");
    EXPECT_EQ(ListedFiles(d), QStringList({"Black Widow.TD6", "Wild Mouse.TD4", "loop.td4"}));
    // The user picks the second filter from the list.
    auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    QTest::keyClick(types, Qt::Key_Down);
    EXPECT_EQ(d->selectedNameFilter(), "All Files (*.*)");
    EXPECT_EQ(ListedFiles(d), QStringList({"Black Widow.TD6", "README", "Wild Mouse.TD4",
                                           "loop.td4", "notes.txt"}));
    d->reject();
  });
  Click(p, "OpenBtn");
  EXPECT_EQ(p.Caption(), "Flipwright");  // cancelled: nothing changed

  Answer<QFileDialog> save("SaveDialog", [](QFileDialog* d) {
    EXPECT_EQ(d->nameFilters(), QStringList({"All Files (*.*)"}));
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    // Save asks its own question, which names the picture too.
    EXPECT_TRUE(d->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(ListedFiles(d), QStringList({"Black Widow.TD6", "README", "Wild Mouse.TD4",
                                           "loop.td4", "notes.txt"}));
    d->reject();
  });
  p.Program.Window.RunSaveDialog(folder.Path(), "");
}

TEST(FileDialogs, SaveWritesANameTypedWithoutExtensionAsTyped) {
  TrackFolder folder;
  ShownProgram p(folder.Path());
  OpenFile(p, folder, "Wild Mouse.TD4");
  Answer<QFileDialog> save("SaveDialog", [](QFileDialog* d) { TypeAndConfirm(d, "Plain"); });
  Click(p, "SaveBtn");
  EXPECT_EQ(p.Status(), "Plain saved");
  EXPECT_EQ(ReadFile(folder.Dir / "Plain"), TrackFile(OrdinaryDesign(54, 120), 2));
}

TEST(FileDialogs, OpenOffersTheNameChosenLastAndCancelOnlyEmptiesTheStatusLine) {
  TrackFolder folder;
  ShownProgram p(folder.Path());
  OpenFile(p, folder, "Wild Mouse.TD4");
  ASSERT_EQ(p.Status(), "Wild Mouse.TD4 loaded");
  Answer<QFileDialog> open("OpenDialog", [](QFileDialog* d) {
    EXPECT_EQ(FileNameEdit(d)->text(), "Wild Mouse.TD4");
    QTest::keyClick(FileNameEdit(d), Qt::Key_Escape);
  });
  Click(p, "OpenBtn");
  EXPECT_EQ(p.Status(), "");
  EXPECT_EQ(p.Caption(), "Flipwright - Wild Mouse.TD4");
  EXPECT_EQ(p.Get<QLineEdit>("NumTrackElementsEdit")->text(), "120 Track Elements");
  EXPECT_TRUE(p.Get<QPushButton>("MirrorButton")->isEnabled());
}

TEST(FileDialogs, WithoutATrackFolderBothKeepTheirOwnFolder) {
  ShownProgram p;
  const QString before = p.Program.Window.OpenDialog().Dialog().directory().absolutePath();
  Answer<QFileDialog> open("OpenDialog", [&](QFileDialog* d) {
    EXPECT_EQ(d->directory().absolutePath(), before);
    d->reject();
  });
  Click(p, "OpenBtn");
}

// The program's own search in homes as players of today's editions have them.
TEST(FileDialogs, TheFirstOpenDialogStartsWhereThePlayersDesignsAre) {
  for (const test::HomeCase& c : test::HomeCases()) {
    SCOPED_TRACE(c.Name);
    test::FakeHome home;
    const std::string expected = c.Build(home);
    ShownProgram p(platform::MakeWineTrackFolderSearch(home.Home(), home.Home() + "/.wine"));
    Answer<QFileDialog> open("OpenDialog", [&](QFileDialog* d) {
      EXPECT_EQ(d->directory().absolutePath(), Q(expected));
      d->reject();
    });
    Click(p, "OpenBtn");
  }
}

TEST(Errors, AFileThatCannotBeReadShowsTheErrorBoxAndTheWindowGoesOn) {
  TrackFolder folder;
  ShownProgram p(folder.Path());
  OpenFile(p, folder, "Wild Mouse.TD4");

  QString shownText;
  {
    Answer<QMessageBox> error("ErrorBox", [&](QMessageBox* box) {
      EXPECT_EQ(box->windowTitle(), "Flipwright");
      shownText = box->text();
      QTest::keyClick(box, Qt::Key_Return);
    });
    OpenFile(p, folder, "missing.TD4");
  }
  EXPECT_TRUE(shownText.contains("missing.TD4")) << shownText.toStdString();
  EXPECT_TRUE(p.Program.Window.isVisible());
  EXPECT_EQ(p.Status(), "");
  // The design open before is still there and can be saved.
  EXPECT_TRUE(p.Get<QToolButton>("SaveBtn")->isEnabled());

  // A write-protected file is not replaced, even once the dialog's question is answered.
  const std::string locked = folder.Dir / "locked.TD4";
  WriteFile(locked, {'x'});
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
  Answer<QFileDialog> save("SaveDialog", [](QFileDialog* d) { TypeAndConfirm(d, "locked.TD4"); });
  Answer<QMessageBox> question("ReplaceBox", [](QMessageBox* box) {
    ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
  });
  Answer<QMessageBox> error("ErrorBox", [&](QMessageBox* box) {
    EXPECT_TRUE(box->text().contains("locked.TD4")) << box->text().toStdString();
    QTest::keyClick(box, Qt::Key_Return);
  });
  Click(p, "SaveBtn");
  EXPECT_TRUE(p.Program.Window.isVisible());
  EXPECT_EQ(p.Status(), "");
  EXPECT_EQ(ReadFile(locked), std::vector<uint8_t>{'x'});
}

// The Tracks folder as the game keeps it: the mirror image's picture is saved with it, the
// picture written by the CLI; a picture alone is refused with the core's words.
TEST(Pictures, ThePictureGoesWithItsDesignAndIsNeverOpenedAlone) {
  TrackFolder folder;
  WriteFile(folder.Dir / "Wild Mouse.TP4", test::GamePicture(6));
  ShownProgram p(folder.Path());

  QString shownText;
  {
    Answer<QMessageBox> error("ErrorBox", [&](QMessageBox* box) {
      shownText = box->text();
      QTest::keyClick(box, Qt::Key_Return);
    });
    OpenFile(p, folder, "Wild Mouse.TP4");
  }
  EXPECT_EQ(shownText,
            "Wild Mouse.TP4 is the preview picture of a track design, not a design: open Wild "
            "Mouse.TD4");
  EXPECT_FALSE(p.Get<QToolButton>("SaveBtn")->isEnabled());

  OpenFile(p, folder, "Wild Mouse.TD4");
  EXPECT_EQ(p.Status(), "Wild Mouse.TD4 loaded, with its preview picture");
  Click(p, "MirrorButton");
  Answer<QFileDialog> save("SaveDialog", [](QFileDialog* d) { TypeAndConfirm(d, "Twin.TD4"); });
  Click(p, "SaveBtn");
  EXPECT_EQ(p.Status(), "Twin.TD4 saved with its preview picture");

  test::TempDir out;
  const test::RunResult cli =
      test::RunProgram({test::CliProgram(), "mirror", folder.Dir / "Wild Mouse.TD4", "--out-dir",
                        out.Path.string()});
  ASSERT_EQ(cli.Status, 0) << cli.Err;
  EXPECT_EQ(ReadFile(folder.Dir / "Twin.TD4"), ReadFile(out / "Wild MouseMirror.TD4"));
  EXPECT_EQ(ReadFile(folder.Dir / "Twin.TP4"), ReadFile(out / "Wild MouseMirror.TP4"));
  EXPECT_EQ(ReadFile(folder.Dir / "Twin.TP4"), test::FlippedByHand(test::GamePicture(6)));
}

// Open, Reverse and Save through the real window write what flipwright-cli reverse writes.
TEST(WholeJob, OpenReverseSaveWritesWhatTheCliWrites) {
  TrackFolder folder;
  WriteFile(
      folder.Dir / "Loop.TD4",
      TrackFile(test::MakeDesign(54, 0, {0x00, 0x01, 0x04, 0x02, 0x10, 0x03, 0xFF, 0x00}), 2));
  ShownProgram p(folder.Path());
  OpenFile(p, folder, "Loop.TD4");
  QAction* reverse = p.Get<QAction>("ReverseItem");
  ASSERT_TRUE(reverse->isEnabled());
  reverse->trigger();
  EXPECT_EQ(p.Caption(), "Flipwright - LoopReverse.TD4");
  EXPECT_EQ(p.Status(), "Reverse version done");
  EXPECT_FALSE(reverse->isEnabled());
  Answer<QFileDialog> save("SaveDialog", [](QFileDialog* d) {
    QLineEdit* edit = FileNameEdit(d);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "LoopReverse.TD4");
    QTest::keyClick(edit, Qt::Key_Return);
  });
  Click(p, "SaveBtn");
  test::TempDir out;
  const test::RunResult cli = test::RunProgram(
      {test::CliProgram(), "reverse", folder.Dir / "Loop.TD4", "--out-dir", out.Path.string()});
  ASSERT_EQ(cli.Status, 0) << cli.Err;
  EXPECT_EQ(ReadFile(folder.Dir / "LoopReverse.TD4"), ReadFile(out / "LoopReverse.TD4"));
  EXPECT_FALSE(ReadFile(out / "LoopReverse.TD4").empty());
}

// r, in global coordinates, lies wholly in the screen's available area.
void ExpectOnScreen(const QRect& r, const QScreen* screen, const char* what) {
  const QRect area = screen->availableGeometry();
  EXPECT_TRUE(area.contains(r)) << what << " at " << r.x() << "," << r.y() << " " << r.width()
                                << "x" << r.height() << " on a screen of " << area.width() << "x"
                                << area.height();
}

// The status text reads expected, and all of it shows: each line within the area's width,
// every line within its height, the area within the window and the window on the screen.
void ExpectShownWhole(ShownProgram& p, const QString& expected) {
  EXPECT_EQ(p.Status(), expected);
  auto* label = p.Get<QLabel>("StatusText");
  auto* bar = p.Get<QStatusBar>("StatusBar");
  QMainWindow& window = p.Program.Window;
  const QFontMetrics metrics = label->fontMetrics();
  for (const QString& line : label->text().split(QLatin1Char('\n'))) {
    QString drawn = line;
    while (drawn.endsWith(QLatin1Char(' '))) {
      drawn.chop(1);
    }
    EXPECT_LE(metrics.horizontalAdvance(drawn), label->width()) << line.toStdString();
  }
  EXPECT_LE(label->sizeHint().width(), label->width()) << expected.toStdString();
  EXPECT_LE(label->sizeHint().height(), label->height()) << expected.toStdString();
  EXPECT_TRUE(bar->rect().contains(label->geometry())) << expected.toStdString();
  EXPECT_TRUE(window.rect().contains(bar->geometry())) << expected.toStdString();
  EXPECT_TRUE(label->isVisible());
  ExpectOnScreen(window.geometry(), window.screen(), "the main window");
}

// What a player is told after each step can be read whole, whatever the screen's scale, and
// the Design dialog opens inside the screen, its lists scrolling rather than running off
// it: at QT_SCALE_FACTOR=2 it would be twice 720 pixels wide.
TEST(Messages, EveryStatusTextIsShownWholeAndTheDesignDialogFitsTheScreen) {
  TrackFolder folder;
  // A chain lift on "flat to 25 degrees up", which becomes a descent when reversed.
  WriteFile(
      folder.Dir / "Wild Mouse.TD4",
      TrackFile(test::MakeDesign(
                    54, 0, {0x00, 0x01, 0x04, 0x02, 0x06, 0x83, 0x10, 0x04, 0xFF, 0x00}, {0xAB}),
                2));
  WriteFile(folder.Dir / "Wild Mouse.TP4", test::GamePicture(6));
  WriteFile(folder.Dir / "Wild MouseReverse.TP4", {1, 2, 3});  // a stray picture
  ShownProgram p(folder.Path());
  const int oneLine = p.Get<QStatusBar>("StatusBar")->height();

  OpenFile(p, folder, "Wild Mouse.TD4");
  ExpectShownWhole(p, "Wild Mouse.TD4 loaded, with its preview picture");

  QAction* reverse = p.Get<QAction>("ReverseItem");
  reverse->trigger();
  const QString reversed = p.Status();
  EXPECT_TRUE(reversed.startsWith("Reverse version done; ")) << reversed.toStdString();
  EXPECT_TRUE(reversed.contains("chain lift")) << reversed.toStdString();
  ExpectShownWhole(p, reversed);
  // It takes more than the one line the window had.
  EXPECT_GT(p.Get<QStatusBar>("StatusBar")->height(), oneLine);
  // For a person to look at: the window with its status area grown, at the run's scale.
  if (const QByteArray shots = qgetenv("FLIPWRIGHT_SCREENSHOTS"); !shots.isEmpty()) {
    p.Program.Window.grab().save(QString::fromLocal8Bit(shots) + "/status-reverse.png");
  }

  Answer<QFileDialog> save("SaveDialog", [](QFileDialog* d) {
    EXPECT_EQ(FileNameEdit(d)->text(), "Wild MouseReverse.TD4");
    QTest::keyClick(FileNameEdit(d), Qt::Key_Return);
  });
  Click(p, "SaveBtn");
  ExpectShownWhole(p,
                   "Wild MouseReverse.TD4 saved; Wild MouseReverse.TP4 already exists and is "
                   "left as it is");
  EXPECT_EQ(ReadFile(folder.Dir / "Wild MouseReverse.TP4"), (std::vector<uint8_t>{1, 2, 3}));

  // Saved over again: the question names the design and the picture it now replaces.
  {
    Answer<QFileDialog> again(
        "SaveDialog", [](QFileDialog* d) { QTest::keyClick(FileNameEdit(d), Qt::Key_Return); });
    Answer<QMessageBox> question("ReplaceBox", [](QMessageBox* box) {
      EXPECT_EQ(box->text(),
                "Wild MouseReverse.TD4 and its preview picture Wild MouseReverse.TP4 already "
                "exist.\nDo you want to replace them?");
      ExpectOnScreen(box->frameGeometry(), box->screen(), "the question");
      QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    Click(p, "SaveBtn");
  }
  ExpectShownWhole(p, "Wild MouseReverse.TD4 saved with its preview picture");
  // The area is as tall as its lines, and no taller.
  const auto lines = p.Get<QLabel>("StatusText")->text().count(QLatin1Char('\n')) + 1;
  EXPECT_EQ(p.Get<QStatusBar>("StatusBar")->height(),
            oneLine + (lines - 1) * p.Get<QLabel>("StatusText")->fontMetrics().lineSpacing());
  EXPECT_EQ(ReadFile(folder.Dir / "Wild MouseReverse.TP4"),
            ReadFile(folder.Dir / "Wild Mouse.TP4"));

  Answer<QDialog> design("DesignDialog", [](QDialog* d) {
    const QScreen* screen = d->screen();
    ExpectOnScreen(d->frameGeometry(), screen, "the Design dialog");
    for (const char* part : {"AsOpenedList", "NowList", "CloseButton"}) {
      auto* w = d->findChild<QWidget*>(QString::fromLatin1(part));
      ASSERT_NE(w, nullptr) << part;
      EXPECT_TRUE(w->isVisible()) << part;
      ExpectOnScreen(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()), screen, part);
    }
    std::printf("Design dialog: %dx%d at %d,%d on a screen of %dx%d (scale %g)\n", d->width(),
                d->height(), d->x(), d->y(), screen->availableGeometry().width(),
                screen->availableGeometry().height(), TestScale());
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
  });
  p.Get<QAction>("DesignItem")->trigger();
}

// The sequel's design through the real window: Open from the dialog, Make Mirror Image with
// what it left out shown whole, Reverse, Save under the sequel's extension, each file what
// flipwright-cli writes.
TEST(WholeJob, TheSequelsDesignIsMirroredReversedAndSavedAsTheCliDoes) {
  TrackFolder folder;
  ShownProgram p(folder.Path());
  OpenFile(p, folder, "Black Widow.TD6");
  EXPECT_EQ(p.Caption(), "Flipwright - Black Widow.TD6");
  EXPECT_EQ(p.Get<QLineEdit>("RideTypeEdit")->text(), "Wooden Roller Coaster");
  EXPECT_EQ(p.Get<QLineEdit>("NumTrackElementsEdit")->text(), "4 Track Elements");
  EXPECT_EQ(p.Status(), "Black Widow.TD6 loaded");

  Click(p, "MirrorButton");
  EXPECT_EQ(p.Caption(), "Flipwright - Black WidowMirror.TD6");
  const QString mirrored = p.Status();
  EXPECT_TRUE(mirrored.startsWith("Mirror version done; 1 large object and 1 banner are left out"))
      << mirrored.toStdString();
  ExpectShownWhole(p, mirrored);
  if (const QByteArray shots = qgetenv("FLIPWRIGHT_SCREENSHOTS"); !shots.isEmpty()) {
    p.Program.Window.grab().save(QString::fromLocal8Bit(shots) + "/sequel-mirror.png");
  }
  Answer<QFileDialog> save("SaveDialog", [](QFileDialog* d) {
    EXPECT_EQ(FileNameEdit(d)->text(), "Black WidowMirror.TD6");
    QTest::keyClick(FileNameEdit(d), Qt::Key_Return);
  });
  Click(p, "SaveBtn");
  EXPECT_EQ(p.Status(), "Black WidowMirror.TD6 saved");

  QAction* reverse = p.Get<QAction>("ReverseItem");
  ASSERT_TRUE(reverse->isEnabled());
  reverse->trigger();
  EXPECT_EQ(p.Caption(), "Flipwright - Black WidowMirrorReverse.TD6");
  Answer<QFileDialog> again("SaveDialog", [](QFileDialog* d) {
    EXPECT_EQ(FileNameEdit(d)->text(), "Black WidowMirrorReverse.TD6");
    QTest::keyClick(FileNameEdit(d), Qt::Key_Return);
  });
  Click(p, "SaveBtn");
  EXPECT_EQ(p.Status(), "Black WidowMirrorReverse.TD6 saved");

  test::TempDir out;
  const std::string source = folder.Dir / "Black Widow.TD6";
  // The CLI's mirror, then its reverse of that mirror: the window's two commands in turn.
  for (const auto& [command, file] :
       {std::pair<std::string, std::string>{"mirror", source},
        std::pair<std::string, std::string>{"reverse", out / "Black WidowMirror.TD6"}}) {
    const test::RunResult cli =
        test::RunProgram({test::CliProgram(), command, file, "--out-dir", out.Path.string()});
    ASSERT_EQ(cli.Status, 0) << cli.Err;
  }
  for (const char* name : {"Black WidowMirror.TD6", "Black WidowMirrorReverse.TD6"}) {
    EXPECT_FALSE(ReadFile(out / name).empty()) << name;
    EXPECT_EQ(ReadFile(folder.Dir / name), ReadFile(out / name)) << name;
  }
  EXPECT_EQ(ReadFile(source), TrackFile(test::SequelCoaster(), kSequelFileVersion));
}

}  // namespace
}  // namespace flipwright::gui::testing
