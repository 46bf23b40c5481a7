// The open and save dialogs: Qt's own file dialog, set up as the Windows common dialogs
// are, with their filters applied the Windows way (see file_patterns.h).
#pragma once

#include <QFileDialog>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>
#include <optional>

#include "gui/qt/file_patterns.h"

namespace flipwright::gui {

// Lists the entries of the dialog's file system model that the selected filter takes by
// MatchesAny, and only those; folders always. The model itself is told to hide nothing.
class FilterProxy : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;
  void SetPatterns(const QStringList& patterns);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  QStringList Patterns;
};

class TrackFileDialog {
 public:
  // filter as the class library writes it, "description|pattern|...". The dialog is a
  // child of parent and keeps its state, such as the name chosen last, between runs.
  TrackFileDialog(QWidget* parent, const QString& objectName, QFileDialog::AcceptMode mode,
                  const char* filter);

  // Runs the dialog modally in folder (the dialog's own folder when empty), offering name
  // (a bare file name, or empty). Returns the full path confirmed, or nothing.
  std::optional<QString> Execute(const QString& folder, const QString& name);

  QFileDialog& Dialog() { return *Widget; }

 private:
  void UseFilter(const QString& description);

  QFileDialog* Widget;
  FilterProxy* Proxy;
  QList<NameFilter> Filters;
};

}  // namespace flipwright::gui
