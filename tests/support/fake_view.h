// The window logic's surroundings, faked for tests without a display.
//   FakeView          a window that keeps what the logic shows, answers the dialogs from a
//                     script and logs every call in order, so a test can tell what a command
//                     did and when
//   FakeTrackFolder   the game's track-folder look-up, scripted: a folder, none, or an error
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/commands.h"
#include "app/main_form.h"
#include "app/view.h"
#include "platform/track_folder.h"

namespace flipwright::test {

class FakeView : public app::MainFormView {
 public:
  std::string Caption;
  std::string RideTypeText;
  std::string RideTypeHint;
  std::string NumTrackElementsText;
  std::string StatusText;
  // Each command that FormPaint sets, by its component: a widget starts enabled, and only
  // FormPaint may change that. A repaint does not: the form applies the rule itself before
  // it asks for one.
  std::map<std::string, bool> Enabled = AllEnabled();
  std::optional<std::map<std::string, bool>> EnabledAtRepaint;  // as the last repaint found it

  // What the user picks in each dialog, in turn; a dialog with no answer left fails.
  std::deque<std::optional<std::string>> OpenAnswers;
  std::deque<std::optional<std::string>> SaveAnswers;
  std::vector<std::string> OpenDialogDirs;   // the folder each open dialog started in
  std::vector<std::string> OpenDialogNames;  // the name each open dialog offered
  std::vector<std::pair<std::string, std::string>> SaveDialogCalls;  // folder, name offered
  // The next dialog cannot be shown and fails with this code, as a system's dialog may.
  std::optional<unsigned long> DialogFailure;
  std::vector<std::string> Errors;
  // The answers to Save's replace questions, in turn (true for Yes), and the questions.
  std::deque<bool> ReplaceAnswers;
  std::vector<std::string> ReplaceQuestions;
  std::vector<std::string> Log;
  int AboutShown = 0;
  std::vector<app::DesignDialogContents> DesignDialogs;
  int Closed = 0;

  void SetCaption(const std::string& text) override {
    Caption = text;
    Log.push_back("caption");
  }
  void SetRideTypeText(const std::string& text) override {
    RideTypeText = text;
    Log.push_back("ride type");
  }
  void SetRideTypeHint(const std::string& text) override { RideTypeHint = text; }
  void SetNumTrackElementsText(const std::string& text) override {
    NumTrackElementsText = text;
    Log.push_back("count");
  }
  void SetStatusText(const std::string& text) override {
    StatusText = text;
    Log.push_back("status:" + text);
  }
  void SetEnabled(const app::CommandRow& command, bool enabled) override {
    Enabled[std::string(command.Component)] = enabled;
  }
  void Repaint() override {
    Log.push_back("repaint");
    EnabledAtRepaint = Enabled;
  }
  std::optional<std::string> RunOpenDialog(const std::string& folder,
                                           const std::string& name) override {
    Log.push_back("open dialog");
    OpenDialogDirs.push_back(folder);
    OpenDialogNames.push_back(name);
    Fail();
    return Answer(OpenAnswers);
  }
  std::optional<std::string> RunSaveDialog(const std::string& folder,
                                           const std::string& name) override {
    Log.push_back("save dialog");
    SaveDialogCalls.emplace_back(folder, name);
    Fail();
    return Answer(SaveAnswers);
  }
  void ShowError(const std::string& text) override {
    Errors.push_back(text);
    Log.push_back("error");
  }
  bool AskToReplace(const std::string& question) override {
    ReplaceQuestions.push_back(question);
    Log.push_back("replace question");
    if (ReplaceAnswers.empty()) {
      throw std::logic_error("a replace question that the test did not expect: " + question);
    }
    const bool yes = ReplaceAnswers.front();
    ReplaceAnswers.pop_front();
    return yes;
  }
  void ShowAboutBox() override {
    ++AboutShown;
    Log.push_back("about");
  }
  void ShowDesignDialog(const app::DesignDialogContents& contents) override {
    DesignDialogs.push_back(contents);
    Log.push_back("design");
  }
  void Close() override {
    ++Closed;
    Log.push_back("close");
  }

  bool SaveEnabled() const { return Enabled.at("SaveBtn") && Enabled.at("SaveItem"); }
  bool SaveDisabled() const { return !Enabled.at("SaveBtn") && !Enabled.at("SaveItem"); }
  bool MirrorEnabled() const { return Enabled.at("MirrorButton"); }

  static std::map<std::string, bool> AllEnabled() {
    std::map<std::string, bool> enabled;
    for (const app::CommandRow& row : app::kMainFormCommands) {
      if (row.When != app::EnabledWhen::Always) {
        enabled[std::string(row.Component)] = true;
      }
    }
    return enabled;
  }

 private:
  void Fail() {
    if (DialogFailure) {
      const unsigned long code = *DialogFailure;
      DialogFailure.reset();
      throw app::FileDialogFailed(code);
    }
  }
  static std::optional<std::string> Answer(std::deque<std::optional<std::string>>& answers) {
    if (answers.empty()) {
      throw std::logic_error("a dialog ran that the test did not expect");
    }
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// The registry look-up, scripted: a folder, none, or an error.
class FakeTrackFolder : public platform::TrackFolderLookup {
 public:
  FakeTrackFolder() = default;
  explicit FakeTrackFolder(const std::optional<std::string>& folder) : Folder(folder) {}

  std::optional<std::string> Folder;
  std::optional<std::string> Error;  // raised as a RegistryError when set
  int Calls = 0;

  std::optional<std::string> TrackFolder() override {
    ++Calls;
    if (Error) {
      throw platform::RegistryError(*Error);
    }
    return Folder;
  }
};

}  // namespace flipwright::test
