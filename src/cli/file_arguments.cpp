// File arguments: Windows-style wildcard expansion and the standard output's "-".
#include "cli/file_arguments.h"

#include <algorithm>
#include <utility>

#include "design/errors.h"
#include "design/preview_picture.h"
#include "platform/file_system.h"
#include "platform/wildcard.h"

namespace flipwright::cli {

namespace {

// Names in the order a player reads a folder in: without regard to case, as the system
// compares them (each folded once), and names that differ only in case by their bytes.
void SortFolded(std::vector<std::string>& names) {
  // The names are moved out of the list into pairs and moved back in order below, so in between
  // the caller's list holds moved-from strings.
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(names.size());
  for (std::string& name : names) {
    // std::move is only a cast here. The string itself moves inside emplace_back, after CaseFolded
    // has read it.
    keyed.emplace_back(platform::CaseFolded(name), std::move(name));
  }
  // Pairs compare by the folded text first and by the original bytes on a tie, so "b", "a", "A"
  // becomes "A", "a", "b".
  std::sort(keyed.begin(), keyed.end());
  for (size_t i = 0; i < keyed.size(); ++i) {
    names[i] = std::move(keyed[i].second);
  }
}

}  // namespace

std::string NoStandardOutputText(const std::string& command) {
  return command + " cannot write to standard output; name an output file";
}

std::vector<std::string> ExpandWildcards(const std::vector<std::string>& arguments,
                                         const FolderLister& list, Reporter& r) {
  std::vector<std::string> expanded;
  for (const std::string& argument : arguments) {
    const std::string pattern = platform::FileName(argument);
    if (pattern.find_first_of("*?") == std::string::npos) {
      expanded.push_back(argument);
      continue;
    }
    const std::string folder = argument.substr(0, argument.size() - pattern.size());
    std::vector<std::string> names = list(folder);
    names.erase(std::remove_if(
                    names.begin(), names.end(),
                    [&](const std::string& n) { return !platform::MatchesWildcard(pattern, n); }),
                names.end());
    // A failed pattern adds nothing, but the loop goes on, so the remaining arguments are still
    // expanded.
    if (names.empty()) {
      r.Fail("no design matches " + argument);
      continue;
    }
    SortFolded(names);
    for (const std::string& name : names) {
      expanded.push_back(folder + name);
    }
  }
  return expanded;
}

std::vector<std::string> DesignArguments(const std::vector<std::string>& arguments,
                                         const FolderLister& list, Reporter& r) {
  std::vector<std::string> named;
  for (const std::string& argument : arguments) {
    if (platform::KindOfPath(argument) != platform::PathKind::Folder) {
      named.push_back(argument);
      continue;
    }
    std::vector<std::string> names = list(argument);
    // A picture whose design is not in the folder is told once, and left as it is.
    const platform::FolderNames folder(names);
    // This has to come before the erase below, which drops the pictures from names.
    std::vector<std::string> alone;
    for (const std::string& n : names) {
      if (HasPictureExtension(n) && !folder.Spelling(WithExtension(n, kDesignExtension))) {
        alone.push_back(n);
      }
    }
    SortFolded(alone);
    for (const std::string& n : alone) {
      r.Note(PictureWithoutDesignText(n));
    }
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const std::string& n) { return !HasEitherDesignExtension(n); }),
                names.end());
    // A folder that holds only lone pictures gets a note for each of them and then this failure as
    // well.
    if (names.empty()) {
      r.Fail(NoDesignInFolderText(argument));
      continue;
    }
    SortFolded(names);
    for (const std::string& name : names) {
      named.push_back(platform::JoinPath(argument, name));
    }
  }
  // Pairing waits until every folder is expanded, so a picture and its design are matched even
  // when they come from different arguments. The result runs parallel to named, index by index.
  const std::vector<bool> beside = PicturesBesideTheirDesigns(named);
  std::vector<std::string> designs;
  for (size_t i = 0; i < named.size(); ++i) {
    if (!beside[i]) {
      designs.push_back(named[i]);
    }
  }
  return designs;
}

}  // namespace flipwright::cli
