// flipwright-cli's command line: each subcommand's options, usage errors, exit status.
#include "cli/cli.h"

#include <CLI/CLI.hpp>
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

// A command that writes a file for each design it is given, beside it, into --out-dir or,
// for one design, as -o: mirror and reverse alike.
struct WritingCommand {
  CLI::App* Command = nullptr;
  CLI::Option* Output = nullptr;
  CLI::Option* OutDir = nullptr;
};

WritingCommand AddWritingCommand(CLI::App& app, const std::string& name,
                                 const std::string& description, std::vector<std::string>& files,
                                 std::string& output, std::string& outDir, bool& force) {
  WritingCommand c;
  c.Command = app.add_subcommand(name, description);
  c.Command->add_option("FILE", files, "Track design files, or folders of them")->required();
  c.Output = c.Command->add_option("-o,--output", output, "File to write, for a single FILE");
  c.OutDir = c.Command->add_option("--out-dir", outDir,
                                   "Folder to write into; by default each FILE's own folder");
  c.Output->excludes(c.OutDir);
  c.Command->add_flag("--force", force, "Replace existing output files");
  return c;
}

}  // namespace

int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "Reads, inspects, mirrors and reverses Rollercoaster Tycoon track design files (*.TD4).",
      "flipwright-cli"};
  app.set_version_flag("--version", "flipwright-cli " FLIPWRIGHT_VERSION);
  app.require_subcommand(1);
  app.fallthrough();

  std::vector<std::string> files;
  std::string file;
  std::string output;
  std::string outDir;
  bool json = false;
  bool force = false;
  std::optional<int> fileVersion;

  CLI::App* info = app.add_subcommand("info", "Show what each design holds, as Open shows it");
  info->add_flag("--json", json, "One JSON object per line per file");
  info->add_option("FILE", files, "Track design files, or folders of them")->required();

  CLI::App* decode = app.add_subcommand("decode", "Write the decoded design, byte for byte");
  decode->add_option("FILE", file, "Track design file")->required();
  decode->add_option("-o,--output", output, "File to write")->required();
  decode->add_flag("--force", force, "Replace an existing output file");

  CLI::App* encode = app.add_subcommand(
      "encode", "Run-length encode a decoded design and close it with its stored checksum");
  encode->add_option("FILE", file, "Decoded design")->required();
  encode->add_option("-o,--output", output, "Track design file to write")->required();
  encode
      ->add_option("--file-version", fileVersion,
                   "0, 1 or 2; without it, 0 for a design with the short header, which "
                   "alone tells its version")
      ->check(CLI::Range(0, 2));
  encode->add_flag("--force", force, "Replace an existing output file");

  const WritingCommand mirror = AddWritingCommand(
      app, "mirror", "Write the mirror image of each design, as Make Mirror Image and Save do",
      files, output, outDir, force);
  const WritingCommand reverse = AddWritingCommand(
      app, "reverse", "Write each design with its track driven the other way, as <name>Reverse.TD4",
      files, output, outDir, force);

  bool mirrored = false;
  bool reversed = false;
  bool both = false;
  CLI::App* elements =
      app.add_subcommand("elements", "List a design's track elements by name, or a maze's entries");
  elements->add_option("FILE", files, "Track design file, or a folder of them")
      ->required()
      ->expected(1);
  elements->add_flag("--json", json, "One JSON object per line per element");
  CLI::Option* elementsMirrored = elements->add_flag(
      "--mirrored", mirrored, "The list after Make Mirror Image, each changed line marked");
  elements->add_flag("--reversed", reversed, "The list after Reverse, each changed line marked")
      ->excludes(elementsMirrored);

  CLI::App* plan = app.add_subcommand("plan", "Draw a hedge maze's plan as SVG");
  plan->add_option("FILE", file, "Track design file of a hedge maze")->required();
  CLI::Option* planOutput =
      plan->add_option("-o,--output", output, "SVG file to write")->required();
  CLI::Option* planMirrored =
      plan->add_flag("--mirrored", mirrored, "The plan after Make Mirror Image");
  plan->add_flag("--both", both, "As opened and mirrored, side by side")->excludes(planMirrored);
  plan->add_flag("--force", force, "Replace an existing output file");

  CLI::App* tracks = app.add_subcommand(
      "tracks", "List the game's Tracks folders that both dialogs of the window look for");
  tracks->add_flag("--json", json, "One JSON object per line per folder");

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

  for (const WritingCommand& c : {mirror, reverse}) {
    if (c.Command->parsed() && RefusesStandardOutput(*c.Command, *c.Output, output, err)) {
      return kExitUsage;
    }
  }
  if (plan->parsed() && RefusesStandardOutput(*plan, *planOutput, output, err)) {
    return kExitUsage;
  }

  Reporter r{out, err};
  if (platform::ShellLeavesWildcards()) {
    files = ExpandWildcards(files, platform::FilesInFolder, r);
  }
  files = DesignArguments(files, platform::FilesInFolder, r);

  for (const WritingCommand& c : {mirror, reverse}) {
    if (c.Command->parsed() && c.Output->count() > 0 && files.size() > 1) {
      err << "flipwright-cli: -o names the output of a single FILE; use --out-dir for several\n"
          << c.Command->help();
      return kExitUsage;
    }
  }

  if (info->parsed()) {
    Info(files, json, r);
  } else if (decode->parsed()) {
    Decode(file, output, force, r);
  } else if (encode->parsed()) {
    Encode(file, output, fileVersion, force, r);
  } else if (elements->parsed()) {
    Elements(files, json,
             mirrored   ? ListChoice::Mirrored
             : reversed ? ListChoice::Reversed
                        : ListChoice::AsOpened,
             r);
  } else if (plan->parsed()) {
    Plan(file, output,
         both       ? PlanChoice::Both
         : mirrored ? PlanChoice::Mirrored
                    : PlanChoice::AsOpened,
         force, r);
  } else if (tracks->parsed()) {
    Tracks(*platform::MakeTrackFolderSearch(), json, r);
  } else if (mirror.Command->parsed() || reverse.Command->parsed()) {
    const WritingCommand& c = mirror.Command->parsed() ? mirror : reverse;
    MirrorTarget target;
    if (c.Output->count() > 0) {
      target.Output = output;
    }
    if (c.OutDir->count() > 0) {
      target.OutDir = outDir;
    }
    (c.Command == mirror.Command ? Mirror : Reverse)(files, target, force, r);
  }
  return r.Failed ? kExitFailed : kExitOk;
}

}  // namespace flipwright::cli
