// What every platform's file system shares: a folder's names looked up by their folded case.
#include <algorithm>

#include "platform/file_system.h"

namespace flipwright::platform {

// Indexes a folder's file names by folded case, each key holding the spellings that share it. The
// constructor fills the index through Add, and later Add and Remove calls keep it in step without
// listing the folder again. ExistingSpelling builds a fresh index for a single look-up.
FolderNames::FolderNames(const std::vector<std::string>& names) {
  ByKey.reserve(names.size());
  for (const std::string& name : names) {
    Add(name);
  }
}

std::optional<std::string> FolderNames::Spelling(const std::string& name) const {
  const auto found = ByKey.find(CaseFolded(name));
  // Remove can leave a key with no spellings, and min_element below needs at least one.
  if (found == ByKey.end() || found->second.empty()) {
    return std::nullopt;
  }
  const std::vector<std::string>& spellings = found->second;
  // With "A.TD4" and "a.td4" listed, "a.td4" returns itself, but "a.TD4" returns "A.TD4", since
  // "A" sorts before "a".
  if (std::find(spellings.begin(), spellings.end(), name) != spellings.end()) {
    return name;
  }
  // Of several, the same one each time, whatever the order of the listing.
  return *std::min_element(spellings.begin(), spellings.end());
}

void FolderNames::Add(const std::string& name) {
  std::vector<std::string>& spellings = ByKey[CaseFolded(name)];
  if (std::find(spellings.begin(), spellings.end(), name) == spellings.end()) {
    spellings.push_back(name);
  }
}

void FolderNames::Remove(const std::string& name) {
  const auto found = ByKey.find(CaseFolded(name));
  if (found != ByKey.end()) {
    std::vector<std::string>& spellings = found->second;
    spellings.erase(std::remove(spellings.begin(), spellings.end(), name), spellings.end());
  }
}

std::optional<std::string> ExistingSpelling(const std::string& path) {
  const std::string name = FileName(path);
  // Keeps the separator, which FolderOf may drop, so the result differs from path only in the
  // name's case.
  const std::string folder = path.substr(0, path.size() - name.size());
  const std::optional<std::string> spelt = FolderNames::Of(FolderOf(path)).Spelling(name);
  if (!spelt) {
    return std::nullopt;
  }
  return folder + *spelt;
}

}  // namespace flipwright::platform
