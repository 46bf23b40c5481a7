// The main window in Qt widgets: layout, menu, hints, keys, and the view TMainForm drives.
#include "gui/qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <string_view>
#include <vector>

#include "app/hint.h"
#include "app/layout.h"
#include "app/main_form.h"
#include "app/texts.h"
#include "gui/qt/about_box.h"
#include "gui/qt/design_dialog.h"
#include "gui/qt/qt_pictures.h"

namespace flipwright::gui {

namespace {

constexpr int kFormFontPixels = 13;

// Where the layout puts component, in its parent's client area.
QRect Placed(std::string_view component) {
  const app::Bounds b = app::PlaceOf(app::kMainFormLayout, component);
  return {b.Left, b.Top, b.Width, b.Height};
}

QString Text(const std::string& s) {
  return QString::fromLocal8Bit(s);
}
QString Text(std::string_view s) {
  return QString::fromLocal8Bit(s.data(), static_cast<qsizetype>(s.size()));
}
std::string Bytes(const QString& s) {
  return QFile::encodeName(s).toStdString();
}

// On Windows a highlighted menu item shows its hint even while it is disabled; Qt's styles
// may skip disabled items, which would keep "Save current file" from the status line.
class MenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_Menu_AllowActiveAndDisabled) {
      return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QAction* AddItem(QMenu* menu, const char* objectName, const char* caption, const char* hint) {
  QAction* item = menu->addAction(QString::fromLatin1(caption));
  item->setObjectName(QString::fromLatin1(objectName));
  item->setData(QString::fromLatin1(hint));  // the long hint, for the status line
  return item;
}

QToolButton* AddToolButton(QWidget* panel, const char* objectName, const char* hint, Glyph glyph) {
  auto* button = new QToolButton(panel);
  button->setObjectName(QString::fromLatin1(objectName));
  button->setGeometry(Placed(objectName));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);  // speed buttons never take the focus
  button->setIcon(ToolButtonIcon(glyph));
  button->setIconSize(QSize(kGlyphSize, kGlyphSize));
  button->setToolTip(Text(app::ShortHint(hint)));
  return button;
}

// A box that Tab passed through selected its text and scrolled to the end of it; once
// the focus has gone on, it shows the text from its beginning again, as before. Leaving
// for another window (a dialog) or a menu keeps the selection, as Qt itself does.
class ShowsStartWhenLeft : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      auto* edit = qobject_cast<QLineEdit*>(watched);
      if (edit != nullptr && reason != Qt::ActiveWindowFocusReason &&
          reason != Qt::PopupFocusReason) {
        edit->setCursorPosition(0);
      }
    }
    return false;
  }
};

QLineEdit* AddReadOnlyEdit(QWidget* parent, const char* objectName) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(objectName));
  edit->setGeometry(Placed(objectName));
  edit->setReadOnly(true);
  edit->installEventFilter(new ShowsStartWhenLeft(edit));
  return edit;
}

void ShowFromStart(QLineEdit* edit, const std::string& text) {
  edit->setText(Text(text));
  // Like the Windows edit box, show a text too long for the box from its beginning.
  edit->setCursorPosition(0);
}

