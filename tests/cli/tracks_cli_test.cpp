// flipwright-cli tracks: every Tracks folder the window's search finds, of either game, in
// its order, with its game and where it came from; the key's error told; none found fails.
// In-process with places made by the test, and through the real binary in a fake home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/commands.h"
#include "support/json_lines.h"
#include "support/run_program.h"
#include "support/test_files.h"
#ifndef _WIN32
#include "platform/track_folder_wine.h"
#include "support/fake_homes.h"
#endif

namespace flipwright {
namespace {

using platform::FoundTrackFolder;
using platform::TrackFolderSource;

// The game's key, scripted: a folder, none, or an error.
class ScriptedKey : public platform::TrackFolderLookup {
 public:
  ScriptedKey(std::optional<std::string> folder, std::optional<std::string> error)
      : Folder(std::move(folder)), Error(std::move(error)) {}
  // A stored error wins over a folder: when Error is set the call throws RegistryTypeError and
  // Folder is never looked at. With both unset it returns nullopt, which stands for a key that
  // names no folder.
  std::optional<std::string> TrackFolder() override {
    if (Error) {
      throw platform::RegistryTypeError(*Error);
    }
    return Folder;
  }

 private:
  std::optional<std::string> Folder, Error;
};

// What one run in the test process leaves behind: the reporter's Failed flag, which the test reads
// in place of an exit status, and the text of both streams.
struct Listed {
  bool Failed;
  std::string Out, Err;
};

// Runs cli::Tracks over a search built from a scripted key and one scripted source of further
// folders. The key's entry is labelled with the Registry source and "the key", whatever the test
// passes, so those words turn up in the expected text.
Listed ListTracks(std::optional<std::string> keyFolder, std::optional<std::string> keyError,
                  std::vector<FoundTrackFolder> further, bool json) {
  auto key = std::make_unique<ScriptedKey>(std::move(keyFolder), std::move(keyError));
  platform::GameKeyLookup lookup{std::move(key), TrackFolderSource::Registry, "the key", {}};
  // The lambda holds its own copy of the list and returns a copy on each call, so the search may
  // ask more than once and get the same folders. The lookup is moved in, since it owns the key
  // through a unique_ptr.
  platform::TrackFolderSearch search(std::move(lookup), {[further] { return further; }});
  std::ostringstream out, err;
  cli::Reporter r{out, err};
  cli::Tracks(search, json, r);
  // The streams and the flag are read only after Tracks has returned, when all output is in them.
  return {r.Failed, out.str(), err.str()};
}

TEST(TracksCommand, ListsWhatExistsInOrderWithItsGameAndSource) {
  test::TempDir dir;
  const std::string key = dir / "key";
  const std::string steam = dir / "steam";
  const std::string classic = dir / "classic";
  const std::string engine = dir / "engine";
  // Only these four are created. The "gone" entry below gets a path but no folder.
  for (const std::string& folder : {key, steam, classic, engine}) {
    std::filesystem::create_directories(test::PathOf(folder));
  }
  // Five candidates in all, the key's folder and these four, must give four lines. The missing one
  // stands first here, so the test also shows that a folder that does not exist is passed over
  // without ending the search.
  const std::vector<FoundTrackFolder> further = {
      {dir / "gone", TrackFolderSource::ProtonPrefix, "pfx"},
      {steam, TrackFolderSource::SteamLibrary, "lib", platform::TrackGame::Sequel},
      {classic, TrackFolderSource::UserFolder, "Documents", platform::TrackGame::SequelClassic},
      {engine, TrackFolderSource::InstallFolder, "%ProgramFiles%", platform::TrackGame::OpenEngine},
  };
  const Listed text = ListTracks(key, std::nullopt, further, false);
  EXPECT_FALSE(text.Failed);
  // A line is the path, two spaces, then the game, the source and its detail in brackets. The
  // order is the key first, then the further folders as given.
  EXPECT_EQ(text.Out, key + "  (RollerCoaster Tycoon; registry: the key)\n" + steam +
                          "  (RollerCoaster Tycoon 2; Steam library: lib)\n" + classic +
                          "  (RollerCoaster Tycoon Classic; user folder: Documents)\n" + engine +
                          "  (OpenRCT2; install folder: %ProgramFiles%)\n");
  EXPECT_EQ(text.Err, "");

  const Listed json = ListTracks(key, std::nullopt, further, true);
  const auto lines = test::JsonLines(json.Out);
  // ASSERT, not EXPECT: the checks after it index up to lines[3], which must not be reached with
  // fewer lines.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["Folder"], key);
  EXPECT_EQ(lines[0]["Game"], "RollerCoaster Tycoon");
  EXPECT_EQ(lines[1]["Folder"], steam);
  EXPECT_EQ(lines[1]["Source"], "Steam library");
  EXPECT_EQ(lines[1]["Via"], "lib");
  EXPECT_EQ(lines[1]["Game"], "RollerCoaster Tycoon 2");
  EXPECT_EQ(lines[2]["Game"], "RollerCoaster Tycoon Classic");
  EXPECT_EQ(lines[3]["Source"], "install folder");
  EXPECT_EQ(lines[3]["Game"], "OpenRCT2");
}

TEST(TracksCommand, TellsTheKeysErrorAndFailsWhenNothingExists) {
  test::TempDir dir;
  // Both ways of finding a folder fail here: the key throws and the one further folder does not
  // exist. The key's error must not end the search early, so its message comes first and the "none
  // found" message follows it.
  const Listed none = ListTracks(dir / "gone", "Invalid data type for 'Path'",
                                 {{dir / "gone too", TrackFolderSource::WinePrefix, "reg"}}, false);
  EXPECT_TRUE(none.Failed);
  EXPECT_EQ(none.Out, "");
  EXPECT_EQ(none.Err,
            "flipwright-cli: Invalid data type for 'Path'\n"
            "flipwright-cli: no Tracks folder of either game found\n");
}

#ifndef _WIN32
// The real binary in a fake home with a Steam tree and no Wine prefix: the window's first
// choice comes first, the first game's before the sequel's; a home with the sequel alone
// lists it; a home with nothing in it exits 1.
TEST(TracksCommand, TheProgramNamesTheSteamFoldersOfTheHome) {
  test::FakeHome h;
  const std::string steam = h.SteamRoot(".local/share/Steam");
  const std::string sequel = steam + "/steamapps/common/Rollercoaster Tycoon 2/Tracks";
  std::filesystem::create_directories(sequel);
  // The optional keeps a variable that was not set apart from one set to an empty string, so that
  // each can be put back as it was.
  struct Saved {
    const char* Name;
    std::optional<std::string> Value;
  };
  std::vector<Saved> saved;
  // The program started below takes its surroundings from this process, so the test has to change
  // its own environment, which later tests in the same process share.
  for (const char* name : {"HOME", "WINEPREFIX", "XDG_CONFIG_HOME"}) {
    const char* value = std::getenv(name);
    // The value is copied into a string because the pointer from getenv may no longer hold after a
    // later setenv or unsetenv.
    saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
  }
  ::setenv("HOME", h.Home().c_str(), 1);
  ::unsetenv("WINEPREFIX");
  ::unsetenv("XDG_CONFIG_HOME");
  // This run must come before InstallGame, while the sequel's folder is the only one in the home.
  const test::RunResult alone = test::RunProgram({test::CliProgram(), "tracks"});
  const std::string tracks = test::FakeHome::InstallGame(steam);
  const test::RunResult found = test::RunProgram({test::CliProgram(), "tracks"});
  const test::RunResult json = test::RunProgram({test::CliProgram(), "tracks", "--json"});
  ::setenv("HOME", h.Outside("empty").c_str(), 1);
  const test::RunResult none = test::RunProgram({test::CliProgram(), "tracks"});
  // The environment is put back before the first check, because a failing ASSERT leaves the test
  // at once and would skip anything placed after it.
  for (const Saved& s : saved) {
    if (s.Value) {
      ::setenv(s.Name, s.Value->c_str(), 1);
    } else {
      ::unsetenv(s.Name);
    }
  }
  EXPECT_EQ(alone.Status, 0) << alone.Err;
  EXPECT_EQ(alone.Out, sequel + "  (RollerCoaster Tycoon 2; Steam library: " + steam + ")\n");
  EXPECT_EQ(found.Status, 0) << found.Err;
  // The sequel's folder was created first, yet the first game's line leads, so the order does not
  // come from when the folders were made.
  EXPECT_EQ(found.Out, tracks + "  (RollerCoaster Tycoon; Steam library: " + steam + ")\n" +
                           sequel + "  (RollerCoaster Tycoon 2; Steam library: " + steam + ")\n");
  EXPECT_EQ(json.Status, 0);
  const auto lines = test::JsonLines(json.Out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["Folder"], tracks);
  EXPECT_EQ(lines[0]["Source"], "Steam library");
  EXPECT_EQ(lines[0]["Game"], "RollerCoaster Tycoon");
  EXPECT_EQ(lines[1]["Folder"], sequel);
  EXPECT_EQ(lines[1]["Game"], "RollerCoaster Tycoon 2");
  EXPECT_EQ(none.Status, 1);
  EXPECT_EQ(none.Out, "");
  EXPECT_EQ(none.Err, "flipwright-cli: no Tracks folder of either game found\n");
}
#endif

}  // namespace
}  // namespace flipwright
