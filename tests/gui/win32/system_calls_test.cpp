// The window's system calls as the shipped program makes them: each default is the system's
// own function, and the real dialogs and the real error box open and close.
#include "gui/win32/system_calls.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "gui/win32/front_end.h"
#include "harness.h"
#include "support/fake_view.h"

namespace flipwright::gui::testing {
namespace {

// Any function pointer in one comparable form; the cast through void (*)() is the one that
// the compiler accepts between unrelated function types without a warning.
template <typename F>
void (*Generic(F f))() {
  return reinterpret_cast<void (*)()>(f);
}

void (*Exported(const char* dll, const char* name))() {
  HMODULE module = LoadLibraryA(dll);
  EXPECT_NE(module, nullptr) << dll;
  return module == nullptr ? nullptr : Generic(GetProcAddress(module, name));
}

TEST(SystemCallsTest, DefaultsAreTheSystemsOwnFunctions) {
  const SystemCalls calls{};
  EXPECT_EQ(Generic(calls.ShowOpenDialog), Exported("comdlg32.dll", "GetOpenFileNameW"));
  EXPECT_EQ(Generic(calls.ShowSaveDialog), Exported("comdlg32.dll", "GetSaveFileNameW"));
  EXPECT_EQ(Generic(calls.LastDialogError), Exported("comdlg32.dll", "CommDlgExtendedError"));
  EXPECT_EQ(Generic(calls.ShowMessageBox), Exported("user32.dll", "MessageBoxW"));
}

// The window with the system's real calls, as the shipped program makes it. Each box is
// closed with the key a user would press: a pointer left uninitialised would end the
// program at the call instead.
class RealCallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Front = std::make_unique<FrontEnd>(GetModuleHandleA(nullptr), Lookup);
    ASSERT_TRUE(Front->Start(SW_SHOWNORMAL));
    SetForegroundWindow(Front->Window().Handle());
    Pump(Front->Window(), 50);
  }
  void TearDown() override { Front.reset(); }

  // Steps for the modal loop: wait for the box titled title, bring it forward, press key.
  std::unique_ptr<ModalScript> CloseWith(const std::string& title, WORD key) {
    auto box = std::make_shared<HWND>(nullptr);
    return std::make_unique<ModalScript>(
        std::vector<std::function<bool()>>{[box, title] {
                                             *box = ShownDialogTitled(title);
                                             return *box != nullptr;
                                           },
                                           [box] {
                                             SetForegroundWindow(*box);
                                             return GetForegroundWindow() == *box;
                                           },
                                           [this, box, title, key] {
                                             Seen = title;
                                             PressKeys({key});
                                             return true;
                                           }});
  }

  test::FakeTrackFolder Lookup;  // no game installed
  std::unique_ptr<FrontEnd> Front;
  std::string Seen;
};

TEST_F(RealCallsTest, TheOpenDialogOpensAndEscapeCancelsIt) {
  const auto script = CloseWith("Open", VK_ESCAPE);
  EXPECT_EQ(Front->Window().RunOpenDialog("", ""), std::nullopt);
  EXPECT_TRUE(script->Finished());
  EXPECT_EQ(Seen, "Open");
}

TEST_F(RealCallsTest, TheSaveDialogOpensAndEscapeCancelsIt) {
  const auto script = CloseWith("Save As", VK_ESCAPE);
  EXPECT_EQ(Front->Window().RunSaveDialog("", "Wild MouseMirror.TD4"), std::nullopt);
  EXPECT_TRUE(script->Finished());
  EXPECT_EQ(Seen, "Save As");
}

TEST_F(RealCallsTest, TheErrorBoxOpensAndEnterClosesIt) {
  const auto script = CloseWith("Flipwright", VK_RETURN);
  Front->Window().ShowError("Cannot open file C:\\missing.TD4");
  EXPECT_TRUE(script->Finished());
  EXPECT_EQ(Seen, "Flipwright");
}

}  // namespace
}  // namespace flipwright::gui::testing
