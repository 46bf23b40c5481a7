// The Windows registry look-up of the game's track folder, with its root key and key path
// open to the caller, so that a test can point it at a key of its own making instead of
// the machine's.
#pragma once

#include <memory>
#include <string>

#include "platform/track_folder.h"

struct HKEY__;  // the registry's key handle type, as <windows.h> declares it

namespace flipwright::platform {

// The look-up of "Path" under root\keyPath; MakeTrackFolderLookup gives the one of
// HKEY_LOCAL_MACHINE and kGameKey.
std::unique_ptr<TrackFolderLookup> MakeRegistryTrackFolderLookup(HKEY__* root, std::string keyPath);

}  // namespace flipwright::platform
