// TMainForm: the main window's state and every command handler, free of any toolkit.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/view.h"
#include "design/byte_stream.h"
#include "design/design_state.h"
#include "design/preview_picture.h"
#include "platform/track_folder.h"

namespace flipwright::app {

class TMainForm {
 public:
  // view and trackFolder must outlive the form.
  TMainForm(MainFormView& view, platform::TrackFolderLookup& trackFolder);

  // Handlers, under the names the window binds them by. Each catches what it raises and
  // shows it in the error box; none throws.
  void FormCreate();
  // The enabling rule, for every repaint of the window: each command's closing repaint
  // (Refresh) runs it, and each front-end when the system shows the window or restores it,
  // never from inside its paint event.
  void FormPaint();
  void ShowHint(const std::string& hint);  // the application's current hint text changed
  void OpenItemClick();                    // OpenBtn, OpenItem
  void MirrorButtonClick();                // MirrorButton
  void ReverseItemClick();                 // ReverseItem, Alt+R
  void SaveItemClick();                    // SaveBtn, SaveItem
  void ExitItemClick();                    // ExitBtn, ExitItem, Alt+X
  void About1Click();                      // About1
  void DesignItemClick();                  // DesignItem

  // The application's current hint text becomes hint (a menu item's long hint while it is
  // highlighted, "" for a menu or an item without one and when the menu closes). As the
  // application raises its hint event only when that text changes, ShowHint runs only
  // then: the front-ends pass on every highlighting and leave the judging here.
  void SetApplicationHint(const std::string& hint);

  // What the Design dialog shows of the open design, as opened and as it is now.
  DesignDialogContents DesignContents() const;

  // A design opened from outside the window: the program's command line, the file
  // manager, a drop on the window. OpenFile does what Open does once its dialog is
  // confirmed, and so does OpenFiles with the first of paths; the status line then says
  // how many of the others were left unopened (a picture given with its design goes along
  // with it and is not counted). An open from outside that succeeds makes both dialogs
  // start in the design's folder from then on. RefuseDrop shows the error box for a
  // dropped item that is not a local file, naming it, and changes nothing else.
  void OpenFile(const std::string& path);
  void OpenFiles(const std::vector<std::string>& given);
  void RefuseDrop(const std::string& item);

  // DesignState. Public, so that the logic's tests and the front-ends' can read it and set
  // up a state directly.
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
  // The preview picture found beside the design at Open, which Save carries along (flipped
  // once the design is mirrored); nothing when its folder held none.
  std::optional<DesignPicture> Picture;
  bool TrackLoaded = false;
  bool MirrorDone = false;
  bool ReverseDone = false;  // the open design has been reversed since it was opened
  std::string OpenDialogInitialDir;
  std::string SaveDialogInitialDir;
  std::string OpenDialogFileName;  // the open dialog offers the name last confirmed in it
  std::string ApplicationHint;     // the application's current hint text, as last set

 private:
  std::string CaptionText() const;  // ProgramName - the file name without its folder
  void Refresh();                   // each command's closing repaint
  // Open's steps after its dialog: read path, and show it only once all of it was read.
  void LoadDesign(const std::string& path);
  // What the status line adds for the picture at Open: whether there is one, and why it
  // will not go along.
  std::string PictureText() const;
  // Save's writes of the files for path; what the status line adds on the picture.
  std::string SaveFiles(const std::string& path);
  // OpenFiles' steps: the first of paths loaded, the rest counted. False if it failed.
  bool OpenFromOutside(const std::vector<std::string>& paths);

  MainFormView& View;
  platform::TrackFolderLookup& TrackFolder;
};

}  // namespace flipwright::app
