// flipwright-cli's command line: one table of its subcommands, each with its options and
// what it runs; usage errors; the exit status.
#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/commands.h"
#include "cli/file_arguments.h"
#include "flipwright_version.h"
#include "platform/command_line.h"
#include "platform/file_system.h"
#include "platform/track_folder_search.h"

namespace flipwright::cli {

namespace {

// Windows programs take "/?" for their help; so does this one, on every platform: a path
// "/?" names nothing a player would mean.
std::vector<std::string> Arguments(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = argc - 1; i > 0; --i) {  // CLI11 takes them last first
    const std::string a = argv[i];
    args.push_back(a == "/?" ? "--help" : a);
  }
  return args;
}

// The first argument that is neither an option nor one's value: what was meant as the
// command when no subcommand was recognised.
std::optional<std::string> UnknownCommand(int argc, const char* const* argv) {
  if (argc > 1 && argv[1][0] != '-') {
    return std::string(argv[1]);
  }
  return std::nullopt;
}

// For a command that writes files by name: refuses "-" as its output, as a usage error.
bool RefusesStandardOutput(const CLI::App& command, const CLI::Option& output,
                           const std::string& value, std::ostream& err) {
  if (output.count() == 0 || value != kStandardOutput) {
    return false;
  }
  err << "flipwright-cli: " << NoStandardOutputText(command.get_name()) << '\n' << command.help();
  return true;
}

// What the subcommands' options are parsed into.
struct Options {
  std::vector<std::string> Files;
  std::string File;
  std::string Output;
  std::string OutDir;
  bool Json = false;
  bool Force = false;
  bool Mirrored = false;
  bool Reversed = false;
  bool Both = false;
  std::optional<int> FileVersion;
  CLI::Option* OutputOption = nullptr;  // -o of the command parsed, where it has one
  CLI::Option* OutDirOption = nullptr;
};

// One subcommand: its name and line of help, its options, and what it runs. What it may be
// told about its output is in the row too: a command that writes files by name cannot write
// to standard output, and one that writes a file for each design takes -o for one alone.
struct Subcommand {
  const char* Name;
  const char* Description;
  void (*Add)(CLI::App& command, Options& o);
  void (*Run)(Options& o, Reporter& r);
  bool NamesFiles = false;  // refuses "-" as its output
  bool EachDesign = false;  // one output for each design: -o only for one
  bool TakesFiles = false;  // takes designs and folders of them, wildcards expanded
};

void AddFiles(CLI::App& c, Options& o, const char* what) {
  c.add_option("FILE", o.Files, what)->required();
}

// mirror and reverse: a file for each design, beside it, into --out-dir or, for one design,
// as -o.
void AddWriting(CLI::App& c, Options& o) {
  AddFiles(c, o, "Track design files, or folders of them");
  o.OutputOption = c.add_option("-o,--output", o.Output, "File to write, for a single FILE");
  o.OutDirOption = c.add_option("--out-dir", o.OutDir,
                                "Folder to write into; by default each FILE's own folder");
  o.OutputOption->excludes(o.OutDirOption);
  c.add_flag("--force", o.Force, "Replace existing output files");
}

OutputTarget TargetOf(const Options& o) {
  OutputTarget target;
  if (o.OutputOption->count() > 0) {
    target.Output = o.Output;
  }
  if (o.OutDirOption->count() > 0) {
    target.OutDir = o.OutDir;
  }
  return target;
}

const Subcommand kSubcommands[] = {
    {"info", "Show what each design holds, as Open shows it",
     [](CLI::App& c, Options& o) {
       c.add_flag("--json", o.Json, "One JSON object per line per file");
       AddFiles(c, o, "Track design files, or folders of them");
     },
     [](Options& o, Reporter& r) { Info(o.Files, o.Json, r); }, false, false, true},
    {"decode", "Write the decoded design, byte for byte",
     [](CLI::App& c, Options& o) {
       c.add_option("FILE", o.File, "Track design file")->required();
       o.OutputOption = c.add_option("-o,--output", o.Output, "File to write")->required();
       c.add_flag("--force", o.Force, "Replace an existing output file");
     },
     [](Options& o, Reporter& r) { Decode(o.File, o.Output, o.Force, r); }},
    {"encode", "Run-length encode a decoded design and close it with its stored checksum",
     [](CLI::App& c, Options& o) {
       c.add_option("FILE", o.File, "Decoded design")->required();
       o.OutputOption =
           c.add_option("-o,--output", o.Output, "Track design file to write")->required();
       c.add_option("--file-version", o.FileVersion,
                    "0, 1 or 2; without it, 0 for a design with the short header, which "
                    "alone tells its version")
           ->check(CLI::Range(0, 2));
       c.add_flag("--force", o.Force, "Replace an existing output file");
     },
     [](Options& o, Reporter& r) { Encode(o.File, o.Output, o.FileVersion, o.Force, r); }},
    {"mirror", "Write the mirror image of each design, as Make Mirror Image and Save do",
     AddWriting, [](Options& o, Reporter& r) { Mirror(o.Files, TargetOf(o), o.Force, r); }, true,
     true, true},
    {"reverse", "Write each design with its track driven the other way, as <name>Reverse.TD4",
     AddWriting, [](Options& o, Reporter& r) { Reverse(o.Files, TargetOf(o), o.Force, r); }, true,
     true, true},
    {"elements", "List a design's track elements by name, or a maze's entries",
     [](CLI::App& c, Options& o) {
       c.add_option("FILE", o.Files, "Track design file, or a folder of them")
           ->required()
           ->expected(1);
       c.add_flag("--json", o.Json, "One JSON object per line per element");
       CLI::Option* mirrored = c.add_flag(
           "--mirrored", o.Mirrored, "The list after Make Mirror Image, each changed line marked");
       c.add_flag("--reversed", o.Reversed, "The list after Reverse, each changed line marked")
           ->excludes(mirrored);
     },
     [](Options& o, Reporter& r) {
       Elements(o.Files, o.Json,
                o.Mirrored   ? ListChoice::Mirrored
                : o.Reversed ? ListChoice::Reversed
                             : ListChoice::AsOpened,
                r);
     },
     false, false, true},
    {"plan", "Draw a hedge maze's plan as SVG",
     [](CLI::App& c, Options& o) {
       c.add_option("FILE", o.File, "Track design file of a hedge maze")->required();
       o.OutputOption = c.add_option("-o,--output", o.Output, "SVG file to write")->required();
       CLI::Option* mirrored =
           c.add_flag("--mirrored", o.Mirrored, "The plan after Make Mirror Image");
       c.add_flag("--both", o.Both, "As opened and mirrored, side by side")->excludes(mirrored);
       c.add_flag("--force", o.Force, "Replace an existing output file");
     },
     [](Options& o, Reporter& r) {
       Plan(o.File, o.Output,
            o.Both       ? PlanChoice::Both
            : o.Mirrored ? PlanChoice::Mirrored
                         : PlanChoice::AsOpened,
            o.Force, r);
     },
     true},
    {"tracks", "List the Tracks folders of both games that the window's dialogs look for",
     [](CLI::App& c, Options& o) {
       c.add_flag("--json", o.Json, "One JSON object per line per folder");
     },
     [](Options& o, Reporter& r) { Tracks(*platform::MakeTrackFolderSearch(), o.Json, r); }},
};

}  // namespace

