// The window logic with a fake window, for the suites that drive TMainForm without a display.
//   Window          a main window created and shown, with its FakeView and FakeTrackFolder,
//                   and Open and Save as a user answers their dialogs
//   WindowSnapshot  everything a command may change that the user or a later command sees,
//                   so that a test can tell that a command left it all alone
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/main_form.h"
#include "app/view.h"
#include "support/fake_view.h"

namespace flipwright::test {

struct Window {
  FakeView View;
  FakeTrackFolder Folder;
  app::TMainForm Form{View, Folder};

  // Both dialogs start in trackFolder, as the game's track folder; with none, in the
  // system's default folder. The log starts once the window is shown.
  explicit Window(const std::optional<std::string>& trackFolder = std::nullopt) {
    Folder.Folder = trackFolder;
    Form.FormCreate();
    Form.FormPaint();  // the window is shown
    View.Log.clear();
  }

  // Open and Save with their dialogs answered: a path confirmed, or cancelled.
  void Open(const std::optional<std::string>& answer) {
    View.OpenAnswers.push_back(answer);
    Form.OpenItemClick();
  }
  void Save(const std::optional<std::string>& answer) {
    View.SaveAnswers.push_back(answer);
    Form.SaveItemClick();
  }
};

struct WindowSnapshot {
  std::string Caption, RideTypeText, NumTrackElementsText, FileName;
  std::map<std::string, bool> Enabled;
  std::vector<uint8_t> RawData, TrackData;
  // FileVersion, ElementsOffset, ElementCount, MazeDirection, MazeMaxX, MazeMaxY.
  std::tuple<uint8_t, int32_t, int32_t, uint8_t, uint8_t, uint8_t> Design;
  bool TrackLoaded, MirrorDone;

  explicit WindowSnapshot(const Window& w)
      : Caption(w.View.Caption),
        RideTypeText(w.View.RideTypeText),
        NumTrackElementsText(w.View.NumTrackElementsText),
        FileName(w.Form.FileName),
        Enabled(w.View.Enabled),
        RawData(w.Form.RawData.Contents()),
        TrackData(w.Form.TrackData.Contents()),
        Design(w.Form.Design.FileVersion, w.Form.Design.ElementsOffset, w.Form.Design.ElementCount,
               w.Form.Design.MazeDirection, w.Form.Design.MazeMaxX, w.Form.Design.MazeMaxY),
        TrackLoaded(w.Form.TrackLoaded),
        MirrorDone(w.Form.MirrorDone) {}
  bool operator==(const WindowSnapshot&) const = default;
};

}  // namespace flipwright::test
