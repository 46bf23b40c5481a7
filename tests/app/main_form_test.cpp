// The main window's commands against a scripted window and a temporary folder.
#include "app/main_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/commands.h"
#include "app/hint.h"
#include "app/texts.h"
#include "design/errors.h"
#include "design/open_design.h"
#include "design/sequel_design.h"
#include "mirror/file_name.h"
#include "mirror/mirror.h"
#include "mirror/transform.h"
#include "platform/file_system.h"
#include "support/designs.h"
#include "support/fake_view.h"
#include "support/preview_pictures.h"
#include "support/refused_files.h"
#include "support/test_files.h"
#include "support/window_fixture.h"
#ifndef _WIN32
#include "platform/track_folder_wine.h"
#include "support/fake_homes.h"
#endif

namespace flipwright::app::testing {
namespace {

using test::Bytes;
using test::FakeTrackFolder;
using test::FakeView;
using test::Listing;
using test::MazeDesign;
using test::MazeEntry;
using test::OrdinaryDesign;
using test::ReadFile;
using test::RefusedFile;
using test::RefusedFiles;
using test::SmallMaze;
using test::TempDir;
using test::TrackFile;
using test::WindowSnapshot;
using test::WriteFile;

// A file dialog's start: the folder and the bare name it offers there.
using Offered = std::pair<std::string, std::string>;

// A ride whose pieces all have a reverse, one of them with a chain lift.
Bytes ReversibleRideForChecksum() {
  return test::MakeDesign(54, 0, {0x00, 0x01, 0x04, 0x02, 0x06, 0x83, 0x10, 0x04, 0xFF, 0x00},
                          {0xAB});
}

// The window created and shown, both dialogs starting in Dir as the game's track folder.
class MainFormTest : public ::testing::Test {
 protected:
  MainFormTest() : W(Dir.Path.string()) {}

  std::string Put(const std::string& name, const Bytes& decoded, uint8_t version = 2) {
    const std::string path = Dir / name;
    WriteFile(path, TrackFile(decoded, version));
    return path;
  }

  void Open(const std::optional<std::string>& answer) { W.Open(answer); }
  void Save(const std::optional<std::string>& answer) { W.Save(answer); }

  // The ordinary ride of the examples: ride type 54 with 120 elements.
  std::string OpenWildMouse() {
    const std::string path = Put("Wild Mouse.TD4", OrdinaryDesign(54, 120));
    Open(path);
    View.Log.clear();
    return path;
  }

  WindowSnapshot Take() const { return WindowSnapshot(W); }

