// The track-folder look-up on Windows: the game's key in the registry.
#include "platform/track_folder_win32.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/wide_text.h"

namespace flipwright::platform {

namespace {

struct KeyCloser {
  HKEY Key;
  ~KeyCloser() { RegCloseKey(Key); }
};

// The value as stored: REG_EXPAND_SZ too is taken without expanding its variables. The
// wide form holds a folder whose name the code page cannot spell.
std::string ReadText(HKEY key, std::string_view valueName) {
  const std::wstring wideName = WideText(valueName);
  std::vector<wchar_t> buffer(MAX_PATH + 1);
  for (int attempt = 0; attempt < 4; ++attempt) {
    DWORD type = 0;
    // One character is kept back for a terminating NUL, which a stored value may lack.
    auto size = static_cast<DWORD>((buffer.size() - 1) * sizeof(wchar_t));
    const LONG rc = RegQueryValueExW(key, wideName.c_str(), nullptr, &type,
                                     reinterpret_cast<BYTE*>(buffer.data()), &size);
    if (rc == ERROR_FILE_NOT_FOUND) {
      return "";
    }
    if (rc == ERROR_MORE_DATA) {
      // The value may still grow before the next try; an odd size is rounded up.
      buffer.resize(size / sizeof(wchar_t) + 2);
      continue;
    }
    if (rc != ERROR_SUCCESS) {
      break;
    }
    if (type != REG_SZ && type != REG_EXPAND_SZ) {
      throw WrongTypeError(valueName);
    }
    buffer[size / sizeof(wchar_t)] = L'\0';
    return Utf8Text(buffer.data());  // up to the first NUL
  }
  throw UnreadableError(valueName);
}

class RegistryTrackFolderLookup : public TrackFolderLookup {
 public:
  RegistryTrackFolderLookup(HKEY root, std::string keyPath)
      : Root(root), KeyPath(std::move(keyPath)) {}

  std::optional<std::string> TrackFolder() override {
    std::optional<std::string> path = ReadRegistryText(Root, KeyPath, kPathValue);
    if (!path) {
      return std::nullopt;
    }
    return WithTracksFolder(*path);
  }

 private:
  HKEY Root;
  std::string KeyPath;
};

}  // namespace

std::optional<std::string> ReadRegistryText(HKEY__* root, const std::string& keyPath,
                                            std::string_view valueName) {
  HKEY key = nullptr;
  // Read access alone: the program never writes the key, and a user without administrator
  // rights, who may not open HKEY_LOCAL_MACHINE for writing, must still find the game's
  // folder.
  if (RegOpenKeyExW(root, WideText(keyPath).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  const KeyCloser closer{key};
  return ReadText(key, valueName);
}

std::unique_ptr<TrackFolderLookup> MakeRegistryTrackFolderLookup(HKEY__* root,
                                                                 std::string keyPath) {
  return std::make_unique<RegistryTrackFolderLookup>(root, std::move(keyPath));
}

}  // namespace flipwright::platform
