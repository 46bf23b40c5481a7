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
#include "mirror/replacing.h"
#include "mirror/transform.h"
#include "platform/track_folder.h"

namespace flipwright::app {

// A file that Save would replace: as it is spelt in its folder (to the game, and to Wine
// and Proton, names that differ only in case are one name), and the path it is saved as.
struct ReplacedFile {
  std::string Existing;
  std::string SavedAs;
};

// Save's question before it replaces files: the design first, then its picture, each
// named as it is spelt in the folder, and the names they are saved under where those are
// spelt otherwise. Empty for no file.
std::string ReplaceQuestion(const std::vector<ReplacedFile>& replaced);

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
  // The name the design was opened or last saved under, and what was done to it since, in
  // the order done: FileName is their MadeName, as every front-end names what was made.
  std::string NamedAs;
  std::vector<Transform> DoneSinceNamed;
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
  // Whether the checksum of the file as opened was the one the game writes: a mirror image
  // or a reverse, and any file Save writes, gets a valid one, so the game will then load
  // whatever damage the body holds, and the player is told.
  bool OpenedChecksumValid = true;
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
  // The design as opened taken through Make Mirror Image and Reverse as asked, by the one
  // operation every front-end takes, in memory; a file that holds no design is refused
  // with the core's reason, naming the open file.
  TransformedDesign Transformed(bool mirror, bool reverse) const;
  // Make Mirror Image's and Reverse's steps: the design as opened taken through what was
  // done and transform, named after it, and the status line's words for it.
  void TransformClick(Transform transform);
  // What the status line adds after a command that made a file's bytes anew, for a design
  // whose checksum did not match, in the core's words for what was made.
  std::string ChecksumNote() const;
  // What stands where Save would write files, the design first.
  static std::vector<FileThere> WhatIsThere(const DesignFiles& files);
  // The files that writing replaces, as spelt there and as saved.
  static std::vector<ReplacedFile> Replaced(const DesignFiles& files,
                                            const std::vector<FileThere>& there,
                                            const Writing& writing);
  // Save's writes of files over what is there, as writing (the player's answer given)
  // says; what the status line adds on the picture.
  std::string SaveFiles(const DesignFiles& files, const std::vector<FileThere>& there,
                        const Writing& writing);
  // OpenFiles' steps: the first of paths loaded, the rest counted. False if it failed.
  bool OpenFromOutside(const std::vector<std::string>& paths);

  MainFormView& View;
  platform::TrackFolderLookup& TrackFolder;
};

}  // namespace flipwright::app
