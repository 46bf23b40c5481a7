// TMainForm's command handlers, the enabling rule and the texts they put in the window.
#include "app/main_form.h"

#include <exception>
#include <optional>
#include <utility>

#include "app/texts.h"
#include "design/contents.h"
#include "design/open_design.h"
#include "design/save_design.h"
#include "mirror/file_name.h"
#include "mirror/mirror.h"
#include "platform/file_system.h"
#include "platform/whole_file.h"
#include "preview/element_list.h"
#include "preview/maze_plan.h"

namespace flipwright::app {

namespace {

constexpr const char* kLoadedSuffix = " loaded";
constexpr const char* kSavedSuffix = " saved";
constexpr const char* kMirrorDoneText = "Mirror version done";

std::string NotOpenedText(size_t count) {
  return "; " + std::to_string(count) + (count == 1 ? " further file was" : " further files were") +
         " not opened";
}

std::string NotALocalFileText(const std::string& item) {
  return item + " is not a file on this computer; only track design files can be opened";
}

// Runs a file dialog (one of the view's) offering fileName in folder. A name the dialog
// refuses (a path grown too long by "Mirror", say) must not make the command impossible:
// the bare name is offered once more, in its own folder.
template <typename Dialog>
std::optional<std::string> Offering(Dialog&& dialog, const std::string& folder,
                                    const std::string& fileName) {
  try {
    return dialog(folder, fileName);
  } catch (const FileNameRefused&) {
    const std::string bare = platform::FileName(fileName);
    if (bare.size() == fileName.size()) {
      throw;
    }
    return dialog(platform::FolderOf(fileName), bare);
  }
}

// Runs one handler's steps; an error ends them where it is raised and goes to the error
// box, so the steps after it (the closing repaint included) do not run.
template <typename Steps>
bool Guarded(MainFormView& view, Steps&& steps) {
  try {
    std::forward<Steps>(steps)();
    return true;
  } catch (const std::exception& e) {
    view.ShowError(e.what());
    return false;
  }
}

}  // namespace

TMainForm::TMainForm(MainFormView& view, platform::TrackFolderLookup& trackFolder)
    : View(view), TrackFolder(trackFolder) {}

void TMainForm::FormCreate() {
  Guarded(View, [&] {
    ProgramName = kApplicationTitle;
    View.SetCaption(ProgramName);
    RawData.Clear();
    TrackData.Clear();
    AsOpenedTrackData.Clear();
    TrackLoaded = false;
    MirrorDone = false;
    View.SetStatusText("");
    // Both dialogs start in the game's track folder when it is known; otherwise they keep
    // the system's default folder.
    if (auto folder = TrackFolder.TrackFolder()) {
      OpenDialogInitialDir = *folder;
      SaveDialogInitialDir = *folder;
    }
  });
}

void TMainForm::FormPaint() {
  const bool canSave = TrackLoaded;
  const bool canMirror = TrackLoaded && !MirrorDone;
  View.SetEnabled(Command::SaveBtn, canSave);
  View.SetEnabled(Command::SaveItem, canSave);
  View.SetEnabled(Command::MirrorButton, canMirror);
  View.SetEnabled(Command::DesignItem, TrackLoaded);
}

void TMainForm::ShowHint(const std::string& hint) {
  View.SetStatusText(hint);
}

void TMainForm::SetApplicationHint(const std::string& hint) {
  if (hint == ApplicationHint) {
    return;
  }
  ApplicationHint = hint;
  ShowHint(hint);
}

void TMainForm::OpenItemClick() {
  Guarded(View, [&] {
    View.SetStatusText("");
    const auto path =
        Offering([&](const std::string& folder,
                     const std::string& name) { return View.RunOpenDialog(folder, name); },
                 OpenDialogInitialDir, OpenDialogFileName);
    if (path) {
      OpenDialogFileName = *path;
      LoadDesign(*path);
    }
    View.Repaint();
  });
}

void TMainForm::OpenFile(const std::string& path) {
  OpenFiles({path});
}

void TMainForm::OpenFiles(const std::vector<std::string>& paths) {
  if (paths.empty()) {
    return;
  }
  if (OpenFromOutside(paths)) {
    OpenDialogInitialDir = platform::FolderOf(paths.front());
    SaveDialogInitialDir = OpenDialogInitialDir;
  } else if (paths.size() > 1) {
    View.SetStatusText(NotOpenedText(paths.size() - 1).substr(2));
  }
}

bool TMainForm::OpenFromOutside(const std::vector<std::string>& paths) {
  return Guarded(View, [&] {
    View.SetStatusText("");
    LoadDesign(paths.front());
    if (paths.size() > 1) {
      View.SetStatusText(platform::FileName(FileName) + kLoadedSuffix +
                         NotOpenedText(paths.size() - 1));
    }
    View.Repaint();
  });
}

void TMainForm::RefuseDrop(const std::string& item) {
  View.ShowError(NotALocalFileText(item));
}

void TMainForm::LoadDesign(const std::string& path) {
  // Read into a local first: a file that cannot be read, or is refused, must leave the
  // open design, its name and the caption as they were, so that a later Save cannot write
  // the old design over the file that failed.
  OpenedDesign opened = OpenTrackFile(path);

  FileName = path;
  View.SetCaption(CaptionText());
  RawData = std::move(opened.RawData);
  TrackData = std::move(opened.TrackData);
  Design = opened.State;
  AsOpenedTrackData = TrackData;
  AsOpenedDesign = Design;
  View.SetRideTypeText(RideTypeName(opened.RideType));
  View.SetRideTypeHint(RideTypeName(opened.RideType));
  // A maze shows its entry count too: a count left from the file before would mislead.
  View.SetNumTrackElementsText(ElementCountText(opened.RideType, Design.ElementCount));
  TrackLoaded = true;
  View.SetStatusText(platform::FileName(FileName) + kLoadedSuffix);
  MirrorDone = false;
}

void TMainForm::MirrorButtonClick() {
  Guarded(View, [&] {
    View.SetStatusText("");
    MirrorDesign(TrackData, Design);
    FileName = MirrorNameThatFits(FileName);
    View.SetCaption(CaptionText());
    MirrorDone = true;
    View.SetStatusText(kMirrorDoneText);
    View.Repaint();
  });
}

void TMainForm::SaveItemClick() {
  Guarded(View, [&] {
    View.SetStatusText("");
    const auto path =
        Offering([&](const std::string& folder,
                     const std::string& name) { return View.RunSaveDialog(folder, name); },
                 SaveDialogInitialDir, FileName);
    if (path) {
      FileName = *path;
      View.SetCaption(CaptionText());
      // The copy is encoded, so TrackData keeps the design for a further Save or Mirror.
      const ByteStream file = EncodeTrackFile(TrackData, Design.FileVersion);
      // The dialog has already asked before replacing an existing file.
      platform::WriteWholeFile(FileName, file.Data(), file.Size(), platform::Overwrite::Allowed);
      View.SetStatusText(platform::FileName(FileName) + kSavedSuffix);
    }
    View.Repaint();
  });
}

void TMainForm::ExitItemClick() {
  Guarded(View, [&] { View.Close(); });
}

void TMainForm::About1Click() {
  Guarded(View, [&] { View.ShowAboutBox(); });
}

void TMainForm::DesignItemClick() {
  Guarded(View, [&] {
    if (TrackLoaded) {
      View.ShowDesignDialog(DesignContents());
    }
  });
}

namespace {

bool IsMaze(const ByteStream& TrackData) {
  return TrackData.Size() > kRideTypeOffset && TrackData.Data()[kRideTypeOffset] == kHedgeMaze;
}

}  // namespace

DesignDialogContents TMainForm::DesignContents() const {
  DesignDialogContents contents;
  contents.Caption = kDesignCaptionPrefix + platform::FileName(FileName);
  // The ride type is what Make Mirror Image goes by, and the mirror never changes it.
  contents.IsMaze = IsMaze(AsOpenedTrackData);
  if (contents.IsMaze) {
    contents.PlanAsOpened = preview::BuildMazePlan(AsOpenedTrackData, AsOpenedDesign);
    contents.PlanNow = preview::BuildMazePlan(TrackData, Design);
    return contents;
  }
  const auto before = preview::TrackElementRows(AsOpenedTrackData, AsOpenedDesign);
  const auto now = preview::TrackElementRows(TrackData, Design);
  for (const auto& pair : preview::PairRows(before, now)) {
    const char* mark = pair.Changed ? kChangedRowMark : kUnchangedRowMark;
    if (pair.Before) {
      contents.RowsAsOpened.push_back({mark + preview::RowText(*pair.Before), pair.Changed});
    }
    if (pair.After) {
      contents.RowsNow.push_back({mark + preview::RowText(*pair.After), pair.Changed});
    }
  }
  return contents;
}

std::string TMainForm::CaptionText() const {
  return ProgramName + " - " + platform::FileName(FileName);
}

}  // namespace flipwright::app
