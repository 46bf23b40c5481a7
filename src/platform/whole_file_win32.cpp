#include <windows.h>

#include <string>

#include "platform/os_error.h"
#include "platform/whole_file.h"

namespace flipwright::platform {

namespace {

[[noreturn]] void Fail(const std::string& path, DWORD err) {
  throw FileWriteError(CannotCreateText(path, SystemErrorText(err)));
}

}  // namespace

bool PathExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void WriteWholeFile(const std::string& path, const uint8_t* data, size_t size,
                    Overwrite overwrite) {
  const DWORD attrs = GetFileAttributesA(path.c_str());
  if (attrs != INVALID_FILE_ATTRIBUTES) {
    if ((attrs & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      Fail(path, ERROR_ACCESS_DENIED);
    }
    if (overwrite == Overwrite::Never) {
      throw TargetExists(CannotCreateText(path, "the file already exists"));
    }
    if ((attrs & FILE_ATTRIBUTE_READONLY) != 0) {
      Fail(path, ERROR_ACCESS_DENIED);
    }
  }
  static unsigned counter = 0;
  std::string tmp;
  HANDLE h = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE; ++attempt) {
    tmp = path + "." + std::to_string(GetCurrentProcessId()) + "." + std::to_string(++counter) +
          ".tmp";
    h = CreateFileA(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                    nullptr);
    if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) {
      break;
    }
  }
  if (h == INVALID_HANDLE_VALUE) {
    Fail(path, GetLastError());
  }
  auto abandon = [&](DWORD err) {
    DeleteFileA(tmp.c_str());
    Fail(path, err);
  };
  while (size > 0) {
    const DWORD chunk = size > 0x10000000u ? 0x10000000u : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!WriteFile(h, data, chunk, &written, nullptr)) {
      const DWORD err = GetLastError();
      CloseHandle(h);
      abandon(err);
    }
    data += written;
    size -= written;
  }
  if (!FlushFileBuffers(h)) {
    const DWORD err = GetLastError();
    CloseHandle(h);
    abandon(err);
  }
  CloseHandle(h);
  const DWORD flags =
      MOVEFILE_WRITE_THROUGH | (overwrite == Overwrite::Allowed ? MOVEFILE_REPLACE_EXISTING : 0);
  if (!MoveFileExA(tmp.c_str(), path.c_str(), flags)) {
    const DWORD err = GetLastError();
    if (err == ERROR_ALREADY_EXISTS || err == ERROR_FILE_EXISTS) {
      DeleteFileA(tmp.c_str());
      throw TargetExists(CannotCreateText(path, "the file already exists"));
    }
    abandon(err);
  }
}

}  // namespace flipwright::platform
