// TMainForm: the main window's state and every command handler, free of any toolkit.
#pragma once

#include <memory>
#include <string>

#include "app/view.h"
#include "design/byte_stream.h"
#include "design/design_state.h"
#include "platform/track_folder.h"

namespace flipwright::app {

class TMainForm {
 public:
  // view and trackFolder must outlive the form.
  TMainForm(MainFormView& view, platform::TrackFolderLookup& trackFolder);

  // Handlers, under the names the window binds them by. Each catches what it raises and
  // shows it in the error box; none throws.
  void FormCreate();
  void FormPaint();
  void ShowHint(const std::string& hint);  // the application's current hint text changed
  void OpenItemClick();                    // OpenBtn, OpenItem
  void MirrorButtonClick();                // MirrorButton
  void SaveItemClick();                    // SaveBtn, SaveItem
  void ExitItemClick();                    // ExitBtn, ExitItem, Alt+X
  void About1Click();                      // About1
  void DesignItemClick();                  // DesignItem

  // What the Design dialog shows of the open design, as opened and as it is now.
  DesignDialogContents DesignContents() const;

  // DesignState, readable for the front-ends' tests and the logic's own.
  std::string ProgramName;
  std::string FileName;
  ByteStream RawData;
  ByteStream TrackData;
  DesignState Design;  // FileVersion and the scan's results
  // The decoded design and its scan as Open left them, before any mirror image: the
  // Design dialog's "as opened". Decoding RawData again would not do: Save leaves RawData
  // as read, but a Mirror also changes MazeDirection, which only the scan kept.
  ByteStream AsOpenedTrackData;
  DesignState AsOpenedDesign;
  bool TrackLoaded = false;
  bool MirrorDone = false;
  std::string OpenDialogInitialDir;
  std::string SaveDialogInitialDir;

 private:
  std::string CaptionText() const;  // ProgramName - the file name without its folder

  MainFormView& View;
  platform::TrackFolderLookup& TrackFolder;
};

}  // namespace flipwright::app
