// Every hostile or unusual file, opened through the core, the CLI and the window logic:
// a refused one gives its clear error and changes nothing that was open; the tiny and the
// garbage ones open to be shown, and are refused as holding no design by Make Mirror Image
// and mirror; a design that opens can be mirrored, saved and opened again.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "cli/cli.h"
#include "design/contents.h"
#include "design/errors.h"
#include "design/open_design.h"
#include "hostile/hostile_inputs.h"
#include "platform/file_system.h"
#include "support/run_program.h"
#include "support/test_files.h"
#include "support/window_fixture.h"

namespace flipwright::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// Runs check in a child process that has given up root's power to bypass permissions, and
// returns whether it held. The child reports what went wrong on stderr.
bool AsNobody(const std::function<bool()>& check) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
        ::setresuid(kNobody, kNobody, kNobody) != 0) {
      std::fprintf(stderr, "could not become uid %u\n", kNobody);
      ::_exit(2);
    }
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

constexpr const char* kTooLargeToSave = "The design is too large to be saved";

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

class HostileOpen : public ::testing::TestWithParam<HostileInput> {
 protected:
  void SetUp() override {
    // A read that blocks, on a FIFO say, ends the test here instead of hanging the suite.
    ::alarm(120);
    fs::permissions(Dir.Path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    Good = Dir / "Good Ride.TD4";
    WriteFile(Good, GoodFile());
    Path = GetParam().Make(Dir.Path.string());
    Expected = GetParam().Error ? GetParam().Error(Path) : "";
    Unprivileged = GetParam().NeedsUnprivileged && ::geteuid() == 0;
  }
  void TearDown() override {
    ::alarm(0);
    std::error_code ec;
    fs::permissions(Path, fs::perms::owner_all, ec);  // so that the folder can be removed
  }

  bool Refused() const { return !Expected.empty(); }
  // The files of a few bytes, which can hold no design whatever their bytes.
  bool Tiny() const { return GetParam().Name.find("-byte file") != std::string::npos; }

  TempDir Dir;
  std::string Good, Path, Expected;
  bool Unprivileged = false;
};

// The core: a refused file raises DesignError with its text; the others open.
bool CoreOpens(const std::string& path, const std::string& expected) {
  try {
    const OpenedDesign d = OpenTrackFile(path);
    if (!expected.empty()) {
      std::fprintf(stderr, "%s opened; expected: %s\n", path.c_str(), expected.c_str());
      return false;
    }
    return d.RawData.Size() <= kMaxDesignBytes && d.TrackData.Size() <= kMaxDesignBytes;
  } catch (const DesignError& e) {
    if (expected.empty() || !StartsWith(e.what(), expected)) {
      std::fprintf(stderr, "error: %s\nexpected: %s\n", e.what(), expected.c_str());
      return false;
    }
    return true;
  }
}

TEST_P(HostileOpen, Core) {
  if (Unprivileged) {
    EXPECT_TRUE(AsNobody([&] { return CoreOpens(Path, Expected); }));
  } else {
    EXPECT_TRUE(CoreOpens(Path, Expected));
  }
}

// The window: a refused file shows its error and leaves the open design, its name, the
// boxes and the flags alone; one that opens but holds no design (the tiny files among
// them) is refused by Make Mirror Image and Reverse; a design that opens can be mirrored
// and saved, and the saved file opens again as the window's design.
bool WindowHandles(const std::string& good, const std::string& path, const std::string& expected,
                   const std::string& saveAs, bool tooLargeToSave, bool mustHoldNoDesign) {
  Window w;
  w.Open(good);
  const WindowSnapshot before(w);
  w.Open(path);
  if (!expected.empty()) {
    const bool ok = w.View.Errors.size() == 1 && StartsWith(w.View.Errors[0], expected) &&
                    WindowSnapshot(w) == before && w.View.StatusText.empty();
    if (!ok) {
      std::fprintf(stderr, "window: %zu errors (%s); state %s\n", w.View.Errors.size(),
                   w.View.Errors.empty() ? "" : w.View.Errors[0].c_str(),
                   WindowSnapshot(w) == before ? "kept" : "changed");
    }
    return ok;
  }
  if (!w.View.Errors.empty() || w.Form.FileName != path) {
    std::fprintf(stderr, "window did not open %s: %s\n", path.c_str(),
                 w.View.Errors.empty() ? "" : w.View.Errors[0].c_str());
    return false;
  }
  // A file that opens but holds no design (the core's rule, which the CLI and the page
  // take too) is refused by Make Mirror Image and Reverse alike, naming it; the window is
  // left as Open left it, the file still open and shown.
  if (const std::string reason = NoDesignReason(w.Form.AsOpenedTrackData); !reason.empty()) {
    const WindowSnapshot opened(w);
    const std::string refusal = HoldsNoDesignText(platform::FileName(path), reason);
    bool ok = true;
    for (const auto run : {&app::TMainForm::MirrorButtonClick, &app::TMainForm::ReverseItemClick}) {
      w.View.Errors.clear();
      (w.Form.*run)();
      const bool refused = w.View.Errors == std::vector<std::string>{refusal} &&
                           WindowSnapshot(w) == opened && w.View.StatusText.empty() &&
                           !w.Form.ReverseDone;
      if (!refused) {
        std::fprintf(stderr, "window: %zu errors (%s), expected: %s; state %s\n",
                     w.View.Errors.size(), w.View.Errors.empty() ? "" : w.View.Errors[0].c_str(),
                     refusal.c_str(), WindowSnapshot(w) == opened ? "kept" : "changed");
      }
      ok = ok && refused;
    }
    return ok && !fs::exists(saveAs);
  }
  if (mustHoldNoDesign) {
    std::fprintf(stderr, "%s was taken for a design\n", path.c_str());
    return false;
  }
  const size_t length = w.Form.TrackData.Size();
  w.Form.MirrorButtonClick();
  w.Save(saveAs);
  if (w.Form.TrackData.Size() != length) {
    return false;
  }
  if (tooLargeToSave) {
    // Make Mirror Image is done in memory; Save, which would make the file, refuses.
    return w.View.Errors.size() == 1 && StartsWith(w.View.Errors[0], kTooLargeToSave) &&
           !fs::exists(saveAs);
  }
  if (!w.View.Errors.empty()) {
    std::fprintf(stderr, "window did not save %s: %s\n", saveAs.c_str(), w.View.Errors[0].c_str());
    return false;
  }
  return OpenTrackFile(saveAs).TrackData == w.Form.TrackData;
}

TEST_P(HostileOpen, Window) {
  const std::string saveAs = Dir / "saved.TD4";
  if (Unprivileged) {
    EXPECT_TRUE(AsNobody([&] {
      return WindowHandles(Good, Path, Expected, saveAs, GetParam().TooLargeToSave, Tiny());
    }));
  } else {
    EXPECT_TRUE(WindowHandles(Good, Path, Expected, saveAs, GetParam().TooLargeToSave, Tiny()));
  }
}

// The CLI, as a user runs it: info reports the refused file and goes on to the next one;
// mirror writes nothing for it; what opens is mirrored into a file that opens again.
TEST_P(HostileOpen, Cli) {
  std::vector<std::string> prefix;
  if (Unprivileged) {
    prefix = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    if (RunProgram(Plus(prefix, {CliProgram(), "--help"})).Status != 0) {
      GTEST_SKIP() << "uid 65534 cannot run " << CliProgram()
                   << " (a folder on its path is closed to it), so the unreadable file "
                      "cannot be tried through the CLI here";
    }
  }
  const TempDir out;
  fs::permissions(out.Path, fs::perms::all);
  const RunResult info = RunProgram(Plus(prefix, {CliProgram(), "info", Path, Good}));
  EXPECT_NE(info.Out.find("Good Ride.TD4"), std::string::npos) << info.Out;
  const RunResult mirror =
      RunProgram(Plus(prefix, {CliProgram(), "mirror", Path, "--out-dir", out.Path.string()}));
  if (Refused()) {
    const std::string expected = GetParam().CliError ? GetParam().CliError(Path) : Expected;
    EXPECT_EQ(info.Status, cli::kExitFailed);
    EXPECT_TRUE(StartsWith(info.Err, "flipwright-cli: " + expected)) << info.Err;
    EXPECT_EQ(mirror.Status, cli::kExitFailed);
    EXPECT_TRUE(StartsWith(mirror.Err, "flipwright-cli: " + expected)) << mirror.Err;
    EXPECT_TRUE(Listing(out.Path).empty());
  } else if (GetParam().TooLargeToSave) {
    EXPECT_EQ(info.Status, cli::kExitOk) << info.Err;
    EXPECT_EQ(mirror.Status, cli::kExitFailed);
    EXPECT_NE(mirror.Err.find(kTooLargeToSave), std::string::npos) << mirror.Err;
    EXPECT_TRUE(Listing(out.Path).empty());
  } else if (const std::string reason = NoDesignReason(OpenTrackFile(Path).TrackData);
             !reason.empty()) {
    // It opens, to be shown; but it holds no design, and none is written from it.
    EXPECT_EQ(info.Status, cli::kExitOk) << info.Err;
    EXPECT_EQ(mirror.Status, cli::kExitFailed);
    EXPECT_EQ(mirror.Err, "flipwright-cli: " + HoldsNoDesignText(Path, reason) + "\n");
    EXPECT_TRUE(Listing(out.Path).empty());
  } else {
    EXPECT_EQ(info.Status, cli::kExitOk) << info.Err;
    EXPECT_EQ(mirror.Status, cli::kExitOk) << mirror.Err;
    const std::vector<std::string> written = Listing(out.Path);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(OpenTrackFile(out / written[0]).TrackData.Size(),
              OpenTrackFile(Path).TrackData.Size());
  }
}

std::string CaseName(const ::testing::TestParamInfo<HostileInput>& info) {
  std::string name;
  for (const char c : info.param.Name) {
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Inputs, HostileOpen, ::testing::ValuesIn(HostileInputs()), CaseName);

}  // namespace
}  // namespace flipwright::test
