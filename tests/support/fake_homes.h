// Home folders as players of today's editions have them, made by the tests (POSIX only):
//   FakeHome               a home folder with Steam trees, libraries, Proton and launcher
//                          prefixes made on demand, and a snapshot to show nothing changed
//   SystemRegWithPath      a system.reg holding the game's "Path" under a key
//   kGameKeyReg, kWowGameKeyReg   the game's key and its Wow6432Node twin as system.reg
//                          spells them
//   HomeCases()            the homes every suite checks: each builds its home and gives the
//                          Tracks folder both dialogs must start in
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/test_files.h"

namespace flipwright::test {

inline const std::string kGameKeyReg =
    R"(Software\\Fish Technology Group\\RollerCoaster Tycoon Setup)";
inline const std::string kWowGameKeyReg =
    R"(Software\\Wow6432Node\\Fish Technology Group\\RollerCoaster Tycoon Setup)";

inline std::string SystemRegWithPath(const std::string& key, const std::string& windowsPath) {
  std::string escaped;
  for (const char c : windowsPath) {
    escaped += c;
    if (c == '\\') {
      escaped += '\\';
    }
  }
  return "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n[" + key +
         "] 1700000000\n#time=1d9f0e1a2b3c4d5\n\"Path\"=\"" + escaped + "\"\n";
}

class FakeHome {
 public:
  FakeHome() { std::filesystem::create_directories(Dir.Path / "home"); }

  std::string Home() const { return (Dir.Path / "home").string(); }
  std::string Outside(const std::string& name) const { return (Dir.Path / name).string(); }

  static void Text(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // A Steam folder under home (a root of game_places.h), with its steamapps folder.
  std::string SteamRoot(const std::string& relative) const {
    const std::string root = Home() + "/" + relative;
    std::filesystem::create_directories(root + "/steamapps");
    return root;
  }

  // The game installed in a library: its Tracks folder.
  static std::string InstallGame(const std::string& library) {
    const std::string tracks = library + "/steamapps/common/RollerCoaster Tycoon Deluxe/Tracks";
    std::filesystem::create_directories(tracks);
    return tracks;
  }

  // The sequel installed in a library: its Tracks folder.
  static std::string InstallSequel(const std::string& library) {
    const std::string tracks = library + "/steamapps/common/Rollercoaster Tycoon 2/Tracks";
    std::filesystem::create_directories(tracks);
    return tracks;
  }

  // Steam's list of libraries in today's form, each a numbered block with its "path".
  static void ListLibraries(const std::string& steamRoot, const std::vector<std::string>& paths) {
    std::string vdf = "\"libraryfolders\"\n{\n";
    for (size_t i = 0; i < paths.size(); ++i) {
      vdf +=
          "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + paths[i] +
          "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"285310\"\t\t\"1\"\n\t\t}\n\t}\n";
    }
    Text(steamRoot + "/steamapps/libraryfolders.vdf", vdf + "}\n");
  }

  // A Wine prefix whose system.reg holds the game's key with "Path" C:\Games\RCT, and whose
  // drive C: holds that folder with its Tracks: that Tracks folder.
  static std::string GamePrefix(const std::string& prefix, const std::string& key) {
    std::filesystem::create_directories(prefix + "/drive_c/Games/RCT/Tracks");
    std::filesystem::create_directories(prefix + "/dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", prefix + "/dosdevices/c:");
    Text(prefix + "/system.reg", SystemRegWithPath(key, "C:\\Games\\RCT"));
    return std::filesystem::canonical(prefix + "/drive_c").string() + "/Games/RCT/Tracks";
  }

  // Every path under the fake folders with its kind, size and time of change.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> all;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(Dir.Path, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      struct stat st {};
      ::lstat(it->path().c_str(), &st);
      all[it->path().string()] = std::to_string(st.st_mode) + " " + std::to_string(st.st_size) +
                                 " " + std::to_string(st.st_mtim.tv_sec) + "." +
                                 std::to_string(st.st_mtim.tv_nsec);
    }
    return all;
  }

  TempDir Dir;
};

struct HomeCase {
  const char* Name;
  std::function<std::string(FakeHome&)> Build;  // gives the folder the dialogs start in
};

inline std::vector<HomeCase> HomeCases() {
  return {
      {"a second Steam library named in libraryfolders.vdf",
       [](FakeHome& h) {
         const std::string steam = h.SteamRoot(".local/share/Steam");
         const std::string second = h.Outside("SteamLibrary");
         FakeHome::ListLibraries(steam, {steam, second});
         return FakeHome::InstallGame(second);
       }},
      {"the Flatpak Steam",
       [](FakeHome& h) {
         return FakeHome::InstallGame(
             h.SteamRoot(".var/app/com.valvesoftware.Steam/.local/share/Steam"));
       }},
      {"a Proton prefix with the key under Wow6432Node",
       [](FakeHome& h) {
         const std::string steam = h.SteamRoot(".steam/steam");
         return FakeHome::GamePrefix(steam + "/steamapps/compatdata/285310/pfx", kWowGameKeyReg);
       }},
      {"the sequel alone, in the Steam library",
       [](FakeHome& h) { return FakeHome::InstallSequel(h.SteamRoot(".local/share/Steam")); }},
      {"both games, the sequel in the first library: the first game's folder",
       [](FakeHome& h) {
         const std::string steam = h.SteamRoot(".local/share/Steam");
         const std::string second = h.Outside("SteamLibrary");
         FakeHome::ListLibraries(steam, {steam, second});
         FakeHome::InstallSequel(steam);
         return FakeHome::InstallGame(second);
       }},
      {"a Lutris prefix",
       [](FakeHome& h) {
         return FakeHome::GamePrefix(h.Home() + "/Games/rollercoaster-tycoon-deluxe", kGameKeyReg);
       }},
      {"a malformed libraryfolders.vdf, then a Lutris prefix",
       [](FakeHome& h) {
         const std::string steam = h.SteamRoot(".local/share/Steam");
         const std::string second = h.Outside("SteamLibrary");
         FakeHome::InstallGame(second);
         FakeHome::Text(
             steam + "/steamapps/libraryfolders.vdf",
             "\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + second + "\"\n");
         return FakeHome::GamePrefix(h.Home() + "/Games/rct", kGameKeyReg);
       }},
      {"loops of symbolic links, then the Flatpak Steam",
       [](FakeHome& h) {
         namespace fs = std::filesystem;
         fs::create_directories(h.Home() + "/.steam");
         fs::create_symlink("loop", h.Home() + "/.steam/steam");
         fs::create_symlink("steam", h.Home() + "/.steam/loop");
         const std::string steam = h.SteamRoot(".local/share/Steam");
         fs::create_symlink(h.Outside("b"), h.Outside("a"));
         fs::create_symlink(h.Outside("a"), h.Outside("b"));
         FakeHome::ListLibraries(steam, {h.Outside("a")});
         fs::create_directories(steam + "/steamapps/common/RollerCoaster Tycoon Deluxe");
         fs::create_symlink("Tracks",
                            steam + "/steamapps/common/RollerCoaster Tycoon Deluxe/Tracks");
         fs::create_directories(h.Home() + "/Games");
         fs::create_symlink(".", h.Home() + "/Games/self");
         return FakeHome::InstallGame(
             h.SteamRoot(".var/app/com.valvesoftware.Steam/.local/share/Steam"));
       }},
  };
}

}  // namespace flipwright::test