  TempDir Dir;
  test::Window W;
  FakeView& View = W.View;
  FakeTrackFolder& Folder = W.Folder;
  TMainForm& Form = W.Form;
};

TEST_F(MainFormTest, StartsWithNoDesignAndOnlyTheAlwaysAvailableCommands) {
  EXPECT_EQ(Form.ProgramName, "Flipwright");
  EXPECT_EQ(View.Caption, "Flipwright");
  EXPECT_EQ(View.RideTypeText, "");
  EXPECT_EQ(View.RideTypeHint, "");
  EXPECT_EQ(View.NumTrackElementsText, "");
  EXPECT_EQ(View.StatusText, "");
  EXPECT_TRUE(View.SaveDisabled());
  EXPECT_FALSE(View.MirrorEnabled());
  EXPECT_FALSE(Form.TrackLoaded);
  EXPECT_FALSE(Form.MirrorDone);
  EXPECT_EQ(Form.FileName, "");
  EXPECT_EQ(Form.RawData.Size(), 0u);
  EXPECT_EQ(Form.TrackData.Size(), 0u);
  EXPECT_EQ(Form.Design.FileVersion, 0);
  EXPECT_EQ(Form.Design.ElementCount, 0);
  EXPECT_TRUE(View.Errors.empty());
  EXPECT_EQ(Folder.Calls, 1);
}

// What the track-folder look-up answers at start-up decides where both dialogs open.
struct StartUpCase {
  const char* Label;
  std::optional<std::string> Folder;
  std::optional<std::string> Error;
  std::string ExpectedDir;
};

TEST(MainFormStartUp, TrackFolderLookUpSetsBothDialogsFolders) {
  const std::vector<StartUpCase> cases = {
      {"found", R"(C:\Games\RCT\Tracks)", std::nullopt, R"(C:\Games\RCT\Tracks)"},
      {"final separator kept", R"(C:\Games\RCT\\Tracks)", std::nullopt, R"(C:\Games\RCT\\Tracks)"},
      {"key without Path", R"(\Tracks)", std::nullopt, R"(\Tracks)"},
      {"no key", std::nullopt, std::nullopt, ""},
      {"wrong type", std::nullopt, "Invalid data type for 'Path'", ""},
  };
  for (const StartUpCase& c : cases) {
    SCOPED_TRACE(c.Label);
    FakeView view;
    FakeTrackFolder folder;
    folder.Folder = c.Folder;
    folder.Error = c.Error;
    TMainForm form(view, folder);
    form.FormCreate();

    EXPECT_EQ(form.OpenDialogInitialDir, c.ExpectedDir);
    EXPECT_EQ(form.SaveDialogInitialDir, c.ExpectedDir);
    if (c.Error) {
      EXPECT_EQ(view.Errors, std::vector<std::string>{*c.Error});
    } else {
      EXPECT_TRUE(view.Errors.empty());
    }
    // The steps before the look-up ran either way.
    EXPECT_EQ(form.ProgramName, "Flipwright");
    EXPECT_EQ(view.StatusText, "");
    EXPECT_FALSE(form.TrackLoaded);

    view.OpenAnswers.push_back(std::nullopt);
    form.OpenItemClick();
    view.SaveAnswers.push_back(std::nullopt);
    form.SaveItemClick();
    EXPECT_EQ(view.OpenDialogDirs, std::vector<std::string>{c.ExpectedDir});
    ASSERT_EQ(view.SaveDialogCalls.size(), 1u);
    EXPECT_EQ(view.SaveDialogCalls[0].first, c.ExpectedDir);
  }
}

#ifndef _WIN32
// The window's start with the platform's own search in homes as players have them: the
// first Open dialog starts where the game's designs are.
TEST(MainFormStartUp, TheFirstOpenDialogStartsWhereTheSearchFindsTheGame) {
  for (const test::HomeCase& c : test::HomeCases()) {
    SCOPED_TRACE(c.Name);
    test::FakeHome home;
    const std::string expected = c.Build(home);
    const auto search = platform::MakeWineTrackFolderSearch(home.Home(), home.Home() + "/.wine");
    FakeView view;
    TMainForm form(view, *search);
    form.FormCreate();
    EXPECT_TRUE(view.Errors.empty());
    view.OpenAnswers.push_back(std::nullopt);
    form.OpenItemClick();
    EXPECT_EQ(view.OpenDialogDirs, std::vector<std::string>{expected});
  }
}
#endif

TEST(MainFormPaint, EnablesSaveAndMirrorByTheFlags) {
  struct Row {
    bool TrackLoaded, MirrorDone, Save, Mirror;
  };
  // The Design item goes with Save: while a design is open.
  const std::vector<Row> rows = {
      {false, false, false, false},
      {false, true, false, false},
      {true, false, true, true},
      {true, true, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.TrackLoaded << r.MirrorDone);
    FakeView view;
    FakeTrackFolder folder;
    TMainForm form(view, folder);
    form.TrackLoaded = r.TrackLoaded;
    form.MirrorDone = r.MirrorDone;
    form.FormPaint();
    EXPECT_EQ(view.Enabled.at("SaveBtn"), r.Save);
    EXPECT_EQ(view.Enabled.at("SaveItem"), r.Save);
    EXPECT_EQ(view.Enabled.at("MirrorButton"), r.Mirror);
    EXPECT_EQ(view.Enabled.at("DesignItem"), r.Save);
    // Every row of the table is set by its own rule, and only those not always available.
    for (const CommandRow& row : kMainFormCommands) {
      SCOPED_TRACE(std::string(row.Component));
      const auto set = view.Enabled.find(std::string(row.Component));
      EXPECT_EQ(set != view.Enabled.end(), row.When != EnabledWhen::Always);
      if (set != view.Enabled.end()) {
        EXPECT_EQ(set->second, EnabledNow(row.When, {r.TrackLoaded, r.MirrorDone, false, false}));
      }
    }
  }
}

// Each command applies the enabling rule where it asks for its closing repaint, before the
// window paints: the paint itself, which this view does not hook, changes nothing.
TEST_F(MainFormTest, EachCommandAppliesTheEnablingRuleBeforeItsClosingRepaint) {
  struct Step {
    const char* Label;
    std::function<void()> Run;
    bool Save, Mirror;
  };
  const std::string path = Put("Wild Mouse.TD4", OrdinaryDesign(54, 3));
  const Step steps[] = {
      {"cancelled open", [&] { Open(std::nullopt); }, false, false},
      {"open", [&] { Open(path); }, true, true},
      {"mirror", [&] { Form.MirrorButtonClick(); }, true, false},
      {"save", [&] { Save(Dir / "Copy.TD4"); }, true, false},
      {"open from outside", [&] { Form.OpenFile(path); }, true, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.Label);
    View.EnabledAtRepaint.reset();
    step.Run();
    ASSERT_TRUE(View.EnabledAtRepaint.has_value());
    const std::map<std::string, bool>& at = *View.EnabledAtRepaint;
    EXPECT_EQ(at.at("SaveBtn"), step.Save);
    EXPECT_EQ(at.at("SaveItem"), step.Save);
    EXPECT_EQ(at.at("DesignItem"), step.Save);
    EXPECT_EQ(at.at("MirrorButton"), step.Mirror);
    EXPECT_EQ(View.Log.back(), "repaint");
  }
}

TEST_F(MainFormTest, OpenShowsAnOrdinaryRide) {
  const std::string path = Put("Wild Mouse.TD4", OrdinaryDesign(54, 120));
  Open(path);

  EXPECT_EQ(View.OpenDialogDirs, std::vector<std::string>{Dir.Path.string()});
  EXPECT_EQ(View.Caption, "Flipwright - Wild Mouse.TD4");
  EXPECT_EQ(View.RideTypeText, "Steel Wild Mouse Roller Coaster");
  EXPECT_EQ(View.NumTrackElementsText, "120 Track Elements");
  EXPECT_EQ(View.StatusText, "Wild Mouse.TD4 loaded");
  EXPECT_TRUE(View.SaveEnabled());
  EXPECT_TRUE(View.MirrorEnabled());
  EXPECT_EQ(Form.FileName, path);
  EXPECT_TRUE(Form.TrackLoaded);
  EXPECT_FALSE(Form.MirrorDone);
  EXPECT_EQ(Form.TrackData.Contents(), OrdinaryDesign(54, 120));
  EXPECT_EQ(Form.RawData.Contents(), ReadFile(path));
  EXPECT_EQ(Form.Design.FileVersion, 2);
  EXPECT_EQ(Form.Design.ElementsOffset, 56);
  EXPECT_EQ(Form.Design.ElementCount, 120);
  EXPECT_TRUE(View.Errors.empty());
  // The status line is emptied first and the window repainted last.
  ASSERT_FALSE(View.Log.empty());
  EXPECT_EQ(View.Log.front(), "status:");
  EXPECT_EQ(View.Log.back(), "repaint");
}

struct OpenCase {
  const char* Label;
  Bytes Decoded;
  uint8_t Version;  // of the file's stored checksum
  const char* RideTypeText;
  const char* CountText;
  uint8_t FileVersion;  // once settled
  int32_t ElementsOffset;
};

TEST_F(MainFormTest, OpenShowsWhatEachDesignHolds) {
  const std::vector<OpenCase> cases = {
      {"maze", SmallMaze(), 2, "Hedge Maze", "4 Maze Entries", 2, 56},
      {"ride type 90", OrdinaryDesign(90, 5), 2, "ERROR!", "5 Track Elements", 2, 56},
      {"ride type 255", OrdinaryDesign(255, 3), 2, "ERROR!", "3 Track Elements", 2, 56},
      {"a name longer than the box", OrdinaryDesign(9, 2), 2, "Wooden Crazy Rodent Roller Coaster",
       "2 Track Elements", 2, 56},
      {"no elements", OrdinaryDesign(0, 0), 2, "Wooden Roller Coaster", "0 Track Elements", 2, 56},
      {"one element, no singular", OrdinaryDesign(54, 1), 2, "Steel Wild Mouse Roller Coaster",
       "1 Track Elements", 2, 56},
      {"older version, short header", OrdinaryDesign(17, 4, 0x00), 0, "Mine Train Roller Coaster",
       "4 Track Elements", 0, 56},
      {"older version, long header", OrdinaryDesign(17, 4, 0x04), 1, "Mine Train Roller Coaster",
       "4 Track Elements", 1, 196},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.Label);
    // Each follows a mirrored ordinary ride, whose texts and flags it must replace.
    OpenWildMouse();
    Form.MirrorButtonClick();
    const std::string path = Put("Case.TD4", c.Decoded, c.Version);
    View.Log.clear();
    Open(path);

    EXPECT_EQ(View.Caption, "Flipwright - Case.TD4");
    EXPECT_EQ(View.RideTypeText, c.RideTypeText);
    // The whole name, which the box may cut short.
    EXPECT_EQ(View.RideTypeHint, c.RideTypeText);
    EXPECT_EQ(View.NumTrackElementsText, c.CountText);
    EXPECT_EQ(View.StatusText, "Case.TD4 loaded");
    EXPECT_EQ(Form.FileName, path);
    EXPECT_EQ(Form.TrackData.Contents(), c.Decoded);
    EXPECT_EQ(Form.Design.FileVersion, c.FileVersion);
    EXPECT_EQ(Form.Design.ElementsOffset, c.ElementsOffset);
    EXPECT_TRUE(Form.TrackLoaded);
    EXPECT_FALSE(Form.MirrorDone);
    EXPECT_TRUE(View.SaveEnabled());
    EXPECT_TRUE(View.MirrorEnabled());
    EXPECT_EQ(View.Log.back(), "repaint");
    EXPECT_TRUE(View.Errors.empty());
  }
}

TEST_F(MainFormTest, OpenReadsTheMazeScanIntoTheDesignState) {
  // Entries at x 100 and 200 compare unsigned; the end entry's low byte is the direction.
  Open(Put("Maze.TD4", MazeDesign({MazeEntry(100, 3, 0x0001), MazeEntry(200, 9, 0x8002),
                                   MazeEntry(250, 250, 0x8003)})));
  EXPECT_EQ(Form.Design.ElementCount, 2);
  EXPECT_EQ(Form.Design.MazeMaxX, 200);
  EXPECT_EQ(Form.Design.MazeMaxY, 9);
  EXPECT_EQ(Form.Design.MazeDirection, 2);
  EXPECT_EQ(View.NumTrackElementsText, "2 Maze Entries");
}

TEST_F(MainFormTest, CancelledOpenOnlyEmptiesTheStatusLine) {
  OpenWildMouse();
  const WindowSnapshot before = Take();
  Open(std::nullopt);

  EXPECT_EQ(Take(), before);
  EXPECT_EQ(View.StatusText, "");
  EXPECT_EQ(View.Log, (std::vector<std::string>{"status:", "open dialog", "repaint"}));
}

// The two roads to a file, the Open dialog's answer and a name given to the window (its
// command line, a drop), refuse it alike.
struct OpenRoad {
  const char* Label;
  std::function<void(const std::string& path)> Open;
};

TEST_F(MainFormTest, FailedOrRefusedOpenKeepsTheOpenDesignItsNameAndTheDialogsFolders) {
  const OpenRoad roads[] = {
      {"the Open dialog", [this](const std::string& path) { Open(path); }},
      {"OpenFile", [this](const std::string& path) { Form.OpenFile(path); }},
  };
  for (const OpenRoad& road : roads) {
    const std::filesystem::path refused = Dir.Path / road.Label;  // each road's own files
    std::filesystem::create_directory(refused);
    for (const RefusedFile& r : RefusedFiles()) {
      if (r.NeedsUnprivileged) {
        continue;  // refused or not by who runs the test; the hostile suites drop the power
      }
      SCOPED_TRACE(std::string(road.Label) + ": " + r.Name);
      const std::string path = r.Make(refused.string());
      OpenWildMouse();
      Form.MirrorButtonClick();
      View.Errors.clear();
      View.Log.clear();
      const WindowSnapshot before = Take();
      const std::string openDir = Form.OpenDialogInitialDir;
      const std::string saveDir = Form.SaveDialogInitialDir;
      road.Open(path);

      ASSERT_EQ(View.Errors.size(), 1u);
      EXPECT_EQ(View.Errors[0].rfind(r.Error(path), 0), 0u) << View.Errors[0];
      EXPECT_EQ(Take(), before);  // name, caption, boxes, design and flags as they were
      EXPECT_EQ(View.StatusText, "");
      EXPECT_EQ(View.Log.back(), "error");  // no closing repaint
      EXPECT_EQ(Form.OpenDialogInitialDir, openDir);
      EXPECT_EQ(Form.SaveDialogInitialDir, saveDir);

      // A Save now offers the design's own name, not the file that failed.
      Save(std::nullopt);
      EXPECT_EQ(View.SaveDialogCalls.back(), Offered(Dir.Path.string(), "Wild MouseMirror.TD4"));
    }
  }
}

struct MirrorCase {
  const char* Label;
  Bytes Decoded;
  bool Maze;  // which transform must run
};

TEST_F(MainFormTest, MirrorRunsTheTransformOfTheRideTypeInMemory) {
  const std::vector<MirrorCase> cases = {
      {"ordinary ride", OrdinaryDesign(54, 120), false},
      {"the last ride type there is", OrdinaryDesign(84, 30), false},
      {"maze", SmallMaze(), true},
  };
  for (const MirrorCase& c : cases) {
    SCOPED_TRACE(c.Label);
    Open(Put("Wild Mouse.TD4", c.Decoded));
    View.Log.clear();
    const std::vector<std::string> filesBefore = Listing(Dir.Path);

    ByteStream asMaze(c.Decoded);
    DesignState mazeState = Form.Design;
    MirrorMaze(asMaze, mazeState);
    ByteStream asTrack(c.Decoded);
    MirrorTrackElements(asTrack, Form.Design);
    ASSERT_NE(asMaze.Contents(), asTrack.Contents());

    Form.MirrorButtonClick();

    EXPECT_EQ(Form.TrackData.Contents(), (c.Maze ? asMaze : asTrack).Contents());
    if (c.Maze) {
      EXPECT_EQ(Form.Design.MazeDirection, mazeState.MazeDirection);
    }
    EXPECT_EQ(Form.FileName, Dir / "Wild MouseMirror.TD4");
    EXPECT_EQ(View.Caption, "Flipwright - Wild MouseMirror.TD4");
    EXPECT_EQ(View.StatusText, "Mirror version done");
    EXPECT_TRUE(Form.MirrorDone);
    EXPECT_TRUE(Form.TrackLoaded);
    EXPECT_FALSE(View.MirrorEnabled());
    EXPECT_TRUE(View.SaveEnabled());
    EXPECT_EQ(Listing(Dir.Path), filesBefore);  // nothing written
    EXPECT_EQ(View.Log.front(), "status:");
    EXPECT_EQ(View.Log.back(), "repaint");
    EXPECT_TRUE(View.Errors.empty());
  }
}

// A file that opens but holds no design: Make Mirror Image, Reverse and Save refuse it by
// the core's rule, naming it, and leave it open and shown as it was.
TEST_F(MainFormTest, MirrorReverseAndSaveRefuseAFileThatHoldsNoDesign) {
  const struct {
    const char* Name;
    Bytes File;
    std::string Error;
  } cases[] = {
      {"zero.TD4", {}, "zero.TD4 holds no track design: it is empty"},
      {"one.TD4", TrackFile({54}, 2),
       "one.TD4 holds no track design: it is 1 byte once decoded, shorter than a design's header "
       "and one piece of track (58 bytes)"},
      {"no ride.TD4", TrackFile(OrdinaryDesign(90, 30), 2),
       "no ride.TD4 holds no track design: its ride type, 90, is no ride of the game"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    View.Errors.clear();
    WriteFile(Dir / c.Name, c.File);
    Open(Dir / c.Name);
    ASSERT_TRUE(View.Errors.empty()) << View.Errors.front();
    ASSERT_TRUE(Form.TrackLoaded);
    const WindowSnapshot before = Take();
    const std::vector<std::string> filesBefore = Listing(Dir.Path);
    const std::string status = View.StatusText;
    for (const bool mirror : {true, false}) {
      SCOPED_TRACE(mirror ? "Make Mirror Image" : "Reverse");
      View.Errors.clear();
      if (mirror) {
        Form.MirrorButtonClick();
      } else {
        Form.ReverseItemClick();
      }
      EXPECT_EQ(View.Errors, std::vector<std::string>{c.Error});
      EXPECT_EQ(Take(), before);
      EXPECT_FALSE(Form.ReverseDone);
      EXPECT_EQ(View.StatusText, "");
      EXPECT_EQ(Listing(Dir.Path), filesBefore);
    }
    // Saved as it is, it would come back as a design with a valid checksum: refused too.
    View.Errors.clear();
    Save(Dir / "copy.TD4");
    EXPECT_EQ(View.Errors, std::vector<std::string>{c.Error});
    EXPECT_EQ(Listing(Dir.Path), filesBefore);
  }
}

// A design whose checksum does not match may be mirrored and reversed; where the result is
// offered, the player is told that the game will now take it for whole.
TEST_F(MainFormTest, ADesignWhoseChecksumDidNotMatchIsMirroredAndThePlayerIsTold) {
  Bytes file = TrackFile(ReversibleRideForChecksum(), 2);
  file.back() ^= 0x5A;
  const std::string path = Dir / "Damaged.TD4";
  WriteFile(path, file);
  Open(path);
  ASSERT_TRUE(View.Errors.empty());
  EXPECT_EQ(View.StatusText, "Damaged.TD4 loaded");
  // The very words the CLI and the page use.
  auto note = [&](const std::string& made) {
    return "; its checksum does not match: the " + made +
           " gets a valid one over the same bytes, so the game will load whatever damage "
           "they hold";
  };
  Form.MirrorButtonClick();
  EXPECT_EQ(View.StatusText, "Mirror version done" + note("mirror image"));
  Form.ReverseItemClick();
  EXPECT_EQ(View.StatusText.rfind("Reverse version done; ", 0), 0u) << View.StatusText;
  EXPECT_NE(View.StatusText.find(note("reversed mirror image")), std::string::npos)
      << View.StatusText;
  Save(Dir / "Both.TD4");
  EXPECT_EQ(View.StatusText, "Both.TD4 saved" + note("reversed mirror image"));
  EXPECT_TRUE(ChecksumValid(OpenTrackFile(Dir / "Both.TD4")));
  // Saved as it is, too, it gets a valid one.
  Open(path);
  Save(Dir / "Copy.TD4");
  EXPECT_EQ(View.StatusText, "Copy.TD4 saved" + note("saved design"));
  // A design whose checksum matches has no such note.
  Open(Dir / "Copy.TD4");
  Form.MirrorButtonClick();
  EXPECT_EQ(View.StatusText, "Mirror version done");
}

TEST_F(MainFormTest, OpenAfterMirrorMakesMirroringAvailableAgain) {
  OpenWildMouse();
  Form.MirrorButtonClick();
  Open(Put("Other.TD4", OrdinaryDesign(3, 7)));
  EXPECT_EQ(View.Caption, "Flipwright - Other.TD4");
  EXPECT_FALSE(Form.MirrorDone);
  EXPECT_TRUE(View.MirrorEnabled());
}

TEST_F(MainFormTest, SaveAfterMirrorWritesTheMirrorImageUnderTheOfferedName) {
  const std::string original = OpenWildMouse();
  const Bytes originalFile = ReadFile(original);
  Form.MirrorButtonClick();
  const Bytes mirrored = Form.TrackData.Contents();
  View.Log.clear();

  const std::string offered = Dir / "Wild MouseMirror.TD4";
  Save(offered);

  ASSERT_EQ(View.SaveDialogCalls.size(), 1u);
  EXPECT_EQ(View.SaveDialogCalls[0], Offered(Dir.Path.string(), "Wild MouseMirror.TD4"));
  EXPECT_EQ(ReadFile(offered), TrackFile(mirrored, 2));
  EXPECT_EQ(ReadFile(original), originalFile);
  EXPECT_EQ(Form.FileName, offered);
  EXPECT_EQ(View.Caption, "Flipwright - Wild MouseMirror.TD4");
  EXPECT_EQ(View.StatusText, "Wild MouseMirror.TD4 saved");
  EXPECT_EQ(Form.TrackData.Contents(), mirrored);  // still the decoded design
  EXPECT_TRUE(Form.TrackLoaded);
  EXPECT_TRUE(Form.MirrorDone);
  EXPECT_TRUE(View.SaveEnabled());
  EXPECT_FALSE(View.MirrorEnabled());
  EXPECT_EQ(View.Log.front(), "status:");
  EXPECT_EQ(View.Log.back(), "repaint");
  EXPECT_TRUE(View.Errors.empty());
}

TEST_F(MainFormTest, SaveAfterOpenWritesTheDesignBackInItsOwnVersion) {
  const struct {
    uint8_t Version, Flags;
  } versions[] = {{0, 0x00}, {1, 0x04}, {2, 0x00}, {2, 0x04}};
  for (const auto& v : versions) {
    SCOPED_TRACE(::testing::Message() << "version " << int{v.Version});
    const std::string path = Put("Ride.TD4", OrdinaryDesign(51, 9, v.Flags), v.Version);
    const Bytes file = ReadFile(path);
    Open(path);
    std::filesystem::remove(path);  // so that the check sees a file Save wrote

    Save(path);

    EXPECT_EQ(View.SaveDialogCalls.back(), Offered(Dir.Path.string(), "Ride.TD4"));
    EXPECT_EQ(ReadFile(path), file);
    EXPECT_EQ(View.StatusText, "Ride.TD4 saved");
    EXPECT_TRUE(View.MirrorEnabled());  // not mirrored yet
    EXPECT_TRUE(View.SaveEnabled());
  }
}

TEST_F(MainFormTest, TheDesignOutlivesASaveForAnotherSaveOrAMirror) {
  const Bytes design = OrdinaryDesign(54, 40);
  Open(Put("Wild Mouse.TD4", design));
  const std::string copy = Dir / "Copy.TD4";
  Save(copy);
  View.ReplaceAnswers.push_back(true);
  Save(copy);
  EXPECT_EQ(ReadFile(copy), TrackFile(design, 2));
  EXPECT_EQ(View.ReplaceQuestions.size(), 1u);
  EXPECT_TRUE(View.Errors.empty());

  Form.MirrorButtonClick();
  ByteStream expected(design);
  MirrorTrackElements(expected, Form.Design);
  EXPECT_EQ(Form.TrackData.Contents(), expected.Contents());
  Save(Dir / "CopyMirror.TD4");
  EXPECT_EQ(View.SaveDialogCalls.back(), Offered(Dir.Path.string(), "CopyMirror.TD4"));
  EXPECT_EQ(ReadFile(Dir / "CopyMirror.TD4"), TrackFile(expected.Contents(), 2));
}

// The window and its Design dialog name a file as this system reads its path: on Linux ":" and "\"
// belong to the name, on Windows they separate it from its folder, as "/" does on both.
TEST_F(MainFormTest, TheNameShownIsWhatFollowsTheLastSeparatorOfThisSystem) {
  struct Case {
    std::string Path;  // as the dialog returns it
    std::string Shown, MirrorShown;
  };
#ifdef _WIN32
  const std::string folder = Dir.Path.string();
  const Case cases[] = {
      {folder + "\\Loop.TD4", "Loop.TD4", "LoopMirror.TD4"},
      {folder + "/Loop.TD4", "Loop.TD4", "LoopMirror.TD4"},
  };
#else
  const Case cases[] = {
      {Dir / "Loop: The Return.TD4", "Loop: The Return.TD4", "Loop: The ReturnMirror.TD4"},
      {Dir / "Back\\slash.TD4", "Back\\slash.TD4", "Back\\slashMirror.TD4"},
  };
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Path);
    WriteFile(c.Path, TrackFile(OrdinaryDesign(54, 3), 2));
    Open(c.Path);
    EXPECT_EQ(View.Caption, "Flipwright - " + c.Shown);
    EXPECT_EQ(View.StatusText, c.Shown + " loaded");
    Form.MirrorButtonClick();
    EXPECT_EQ(View.Caption, "Flipwright - " + c.MirrorShown);
    // The Design dialog names the design as the caption does.
    EXPECT_EQ(Form.DesignContents().Caption, "Design - " + c.MirrorShown);
    // The save dialog is offered the whole name, in the design's own folder.
    const std::string designFolder = c.Path.substr(0, c.Path.size() - c.Shown.size() - 1);
    const std::string offered = c.Path.substr(0, c.Path.size() - c.Shown.size()) + c.MirrorShown;
    if (std::filesystem::exists(offered)) {
      View.ReplaceAnswers.push_back(true);  // the same file, under the other separator
    }
    Save(offered);
    EXPECT_EQ(View.SaveDialogCalls.back(), Offered(designFolder, c.MirrorShown));
    EXPECT_EQ(View.StatusText, c.MirrorShown + " saved");
    EXPECT_EQ(ReadFile(offered), TrackFile(Form.TrackData.Contents(), 2));
  }
}

