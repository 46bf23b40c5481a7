// Whole-file writes on Windows: a temporary file, flushed, then moved into place, every
// path through the wide-character functions.
#include <windows.h>

#include <iterator>
#include <string>

#include "platform/os_error.h"
#include "platform/whole_file.h"
#include "platform/wide_text.h"

namespace flipwright::platform {

struct WholeFileBatch::Entry {
  std::string Path;
  std::wstring WidePath;
  std::wstring Tmp;
  Overwrite Mode = Overwrite::Never;
  std::wstring Replaces;  // the same name spelt otherwise, which takes the new spelling
};

// Windows flushes each file by itself; the batch keeps no folders open.
struct WholeFileBatch::Folder {};

namespace {

[[noreturn]] void Fail(const std::string& path, DWORD err) {
  throw FileWriteError(CannotCreateText(path, SystemErrorText(err)));
}

}  // namespace

WholeFileBatch::WholeFileBatch() = default;

WholeFileBatch::~WholeFileBatch() {
  for (const auto& e : Entries) {
    DeleteFileW(e->Tmp.c_str());
  }
}

void WholeFileBatch::Stage(const std::string& path, const uint8_t* data, size_t size,
                           Overwrite overwrite, const std::string& replaces) {
  const std::wstring target = WidePath(path);
  // Windows takes the two spellings for one name already, so replaces is checked as the
  // target is; it only needs the new spelling once the file is in place.
  const DWORD attrs = GetFileAttributesW(target.c_str());
  if (attrs != INVALID_FILE_ATTRIBUTES) {
    if ((attrs & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      Fail(path, ERROR_ACCESS_DENIED);
    }
    if (overwrite == Overwrite::Never) {
      throw TargetExists(TargetExistsText(path));
    }
    if ((attrs & FILE_ATTRIBUTE_READONLY) != 0) {
      Fail(path, ERROR_ACCESS_DENIED);
    }
  }
  static unsigned counter = 0;
  std::wstring tmp;
  HANDLE h = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE; ++attempt) {
    // Measured by itself: the longer name may need the long-path prefix where the target
    // did not.
    tmp = WidePath(path + "." + std::to_string(GetCurrentProcessId()) + "." +
                   std::to_string(++counter) + ".tmp");
    h = CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                    nullptr);
    if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) {
      break;
    }
  }
  if (h == INVALID_HANDLE_VALUE) {
    Fail(path, GetLastError());
  }
  auto abandon = [&](DWORD err) {
    CloseHandle(h);
    DeleteFileW(tmp.c_str());
    Fail(path, err);
  };
  while (size > 0) {
    const DWORD chunk = size > 0x10000000u ? 0x10000000u : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!WriteFile(h, data, chunk, &written, nullptr)) {
      abandon(GetLastError());
    }
    data += written;
    size -= written;
  }
  // Windows has no flush of a whole volume for an ordinary user: each file is flushed
  // by itself before it may take its target's place.
  if (!FlushFileBuffers(h)) {
    abandon(GetLastError());
  }
  CloseHandle(h);
  Entries.push_back(std::make_unique<Entry>(
      Entry{path, target, tmp, overwrite,
            replaces.empty() || replaces == path ? std::wstring() : WidePath(replaces)}));
}

void WholeFileBatch::Unstage() {
  if (Entries.empty()) {
    return;
  }
  DeleteFileW(Entries.back()->Tmp.c_str());
  Entries.pop_back();
}

void WholeFileBatch::Discard(size_t index) {
  if (index >= Entries.size()) {
    return;
  }
  DeleteFileW(Entries[index]->Tmp.c_str());
  Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(index));
}

std::vector<WholeFileBatch::Outcome> WholeFileBatch::Commit(size_t count) {
  count = count < Entries.size() ? count : Entries.size();
  const auto end = Entries.begin() + static_cast<std::ptrdiff_t>(count);
  std::vector<std::unique_ptr<Entry>> entries(std::make_move_iterator(Entries.begin()),
                                              std::make_move_iterator(end));
  Entries.erase(Entries.begin(), end);
  std::vector<Outcome> outcomes(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = *entries[i];
    outcomes[i].Path = e.Path;
    const DWORD flags =
        MOVEFILE_WRITE_THROUGH | (e.Mode == Overwrite::Allowed ? MOVEFILE_REPLACE_EXISTING : 0);
    if (!MoveFileExW(e.Tmp.c_str(), e.WidePath.c_str(), flags)) {
      const DWORD err = GetLastError();
      DeleteFileW(e.Tmp.c_str());
      outcomes[i].Exists = err == ERROR_ALREADY_EXISTS || err == ERROR_FILE_EXISTS;
      outcomes[i].Error = outcomes[i].Exists ? TargetExistsText(e.Path)
                                             : CannotCreateText(e.Path, SystemErrorText(err));
    } else if (!e.Replaces.empty()) {
      // The file keeps the spelling of the one it replaced. A rename that changes only the
      // case does not change it under Wine, so it goes by a name of its own on the way;
      // should the second step fail, it takes back the name it had. Its bytes are the new
      // file's either way.
      const std::wstring aside = e.Tmp + L".case";
      if (MoveFileExW(e.Replaces.c_str(), aside.c_str(), 0) &&
          !MoveFileExW(aside.c_str(), e.WidePath.c_str(), 0)) {
        MoveFileExW(aside.c_str(), e.Replaces.c_str(), 0);
      }
    }
  }
  return outcomes;
}

}  // namespace flipwright::platform
