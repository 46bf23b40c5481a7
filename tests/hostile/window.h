// The window logic with a fake window: enough to open, mirror and save through TMainForm
// and see what it showed, without a display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "support/fake_view.h"

namespace flipwright::test {

// A main window, created, with the view and look-up it needs; no track folder.
struct Window {
  FakeView View;
  FakeTrackFolder Folder;
  app::TMainForm Form{View, Folder};
  Window() { Form.FormCreate(); }

  void Open(const std::string& path) {
    View.OpenAnswers.push_back(path);
    Form.OpenItemClick();
  }
  void Save(const std::string& path) {
    View.SaveAnswers.push_back(path);
    Form.SaveItemClick();
  }
};

// What a failed command must leave as it was.
struct WindowSnapshot {
  std::string FileName, Caption, RideType, Count;
  std::vector<uint8_t> RawData, TrackData;
  uint8_t FileVersion;
  int32_t ElementsOffset, ElementCount;
  bool TrackLoaded, MirrorDone;

  explicit WindowSnapshot(const Window& w)
      : FileName(w.Form.FileName),
        Caption(w.View.Caption),
        RideType(w.View.RideTypeText),
        Count(w.View.NumTrackElementsText),
        RawData(w.Form.RawData.Contents()),
        TrackData(w.Form.TrackData.Contents()),
        FileVersion(w.Form.Design.FileVersion),
        ElementsOffset(w.Form.Design.ElementsOffset),
        ElementCount(w.Form.Design.ElementCount),
        TrackLoaded(w.Form.TrackLoaded),
        MirrorDone(w.Form.MirrorDone) {}
  bool operator==(const WindowSnapshot&) const = default;
};

}  // namespace flipwright::test