// A name that "Mirror" would take past the longest a file system takes is offered cut
// short before "Mirror", whole characters only, so that the save dialog can take it.
TEST_F(MainFormTest, AMirrorNameTooLongForAFileIsCutShortBeforeMirror) {
  struct Case {
    const char* Label;
    std::string Stem;
    std::string MirrorStem;  // as offered
  };
  const std::string e = "\xC3\xA9";                                       // a two-byte character
  [[maybe_unused]] const std::string kCoasterEmoji = "\xF0\x9F\x8E\xA2";  // two UTF-16 units
  std::string accented;
  for (int i = 0; i < 125; ++i) {
    accented += e;
  }
  const Case cases[] = {
      {"fits", std::string(245, 'a'), std::string(245, 'a')},
      {"one byte over", std::string(246, 'a'), std::string(245, 'a')},
      {"longest name", std::string(251, 'a'), std::string(245, 'a')},
#ifdef _WIN32
      // Windows counts UTF-16 units: 125 letters of two bytes each, 135 with "Mirror" and
      // ".TD4", fit whole.
      {"two-byte characters", accented, accented},
      {"letters of two units", kCoasterEmoji + std::string(245, 'a'),
       kCoasterEmoji + std::string(243, 'a')},
#else
      // 250 bytes, 260 with "Mirror" and ".TD4": three characters of two bytes go.
      {"two-byte characters", accented, accented.substr(0, 244)},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    const std::string name = c.Stem + ".TD4";
    const std::string mirrorName = c.MirrorStem + "Mirror.TD4";
    ASSERT_LE(platform::FileNameLength(mirrorName), 255u);
#ifdef _WIN32
    // Longer paths than Windows' 260 characters are another matter; the name is judged here.
    const std::string path = "C:\\Tracks\\" + name;
    const OpenedDesign opened = test::OpenedFromFile(OrdinaryDesign(54, 3));
    Form.AsOpenedTrackData = opened.TrackData;
    Form.AsOpenedDesign = opened.State;
    Form.TrackData = opened.TrackData;
    Form.Design = opened.State;
    Form.TrackLoaded = true;
    Form.MirrorDone = false;
    Form.FileName = path;
    Form.NamedAs = path;
    Form.DoneSinceNamed.clear();
    Form.MirrorButtonClick();
    EXPECT_EQ(Form.FileName, "C:\\Tracks\\" + mirrorName);
#else
    const std::string path = Dir / name;
    WriteFile(path, TrackFile(OrdinaryDesign(54, 3), 2));
    Open(path);
    Form.MirrorButtonClick();
    EXPECT_EQ(View.Caption, "Flipwright - " + mirrorName);
    Save(Dir / mirrorName);
    EXPECT_EQ(View.SaveDialogCalls.back(), Offered(Dir.Path.string(), mirrorName));
    EXPECT_TRUE(View.Errors.empty());
    EXPECT_EQ(ReadFile(Dir / mirrorName), TrackFile(Form.TrackData.Contents(), 2));
    std::filesystem::remove(path);
    std::filesystem::remove(Dir / mirrorName);
#endif
  }
}

