// The file arguments of a command line, as the commands take them: wildcards expanded
// where the shell leaves them, and "-" for standard output.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace flipwright::cli {

// "-" given as an output file: standard output, for the commands that write one stream.
inline constexpr const char* kStandardOutput = "-";

// The usage error for a command that writes files by name and so cannot take "-" as its
// output: "<command> cannot write to standard output; name an output file".
std::string NoStandardOutputText(const std::string& command);

// The files of a folder by name; platform::FilesInFolder outside the tests.
using FolderLister = std::function<std::vector<std::string>(const std::string& folder)>;

// Each argument whose name part (platform::FileName) holds "*" or "?" becomes the files of
// its folder whose names match (platform::MatchesWildcard), sorted without regard to case
// and each written with the folder as typed; the others stay as they are. A pattern that matches
// no file is reported to r as "no design matches <pattern>". Wildcards in the folder part
// are not expanded.
std::vector<std::string> ExpandWildcards(const std::vector<std::string>& arguments,
                                         const FolderLister& list, Reporter& r);

// The designs that arguments name: a folder stands for the track designs directly in it
// (by their extension, in any case), sorted as ExpandWildcards sorts; a folder without any
// is reported to r as "<folder> holds no track design". A preview picture named together
// with its design goes along with it and is left out; any other argument stays as it is.
std::vector<std::string> DesignArguments(const std::vector<std::string>& arguments,
                                         const FolderLister& list, Reporter& r);

}  // namespace flipwright::cli
