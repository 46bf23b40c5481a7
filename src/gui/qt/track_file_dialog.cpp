// The open and save dialogs on Qt's file dialog, with Windows-style filters.
#include "gui/qt/track_file_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileSystemModel>

namespace flipwright::gui {

void FilterProxy::SetPatterns(const QStringList& patterns) {
  Patterns = patterns;
  invalidateFilter();
}

bool FilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
  const QModelIndex index = files->index(sourceRow, 0, sourceParent);
  return files->isDir(index) || MatchesAny(Patterns, files->fileName(index));
}

// The model greys out what its own, case-sensitive patterns refuse; every entry listed
// here has passed ours, so it is offered as enabled.
Qt::ItemFlags FilterProxy::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QSortFilterProxyModel::flags(index);
  if (index.isValid()) {
    f |= Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  }
  return f;
}

TrackFileDialog::TrackFileDialog(QWidget* parent, const QString& objectName,
                                 QFileDialog::AcceptMode mode, const char* filter)
    : Widget(new QFileDialog(parent)), Filters(ParseFilter(filter)) {
  Widget->setObjectName(objectName);
  // Qt's own dialog behaves alike on every desktop and can be driven by the tests.
  Widget->setOption(QFileDialog::DontUseNativeDialog);
  Widget->setAcceptMode(mode);
  // Save asks its own question before replacing, naming every file it would replace as it
  // is spelt in the folder (app::ReplaceQuestion), the picture too.
  Widget->setOption(QFileDialog::DontConfirmOverwrite, mode == QFileDialog::AcceptSave);
  // Like the common dialogs without their must-exist options, both return whatever name is
  // confirmed; opening a missing file then fails in the command, with its error box.
  Widget->setFileMode(QFileDialog::AnyFile);
  QStringList descriptions;
  for (const NameFilter& f : Filters) {
    descriptions.append(f.Description);
  }
  Widget->setNameFilters(descriptions);

  Proxy = new FilterProxy(Widget);
  Widget->setProxyModel(Proxy);
  QObject::connect(Widget, &QFileDialog::filterSelected, Widget,
                   [this](const QString& description) { UseFilter(description); });
  UseFilter(descriptions.value(0));
}

void TrackFileDialog::UseFilter(const QString& description) {
  // Entries the dialog's own patterns refuse must stay in the model for the proxy to judge.
  if (auto* files = qobject_cast<QFileSystemModel*>(Proxy->sourceModel())) {
    files->setNameFilterDisables(true);
  }
  for (const NameFilter& f : Filters) {
    if (f.Description == description) {
      Proxy->SetPatterns(f.Patterns);
      return;
    }
  }
  Proxy->SetPatterns({});
}

std::optional<QString> TrackFileDialog::Execute(const QString& folder, const QString& name) {
  if (!folder.isEmpty()) {
    Widget->setDirectory(folder);
  }
  if (!name.isEmpty()) {
    Widget->selectFile(name);
  }
  UseFilter(Widget->selectedNameFilter());
  const int result = Widget->exec();
  // A name typed quickly and confirmed with Enter can leave the name box's completion list
  // open after the dialog has closed; as a popup it would take the main window's input.
  for (QCompleter* completer : Widget->findChildren<QCompleter*>()) {
    if (completer->popup() != nullptr) {
      completer->popup()->hide();
    }
  }
  if (result != QDialog::Accepted) {
    return std::nullopt;
  }
  return Widget->selectedFiles().value(0);
}

}  // namespace flipwright::gui
