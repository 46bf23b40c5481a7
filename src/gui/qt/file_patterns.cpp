// File dialog filters read as the Windows common dialogs read them.
#include "gui/qt/file_patterns.h"

#include "platform/wildcard.h"

namespace flipwright::gui {

QList<NameFilter> ParseFilter(const char* filter) {
  const QStringList parts = QString::fromLatin1(filter).split(u'|');
  QList<NameFilter> filters;
  // Takes the parts in pairs and drops a last description that has no patterns after it:
  // "A|*.x;*.y|B" gives one filter, A, with two patterns. An empty string splits into a single
  // part and gives no filters.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    filters.append({parts[i], parts[i + 1].split(u';', Qt::SkipEmptyParts)});
  }
  return filters;
}

bool MatchesAny(const QStringList& patterns, const QString& name) {
  for (const QString& pattern : patterns) {
    if (platform::MatchesWildcard(pattern.toStdString(), name.toStdString())) {
      return true;
    }
  }
  return false;
}

}  // namespace flipwright::gui
