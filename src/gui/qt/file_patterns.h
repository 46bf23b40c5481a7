// File dialog filters as the Windows common dialogs read and apply them, so that a filter
// lists on Linux what it lists on Windows: each pattern is matched by
// platform::MatchesWildcard, as the CLI matches its arguments.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace flipwright::gui {

struct NameFilter {
  QString Description;  // what the dialog's filter list shows, e.g. "Track Files (*.TD4)"
  QStringList Patterns;
};

// Splits a filter of the form "description|pattern;pattern|description|pattern".
QList<NameFilter> ParseFilter(const char* filter);

// True when name, a file name without its folder, matches one of patterns.
bool MatchesAny(const QStringList& patterns, const QString& name);

}  // namespace flipwright::gui
