// Designs dropped on the real window: a local file opens, anything else is refused.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <filesystem>

#include "support/designs.h"
#include "support/test_files.h"
#include "widgets.h"

namespace flipwright::gui::testing {
namespace {

using test::OrdinaryDesign;
using test::TempDir;
using test::TrackFile;
using test::WriteFile;

// The caller owns the result. Accepts and Drop each hold it in a unique_ptr that outlives the
// event, since the event keeps only a plain pointer to it.
QMimeData* Urls(const QList<QUrl>& urls) {
  auto* data = new QMimeData;
  data->setUrls(urls);
  return data;
}

// Builds a file URL from the path alone; the file need not exist.
QUrl Local(const std::string& path) {
  return QUrl::fromLocalFile(QString::fromStdString(path));
}

// Whether the window takes the drag up as it enters.
bool Accepts(MainWindow& window, const QList<QUrl>& urls) {
  std::unique_ptr<QMimeData> data(Urls(urls));
  QDragEnterEvent enter(QPoint(100, 60), Qt::CopyAction, data.get(), Qt::LeftButton,
                        Qt::NoModifier);
  // sendEvent returns once the window has handled the event, so isAccepted already holds its
  // answer.
  QApplication::sendEvent(&window, &enter);
  return enter.isAccepted();
}

// Sends the drop alone, with no drag entering first, and returns when the window has dealt with
// it. A test that expects a box must set up its Answer beforehand.
void Drop(MainWindow& window, const QList<QUrl>& urls) {
  std::unique_ptr<QMimeData> data(Urls(urls));
  QDropEvent drop(QPointF(100, 60), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
}

TEST(Drop, ALocalDesignOpensAsFromTheCommandLine) {
  TempDir dir;
  WriteFile(dir / "Wild Mouse.TD4", TrackFile(OrdinaryDesign(54, 120), 2));
  ShownProgram p;
  // Other.TD4 is never written: only the first file is opened, and the second is merely counted in
  // the status line as the 1 further file.
  const QList<QUrl> urls{Local(dir / "Wild Mouse.TD4"), Local(dir / "Other.TD4")};
  EXPECT_TRUE(Accepts(p.Program.Window, urls));
  Drop(p.Program.Window, urls);

  EXPECT_EQ(p.Caption(), "Flipwright - Wild Mouse.TD4");
  EXPECT_EQ(p.Get<QLineEdit>("RideTypeEdit")->text(), "Steel Wild Mouse Roller Coaster");
  EXPECT_EQ(p.Get<QLineEdit>("NumTrackElementsEdit")->text(), "120 Track Elements");
  EXPECT_EQ(p.Status(), "Wild Mouse.TD4 loaded; 1 further file was not opened");
  // The folder of the dropped file becomes the one where the Open dialog starts.
  EXPECT_EQ(p.Program.Form.OpenDialogInitialDir, dir.Path.string());
}

TEST(Drop, OnlyLocalFilesAreTakenUpAsTheyEnter) {
  ShownProgram p;
  EXPECT_FALSE(Accepts(p.Program.Window, {QUrl("https://example.org/Loop.TD4")}));
  // One address that is not local is enough to refuse the whole drag, even behind a local file.
  EXPECT_FALSE(Accepts(p.Program.Window, {Local("/tmp/a.TD4"), QUrl("ftp://h/b.TD4")}));
  EXPECT_FALSE(Accepts(p.Program.Window, {}));
}

// A web address never gets this far: the window refuses it as it enters, above.
TEST(Drop, AFolderGetsTheErrorBoxNamingItAndChangesNothing) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path / "Designs");
  struct Case {
    const char* Label;
    QUrl Url;
    QString Named;
  };
  const Case cases[] = {
      {"folder", Local(dir / "Designs"), QString::fromStdString(dir / "Designs")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    // A new program for each case, so the checks for an empty form cannot be met or spoilt by an
    // earlier one.
    ShownProgram p;
    QString text;
    Answer<QMessageBox> error("ErrorBox", [&](QMessageBox* box) {
      text = box->text();
      QTest::mouseClick(box->buttons()[0], Qt::LeftButton);
    });
    // A folder is a local URL too, so it is taken up as it enters and gets its error only when
    // dropped.
    EXPECT_TRUE(Accepts(p.Program.Window, {c.Url}));
    Drop(p.Program.Window, {c.Url});
    // If no box appeared, text is still empty and this fails.
    EXPECT_TRUE(text.contains(c.Named)) << text.toStdString();
    EXPECT_EQ(p.Caption(), "Flipwright");
    EXPECT_TRUE(p.Get<QLineEdit>("RideTypeEdit")->text().isEmpty());
    EXPECT_FALSE(p.Program.Form.TrackLoaded);
  }
}

}  // namespace
}  // namespace flipwright::gui::testing