TEST_F(MainFormTest, CancelledSaveOnlyEmptiesTheStatusLine) {
  OpenWildMouse();
  Form.MirrorButtonClick();
  View.Log.clear();
  const WindowSnapshot before = Take();
  const std::vector<std::string> filesBefore = Listing(Dir.Path);

  Save(std::nullopt);

  EXPECT_EQ(Take(), before);
  EXPECT_EQ(View.StatusText, "");
  EXPECT_EQ(Listing(Dir.Path), filesBefore);
  EXPECT_EQ(View.Log, (std::vector<std::string>{"status:", "save dialog", "repaint"}));
}

TEST_F(MainFormTest, SaveWritesANameWithoutExtensionAsTyped) {
  OpenWildMouse();
  Save(Dir / "Coaster");
  EXPECT_EQ(Listing(Dir.Path), (std::vector<std::string>{"Coaster", "Wild Mouse.TD4"}));
  EXPECT_EQ(View.Caption, "Flipwright - Coaster");
  EXPECT_EQ(View.StatusText, "Coaster saved");
}

TEST_F(MainFormTest, TheOpenDialogOffersTheNameLastConfirmedInIt) {
  const std::string wildMouse = Put("Wild Mouse.TD4", OrdinaryDesign(54, 120));
  const std::string broken = Dir / "Broken.TD4";
  WriteFile(broken, {1, 2, 3});
  Open(wildMouse);
  Open(std::nullopt);        // a cancelled dialog leaves the name
  Open(broken);              // a name confirmed is kept, though the design did not open
  Form.OpenFile(wildMouse);  // an open from outside is not the dialog's
  Open(std::nullopt);
  EXPECT_EQ(View.OpenDialogNames,
            (std::vector<std::string>{"", "Wild Mouse.TD4", "Wild Mouse.TD4", "Broken.TD4"}));
  EXPECT_EQ(View.OpenDialogDirs, std::vector<std::string>(4, Dir.Path.string()));
}