int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "Reads, inspects, mirrors and reverses Rollercoaster Tycoon track design files (*.TD4) "
      "and RollerCoaster Tycoon 2's (*.TD6).",
      "flipwright-cli"};
  app.set_version_flag("--version", "flipwright-cli " FLIPWRIGHT_VERSION);
  app.require_subcommand(1);
  app.fallthrough();

  // Each row's options are parsed into its own Options: only the parsed one's are read.
  constexpr size_t kCount = std::size(kSubcommands);
  std::array<Options, kCount> options;
  std::array<CLI::App*, kCount> commands{};
  for (size_t i = 0; i < kCount; ++i) {
    commands[i] = app.add_subcommand(kSubcommands[i].Name, kSubcommands[i].Description);
    kSubcommands[i].Add(*commands[i], options[i]);
  }

  try {
    std::vector<std::string> args = Arguments(argc, argv);
    app.parse(args);
  } catch (const CLI::CallForHelp&) {
    const CLI::App* shown = app.get_subcommands().empty() ? &app : app.get_subcommands().front();
    out << shown->help();
    return kExitOk;
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
    return kExitOk;
  } catch (const CLI::CallForVersion& e) {
    out << e.what() << '\n';
    return kExitOk;
  } catch (const CLI::ParseError& e) {
    const CLI::App* shown = app.get_subcommands().empty() ? &app : app.get_subcommands().front();
    const std::optional<std::string> unknown =
        app.get_subcommands().empty() ? UnknownCommand(argc, argv) : std::nullopt;
    if (unknown) {
      err << "flipwright-cli: unknown command '" << *unknown << "'\n" << shown->help();
    } else {
      err << "flipwright-cli: " << e.what() << '\n' << shown->help();
    }
    return kExitUsage;
  }

  size_t parsed = 0;
  while (!commands[parsed]->parsed()) {
    ++parsed;  // require_subcommand(1) has made sure one is
  }
  const Subcommand& row = kSubcommands[parsed];
  CLI::App& command = *commands[parsed];
  Options& o = options[parsed];
  if (row.NamesFiles && RefusesStandardOutput(command, *o.OutputOption, o.Output, err)) {
    return kExitUsage;
  }

  Reporter r{out, err};
  if (row.TakesFiles) {
    if (platform::ShellLeavesWildcards()) {
      o.Files = ExpandWildcards(o.Files, platform::FilesInFolder, r);
    }
    o.Files = DesignArguments(o.Files, platform::FilesInFolder, r);
  }
  if (row.EachDesign && o.OutputOption->count() > 0 && o.Files.size() > 1) {
    err << "flipwright-cli: -o names the output of a single FILE; use --out-dir for several\n"
        << command.help();
    return kExitUsage;
  }
  row.Run(o, r);
  return r.Failed ? kExitFailed : kExitOk;
}

}  // namespace flipwright::cli
