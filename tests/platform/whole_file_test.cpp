// Whole-file writes: nothing reaches a target before Commit, and a refusal keeps what is there.
#include "platform/whole_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "platform/command_line.h"
#include "platform/file_system.h"
#include "support/any_script.h"
#include "support/test_files.h"

namespace flipwright::platform {
namespace {

using test::Bytes;
using test::Listing;

const Bytes kNew = {1, 2, 3, 4, 5};
const std::string kJapanese = "\xE3\x82\xB8\xE3\x82\xA7\xE3\x83\x83\xE3\x83\x88.TD4";
const std::string kCoaster = "\xF0\x9F\x8E\xA2 Loop.TD4";

TEST(WholeFileBatch, NothingReachesItsTargetBeforeCommit) {
  test::TempDir dir;
  test::WriteFile(dir / "old.TD4", {9, 9});
  {
    WholeFileBatch batch;
    batch.Stage(dir / "a.TD4", kNew.data(), kNew.size(), Overwrite::Never);
    batch.Stage(dir / "old.TD4", kNew.data(), kNew.size(), Overwrite::Allowed);
    EXPECT_EQ(test::ReadFile(dir / "old.TD4"), (Bytes{9, 9}));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / "a.TD4")));
    const auto outcomes = batch.Commit();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].Error, "");
    EXPECT_EQ(outcomes[1].Error, "");
    EXPECT_EQ(batch.Size(), 0u);
  }
  EXPECT_EQ(test::ReadFile(dir / "a.TD4"), kNew);
  EXPECT_EQ(test::ReadFile(dir / "old.TD4"), kNew);
  EXPECT_EQ(Listing(dir.Path), (std::vector<std::string>{"a.TD4", "old.TD4"}));
}

// A folder deeper than the 260 characters that Windows's classic path functions reach,
// and names in scripts that no one code page spells: written whole, then read back.
TEST(WriteWholeFile, WritesAndReadsBackLongPathsAndNamesInAnyScript) {
  test::TempDir dir;
  ASSERT_TRUE(test::CanNameFilesInAnyScript(dir.Path));
  const std::filesystem::path deep = dir.Path / std::string(120, 'a') / std::string(120, 'b');
  std::filesystem::create_directories(test::Reachable(deep));
  for (const std::string& name : {std::string(30, 'c') + ".TD4", kJapanese, kCoaster}) {
    for (const std::filesystem::path& folder : {dir.Path, deep}) {
      const std::string path = JoinPath(test::Utf8Of(folder), name);
      SCOPED_TRACE(path);
      WriteWholeFile(path, kNew.data(), kNew.size(), Overwrite::Never);
      WholeFileBatch batch;
      batch.Stage(path, kNew.data(), kNew.size(), Overwrite::Allowed);
      EXPECT_EQ(batch.Commit().at(0).Error, "");
      InputFile file(path);
      EXPECT_EQ(file.Kind(), FileKind::Regular);
      EXPECT_EQ(file.Size(), kNew.size());
      Bytes back(16);
      back.resize(file.Read(back.data(), back.size()));
      EXPECT_EQ(back, kNew);
    }
  }
  // Each whole and alone: no temporary file is left beside them.
  std::vector<std::string> names = FilesInFolder(test::Utf8Of(deep));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{std::string(30, 'c') + ".TD4", kJapanese, kCoaster}));
  // Taken apart here: the temporary folder's own removal walks it without the prefix.
  for (const std::string& name : names) {
    std::filesystem::remove(test::Reachable(deep / test::PathOf(name)));
  }
  std::filesystem::remove(test::Reachable(deep));
}

TEST(WholeFileBatch, ABatchNotCommittedLeavesNoTrace) {
  test::TempDir dir;
  {
    WholeFileBatch batch;
    batch.Stage(dir / "a.TD4", kNew.data(), kNew.size(), Overwrite::Never);
  }
  EXPECT_TRUE(Listing(dir.Path).empty());
}

// Files staged ahead of the decision to write them: the first ones decided on are placed
// while the rest stay staged and out of sight, and one discarded leaves nothing behind.
TEST(WholeFileBatch, TheFirstFilesAreCommittedAndOneDiscardedLeavesNoTrace) {
  test::TempDir dir;
  const Bytes other = {6, 7};
  WholeFileBatch batch;
  for (const char* name : {"a.TD4", "b.TD4", "c.TD4", "d.TD4"}) {
    batch.Stage(dir / name, kNew.data(), kNew.size(), Overwrite::Never);
  }
  batch.Discard(1);  // b
  auto outcomes = batch.Commit(1);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].Path, dir / "a.TD4");
  EXPECT_EQ(outcomes[0].Error, "");
  EXPECT_EQ(batch.Size(), 2u);
  EXPECT_EQ(Listing(dir.Path).size(), 3u);  // a, and c and d still staged beside it
  batch.Stage(dir / "e.TD4", other.data(), other.size(), Overwrite::Never);
  batch.Discard(0);  // c
  outcomes = batch.Commit();
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(outcomes[0].Path, dir / "d.TD4");
  EXPECT_EQ(outcomes[1].Path, dir / "e.TD4");
  EXPECT_EQ(outcomes[0].Error + outcomes[1].Error, "");
  EXPECT_EQ(batch.Size(), 0u);
  EXPECT_EQ(Listing(dir.Path), (std::vector<std::string>{"a.TD4", "d.TD4", "e.TD4"}));
  EXPECT_EQ(test::ReadFile(dir / "d.TD4"), kNew);
  EXPECT_EQ(test::ReadFile(dir / "e.TD4"), other);
}