// Each dialog starts in the folder of the name it offers, with the bare name in its name
// box; a bare name, or none, starts in the dialog's initial folder.
TEST_F(MainFormTest, EachDialogStartsInTheFolderOfTheNameItOffersWithTheBareName) {
  std::filesystem::create_directory(Dir.Path / "Elsewhere");
  const std::string elsewhere = Dir / "Elsewhere";
  const std::string initial = Dir.Path.parent_path().string();
  struct Case {
    const char* Label;
    std::string FileName;
    Offered Expected;
  };
  const Case cases[] = {
      {"none", "", {initial, ""}},
      {"a bare name", "Wild Mouse.TD4", {initial, "Wild Mouse.TD4"}},
      {"a path", elsewhere + "/Wild Mouse.TD4", {elsewhere, "Wild Mouse.TD4"}},
      {"a path at the root", "/Wild Mouse.TD4", {"/", "Wild Mouse.TD4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Form.OpenDialogInitialDir = initial;
    Form.SaveDialogInitialDir = initial;
    Form.OpenDialogFileName = c.FileName;
    Form.FileName = c.FileName;
    Open(std::nullopt);
    Save(std::nullopt);
    EXPECT_EQ(Offered(View.OpenDialogDirs.back(), View.OpenDialogNames.back()), c.Expected);
    EXPECT_EQ(View.SaveDialogCalls.back(), c.Expected);
    // The initial folders stay the dialogs' own.
    EXPECT_EQ(Form.OpenDialogInitialDir, initial);
    EXPECT_EQ(Form.SaveDialogInitialDir, initial);
  }
}

// A dialog that cannot be shown at all ends its command with the error box, in the words of
// the window logic, and asks no further dialog.
TEST_F(MainFormTest, ADialogThatCannotBeShownEndsItsCommandWithTheErrorBox) {
  const std::string path = OpenWildMouse();
  const Bytes file = ReadFile(path);
  const std::function<void()> commands[] = {[&] { Form.OpenItemClick(); },
                                            [&] { Form.SaveItemClick(); }};
  for (const auto& command : commands) {
    View.Errors.clear();
    View.Log.clear();
    const WindowSnapshot before = Take();
    View.DialogFailure = 12290;
    command();
    EXPECT_EQ(View.Errors,
              std::vector<std::string>{"The file dialog could not be shown (error 12290)"});
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(View.StatusText, "");
    EXPECT_EQ(View.Log.back(), "error");  // no closing repaint
    EXPECT_EQ(ReadFile(path), file);
  }
  EXPECT_EQ(View.OpenDialogNames.back(), "Wild Mouse.TD4");
  EXPECT_EQ(View.SaveDialogCalls.back(), Offered(Dir.Path.string(), "Wild Mouse.TD4"));
}

TEST_F(MainFormTest, FailedSaveLeavesTheTargetAsItWasAndReportsIt) {
  const std::string locked = Dir / "Locked.TD4";
  WriteFile(locked, {'o', 'l', 'd'});
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
  std::filesystem::create_directory(Dir.Path / "Folder.TD4");
  const std::string missingFolder = (Dir.Path / "No Such Folder" / "Ride.TD4").string();

  const std::vector<std::tuple<const char*, std::string, bool>> cases = {
      {"write-protected file", locked, true},
      {"a folder", Dir / "Folder.TD4", false},
      {"folder missing", missingFolder, false},
  };
  for (const auto& [label, target, asked] : cases) {
    SCOPED_TRACE(label);
    OpenWildMouse();
    Form.MirrorButtonClick();
    View.Errors.clear();
    View.Log.clear();
    View.ReplaceQuestions.clear();
    const std::vector<std::string> filesBefore = Listing(Dir.Path);

    if (asked) {
      View.ReplaceAnswers.push_back(true);  // even then it is not replaced
    }
    Save(target);
    EXPECT_EQ(View.ReplaceQuestions.size(), asked ? 1u : 0u);

    ASSERT_EQ(View.Errors.size(), 1u);
    EXPECT_EQ(View.Errors[0].rfind("Cannot create file " + target + ": ", 0), 0u) << View.Errors[0];
    EXPECT_EQ(Listing(Dir.Path), filesBefore);  // no temporary file left
    EXPECT_EQ(ReadFile(locked), (Bytes{'o', 'l', 'd'}));
    EXPECT_FALSE(std::filesystem::exists(missingFolder));
    // The confirmed name is already taken; the rest of the command did not run.
    EXPECT_EQ(Form.FileName, target);
    EXPECT_EQ(View.Caption, "Flipwright - " + std::filesystem::path(target).filename().string());
    EXPECT_EQ(View.StatusText, "");
    EXPECT_EQ(View.Log.back(), "error");
    EXPECT_TRUE(Form.TrackLoaded);
    EXPECT_TRUE(Form.MirrorDone);
  }
}

TEST_F(MainFormTest, ExitClosesAtOnceEvenWithAnUnsavedMirrorImage) {
  OpenWildMouse();
  Form.MirrorButtonClick();
  View.Log.clear();
  Form.ExitItemClick();
  EXPECT_EQ(View.Closed, 1);
  EXPECT_EQ(View.Log, std::vector<std::string>{"close"});  // no question, no dialog
}

TEST_F(MainFormTest, AboutShowsTheAboutBox) {
  Form.About1Click();
  EXPECT_EQ(View.AboutShown, 1);
  EXPECT_EQ(View.Log, std::vector<std::string>{"about"});
}

TEST_F(MainFormTest, HintsReplaceTheStatusLine) {
  OpenWildMouse();
  Form.ShowHint(std::string(LongHint(CommandOf("OpenItem").Hint)));
  EXPECT_EQ(View.StatusText, "Open a file");
  Form.ShowHint("");  // the menu closed
  EXPECT_EQ(View.StatusText, "");
}

// The application raises its hint event only when its hint text changes: highlighting a
// menu after a command's message leaves the message until an item with a hint is
// highlighted, and highlighting the same item again changes nothing.
TEST_F(MainFormTest, TheHintReachesTheStatusLineOnlyWhenItChanges) {
  OpenWildMouse();
  Form.SetApplicationHint("");  // the File menu, which has no hint
  EXPECT_EQ(View.StatusText, "Wild Mouse.TD4 loaded");
  Form.SetApplicationHint(std::string(LongHint(CommandOf("OpenItem").Hint)));
  EXPECT_EQ(View.StatusText, "Open a file");
  View.SetStatusText("something else");
  Form.SetApplicationHint(std::string(LongHint(CommandOf("OpenItem").Hint)));
  EXPECT_EQ(View.StatusText, "something else");
  Form.SetApplicationHint("");  // the menu closed
  EXPECT_EQ(View.StatusText, "");
}

TEST(Hints, SplitIntoTooltipAndStatusText) {
  const struct {
    const char *Hint, *Short, *Long;
  } cases[] = {
      {CommandOf("OpenBtn").Hint, "Open", ""},
      {CommandOf("SaveBtn").Hint, "Save", ""},
      {CommandOf("ExitBtn").Hint, "Exit", ""},
      {CommandOf("OpenItem").Hint, "Open a file", "Open a file"},
      {CommandOf("SaveItem").Hint, "Save current file", "Save current file"},
      {CommandOf("ExitItem").Hint, "Exit application", "Exit application"},
      {"Tip|Status|more", "Tip", "Status|more"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Hint);
    EXPECT_EQ(ShortHint(c.Hint), c.Short);
    EXPECT_EQ(LongHint(c.Hint), c.Long);
  }
}

}  // namespace
}  // namespace flipwright::app::testing

