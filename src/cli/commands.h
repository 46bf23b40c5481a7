// The subcommands of flipwright-cli, each given its parsed options.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/track_folder_search.h"

namespace flipwright::cli {

// Where a command reports: results to Out, failures to Err as "flipwright-cli: " + text.
struct Reporter {
  std::ostream& Out;
  std::ostream& Err;
  bool Failed = false;
  void Fail(const std::string& message);
  // A note on Err that does not fail the command, made visible as Fail's text is.
  void Note(const std::string& message);
};

void Info(const std::vector<std::string>& files, bool json, Reporter& r);
void Decode(const std::string& file, const std::string& output, bool force, Reporter& r);
void Encode(const std::string& file, const std::string& output, std::optional<int> fileVersion,
            bool force, Reporter& r);

// Where mirror and reverse write: beside each input by default, Output for a single input,
// or each input's new name in OutDir.
struct OutputTarget {
  std::optional<std::string> Output;
  std::optional<std::string> OutDir;
};

// Writes, for each file, what Open, Make Mirror Image and Save would write (the design, and
// its preview picture flipped where it has one), and reports "<file name> saved" for each
// file written. A design whose files would take a name (without regard to case) that
// another's took, or replace a file without force, is not written at all.
void Mirror(const std::vector<std::string>& files, const OutputTarget& target, bool force,
            Reporter& r);

// The same for Reverse, as <name>Reverse.TD4 with the picture as it is: a design that
// cannot be reversed fails with the refusal's text and writes nothing, and a chain lift
// left on a descent is told on Err.
void Reverse(const std::vector<std::string>& files, const OutputTarget& target, bool force,
             Reporter& r);

// Which list `elements` prints: as opened, or after a transform with each changed line
// marked.
enum class ListChoice { AsOpened, Mirrored, Reversed };

// Lists each design's elements, one line (or JSON object) each: a track element's index,
// code and name; a maze entry's coordinates, kind and sides, as opened or as the choice's
// command would leave them. Of several designs, each list follows a line that names its
// file ("<file>:", or {"File": <file>}).
void Elements(const std::vector<std::string>& files, bool json, ListChoice choice, Reporter& r);

// Which plans `plan` draws.
enum class PlanChoice { AsOpened, Mirrored, Both };

// Writes a maze's plan as SVG to output; refuses any other ride.
void Plan(const std::string& file, const std::string& output, PlanChoice choice, bool force,
          Reporter& r);

// Lists each Tracks folder the window's search finds, of either game, in its order (the
// first is where both dialogs start), with its game and where it came from:
// "<folder>  (<game>; <source>: <via>)", or one JSON object per folder. An error of the
// first game's key is told on Err; none found fails.
void Tracks(platform::TrackFolderSearch& search, bool json, Reporter& r);

}  // namespace flipwright::cli
