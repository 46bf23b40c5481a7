// Save and `flipwright-cli mirror` onto failing disks: a full file system, a read-only
// one, and a write-protected file. Each must report the error, leave the target file
// exactly as it was and leave no temporary file behind. The file systems are small tmpfs
// mounts made by the test; where mounting is not allowed those cases are skipped.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "cli/cli.h"
#include "design/open_design.h"
#include "hostile/hostile_inputs.h"
#include "mirror/mirror.h"
#include "support/run_program.h"
#include "support/test_files.h"
#include "support/window_fixture.h"

namespace flipwright::test {
namespace {

namespace fs = std::filesystem;

// A folder whose target file is about to be written, and what it held before.
struct Target {
  std::string Folder, Path;
  bool Existed = false;
  Bytes Before;
  std::vector<std::string> ListingBefore;
};

enum class Fault { FullDisk, FullDiskNewFile, ReadOnlyFolder, ReadOnlyFile };

std::string FaultName(Fault f) {
  switch (f) {
    case Fault::FullDisk:
      return "FullDisk";
    case Fault::FullDiskNewFile:
      return "FullDiskNewFile";
    case Fault::ReadOnlyFolder:
      return "ReadOnlyFolder";
    default:
      return "ReadOnlyFile";
  }
}

void PrintTo(Fault f, std::ostream* os) {
  *os << FaultName(f);
}

class DiskFault : public ::testing::TestWithParam<Fault> {
 protected:
  void SetUp() override {
    Source = Dir / "Wild Mouse.TD4";
    WriteFile(Source, GoodFile());
    Mount = Dir / "disk";
    fs::create_directory(Mount);
    if (GetParam() == Fault::ReadOnlyFile) {
      // Write protection is in the mode bits, which the program honours even for root.
      T.Folder = Mount;
      T.Path = Dir / "disk/Wild MouseMirror.TD4";
      WriteFile(T.Path, {1, 2, 3, 4, 5});
      fs::permissions(T.Path,
                      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      Capture();
      return;
    }
    if (::mount("tmpfs", Mount.c_str(), "tmpfs", 0, "size=256k,nr_inodes=64") != 0) {
      GTEST_SKIP() << "mounting a tmpfs is not allowed here (" << std::strerror(errno)
                   << "), so the full and read-only file system cases are not run";
    }
    Mounted = true;
    T.Folder = Mount;
    T.Path = Mount + "/Wild MouseMirror.TD4";
    if (GetParam() != Fault::FullDiskNewFile) {
      WriteFile(T.Path, Bytes(3000, 0x5A));  // an older mirror image, to be kept
    }
    if (GetParam() == Fault::ReadOnlyFolder) {
      ASSERT_EQ(::mount("tmpfs", Mount.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0)
          << std::strerror(errno);
    } else {
      Fill();
    }
    Capture();
  }

  void TearDown() override {
    if (Mounted) {
      ::umount2(Mount.c_str(), MNT_DETACH);
    }
  }

  // Writes filler until the file system takes no more.
  void Fill() {
    std::ofstream filler(Mount + "/filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
      filler.flush();
    }
  }

  void Capture() {
    T.Existed = fs::exists(T.Path);
    T.Before = T.Existed ? ReadFile(T.Path) : Bytes{};
    T.ListingBefore = Listing(T.Folder);
  }

  // The target as it was, and not one file more or less beside it.
  void ExpectUntouched() const {
    EXPECT_EQ(fs::exists(T.Path), T.Existed);
    if (T.Existed) {
      EXPECT_EQ(ReadFile(T.Path), T.Before);
    }
    EXPECT_EQ(Listing(T.Folder), T.ListingBefore);
  }

  std::string Reason() const {
    switch (GetParam()) {
      case Fault::FullDisk:
      case Fault::FullDiskNewFile:
        return std::strerror(ENOSPC);
      case Fault::ReadOnlyFolder:
        return std::strerror(EROFS);
      default:
        return std::strerror(EACCES);
    }
  }

  TempDir Dir;
  std::string Source, Mount;
  bool Mounted = false;
  Target T;
};

TEST_P(DiskFault, WindowSaveReportsAndKeepsTheTarget) {
  Window w;
  w.Open(Source);
  w.Form.MirrorButtonClick();
  const std::vector<uint8_t> design = w.Form.TrackData.Contents();
  // A target that is there is replaced only once the player has said Yes to it.
  const bool there = std::filesystem::exists(T.Path);
  if (there) {
    w.View.ReplaceAnswers.push_back(true);
  }
  w.Save(T.Path);
  EXPECT_EQ(w.View.ReplaceQuestions.size(), there ? 1u : 0u);
  ASSERT_EQ(w.View.Errors.size(), 1u);
  EXPECT_NE(w.View.Errors[0].find(T.Path), std::string::npos) << w.View.Errors[0];
  EXPECT_NE(w.View.Errors[0].find(Reason()), std::string::npos) << w.View.Errors[0];
  EXPECT_EQ(w.View.StatusText, "");                // no " saved"
  EXPECT_EQ(w.Form.TrackData.Contents(), design);  // the design is still there to save
  EXPECT_TRUE(w.Form.MirrorDone);
  ExpectUntouched();
}

TEST_P(DiskFault, CliMirrorReportsAndKeepsTheTarget) {
  const RunResult r = RunProgram({CliProgram(), "mirror", Source, "-o", T.Path, "--force"});
  EXPECT_EQ(r.Status, cli::kExitFailed);
  EXPECT_EQ(r.Out, "");
  EXPECT_NE(r.Err.find("flipwright-cli: "), std::string::npos) << r.Err;
  EXPECT_NE(r.Err.find(T.Path), std::string::npos) << r.Err;
  EXPECT_NE(r.Err.find(Reason()), std::string::npos) << r.Err;
  ExpectUntouched();
}

// Into the target's folder with its default name, as a batch run writes.
TEST_P(DiskFault, CliMirrorIntoTheFolderReportsAndKeepsTheTarget) {
  const RunResult r =
      RunProgram({CliProgram(), "mirror", Source, "--out-dir", T.Folder, "--force"});
  EXPECT_EQ(r.Status, cli::kExitFailed);
  EXPECT_NE(r.Err.find(Reason()), std::string::npos) << r.Err;
  ExpectUntouched();
}

// A folder of designs mirrored onto a disk that fills up on the way: what is reported
// saved is whole and opens again, every other target is absent, every failure is
// reported, and no temporary file is left.
TEST(FillingDisk, CliMirrorOfAFolderWritesWholeFilesOrNone) {
  const TempDir dir;
  const std::string disk = dir / "disk";
  fs::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "mounting a tmpfs is not allowed here (" << std::strerror(errno)
                 << "), so the filling-disk case is not run";
  }
  struct Unmount {
    std::string path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{disk};

  // Each file takes a page of the 16 that the file system holds.
  constexpr int kFiles = 40;
  std::vector<std::string> args = {CliProgram(), "mirror", "--out-dir", disk};
  for (int i = 0; i < kFiles; ++i) {
    args.push_back(dir / ("design" + std::to_string(i) + ".TD4"));
    WriteFile(args.back(), GoodFile());
  }
  const RunResult r = RunProgram(args);
  EXPECT_EQ(r.Status, cli::kExitFailed);

  const OpenedDesign expected = [&] {
    OpenedDesign d = OpenTrackFile(args[4]);
    MirrorDesign(d.TrackData, d.State);
    return d;
  }();
  int saved = 0;
  int failed = 0;
  for (int i = 0; i < kFiles; ++i) {
    const std::string name = "design" + std::to_string(i) + "Mirror.TD4";
    const bool reported = r.Out.find(name + " saved\n") != std::string::npos;
    const bool failure = r.Err.find(disk + "/" + name) != std::string::npos;
    EXPECT_NE(reported, failure) << name;
    EXPECT_EQ(fs::exists(disk + "/" + name), reported) << name;
    if (reported) {
      EXPECT_EQ(OpenTrackFile(disk + "/" + name).TrackData, expected.TrackData) << name;
      ++saved;
    } else {
      ++failed;
    }
  }
  EXPECT_GT(saved, 0);
  EXPECT_GT(failed, 0);
  EXPECT_EQ(Listing(disk).size(), static_cast<size_t>(saved));  // no temporary file left
}

INSTANTIATE_TEST_SUITE_P(Faults, DiskFault,
                         ::testing::Values(Fault::FullDisk, Fault::FullDiskNewFile,
                                           Fault::ReadOnlyFolder, Fault::ReadOnlyFile),
                         [](const auto& param) { return FaultName(param.param); });

}  // namespace
}  // namespace flipwright::test
