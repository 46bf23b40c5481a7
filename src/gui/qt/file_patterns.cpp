// File dialog filters matched against names as the Windows common dialogs match them.
#include "gui/qt/file_patterns.h"

namespace flipwright::gui {

namespace {

// Plain wildcard matching over the whole name, case-insensitive. Backtracks only to the
// last '*', which is enough since a later '*' can absorb whatever an earlier one would.
bool WildcardMatch(QStringView pattern, QStringView name) {
  qsizetype p = 0;
  qsizetype n = 0;
  qsizetype starP = -1;
  qsizetype starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() &&
               (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
      ++p;
      ++n;
    } else if (starP >= 0) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') {
    ++p;
  }
  return p == pattern.size();
}

}  // namespace

QList<NameFilter> ParseFilter(const char* filter) {
  const QStringList parts = QString::fromLatin1(filter).split(u'|');
  QList<NameFilter> filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    filters.append({parts[i], parts[i + 1].split(u';', Qt::SkipEmptyParts)});
  }
  return filters;
}

bool MatchesPattern(const QString& pattern, const QString& name) {
  if (WildcardMatch(pattern, name)) {
    return true;
  }
  // On Windows "x.*" also takes the name "x", which has no extension.
  if (pattern.endsWith(QLatin1String(".*"))) {
    return WildcardMatch(QStringView(pattern).chopped(2), name);
  }
  return false;
}

bool MatchesAny(const QStringList& patterns, const QString& name) {
  for (const QString& pattern : patterns) {
    if (MatchesPattern(pattern, name)) {
      return true;
    }
  }
  return false;
}

}  // namespace flipwright::gui
