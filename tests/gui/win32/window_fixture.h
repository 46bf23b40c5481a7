// The fixture of the window tests: the program as a user starts it, with the game's key in
// a registry key of the test's own and the modal system boxes answered by the test.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "gui/win32/front_end.h"
#include "gui/win32/resource.h"
#include "harness.h"
#include "platform/track_folder_win32.h"
#include "support/test_files.h"

namespace flipwright::gui::testing {

// HKEY_CURRENT_USER\Software\FlipwrightTest\<random>\RollerCoaster Tycoon Setup, removed
// with its values when the test ends.
class TestGameKey {
 public:
  explicit TestGameKey(const std::string& leaf = "RollerCoaster Tycoon Setup")
      : Scope("Software\\FlipwrightTest\\" + std::to_string(std::random_device{}())),
        Path(Scope + "\\" + leaf) {}
  ~TestGameKey() {
    RegDeleteKeyA(HKEY_CURRENT_USER, Path.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, Scope.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\FlipwrightTest");  // only if now empty
  }
  TestGameKey(const TestGameKey&) = delete;
  TestGameKey& operator=(const TestGameKey&) = delete;

  void Write(DWORD type, const std::string& bytes, const char* value = "Path") {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, Path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, value, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                             static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }

  std::string Scope;
  std::string Path;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TheAnswers() = {};
    GameFolder = (Temp.Path / "Game").string();
    std::filesystem::create_directories(GameFolder + "\\Tracks");
    WriteGameKey();
    Lookup = MakeLookup();
    Front = std::make_unique<FrontEnd>(GetModuleHandleA(nullptr), *Lookup, FakeSystemCalls());
    ASSERT_TRUE(Front->Start(SW_SHOWNORMAL));
    SetForegroundWindow(Main());
    Pump(Window(), 50);
  }

  void TearDown() override {
    Front.reset();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }

  // The game's "Path": its folder, whose Tracks folder the dialogs start in.
  virtual void WriteGameKey() { Key.Write(REG_SZ, GameFolder + std::string(1, '\0')); }
  virtual std::unique_ptr<platform::TrackFolderLookup> MakeLookup() {
    return platform::MakeRegistryTrackFolderLookup(HKEY_CURRENT_USER, Key.Path);
  }

  MainWindow& Window() { return Front->Window(); }
  HWND Main() { return Window().Handle(); }
  HWND Control(int id) { return Window().Control(id); }
  std::string Caption() { return TextOf(Main()); }
  std::string Status() { return StatusText(Control(IDC_STATUSBAR)); }
  bool ItemEnabled(UINT id) {
    return (GetMenuState(Window().Menu(), id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
  }
  bool Enabled(int id) { return IsWindowEnabled(Control(id)) != FALSE; }

  // A menu item chosen, or a button pressed, as the system reports it to the window.
  void Command(WORD id) { SendMessageA(Main(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }
  void Click(WORD id) {
    SendMessageA(Main(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(Control(id)));
  }

  std::string Track(const std::string& name) { return GameFolder + "\\Tracks\\" + name; }

  test::TempDir Temp;
  std::string GameFolder;
  TestGameKey Key;
  std::unique_ptr<platform::TrackFolderLookup> Lookup;
  std::unique_ptr<FrontEnd> Front;
};

}  // namespace flipwright::gui::testing
