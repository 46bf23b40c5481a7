// The window logic with a window that only remembers: enough to open, mirror and save
// through TMainForm and see what it showed, without a display.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/view.h"
#include "platform/track_folder.h"

namespace flipwright::test {

class RememberingView : public app::MainFormView {
 public:
  std::string Caption, RideType, Count, Status;
  std::deque<std::string> Picks;  // the paths chosen in the open and save dialogs, in turn
  std::vector<std::string> Errors;

  void SetCaption(const std::string& t) override { Caption = t; }
  void SetRideTypeText(const std::string& t) override { RideType = t; }
  void SetRideTypeHint(const std::string&) override {}
  void SetNumTrackElementsText(const std::string& t) override { Count = t; }
  void SetStatusText(const std::string& t) override { Status = t; }
  void SetEnabled(app::Command, bool) override {}
  void Repaint() override {}
  std::optional<std::string> RunOpenDialog(const std::string&) override { return Pick(); }
  std::optional<std::string> RunSaveDialog(const std::string&, const std::string&) override {
    return Pick();
  }
  void ShowError(const std::string& text) override { Errors.push_back(text); }
  void ShowAboutBox() override {}
  void ShowDesignDialog(const app::DesignDialogContents&) override {}
  void Close() override {}

 private:
  std::optional<std::string> Pick() {
    if (Picks.empty()) {
      return std::nullopt;
    }
    std::string p = Picks.front();
    Picks.pop_front();
    return p;
  }
};

class NoTrackFolder : public platform::TrackFolderLookup {
 public:
  std::optional<std::string> TrackFolder() override { return std::nullopt; }
};

// A main window, created, with the view and look-up it needs.
struct Window {
  RememberingView View;
  NoTrackFolder Folder;
  app::TMainForm Form{View, Folder};
  Window() { Form.FormCreate(); }

  void Open(const std::string& path) {
    View.Picks.push_back(path);
    Form.OpenItemClick();
  }
  void Save(const std::string& path) {
    View.Picks.push_back(path);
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
        RideType(w.View.RideType),
        Count(w.View.Count),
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