TEST(WholeFileBatch, AFileThatAppearsAfterStagingIsKept) {
  test::TempDir dir;
  WholeFileBatch batch;
  batch.Stage(dir / "a.TD4", kNew.data(), kNew.size(), Overwrite::Never);
  batch.Stage(dir / "b.TD4", kNew.data(), kNew.size(), Overwrite::Never);
  test::WriteFile(dir / "a.TD4", {7});  // someone else's file, written meanwhile
  const auto outcomes = batch.Commit();
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_TRUE(outcomes[0].Exists);
  EXPECT_EQ(outcomes[0].Error, CannotCreateText(dir / "a.TD4", "the file already exists"));
  EXPECT_EQ(outcomes[1].Error, "");
  EXPECT_EQ(test::ReadFile(dir / "a.TD4"), (Bytes{7}));
  EXPECT_EQ(Listing(dir.Path), (std::vector<std::string>{"a.TD4", "b.TD4"}));
}

#ifndef _WIN32
// A folder of designs is larger than the descriptors a process may hold open.
TEST(WholeFileBatch, ABatchLargerThanTheDescriptorLimitIsWrittenWhole) {
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  struct rlimit low = saved;
  low.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  struct Restore {
    rlimit limit;
    ~Restore() { ::setrlimit(RLIMIT_NOFILE, &limit); }
  } restore{saved};

  test::TempDir dir;
  constexpr int kFiles = 200;
  WholeFileBatch batch;
  for (int i = 0; i < kFiles; ++i) {
    const Bytes data = {static_cast<uint8_t>(i), 1, 2};
    batch.Stage(dir / ("d" + std::to_string(i) + ".TD4"), data.data(), data.size(),
                Overwrite::Never);
  }
  const auto outcomes = batch.Commit();
  ASSERT_EQ(outcomes.size(), static_cast<size_t>(kFiles));
  for (int i = 0; i < kFiles; ++i) {
    EXPECT_EQ(outcomes[static_cast<size_t>(i)].Error, "") << i;
    EXPECT_EQ(test::ReadFile(dir / ("d" + std::to_string(i) + ".TD4")),
              (Bytes{static_cast<uint8_t>(i), 1, 2}))
        << i;
  }
  EXPECT_EQ(Listing(dir).size(), static_cast<size_t>(kFiles));  // no temporary file left
}
#endif

// A name spelt otherwise is one name to the game: the file staged under the new spelling
// takes its place, and one file remains, so spelt.
TEST(WholeFileBatch, AFileSpeltOtherwiseIsReplacedByTheNewSpelling) {
  test::TempDir dir;
  test::WriteFile(dir / "vipermirror.td4", {9, 9});
  {
    WholeFileBatch batch;
    EXPECT_THROW(batch.Stage(dir / "ViperMirror.TD4", kNew.data(), kNew.size(), Overwrite::Never,
                             dir / "vipermirror.td4"),
                 TargetExists);
    EXPECT_EQ(batch.Size(), 0u);
    batch.Stage(dir / "ViperMirror.TD4", kNew.data(), kNew.size(), Overwrite::Allowed,
                dir / "vipermirror.td4");
    EXPECT_EQ(test::ReadFile(dir / "vipermirror.td4"), (Bytes{9, 9}));
    const auto outcomes = batch.Commit();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].Error, "");
  }
  EXPECT_EQ(Listing(dir.Path), std::vector<std::string>{"ViperMirror.TD4"});
  EXPECT_EQ(test::ReadFile(dir / "ViperMirror.TD4"), kNew);

  // The name itself given as what it replaces is no other file.
  WholeFileBatch batch;
  batch.Stage(dir / "ViperMirror.TD4", kNew.data(), 2, Overwrite::Allowed, dir / "ViperMirror.TD4");
  EXPECT_EQ(batch.Commit()[0].Error, "");
  EXPECT_EQ(test::ReadFile(dir / "ViperMirror.TD4"), (Bytes{1, 2}));
}

TEST(WriteWholeFile, ReplacesOnlyWhenAllowedAndFollowsALinkToItsFile) {
  test::TempDir dir;
  test::WriteFile(dir / "real.TD4", {9});
  EXPECT_THROW(WriteWholeFile(dir / "real.TD4", kNew.data(), kNew.size(), Overwrite::Never),
               TargetExists);
  EXPECT_EQ(test::ReadFile(dir / "real.TD4"), (Bytes{9}));
#ifndef _WIN32
  std::filesystem::create_symlink(dir / "real.TD4", dir / "link.TD4");
  WriteWholeFile(dir / "link.TD4", kNew.data(), kNew.size(), Overwrite::Allowed);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path / "link.TD4"));
  EXPECT_EQ(test::ReadFile(dir / "real.TD4"), kNew);
#endif
}

#ifndef _WIN32
// The temporary file beside the target must not need a longer name than the target's own.
TEST(WriteWholeFile, TakesTheLongestNameAFileSystemTakes) {
  test::TempDir dir;
  std::string accented = "a";
  for (int i = 0; i < 125; ++i) {
    accented += "\xC3\xA9";  // a two-byte character, to be cut nowhere but at its start
  }
  for (const std::string& name : {std::string(251, 'a') + ".TD4", accented + ".TD4"}) {
    WriteWholeFile(dir / name, kNew.data(), kNew.size(), Overwrite::Never);
    EXPECT_EQ(test::ReadFile(dir / name), kNew);
    WholeFileBatch batch;
    batch.Stage(dir / name, kNew.data(), kNew.size(), Overwrite::Allowed);
    const auto outcomes = batch.Commit();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].Error, "");
    EXPECT_EQ(Listing(dir), std::vector<std::string>{name});
    std::filesystem::remove(dir / name);
  }
}
#endif

}  // namespace
}  // namespace flipwright::platform
