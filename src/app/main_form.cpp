// TMainForm's command handlers, the enabling rule and the texts they put in the window.
#include "app/main_form.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "app/commands.h"
#include "app/texts.h"
#include "design/contents.h"
#include "design/errors.h"
#include "design/open_design.h"
#include "mirror/file_name.h"
#include "mirror/replacing.h"
#include "mirror/transform.h"
#include "platform/file_system.h"
#include "platform/whole_file.h"
#include "preview/element_list.h"
#include "preview/maze_plan.h"

namespace flipwright::app {

namespace {

constexpr const char* kLoadedSuffix = " loaded";
constexpr const char* kSavedSuffix = " saved";

std::string NotOpenedText(size_t count) {
  return "; " + std::to_string(count) + (count == 1 ? " further file was" : " further files were") +
         " not opened";
}

// The file replaced where path is saved over one spelt otherwise; empty for none, or for
// the file itself.
std::string ReplacesOtherSpelling(const std::vector<ReplacedFile>& replaced,
                                  const std::string& path) {
  for (const ReplacedFile& r : replaced) {
    if (r.SavedAs == path && r.Existing != path) {
      return r.Existing;
    }
  }
  return "";
}

std::string NotALocalFileText(const std::string& item) {
  return item + " is not a file on this computer; only track design files can be opened";
}

// Where a file dialog starts and the bare name it offers there. A name that holds a folder
// starts the dialog in that folder with the name part alone in its name box, where no
// length of the folder can make the system's dialog refuse it; a bare name, or none,
// starts in initialDir.
struct DialogStart {
  std::string Folder;
  std::string Name;
};

DialogStart StartOf(const std::string& initialDir, const std::string& fileName) {
  std::string name = platform::FileName(fileName);
  if (name.size() == fileName.size()) {
    return {initialDir, fileName};
  }
  return {platform::FolderOf(fileName), std::move(name)};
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

std::string ReplaceQuestion(const std::vector<ReplacedFile>& replaced) {
  if (replaced.empty()) {
    return "";
  }
  const std::string design = platform::FileName(replaced[0].Existing);
  std::string question;
  bool spelledOtherwise = false;
  std::string savedAs;
  for (size_t i = 0; i < replaced.size(); ++i) {
    spelledOtherwise = spelledOtherwise || platform::FileName(replaced[i].Existing) !=
                                               platform::FileName(replaced[i].SavedAs);
    savedAs += (i == 0 ? "" : " and ") + platform::FileName(replaced[i].SavedAs);
  }
  const bool both = replaced.size() > 1;
  question = both ? design + " and its preview picture " +
                        platform::FileName(replaced[1].Existing) + " already exist."
                  : design + " already exists.";
  if (spelledOtherwise) {
    question += " To the game, names that differ only in case are one name.";
  }
  question += both ? "\nDo you want to replace them" : "\nDo you want to replace it";
  question += spelledOtherwise ? " with " + savedAs + "?" : "?";
  return question;
}

FileDialogFailed::FileDialogFailed(unsigned long code)
    : std::runtime_error("The file dialog could not be shown (error " + std::to_string(code) + ")"),
      Code(code) {}

TMainForm::TMainForm(MainFormView& view, platform::TrackFolderLookup& trackFolder)
    : View(view), TrackFolder(trackFolder) {}

void TMainForm::FormCreate() {
  Guarded(View, [&] {
    ProgramName = kApplicationTitle;
    View.SetCaption(ProgramName);
    RawData.Clear();
    TrackData.Clear();
    AsOpenedTrackData.Clear();
    // Every flag of the design's state starts as it does after no Open at all.
    TrackLoaded = false;
    MirrorDone = false;
    ReverseDone = false;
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
  for (const CommandRow& row : kMainFormCommands) {
    if (row.When != EnabledWhen::Always) {
      View.SetEnabled(row, EnabledNow(row.When, {TrackLoaded, MirrorDone, ReverseDone,
                                                 TrackLoaded && IsMaze(TrackData)}));
    }
  }
}

// The form's Refresh: the enabling rule, then the window painted at once. The rule runs
// here, where the repaint is asked for, and not in the toolkit's paint event, where
// enabling a control or moving the focus would schedule further paints and move the
// focus mid-paint; the front-ends run it too where the system shows or restores the window.
void TMainForm::Refresh() {
  FormPaint();
  View.Repaint();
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
    const DialogStart start = StartOf(OpenDialogInitialDir, OpenDialogFileName);
    const auto path = View.RunOpenDialog(start.Folder, start.Name);
    if (path) {
      OpenDialogFileName = *path;
      LoadDesign(*path);
    }
    Refresh();
  });
}

void TMainForm::OpenFile(const std::string& path) {
  OpenFiles({path});
}

void TMainForm::OpenFiles(const std::vector<std::string>& given) {
  // A picture dropped with its design goes along with it and is not a file left unopened.
  const std::vector<bool> beside = PicturesBesideTheirDesigns(given);
  std::vector<std::string> paths;
  for (size_t i = 0; i < given.size(); ++i) {
    if (!beside[i]) {
      paths.push_back(given[i]);
    }
  }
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
      View.SetStatusText(platform::FileName(FileName) + kLoadedSuffix + PictureText() +
                         NotOpenedText(paths.size() - 1));
    }
    Refresh();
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
  std::optional<DesignPicture> picture = PictureFinder().PictureBeside(path);
  const bool checksumValid = ChecksumValid(opened);
  const std::string rideType = DesignRideTypeName(opened);

  FileName = path;
  NamedAs = path;
  DoneSinceNamed.clear();
  View.SetCaption(CaptionText());
  RawData = std::move(opened.RawData);
  TrackData = std::move(opened.TrackData);
  Design = opened.State;
  AsOpenedTrackData = TrackData;
  AsOpenedDesign = Design;
  View.SetRideTypeText(rideType);
  View.SetRideTypeHint(rideType);
  // A maze shows its entry count too: a count left from the file before would mislead.
  View.SetNumTrackElementsText(ElementCountText(opened.RideType, Design.ElementCount));
  Picture = std::move(picture);
  OpenedChecksumValid = checksumValid;
  TrackLoaded = true;
  View.SetStatusText(platform::FileName(FileName) + kLoadedSuffix + PictureText());
  MirrorDone = false;
  ReverseDone = false;
}

void TMainForm::MirrorButtonClick() {
  TransformClick(Transform::Mirror);
}

void TMainForm::ReverseItemClick() {
  TransformClick(Transform::Reverse);
}

void TMainForm::TransformClick(Transform transform) {
  Guarded(View, [&] {
    View.SetStatusText("");
    const bool reverse = transform == Transform::Reverse;
    // A key of a disabled item may still reach here on some systems: nothing to reverse.
    if (reverse && (!TrackLoaded || IsMaze(TrackData) || ReverseDone)) {
      return;
    }
    // A piece without a sure reverse raises the error box and leaves the design as it was.
    TransformedDesign made = Transformed(MirrorDone || !reverse, ReverseDone || reverse);
    std::vector<Transform> done = DoneSinceNamed;
    done.push_back(transform);
    TrackData = std::move(made.TrackData);
    Design = made.State;
    FileName = MadeName(NamedAs, done);
    DoneSinceNamed = std::move(done);
    View.SetCaption(CaptionText());
    (reverse ? ReverseDone : MirrorDone) = true;
    // The chain lift is the reverse's to tell: a mirror after it moves no lift.
    const std::string chain = reverse && !made.ChainNote.empty() ? "; " + made.ChainNote : "";
    // What the sequel's design lost is told by every command that made it, as the CLI does.
    const std::string leftOut = made.LeftOutNote.empty() ? "" : "; " + made.LeftOutNote;
    View.SetStatusText(std::string(DoneStatusText(transform)) + chain + leftOut + ChecksumNote());
    Refresh();
  });
}

TransformedDesign TMainForm::Transformed(bool mirror, bool reverse) const {
  // The two commute: the order they were done in is in the name alone.
  std::vector<Transform> done;
  if (reverse) {
    done.push_back(Transform::Reverse);
  }
  if (mirror) {
    done.push_back(Transform::Mirror);
  }
  try {
    return TransformDesign(AsOpenedTrackData, AsOpenedDesign, done);
  } catch (const HoldsNoDesign& e) {
    throw DesignError(HoldsNoDesignText(platform::FileName(FileName), e.Reason));
  }
}

std::string TMainForm::ChecksumNote() const {
  if (OpenedChecksumValid) {
    return "";
  }
  std::vector<Transform> done;
  if (MirrorDone) {
    done.push_back(Transform::Mirror);
  }
  if (ReverseDone) {
    done.push_back(Transform::Reverse);
  }
  // Saved as it is, the design is made anew all the same.
  return "; " + ChecksumMismatchMadeText(done.empty() ? "saved design" : MadeWords(done));
}

void TMainForm::SaveItemClick() {
  Guarded(View, [&] {
    View.SetStatusText("");
    DialogStart start = StartOf(SaveDialogInitialDir, FileName);
    // A No to the question goes back to the dialog, where it was, as the system's own
    // question does.
    while (const auto path = View.RunSaveDialog(start.Folder, start.Name)) {
      // The files are made anew from the design as opened, taken through each command done
      // by the one operation every front-end takes, so TrackData keeps the design for a
      // further Save or command: the two commute, so their order changes only the name.
      const DesignFiles files =
          MadeFiles(Transformed(MirrorDone, ReverseDone), Picture ? &*Picture : nullptr, *path);
      const std::vector<FileThere> there = WhatIsThere(files);
      const std::vector<ReplacedFile> replaced =
          Replaced(files, there, WritingOver(there, Consent::Agreed));
      const bool agreed = replaced.empty() || View.AskToReplace(ReplaceQuestion(replaced));
      const Writing writing = WritingOver(there, agreed ? Consent::Agreed : Consent::Declined);
      if (writing.RefusedBy) {
        start = StartOf("", *path);
        continue;
      }
      FileName = *path;
      NamedAs = *path;
      DoneSinceNamed.clear();
      View.SetCaption(CaptionText());
      View.SetStatusText(platform::FileName(FileName) + kSavedSuffix +
                         SaveFiles(files, there, writing) + ChecksumNote());
      break;
    }
    Refresh();
  });
}

std::string TMainForm::PictureText() const {
  if (!Picture) {
    return "";
  }
  if (!Picture->Fault.empty()) {
    return "; " + PictureNotCarriedText(*Picture);
  }
  return std::string(", ") + std::string(kWithPictureText);
}

std::vector<FileThere> TMainForm::WhatIsThere(const DesignFiles& files) {
  // Looked up without regard to case: to the game an existing "vipermirror.td4" is the file
  // "ViperMirror.TD4" would replace, and one must not be written beside the other. Save
  // writes what the player asked for, so the bytes there are not compared.
  std::vector<FileThere> there;
  for (const SavedFile& f : files.Files) {
    there.push_back({platform::ExistingSpelling(f.Path), false});
  }
  return there;
}

std::vector<ReplacedFile> TMainForm::Replaced(const DesignFiles& files,
                                              const std::vector<FileThere>& there,
                                              const Writing& writing) {
  std::vector<ReplacedFile> replaced;
  for (size_t i = 0; i < files.Files.size() && !writing.RefusedBy; ++i) {
    if (writing.Files[i] == Fate::Replaced) {
      replaced.push_back({*there[i].Spelt, files.Files[i].Path});
    }
  }
  return replaced;
}

std::string TMainForm::SaveFiles(const DesignFiles& files, const std::vector<FileThere>& there,
                                 const Writing& writing) {
  const std::vector<ReplacedFile> replaced = Replaced(files, there, writing);
  const SavedFile& design = files.Files[0];
  platform::WholeFileBatch batch;
  batch.Stage(design.Path, design.Bytes.Data(), design.Bytes.Size(), platform::Overwrite::Allowed,
              ReplacesOtherSpelling(replaced, design.Path));
  std::string note = files.PictureNote.empty() ? "" : "; " + files.PictureNote;
  if (files.WithPicture()) {
    const SavedFile& p = files.Files[1];
    if (writing.Files[1] == Fate::Left) {
      note = "; " + PictureLeftText(*there[1].Spelt);
    } else {
      try {
        // One that came since it was looked for is left as well.
        batch.Stage(p.Path, p.Bytes.Data(), p.Bytes.Size(),
                    writing.Files[1] == Fate::Replaced ? platform::Overwrite::Allowed
                                                       : platform::Overwrite::Never,
                    ReplacesOtherSpelling(replaced, p.Path));
        note = std::string(" ") + std::string(kWithPictureText);
      } catch (const platform::TargetExists&) {
        note = "; " + PictureLeftText(p.Path);
      } catch (const platform::FileWriteError& e) {
        note = std::string("; ") + e.what();
      }
    }
  }
  const std::vector<platform::WholeFileBatch::Outcome> outcomes = batch.Commit();
  if (!outcomes[0].Error.empty()) {
    throw platform::FileWriteError(outcomes[0].Error);
  }
  if (outcomes.size() > 1 && !outcomes[1].Error.empty()) {
    note = outcomes[1].Exists ? "; " + PictureLeftText(outcomes[1].Path) : "; " + outcomes[1].Error;
  }
  return note;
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
  const auto order = ReverseDone ? preview::RowOrder::Reversed : preview::RowOrder::Kept;
  for (preview::PairText& pair : preview::PairTexts(before, now, order)) {
    if (!pair.Before.empty()) {
      contents.RowsAsOpened.push_back({std::move(pair.Before), pair.Changed});
    }
    if (!pair.After.empty()) {
      contents.RowsNow.push_back({std::move(pair.After), pair.Changed});
    }
  }
  return contents;
}

std::string TMainForm::CaptionText() const {
  return ProgramName + " - " + platform::FileName(FileName);
}

}  // namespace flipwright::app