// A control about to be disabled hands its focus on where app::FocusAfterDisabling says.
// Qt would hand it on as if Tab were pressed, and an edit box that takes the focus from
// Tab selects its text and scrolls to its end, hiding the start of a ride type's name.
void HandOnFocus(QWidget* leaving) {
  if (!leaving->hasFocus()) {
    return;
  }
  QWidget* form = leaving->parentWidget();
  auto named = [form](std::string_view name) {
    return form->window()->findChild<QWidget*>(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  };
  const std::string_view next =
      app::FocusAfterDisabling(Bytes(leaving->objectName()), [&](std::string_view name) {
        QWidget* w = named(name);
        return w != nullptr && w->isEnabled() && w->isVisible();
      });
  if (QWidget* w = named(next)) {
    w->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace

QString TitleShownAsIs(const QString& text) {
  QString shown = text;
  return shown.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

void ClientArea::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (Form != nullptr) {
    Form->FormPaint();
  }
}

MainWindow::MainWindow() {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QString::fromLatin1(app::kApplicationTitle));
  setAcceptDrops(true);
  BuildMenu();
  BuildClientArea();
}

MainWindow::~MainWindow() = default;

TrackFileDialog& MainWindow::OpenDialog() {
  if (!OpenDialogBox) {
    OpenDialogBox = std::make_unique<TrackFileDialog>(this, QStringLiteral("OpenDialog"),
                                                      QFileDialog::AcceptOpen, app::kOpenFilter);
  }
  return *OpenDialogBox;
}

TrackFileDialog& MainWindow::SaveDialog() {
  if (!SaveDialogBox) {
    SaveDialogBox = std::make_unique<TrackFileDialog>(this, QStringLiteral("SaveDialog"),
                                                      QFileDialog::AcceptSave, app::kSaveFilter);
  }
  return *SaveDialogBox;
}

void MainWindow::BuildMenu() {
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName(QStringLiteral("MainMenu"));
  setMenuBar(MainMenu);
  auto* menuStyle = new MenuStyle;
  menuStyle->setParent(this);

  FileMenu = new QMenu(QString::fromLatin1(app::kFileMenuCaption), MainMenu);
  FileMenu->setObjectName(QStringLiteral("FileMenu"));
  FileMenu->setStyle(menuStyle);
  OpenItem = AddItem(FileMenu, "OpenItem", app::kOpenItemCaption, app::kOpenItemHint);
  SaveItem = AddItem(FileMenu, "SaveItem", app::kSaveItemCaption, app::kSaveItemHint);
  N1 = FileMenu->addSeparator();
  N1->setObjectName(QStringLiteral("N1"));
  ExitItem = AddItem(FileMenu, "ExitItem", app::kExitItemCaption, app::kExitItemHint);
  ExitItem->setShortcut(QKeySequence(QString::fromLatin1(app::kExitItemShortcut)));
  MainMenu->addMenu(FileMenu);

  ViewMenu = new QMenu(QString::fromLatin1(app::kViewMenuCaption), MainMenu);
  ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
  ViewMenu->setStyle(menuStyle);
  DesignItem = AddItem(ViewMenu, "DesignItem", app::kDesignItemCaption, app::kDesignItemHint);
  MainMenu->addMenu(ViewMenu);

  Help1 = new QMenu(QString::fromLatin1(app::kHelpMenuCaption), MainMenu);
  Help1->setObjectName(QStringLiteral("Help1"));
  Help1->setStyle(menuStyle);
  About1 = AddItem(Help1, "About1", app::kAboutItemCaption, app::kAboutItemHint);
  MainMenu->addMenu(Help1);

  // The status line follows the highlighted menu or menu item, and empties when the menu
  // closes. The bar reports its menus (which have no hint) and, passed on, their items.
  connect(MainMenu, &QMenuBar::hovered, this,
          [this](QAction* item) { SetHint(item->data().toString()); });
  for (QMenu* menu : {FileMenu, ViewMenu, Help1}) {
    connect(menu, &QMenu::aboutToHide, this, [this] { SetHint(QString()); });
  }
}

void MainWindow::BuildClientArea() {
  Client = new ClientArea(this);
  Client->setObjectName(QStringLiteral("ClientArea"));
  // The status bar lies below the client area's widgets, in the main window's own bar.
  const QRect form = Placed("MainForm");
  Client->setFixedSize(form.width(), form.height() - Placed("StatusBar").height());
  Client->setBackgroundRole(QPalette::Button);
  Client->setAutoFillBackground(true);
  QFont formFont = Client->font();
  formFont.setPixelSize(kFormFontPixels);
  Client->setFont(formFont);
  setCentralWidget(Client);

  SpeedPanel = new QFrame(Client);
  SpeedPanel->setObjectName(QStringLiteral("SpeedPanel"));
  SpeedPanel->setGeometry(Placed("SpeedPanel"));
  SpeedPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  OpenBtn = AddToolButton(SpeedPanel, "OpenBtn", app::kOpenBtnHint, Glyph::Open);
  SaveBtn = AddToolButton(SpeedPanel, "SaveBtn", app::kSaveBtnHint, Glyph::Save);
  ExitBtn = AddToolButton(SpeedPanel, "ExitBtn", app::kExitBtnHint, Glyph::Exit);

  // Created in tab order: RideTypeEdit, NumTrackElementsEdit, MirrorButton.
  RideTypeEdit = AddReadOnlyEdit(Client, "RideTypeEdit");
  NumTrackElementsEdit = AddReadOnlyEdit(Client, "NumTrackElementsEdit");
  MirrorButton = new QPushButton(QString::fromLatin1(app::kMirrorButtonCaption), Client);
  MirrorButton->setObjectName(QStringLiteral("MirrorButton"));
  MirrorButton->setGeometry(Placed("MirrorButton"));
  // Enter clicks the focused button, as Space does and as on Windows; outside a dialog Qt
  // does that only for a button set so.
  MirrorButton->setAutoDefault(true);
  setTabOrder(RideTypeEdit, NumTrackElementsEdit);
  setTabOrder(NumTrackElementsEdit, MirrorButton);

  StatusBar = new QStatusBar(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  StatusBar->setFixedHeight(Placed("StatusBar").height());
  StatusBar->setSizeGripEnabled(false);
  setStatusBar(StatusBar);
}

void MainWindow::Attach(app::TMainForm& form, AboutBox& about) {
  Form = &form;
  About = &about;
  Client->Form = &form;
  connect(OpenItem, &QAction::triggered, this, [this] { Form->OpenItemClick(); });
  connect(OpenBtn, &QToolButton::clicked, this, [this] { Form->OpenItemClick(); });
  connect(SaveItem, &QAction::triggered, this, [this] { Form->SaveItemClick(); });
  connect(SaveBtn, &QToolButton::clicked, this, [this] { Form->SaveItemClick(); });
  connect(ExitItem, &QAction::triggered, this, [this] { Form->ExitItemClick(); });
  connect(ExitBtn, &QToolButton::clicked, this, [this] { Form->ExitItemClick(); });
  connect(About1, &QAction::triggered, this, [this] { Form->About1Click(); });
  connect(DesignItem, &QAction::triggered, this, [this] { Form->DesignItemClick(); });
  connect(MirrorButton, &QPushButton::clicked, this, [this] { Form->MirrorButtonClick(); });
}

void MainWindow::ShowCentred() {
  ensurePolished();
  const QRect form = Placed("MainForm");
  setFixedSize(form.width(), MainMenu->sizeHint().height() + form.height());
  const QRect screenArea = screen()->availableGeometry();
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screenArea));
  // The panel holds the focus at first; it takes none from the keyboard or the mouse.
  SpeedPanel->setFocus(Qt::OtherFocusReason);
  show();
}

bool MainWindow::event(QEvent* event) {
  // The status line shows what ShowHint puts there and nothing else: Qt's own status tips
  // would clear or replace it whenever the mouse passes over a menu.
  if (event->type() == QEvent::StatusTip) {
    return true;
  }
  return QMainWindow::event(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (!urls.isEmpty() &&
      std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); })) {
    event->acceptProposedAction();
  }
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || Form == nullptr) {
    return;
  }
  event->acceptProposedAction();
  if (!urls.front().isLocalFile()) {
    Form->RefuseDrop(Bytes(urls.front().toDisplayString()));
    return;
  }
  std::vector<std::string> paths;
  for (const QUrl& url : urls) {
    paths.push_back(Bytes(url.toLocalFile()));
  }
  Form->OpenFiles(paths);
}

