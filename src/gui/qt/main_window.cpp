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
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>
#include <vector>

#include "app/commands.h"
#include "app/hint.h"
#include "app/layout.h"
#include "app/main_form.h"
#include "app/scaling.h"
#include "app/status_area.h"
#include "app/texts.h"
#include "gui/qt/about_box.h"
#include "gui/qt/design_dialog.h"
#include "gui/qt/qt_pictures.h"

namespace flipwright::gui {

namespace {

constexpr int kFormFontPixels = 13;
// The status text's margin at the area's left and right, as the status bar leaves one.
constexpr int kStatusTextInset = 3;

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

QString Latin1(std::string_view s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// The component of that name under root, built from the commands' table or the layout.
template <typename T>
T* Named(QObject* root, std::string_view name) {
  return root->findChild<T*>(Latin1(name));
}

QToolButton* AddToolButton(QWidget* panel, const app::CommandRow& row) {
  auto* button = new QToolButton(panel);
  button->setObjectName(Latin1(row.Component));
  button->setGeometry(Placed(row.Component));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);  // speed buttons never take the focus
  button->setIcon(ToolButtonIcon(*row.Glyph));
  button->setIconSize(QSize(kGlyphSize, kGlyphSize));
  button->setToolTip(Text(app::ShortHint(row.Hint)));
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

  std::map<std::string_view, QMenu*> menus;
  for (const app::CommandRow& row : app::kMainFormCommands) {
    switch (row.Kind) {
      case app::CommandKind::Menu: {
        auto* menu = new QMenu(QString::fromLatin1(row.Caption), MainMenu);
        menu->setObjectName(Latin1(row.Component));
        menu->setStyle(menuStyle);
        MainMenu->addMenu(menu);
        // The status line empties when the menu closes.
        connect(menu, &QMenu::aboutToHide, this, [this] { SetHint(QString()); });
        menus[row.Component] = menu;
        break;
      }
      case app::CommandKind::MenuItem: {
        QAction* item = menus.at(row.Parent)->addAction(QString::fromLatin1(row.Caption));
        item->setObjectName(Latin1(row.Component));
        item->setData(Text(app::LongHint(row.Hint)));  // for the status line
        if (row.Keys.Key != 0) {
          item->setShortcut(QKeySequence(QString::fromStdString(app::ShortcutText(row.Keys))));
        }
        connect(item, &QAction::triggered, this, [this, &row] { Run(row); });
        break;
      }
      case app::CommandKind::Separator:
        menus.at(row.Parent)->addSeparator()->setObjectName(Latin1(row.Component));
        break;
      case app::CommandKind::ToolButton:
      case app::CommandKind::PushButton:
        break;  // the client area's
    }
  }

  // The status line follows the highlighted menu or menu item. The bar reports its menus
  // (which have no hint) and, passed on, their items.
  connect(MainMenu, &QMenuBar::hovered, this,
          [this](QAction* item) { SetHint(item->data().toString()); });
}

void MainWindow::BuildClientArea() {
  Client = new QWidget(this);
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
  RideTypeEdit = AddReadOnlyEdit(Client, "RideTypeEdit");
  NumTrackElementsEdit = AddReadOnlyEdit(Client, "NumTrackElementsEdit");
  for (const app::CommandRow& row : app::kMainFormCommands) {
    if (row.Kind == app::CommandKind::ToolButton) {
      QToolButton* button = AddToolButton(Named<QWidget>(Client, row.Parent), row);
      connect(button, &QToolButton::clicked, this, [this, &row] { Run(row); });
    } else if (row.Kind == app::CommandKind::PushButton) {
      auto* button = new QPushButton(QString::fromLatin1(row.Caption), Client);
      button->setObjectName(Latin1(row.Component));
      button->setGeometry(Placed(row.Component));
      // Enter clicks the focused button, as Space does and as on Windows; outside a dialog
      // Qt does that only for a button set so.
      button->setAutoDefault(true);
      connect(button, &QPushButton::clicked, this, [this, &row] { Run(row); });
    }
  }
  // The layout's tab order from its second entry on: the first, SpeedPanel, takes the focus
  // only when the window first shows.
  const auto& order = app::kMainFormTabOrder;
  for (size_t i = 2; i < std::size(order); ++i) {
    setTabOrder(Named<QWidget>(Client, order[i - 1]), Named<QWidget>(Client, order[i]));
  }

  StatusBar = new QStatusBar(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  StatusBar->setFixedHeight(Placed("StatusBar").height());
  StatusBar->setSizeGripEnabled(false);
  setStatusBar(StatusBar);
  // The bar's own message is one line, cut where it ends; the text is shown here instead,
  // on the lines app::WrapStatusText breaks it into. Placed by the window, outside the
  // bar's layout, which would size it by its own rule.
  StatusText = new QLabel(StatusBar);
  StatusText->setObjectName(QStringLiteral("StatusText"));
  StatusText->setTextFormat(Qt::PlainText);
  StatusText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  StatusText->setWordWrap(false);
}

void MainWindow::Attach(app::TMainForm& form, AboutBox& about) {
  Form = &form;
  About = &about;
}

void MainWindow::Run(const app::CommandRow& row) {
  if (Form != nullptr && row.Runs != nullptr) {
    (Form->*row.Runs)();
  }
}

void MainWindow::ShowCentred() {
  ensurePolished();
  const QRect form = Placed("MainForm");
  setFixedSize(form.width(), MainMenu->sizeHint().height() + form.height() -
                                 Placed("StatusBar").height() + StatusBar->minimumHeight());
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

void MainWindow::showEvent(QShowEvent* event) {
  // Before the first paint of a showing, so that the window never shows a stale state: the
  // rule enables and moves the focus, which a paint event must not.
  if (Form != nullptr) {
    Form->FormPaint();
  }
  QMainWindow::showEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && Form != nullptr &&
      (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) != 0 &&
      (windowState() & Qt::WindowMinimized) == 0) {
    Form->FormPaint();  // restored: the system repaints it next
  }
  QMainWindow::changeEvent(event);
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
  const QFontMetrics metrics = StatusText->fontMetrics();
  const int oneLine = Placed("StatusBar").height();
  const int spacing = metrics.lineSpacing();
  const int width = Placed("StatusBar").width() - 2 * kStatusTextInset;
  // As many lines as the screen leaves room for below the rest of the window.
  const QRect area = screen()->availableGeometry();
  const int frame = frameGeometry().height() - height();
  const int rest = MainMenu->sizeHint().height() + Placed("MainForm").height() - oneLine;
  const size_t fit = app::StatusLinesThatFit(area.height() - frame - rest, oneLine, spacing);
  const app::StatusLines wrapped = app::WrapStatusText(
      text, width, fit,
      [&metrics](std::string_view piece) { return metrics.horizontalAdvance(Text(piece)); });
  QStringList lines;
  for (const std::string& line : wrapped.Lines) {
    lines.append(Text(line));
  }
  StatusText->setText(lines.join(QLatin1Char('\n')));
  StatusText->setToolTip(wrapped.Cut ? Text(text) : QString());
  const int statusHeight = app::StatusAreaHeight(oneLine, spacing, wrapped.Lines.size());
  // The first line stands in the middle of the bar's one line, as the bar's message did.
  const int top = std::max(0, (oneLine - spacing) / 2);
  StatusText->setGeometry(kStatusTextInset, top, width, statusHeight - top);
  FitHeight(statusHeight);
}

void MainWindow::FitHeight(int statusHeight) {
  if (StatusBar->height() == statusHeight && StatusBar->minimumHeight() == statusHeight) {
    return;
  }
  StatusBar->setFixedHeight(statusHeight);
  const QRect form = Placed("MainForm");
  const int clientHeight =
      MainMenu->sizeHint().height() + form.height() - Placed("StatusBar").height() + statusHeight;
  setFixedSize(form.width(), clientHeight);
  if (!isVisible()) {
    return;  // ShowCentred places it
  }
  // The frame grows downwards from where it stands, and moves up only as far as it must
  // to stay on the screen.
  const QRect frame = frameGeometry();
  const int frameExtra = frame.height() - geometry().height();
  const QRect area = screen()->availableGeometry();
  const app::Bounds fitted =
      app::FitInArea({frame.left(), frame.top(), frame.width(), clientHeight + frameExtra},
                     {area.left(), area.top(), area.width(), area.height()});
  if (fitted.Left != frame.left() || fitted.Top != frame.top()) {
    move(fitted.Left, fitted.Top);
  }
}

void MainWindow::SetEnabled(const app::CommandRow& command, bool enabled) {
  // Each command is found as the table built it, by its component's name: a menu item is
  // an action of the window, a button a widget of the client area.
  if (command.Kind == app::CommandKind::MenuItem) {
    Named<QAction>(this, command.Component)->setEnabled(enabled);
    return;
  }
  QWidget* widget = Named<QWidget>(Client, command.Component);
  if (!enabled) {
    HandOnFocus(widget);
  }
  widget->setEnabled(enabled);
}

void MainWindow::Repaint() {
  repaint();
  // The client area paints its own background, so Qt leaves it out of the window's repaint.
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
  return RunFileDialog(OpenDialog(), folder, name);
}

std::optional<std::string> MainWindow::RunSaveDialog(const std::string& folder,
                                                     const std::string& name) {
  return RunFileDialog(SaveDialog(), folder, name);
}

std::optional<std::string> MainWindow::RunFileDialog(TrackFileDialog& dialog,
                                                     const std::string& folder,
                                                     const std::string& name) {
  const auto path = dialog.Execute(Text(folder), Text(name));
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

bool MainWindow::AskToReplace(const std::string& question) {
  QMessageBox box(QMessageBox::Warning, QString::fromLatin1(app::kApplicationTitle), Text(question),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setObjectName(QStringLiteral("ReplaceBox"));
  box.setDefaultButton(QMessageBox::No);
  const bool yes = box.exec() == QMessageBox::Yes;
  TakeFocusBack();
  return yes;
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
