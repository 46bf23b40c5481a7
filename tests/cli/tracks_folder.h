// A Tracks folder as the game keeps it, made fresh for each test of the CLI's commands that
// take a folder: the designs and pictures a suite names, in Dir/Tracks, and beside it a
// folder for what a command writes.
//   TracksFolderFixture(files)  writes each (name, bytes) into Tracks
//   In(name)                    the path of name in Tracks, as the CLI joins it
//   OutDir()                    Dir/Out, made on the first call
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "support/test_files.h"

namespace flipwright::test {

class TracksFolderFixture : public ::testing::Test {
 protected:
  using Files = std::vector<std::pair<std::string, Bytes>>;

  explicit TracksFolderFixture(const Files& files) {
    std::filesystem::create_directory(PathOf(Tracks));
    for (const auto& [name, bytes] : files) {
      WriteFile(In(name), bytes);
    }
  }
  std::string In(const std::string& name) const { return platform::JoinPath(Tracks, name); }
  std::string OutDir() {
    std::filesystem::create_directory(PathOf(Dir / "Out"));
    return Dir / "Out";
  }

  TempDir Dir;
  const std::string Tracks = Dir / "Tracks";
};

}  // namespace flipwright::test
