// Driving the real window from a test: finding components by name, waiting for what the
// event loop brings, and answering the modal dialogs that a click opens.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStatusBar>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <optional>
#include <string>

#include "gui/qt/front_end.h"
#include "support/fake_view.h"

namespace flipwright::gui::testing {

// How much longer than usual the event loop takes: much longer under valgrind, which runs
// the suite in the memory-checking stage.
// The scale the run is for: $QT_SCALE_FACTOR, under which ctest runs the suite again at
// 1.5 and 2, else 1.
inline qreal TestScale() {
  const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
  return factor.isEmpty() ? 1.0 : factor.toDouble();
}

inline int Slowness() {
  static const int slowness =
      qEnvironmentVariable("LD_PRELOAD").contains(QLatin1String("vgpreload")) ? 30 : 1;
  return slowness;
}

// Runs the event loop until pred holds or timeoutMs passes; returns pred's last value.
inline bool WaitFor(const std::function<bool()>& pred, int timeoutMs = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!pred()) {
    if (clock.elapsed() > timeoutMs * Slowness()) {
      return false;
    }
    QTest::qWait(10);
  }
  return true;
}

template <typename T>
T* Find(QObject* root, const char* name) {
  T* found = root->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << "no component " << name;
  return found;
}

// The visible top-level window of type T with that object name (any name when empty).
template <typename T>
T* ShownWindow(const std::string& name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* t = qobject_cast<T*>(w);
    if (t != nullptr && t->isVisible() &&
        (name.empty() || t->objectName() == QString::fromStdString(name))) {
      return t;
    }
  }
  return nullptr;
}

// Answers one modal window: once the window of type T named name shows, action runs with
// it and must close it. A window that does not show while the answer lives, or that action
// leaves open, fails the test and is closed, so that a broken step cannot hang the suite.
template <typename T>
class Answer {
 public:
  Answer(std::string name, std::function<void(T*)> action)
      : Name(std::move(name)), Action(std::move(action)) {
    QObject::connect(&Timer, &QTimer::timeout, [this] { Poll(); });
    Timer.start(20);
  }
  ~Answer() {
    if (!Ran) {
      ADD_FAILURE() << Name << " did not show";
    }
  }
  Answer(const Answer&) = delete;
  Answer& operator=(const Answer&) = delete;

 private:
  void Poll() {
    T* window = ShownWindow<T>(Name);
    if (window == nullptr) {
      return;
    }
    Timer.stop();
    Ran = true;
    // Let the window finish showing and take the focus before it is driven. Qt counts a
    // dialog as active already while its parent is, so the application is asked.
    EXPECT_TRUE(WaitFor([window] { return QApplication::activeWindow() == window; })) << Name;
    Action(window);
    if (window->isVisible()) {
      ADD_FAILURE() << Name << " was left open";
      if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->reject();
      }
      window->close();
    }
  }

  std::string Name;
  std::function<void(T*)> Action;
  QTimer Timer;
  bool Ran = false;
};

// The file names the dialog's list shows in its current folder, folders left out, once
// the folder has been read.
inline QStringList ListedFiles(QFileDialog* dialog) {
  auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
  if (view == nullptr) {
    ADD_FAILURE() << "the file dialog has no list";
    return {};
  }
  QStringList names;
  WaitFor([&] {
    const QModelIndex root = view->rootIndex();
    return root.isValid() && view->model()->rowCount(root) > 0;
  });
  // The model reads the folder in the background and adds rows as it finds them.
  QTest::qWait(200 * Slowness());
  const QAbstractItemModel* model = view->model();
  const QModelIndex root = view->rootIndex();
  for (int row = 0; row < model->rowCount(root); ++row) {
    const QModelIndex index = model->index(row, 0, root);
    const QString path = dialog->directory().filePath(index.data().toString());
    if (!QFileInfo(path).isDir() && (model->flags(index) & Qt::ItemIsEnabled)) {
      names.append(index.data().toString());
    }
  }
  names.sort();
  return names;
}

inline QLineEdit* FileNameEdit(QFileDialog* dialog) {
  return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Types name into the dialog's name box and confirms it with Enter, as a user would: once
// the dialog has read its folder, since it then selects the name it offers, in the box too.
inline void TypeAndConfirm(QFileDialog* dialog, const QString& name) {
  ListedFiles(dialog);
  QLineEdit* edit = FileNameEdit(dialog);
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClicks(edit, name);
  QTest::keyClick(edit, Qt::Key_Return);
}

// The program as start-up builds it, shown and active.
struct ShownProgram {
  explicit ShownProgram(std::optional<std::string> folder = std::nullopt)
      : Lookup(std::move(folder)), Program(Lookup) {
    Show();
  }
  // With a look-up of the platform's own, such as its search in a home made by the test.
  explicit ShownProgram(std::unique_ptr<platform::TrackFolderLookup> own)
      : OwnLookup(std::move(own)), Program(*OwnLookup) {
    Show();
  }
  void Show() {
    Program.Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Program.Window, 5000 * Slowness()));
  }
  template <typename T>
  T* Get(const char* name) {
    return Find<T>(&Program.Window, name);
  }
  // The status text as its lines show it: broken at spaces that stay at their lines' ends,
  // or inside a word, so that the lines together are the text.
  QString Status() { return Get<QLabel>("StatusText")->text().remove(QLatin1Char('\n')); }
  // The title as the desktop shows it.
  QString Caption() { return Program.Window.windowHandle()->title(); }

  test::FakeTrackFolder Lookup;
  std::unique_ptr<platform::TrackFolderLookup> OwnLookup;
  FrontEnd Program;
};

}  // namespace flipwright::gui::testing