namespace flipwright::app::testing {
namespace {

// Opening from outside the window (command line, file manager, a drop): the same steps as
// Open after its dialog, with no dialog.
TEST_F(MainFormTest, OpenFileShowsTheDesignAsOpenDoesAndMovesBothDialogsToItsFolder) {
  // From elsewhere than the track folder that both dialogs start in until now.
  std::filesystem::create_directory(Dir.Path / "Downloads");
  const std::string downloads = Dir / "Downloads";
  const std::string path = Put("Downloads/Wild Mouse.TD4", OrdinaryDesign(54, 120));
  Form.OpenFile(path);

  EXPECT_EQ(View.Caption, "Flipwright - Wild Mouse.TD4");
  EXPECT_EQ(View.RideTypeText, "Steel Wild Mouse Roller Coaster");
  EXPECT_EQ(View.NumTrackElementsText, "120 Track Elements");
  EXPECT_EQ(View.StatusText, "Wild Mouse.TD4 loaded");
  EXPECT_TRUE(View.SaveEnabled());
  EXPECT_TRUE(View.MirrorEnabled());
  EXPECT_EQ(Form.FileName, path);
  EXPECT_EQ(Form.TrackData.Contents(), OrdinaryDesign(54, 120));
  EXPECT_TRUE(View.OpenDialogDirs.empty());
  EXPECT_TRUE(View.Errors.empty());
  EXPECT_EQ(View.Log.front(), "status:");
  EXPECT_EQ(View.Log.back(), "repaint");

  // Both dialogs now start beside it, where its mirror image is saved.
  EXPECT_EQ(Form.OpenDialogInitialDir, downloads);
  EXPECT_EQ(Form.SaveDialogInitialDir, downloads);
  Form.MirrorButtonClick();
  Save(std::nullopt);
  EXPECT_EQ(View.SaveDialogCalls.back(), Offered(downloads, "Wild MouseMirror.TD4"));
  Open(std::nullopt);
  EXPECT_EQ(View.OpenDialogDirs.back(), downloads);
}

TEST_F(MainFormTest, OpenFromTheDialogKeepsTheTrackFolderForBothDialogs) {
  std::filesystem::create_directory(Dir.Path / "Elsewhere");
  Open(Put("Elsewhere/Wild Mouse.TD4", OrdinaryDesign(54, 120)));
  EXPECT_EQ(Form.OpenDialogInitialDir, Dir.Path.string());
  EXPECT_EQ(Form.SaveDialogInitialDir, Dir.Path.string());
}

TEST_F(MainFormTest, OpenFilesOpensTheFirstAndCountsTheOthers) {
  const std::string first = Put("Wild Mouse.TD4", OrdinaryDesign(54, 120));
  const std::string second = Put("Other.TD4", OrdinaryDesign(17, 4));
  Form.OpenFiles({first, second});
  EXPECT_EQ(Form.FileName, first);
  EXPECT_EQ(View.StatusText, "Wild Mouse.TD4 loaded; 1 further file was not opened");

  Form.OpenFiles({second, first, first});
  EXPECT_EQ(Form.FileName, second);
  EXPECT_EQ(View.StatusText, "Other.TD4 loaded; 2 further files were not opened");

  // The first fails: the error box, then the count; the design open stays.
  Form.OpenFiles({Dir / "Missing.TD4", first});
  EXPECT_EQ(View.Errors.size(), 1u);
  EXPECT_EQ(Form.FileName, second);
  EXPECT_EQ(View.StatusText, "1 further file was not opened");

  View.Log.clear();
  Form.OpenFiles({});
  EXPECT_TRUE(View.Log.empty());
}

TEST_F(MainFormTest, ARefusedDropNamesWhatWasDroppedAndChangesNothing) {
  OpenWildMouse();
  const WindowSnapshot before = Take();
  Form.RefuseDrop("https://example.org/Loop.TD4");
  EXPECT_EQ(View.Errors, std::vector<std::string>{"https://example.org/Loop.TD4 is not a file on "
                                                  "this computer; only track design files can "
                                                  "be opened"});
  EXPECT_EQ(Take(), before);
}

TEST_F(MainFormTest, DesignShowsTheElementListsAsOpenedAndNowWithTheChangedRowsMarked) {
  // 16 becomes 17, 0 has no counterpart.
  Bytes ride = OrdinaryDesign(54, 0);
  ride.insert(ride.begin() + 56, {0x10, 0x05, 0x00, 0x00});
  const std::string path = Put("Wild Mouse.TD4", ride);
  Open(path);
  std::filesystem::remove(path);  // the dialog reads the window's state, not the file
  Form.MirrorButtonClick();
  View.Log.clear();

  Form.DesignItemClick();
  ASSERT_EQ(View.DesignDialogs.size(), 1u);
  EXPECT_TRUE(View.Errors.empty());
  const DesignDialogContents& c = View.DesignDialogs[0];
  EXPECT_EQ(c.Caption, "Design - Wild MouseMirror.TD4");
  EXPECT_FALSE(c.IsMaze);
  ASSERT_EQ(c.RowsAsOpened.size(), 2u);
  ASSERT_EQ(c.RowsNow.size(), 2u);
  EXPECT_EQ(c.RowsAsOpened[0].Text, "* 0  0x10  left quarter turn (5 tiles)");
  EXPECT_EQ(c.RowsNow[0].Text, "* 0  0x11  right quarter turn (5 tiles)");
  EXPECT_TRUE(c.RowsNow[0].Changed);
  EXPECT_EQ(c.RowsNow[1].Text, "  1  0x00  flat");
  EXPECT_FALSE(c.RowsNow[1].Changed);
  EXPECT_EQ(View.Log, std::vector<std::string>{"design"});  // nothing else changes
}

TEST_F(MainFormTest, DesignShowsAMazesPlanAsOpenedAndAsItIsNow) {
  Open(Put("maze.TD4", SmallMaze()));
  Form.DesignItemClick();
  ASSERT_EQ(View.DesignDialogs.size(), 1u);
  EXPECT_TRUE(View.DesignDialogs[0].IsMaze);
  EXPECT_EQ(View.DesignDialogs[0].Caption, "Design - maze.TD4");
  // Not yet mirrored: the two plans are one.
  EXPECT_EQ(View.DesignDialogs[0].PlanAsOpened.Primitives,
            View.DesignDialogs[0].PlanNow.Primitives);
  EXPECT_FALSE(View.DesignDialogs[0].PlanNow.Empty);

  Form.MirrorButtonClick();
  Form.DesignItemClick();
  ASSERT_EQ(View.DesignDialogs.size(), 2u);
  const DesignDialogContents& c = View.DesignDialogs[1];
  EXPECT_EQ(c.PlanAsOpened.Primitives, View.DesignDialogs[0].PlanAsOpened.Primitives);
  EXPECT_NE(c.PlanNow.Primitives, c.PlanAsOpened.Primitives);
  EXPECT_TRUE(c.RowsAsOpened.empty());
}

TEST_F(MainFormTest, DesignAfterAnotherOpenShowsTheNewDesignAsOpened) {
  Open(Put("maze.TD4", SmallMaze()));
  Form.MirrorButtonClick();
  Open(Put("Wild Mouse.TD4", OrdinaryDesign(54, 3)));
  Form.DesignItemClick();
  ASSERT_EQ(View.DesignDialogs.size(), 1u);
  EXPECT_FALSE(View.DesignDialogs[0].IsMaze);
  EXPECT_EQ(View.DesignDialogs[0].RowsAsOpened.size(), 3u);
  for (const DesignRow& row : View.DesignDialogs[0].RowsNow) {
    EXPECT_FALSE(row.Changed) << row.Text;
  }
}

TEST_F(MainFormTest, DesignWithNoDesignOpenShowsNothing) {
  Form.DesignItemClick();
  EXPECT_TRUE(View.DesignDialogs.empty());
  EXPECT_FALSE(View.Enabled.at("DesignItem"));
}

// The Tracks folder as the game keeps it: a design and its picture of the same name.
class PictureTest : public MainFormTest {
 protected:
  std::string OpenWithPicture(const Bytes& picture = test::GamePicture(4)) {
    WriteFile(Dir / "Wild Mouse.TP4", picture);
    return OpenWildMouse();
  }
};

TEST_F(PictureTest, OpenSaysWhetherTheDesignHasAPicture) {
  OpenWildMouse();
  Open(Dir / "Wild Mouse.TD4");
  EXPECT_EQ(View.StatusText, "Wild Mouse.TD4 loaded");
  WriteFile(Dir / "Wild Mouse.TP4", test::GamePicture(4));
  Open(Dir / "Wild Mouse.TD4");
  EXPECT_EQ(View.StatusText, "Wild Mouse.TD4 loaded, with its preview picture");
  WriteFile(Dir / "Wild Mouse.TP4", Bytes(10, 0));
  Open(Dir / "Wild Mouse.TD4");
  EXPECT_EQ(View.StatusText,
            "Wild Mouse.TD4 loaded; its preview picture Wild Mouse.TP4 does not go along with it: "
            "it is 10 bytes, not the 52000 of a picture as the game writes one");
}

TEST_F(PictureTest, SaveAfterMirrorWritesTheFlippedPictureUnderTheSavedName) {
  OpenWithPicture();
  Form.MirrorButtonClick();
  const Bytes mirrored = Form.TrackData.Contents();
  for (const auto& [name, picture] : {std::pair{"Wild MouseMirror.TD4", "Wild MouseMirror.TP4"},
                                      std::pair{"Any Name.td4", "Any Name.TP4"}}) {
    Save(Dir / name);
    EXPECT_EQ(ReadFile(Dir / name), TrackFile(mirrored, 2)) << name;
    EXPECT_EQ(ReadFile(Dir / picture), test::FlippedByHand(test::GamePicture(4))) << name;
    EXPECT_EQ(View.StatusText, std::string(name) + " saved with its preview picture");
  }
  EXPECT_EQ(ReadFile(Dir / "Wild Mouse.TP4"), test::GamePicture(4));
}

TEST_F(PictureTest, APictureIsReplacedOnlyWithTheDesignThePlayerAgreedToReplace) {
  OpenWithPicture();
  Form.MirrorButtonClick();
  // A picture of the new name without its design: not the player's to lose unasked.
  WriteFile(Dir / "Wild MouseMirror.TP4", {1, 2, 3});
  Save(Dir / "Wild MouseMirror.TD4");
  EXPECT_EQ(ReadFile(Dir / "Wild MouseMirror.TD4"), TrackFile(Form.TrackData.Contents(), 2));
  EXPECT_EQ(ReadFile(Dir / "Wild MouseMirror.TP4"), (Bytes{1, 2, 3}));
  EXPECT_EQ(View.StatusText,
            "Wild MouseMirror.TD4 saved; Wild MouseMirror.TP4 already exists and is left as it is");
  EXPECT_TRUE(View.Errors.empty());
  // Now the design stands there too, and Save asks before replacing both.
  View.ReplaceAnswers.push_back(true);
  Save(Dir / "Wild MouseMirror.TD4");
  EXPECT_EQ(
      View.ReplaceQuestions,
      std::vector<std::string>{"Wild MouseMirror.TD4 and its preview picture Wild "
                               "MouseMirror.TP4 already exist.\nDo you want to replace them?"});
  EXPECT_EQ(ReadFile(Dir / "Wild MouseMirror.TP4"), test::FlippedByHand(test::GamePicture(4)));
  EXPECT_EQ(View.StatusText, "Wild MouseMirror.TD4 saved with its preview picture");
}

// To the game names that differ only in case are one name: Save asks before replacing a
// file of the name however it is spelt in the folder, names each as it is spelt there, and
// on Yes replaces it in one step, so that one file remains, under the name saved as.
TEST_F(PictureTest, SaveAsksBeforeReplacingEveryFileOfTheNameHoweverItIsSpelt) {
  const Bytes old{7, 7, 7};
  const struct {
    const char* Label;
    std::vector<std::string> There;  // the files in the folder besides the design and picture
    bool Yes;
    std::string Question;              // empty where Save asks nothing
    std::vector<std::string> Listing;  // the folder's names once Save is done
    std::string Status;
  } cases[] = {
      {"nothing there",
       {},
       true,
       "",
       {"Wild MouseMirror.TD4", "Wild MouseMirror.TP4"},
       "Wild MouseMirror.TD4 saved with its preview picture"},
      {"the design, spelt so",
       {"Wild MouseMirror.TD4"},
       true,
       "Wild MouseMirror.TD4 already exists.\nDo you want to replace it?",
       {"Wild MouseMirror.TD4", "Wild MouseMirror.TP4"},
       "Wild MouseMirror.TD4 saved with its preview picture"},
      {"both, spelt otherwise",
       {"wild mousemirror.td4", "WILD MOUSEMIRROR.tp4"},
       true,
       "wild mousemirror.td4 and its preview picture WILD MOUSEMIRROR.tp4 already exist. To the "
       "game, names that differ only in case are one name.\nDo you want to replace them with Wild "
       "MouseMirror.TD4 and Wild MouseMirror.TP4?",
       {"Wild MouseMirror.TD4", "Wild MouseMirror.TP4"},
       "Wild MouseMirror.TD4 saved with its preview picture"},
      {"both, and No",
       {"wild mousemirror.td4", "wild mousemirror.tp4"},
       false,
       "wild mousemirror.td4 and its preview picture wild mousemirror.tp4 already exist. To the "
       "game, names that differ only in case are one name.\nDo you want to replace them with Wild "
       "MouseMirror.TD4 and Wild MouseMirror.TP4?",
       {"wild mousemirror.td4", "wild mousemirror.tp4"},
       ""},
      {"only a picture, spelt otherwise",
       {"wild mousemirror.TP4"},
       true,
       "",
       {"Wild MouseMirror.TD4", "wild mousemirror.TP4"},
       "Wild MouseMirror.TD4 saved; wild mousemirror.TP4 already exists and is left as it is"},
  };
  const std::string design = OpenWithPicture();
  Form.MirrorButtonClick();
  const Bytes mirrored = TrackFile(Form.TrackData.Contents(), 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Label);
    TempDir out;
    for (const std::string& name : c.There) {
      WriteFile(out / name, old);
    }
    View.ReplaceQuestions.clear();
    View.SaveDialogCalls.clear();
    if (!c.Question.empty()) {
      View.ReplaceAnswers.push_back(c.Yes);
    }
    const std::string nameBefore = Form.FileName;
    View.SaveAnswers.push_back(out / "Wild MouseMirror.TD4");
    if (!c.Yes) {
      View.SaveAnswers.push_back(std::nullopt);  // No goes back to the dialog: cancelled there
    }
    Form.SaveItemClick();
    EXPECT_TRUE(View.Errors.empty()) << View.Errors.front();
    EXPECT_EQ(View.ReplaceQuestions,
              c.Question.empty() ? std::vector<std::string>{} : std::vector{c.Question});
    std::vector<std::string> listed = Listing(out.Path);
#ifdef _WIN32
    // Windows takes the two spellings for one name: one file of each remains, replaced.
    for (std::string& name : listed) {
      name = platform::CaseFolded(name);
    }
    std::vector<std::string> expected;
    for (const std::string& name : c.Listing) {
      expected.push_back(platform::CaseFolded(name));
    }
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
#else
    EXPECT_EQ(listed, c.Listing);
#endif
    EXPECT_EQ(View.StatusText, c.Status);
    if (c.Yes) {
      EXPECT_EQ(ReadFile(out / "Wild MouseMirror.TD4"), mirrored);
    } else {
      // The dialog again, where the player was, with the name they chose.
      ASSERT_EQ(View.SaveDialogCalls.size(), 2u);
      EXPECT_EQ(View.SaveDialogCalls[1], Offered(out.Path.string(), "Wild MouseMirror.TD4"));
      EXPECT_EQ(ReadFile(out / "wild mousemirror.td4"), old);
      EXPECT_EQ(Form.FileName, nameBefore);
    }
  }
  EXPECT_EQ(ReadFile(design), TrackFile(OrdinaryDesign(54, 120), 2));
}

TEST_F(PictureTest, ADamagedPictureIsNeverTouchedAndThePlayerIsTold) {
  OpenWithPicture(Bytes(10, 0));
  Form.MirrorButtonClick();
  Save(Dir / "Wild MouseMirror.TD4");
  EXPECT_EQ(ReadFile(Dir / "Wild MouseMirror.TD4"), TrackFile(Form.TrackData.Contents(), 2));
  EXPECT_EQ(View.StatusText,
            "Wild MouseMirror.TD4 saved; its preview picture Wild Mouse.TP4 does not go along with "
            "it: it is 10 bytes, not the 52000 of a picture as the game writes one");
  EXPECT_EQ(test::Listing(Dir),
            (std::vector<std::string>{"Wild Mouse.TD4", "Wild Mouse.TP4", "Wild MouseMirror.TD4"}));
}

TEST_F(PictureTest, APictureIsRefusedAsADesignAndGoesAlongWhenDroppedWithIt) {
  const std::string design = OpenWithPicture();
  const WindowSnapshot before = Take();
  Open(Dir / "Wild Mouse.TP4");
  ASSERT_EQ(View.Errors.size(), 1u);
  EXPECT_EQ(View.Errors[0],
            "Wild Mouse.TP4 is the preview picture of a track design, not a design: open Wild "
            "Mouse.TD4");
  View.Errors.clear();
  EXPECT_EQ(Take(), before);

  const std::string other = Put("Other.TD4", OrdinaryDesign(17, 4));
  Form.OpenFiles({Dir / "Wild Mouse.TP4", design});
  EXPECT_TRUE(View.Errors.empty());
  EXPECT_EQ(View.StatusText, "Wild Mouse.TD4 loaded, with its preview picture");
  Form.OpenFiles({Dir / "Wild Mouse.TP4", design, other});
  EXPECT_EQ(View.StatusText,
            "Wild Mouse.TD4 loaded, with its preview picture; 1 further file was not opened");
}

// What the core makes of a design of the sequel opened from body: the bytes Save must write.
Bytes SequelMadeByTheCore(const Bytes& body, std::vector<Transform> done) {
  const OpenedDesign d = test::OpenedSequel(body);
  return MadeFiles(TransformDesign(d.TrackData, d.State, done), nullptr, "x.TD6")
      .Files[0]
      .Bytes.Contents();
}

// A design of the sequel goes through the window as one of the first game's does: its ride by
// the sequel's names, both commands, Save under the sequel's extension with the core's bytes,
// and what the mirror left out told in the status line.
TEST_F(MainFormTest, TheSequelsDesignIsShownMirroredReversedAndSaved) {
  const std::string path = Dir / "Black Widow.TD6";
  WriteFile(path, TrackFile(test::SequelCoaster(), kSequelFileVersion));
  WriteFile(Dir / "Black Widow.TP4", test::GamePicture(4));  // the first game's: not its own
  Open(path);
  EXPECT_TRUE(View.Errors.empty()) << View.Errors.front();
  EXPECT_EQ(View.RideTypeText, "Wooden Roller Coaster");
  EXPECT_EQ(View.NumTrackElementsText, "4 Track Elements");
  EXPECT_EQ(View.StatusText, "Black Widow.TD6 loaded");
  EXPECT_TRUE(View.Enabled.at("ReverseItem"));

  Form.MirrorButtonClick();
  EXPECT_TRUE(View.Errors.empty()) << View.Errors.front();
  EXPECT_EQ(View.Caption, "Flipwright - Black WidowMirror.TD6");
  EXPECT_EQ(View.StatusText.rfind(std::string(DoneStatusText(Transform::Mirror)) +
                                      "; 1 large object and 1 banner are left out",
                                  0),
            0u)
      << View.StatusText;
  Save(Dir / "Black WidowMirror.TD6");
  ASSERT_EQ(View.SaveDialogCalls.size(), 1u);
  EXPECT_EQ(View.SaveDialogCalls[0], Offered(Dir.Path.string(), "Black WidowMirror.TD6"));
  EXPECT_EQ(View.StatusText, "Black WidowMirror.TD6 saved");
  EXPECT_EQ(ReadFile(Dir / "Black WidowMirror.TD6"),
            SequelMadeByTheCore(test::SequelCoaster(), {Transform::Mirror}));

  Form.ReverseItemClick();
  EXPECT_TRUE(View.Errors.empty()) << View.Errors.front();
  EXPECT_NE(View.StatusText.find("1 large object and 1 banner are left out"), std::string::npos)
      << View.StatusText;
  Save(Dir / "Black WidowMirrorReverse.TD6");
  EXPECT_EQ(View.SaveDialogCalls.back(),
            Offered(Dir.Path.string(), "Black WidowMirrorReverse.TD6"));
  EXPECT_EQ(ReadFile(Dir / "Black WidowMirrorReverse.TD6"),
            SequelMadeByTheCore(test::SequelCoaster(), {Transform::Reverse, Transform::Mirror}));
  // No picture went along: the one beside it is the first game's.
  EXPECT_EQ(Listing(Dir),
            (std::vector<std::string>{"Black Widow.TD6", "Black Widow.TP4", "Black WidowMirror.TD6",
                                      "Black WidowMirrorReverse.TD6"}));
}

TEST_F(MainFormTest, TheDesignDialogNamesTheSequelsPiecesAndDrawsItsMazes) {
  const std::string coaster = Dir / "Black Widow.TD6";
  WriteFile(coaster, TrackFile(test::SequelCoaster(), kSequelFileVersion));
  Open(coaster);
  Form.MirrorButtonClick();
  Form.DesignItemClick();
  ASSERT_EQ(View.DesignDialogs.size(), 1u);
  const DesignDialogContents& ride = View.DesignDialogs[0];
  EXPECT_FALSE(ride.IsMaze);
  ASSERT_EQ(ride.RowsAsOpened.size(), 4u);
  EXPECT_NE(ride.RowsAsOpened[1].Text.find("25\xC2\xB0 up left banked"), std::string::npos)
      << ride.RowsAsOpened[1].Text;
  EXPECT_NE(ride.RowsNow[1].Text.find("25\xC2\xB0 up right banked"), std::string::npos)
      << ride.RowsNow[1].Text;
  EXPECT_TRUE(ride.RowsNow[1].Changed);

  const std::string maze = Dir / "Hedges.TD6";
  WriteFile(maze,
            TrackFile(test::SequelMazeDesign({MazeEntry(0, 0, 0x0001), MazeEntry(0, 1, 0x0800),
                                              MazeEntry(1, 0, 0x8002)},
                                             {}),
                      kSequelFileVersion));
  Open(maze);
  EXPECT_EQ(View.NumTrackElementsText, "3 Maze Entries");
  EXPECT_FALSE(View.Enabled.at("ReverseItem"));
  Form.MirrorButtonClick();
  Form.DesignItemClick();
  ASSERT_EQ(View.DesignDialogs.size(), 2u);
  const DesignDialogContents& plans = View.DesignDialogs[1];
  EXPECT_TRUE(plans.IsMaze);
  EXPECT_FALSE(plans.PlanAsOpened.Empty);
  EXPECT_NE(plans.PlanNow.Primitives, plans.PlanAsOpened.Primitives);
  EXPECT_TRUE(View.Errors.empty()) << View.Errors.front();
}

// A ride of the sequel that does not end where it starts has no reverse: the core's reason
// goes to the error box and the design stays as it was.
TEST_F(MainFormTest, ASequelRideThatIsNoCircuitIsNotReversed) {
  const std::string path = Dir / "Shuttle.TD6";
  const Bytes shuttle = test::SequelDesign(0x34, 0x03, {0x00, 0x00, 0x01, 0x00}, {}, {});
  WriteFile(path, TrackFile(shuttle, kSequelFileVersion));
  Open(path);
  const WindowSnapshot before = Take();
  Form.ReverseItemClick();
  ASSERT_EQ(View.Errors.size(), 1u);
  EXPECT_NE(View.Errors[0].find("circuit"), std::string::npos) << View.Errors[0];
  EXPECT_EQ(Take(), before);
  EXPECT_FALSE(Form.ReverseDone);
}

// Save keeps each game's designs under its own extension; the design on show stays as it was.
TEST_F(PictureTest, EachGamesDesignIsSavedOnlyUnderItsOwnExtension) {
  OpenWithPicture();
  const std::vector<std::string> listed = test::Listing(Dir);
  Form.MirrorButtonClick();
  Save(Dir / "Wild MouseMirror.TD6");
  ASSERT_EQ(View.Errors.size(), 1u);
  EXPECT_NE(View.Errors[0].find("Wild MouseMirror.TD6 is the name of a design of RollerCoaster "
                                "Tycoon 2: a design of RollerCoaster Tycoon is saved as *.TD4"),
            std::string::npos)
      << View.Errors[0];
  EXPECT_EQ(test::Listing(Dir), listed);

  View.Errors.clear();
  const std::string widow = Dir / "Black Widow.TD6";
  WriteFile(widow, TrackFile(test::SequelCoaster(), kSequelFileVersion));
  Open(widow);
  Save(Dir / "Black Widow.TD4");
  ASSERT_EQ(View.Errors.size(), 1u) << View.StatusText;
  EXPECT_NE(View.Errors[0].find("Black Widow.TD4"), std::string::npos) << View.Errors[0];
  EXPECT_FALSE(std::filesystem::exists(Dir / "Black Widow.TD4"));
}

// A ride of pieces that all have a reverse: flat, 25 degrees up, flat to 25 degrees up, a
// left quarter turn, each with a flags byte of its own.
Bytes ReversibleRide() {
  return test::MakeDesign(54, 0, {0x00, 0x01, 0x04, 0x02, 0x06, 0x83, 0x10, 0x04, 0xFF, 0x00},
                          {0xAB});
}

TEST_F(MainFormTest, ReverseTurnsTheRideRoundAndSaveWritesWhatTheOperationGives) {
  const std::string path = Put("Wild Mouse.TD4", ReversibleRide());
  Open(path);
  EXPECT_TRUE(View.Enabled.at("ReverseItem"));
  const OpenedDesign opened = OpenTrackFile(path);
  Form.ReverseItemClick();
  EXPECT_TRUE(View.Errors.empty()) << View.Errors.front();
  const TransformedDesign expected =
      TransformDesign(opened.TrackData, opened.State, {Transform::Reverse});
  const auto fileOf = [](const TransformedDesign& made) {
    return MadeFiles(made, nullptr, "x.TD4").Files[0].Bytes.Contents();
  };
  EXPECT_EQ(Form.TrackData, expected.TrackData);
  EXPECT_EQ(View.Caption, "Flipwright - Wild MouseReverse.TD4");
  // The chain lift of "flat to 25 degrees up" now sits on the descent it became.
  ASSERT_NE(expected.ChainNote, "");
  EXPECT_EQ(View.StatusText, "Reverse version done; " + expected.ChainNote);
  EXPECT_FALSE(View.Enabled.at("ReverseItem"));
  EXPECT_TRUE(View.MirrorEnabled());

  Save(Dir / "Wild MouseReverse.TD4");
  EXPECT_EQ(ReadFile(Dir / "Wild MouseReverse.TD4"), fileOf(expected));
  EXPECT_EQ(View.StatusText, "Wild MouseReverse.TD4 saved");

  // Then mirrored too: the design and the name of both, whatever the order.
  Form.MirrorButtonClick();
  EXPECT_EQ(View.Caption, "Flipwright - Wild MouseReverseMirror.TD4");
  Save(Dir / "Both.TD4");
  EXPECT_EQ(ReadFile(Dir / "Both.TD4"),
            fileOf(TransformDesign(expected.TrackData, expected.State, {Transform::Mirror})));
  ByteStream mirroredFirst = opened.TrackData;
  DesignState state = opened.State;
  MirrorDesign(mirroredFirst, state);
  EXPECT_EQ(ReadFile(Dir / "Both.TD4"),
            fileOf(TransformDesign(mirroredFirst, state, {Transform::Reverse})));

  // A new Open makes it available again.
  Open(path);
  EXPECT_TRUE(View.Enabled.at("ReverseItem"));
}

// The Design dialog stands each row now beside the row its piece came from: after Reverse,
// the rows as opened from the last up; the star is for a piece or flags that differ from it.
TEST_F(MainFormTest, DesignPairsEachRowWithTheRowItCameFrom) {
  struct Case {
    const char* what;
    bool reverse;
    bool mirror;
    std::vector<std::string> asOpened;
    std::vector<std::string> now;
  };
  const Case cases[] = {
      {"reversed",
       true,
       false,
       {"* 3  0x10  left quarter turn (5 tiles)", "* 2  0x06  flat to 25° up", "* 1  0x04  25° up",
        "  0  0x00  flat"},
       {"* 0  0x11  right quarter turn (5 tiles)", "* 1  0x0F  25° down to flat",
        "* 2  0x0A  25° down", "  3  0x00  flat"}},
      {"reversed, then mirrored: the turn is itself again",
       true,
       true,
       {"  3  0x10  left quarter turn (5 tiles)", "* 2  0x06  flat to 25° up", "* 1  0x04  25° up",
        "  0  0x00  flat"},
       {"  0  0x10  left quarter turn (5 tiles)", "* 1  0x0F  25° down to flat",
        "* 2  0x0A  25° down", "  3  0x00  flat"}},
      {"mirrored: each row in its own place",
       false,
       true,
       {"  0  0x00  flat", "  1  0x04  25° up", "  2  0x06  flat to 25° up",
        "* 3  0x10  left quarter turn (5 tiles)"},
       {"  0  0x00  flat", "  1  0x04  25° up", "  2  0x06  flat to 25° up",
        "* 3  0x11  right quarter turn (5 tiles)"}},
  };
  const std::string path = Put("Wild Mouse.TD4", ReversibleRide());
  for (const Case& c : cases) {
    Open(path);
    if (c.reverse) {
      Form.ReverseItemClick();
    }
    if (c.mirror) {
      Form.MirrorButtonClick();
    }
    View.DesignDialogs.clear();
    Form.DesignItemClick();
    ASSERT_EQ(View.DesignDialogs.size(), 1u) << c.what;
    const DesignDialogContents& d = View.DesignDialogs[0];
    const auto texts = [](const std::vector<DesignRow>& rows) {
      std::vector<std::string> lines;
      for (const DesignRow& row : rows) {
        lines.push_back(row.Text);
        EXPECT_EQ(row.Changed, row.Text.rfind("* ", 0) == 0) << row.Text;
      }
      return lines;
    };
    EXPECT_EQ(texts(d.RowsAsOpened), c.asOpened) << c.what;
    EXPECT_EQ(texts(d.RowsNow), c.now) << c.what;
  }
}

TEST_F(MainFormTest, ADesignWithoutASureReverseIsRefusedAndLeftAsItWas) {
  // 0x3A, a left corkscrew up, has no reverse that its geometry alone tells.
  const std::string path =
      Put("Corkscrew.TD4", test::MakeDesign(54, 0, {0x00, 0x00, 0x3A, 0x00, 0xFF, 0x00}));
  Open(path);
  const WindowSnapshot before = Take();
  Form.ReverseItemClick();
  ASSERT_EQ(View.Errors.size(), 1u);
  EXPECT_NE(View.Errors[0].find("Cannot reverse: element 1, left corkscrew up"), std::string::npos)
      << View.Errors[0];
  EXPECT_EQ(Take(), before);
  EXPECT_FALSE(Form.ReverseDone);
}

TEST_F(MainFormTest, AMazeIsNeverOfferedReverse) {
  Open(Put("maze.TD4", SmallMaze()));
  EXPECT_FALSE(View.Enabled.at("ReverseItem"));
  const WindowSnapshot before = Take();
  Form.ReverseItemClick();
  EXPECT_TRUE(View.Errors.empty());
  EXPECT_EQ(Take(), before);
}

}  // namespace
}  // namespace flipwright::app::testing