void MainWindow::SetHint(const QString& hint) {
  if (Form != nullptr) {
    Form->SetApplicationHint(Bytes(hint));
  }
}

void MainWindow::SetCaption(const std::string& text) {
  setWindowTitle(TitleShownAsIs(Text(text)));
}

void MainWindow::SetRideTypeText(const std::string& text) {
  ShowFromStart(RideTypeEdit, text);
}

void MainWindow::SetRideTypeHint(const std::string& text) {
  RideTypeEdit->setToolTip(Text(text));
}

void MainWindow::SetNumTrackElementsText(const std::string& text) {
  ShowFromStart(NumTrackElementsEdit, text);
}

void MainWindow::SetStatusText(const std::string& text) {
  if (text.empty()) {
    StatusBar->clearMessage();
  } else {
    StatusBar->showMessage(Text(text));
  }
}

void MainWindow::SetEnabled(app::Command command, bool enabled) {
  switch (command) {
    case app::Command::SaveBtn:
      SaveBtn->setEnabled(enabled);
      break;
    case app::Command::SaveItem:
      SaveItem->setEnabled(enabled);
      break;
    case app::Command::MirrorButton:
      if (!enabled) {
        HandOnFocus(MirrorButton);
      }
      MirrorButton->setEnabled(enabled);
      break;
    case app::Command::DesignItem:
      DesignItem->setEnabled(enabled);
      break;
  }
}

void MainWindow::Repaint() {
  repaint();
  // The client area paints its own background, so Qt leaves it out of the window's repaint;
  // it is the part whose paint runs FormPaint.
  Client->repaint();
}

// Desktops without a window manager hand the focus back to no one when a modal window
// closes; the main window takes it back itself.
void MainWindow::TakeFocusBack() {
  // The closed dialog, a transient of this window, may still hold the focus as far as Qt
  // knows, so activateWindow() would see nothing to do.
  if (isVisible() && windowHandle() != nullptr) {
    windowHandle()->requestActivate();
  }
}

std::optional<std::string> MainWindow::RunOpenDialog(const std::string& folder,
                                                     const std::string& name) {
  const auto path = OpenDialog().Execute(Text(folder), Text(name));
  TakeFocusBack();
  if (!path) {
    return std::nullopt;
  }
  return Bytes(*path);
}

std::optional<std::string> MainWindow::RunSaveDialog(const std::string& folder,
                                                     const std::string& name) {
  const auto path = SaveDialog().Execute(Text(folder), Text(name));
  TakeFocusBack();
  if (!path) {
    return std::nullopt;
  }
  return Bytes(*path);
}

void MainWindow::ShowError(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromLatin1(app::kApplicationTitle), Text(text),
                  QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("ErrorBox"));
  box.exec();
  TakeFocusBack();
}

void MainWindow::ShowAboutBox() {
  if (About != nullptr) {
    About->ShowModal();
  }
  TakeFocusBack();
}

void MainWindow::ShowDesignDialog(const app::DesignDialogContents& contents) {
  DesignDialog dialog(contents, this);
  dialog.exec();
  TakeFocusBack();
}

void MainWindow::Close() {
  close();
}

}  // namespace flipwright::gui
