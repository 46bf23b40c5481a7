// The file system's facts on Windows, through its wide-character functions: the file
// opened, then asked what it is.
#include <windows.h>

#include "platform/file_system.h"
#include "platform/os_error.h"
#include "platform/wide_text.h"

namespace flipwright::platform {

namespace {

[[noreturn]] void Fail(DWORD err) {
  throw FileReadError(SystemErrorText(err));
}

}  // namespace

InputFile::InputFile(const std::string& path) {
  const std::wstring wide = WidePath(path);
  WIN32_FILE_ATTRIBUTE_DATA attributes{};
  if (::GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &attributes) &&
      (attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    // What Windows says to a program that opens a folder as a file.
    Fail(ERROR_ACCESS_DENIED);
  }
  // Another program may be writing the design; reading it is still allowed, as Explorer's
  // copy allows it.
  const HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    Fail(::GetLastError());
  }
  // A console, a printer port or a pipe is never read: reading one can wait or never end.
  if (::GetFileType(file) != FILE_TYPE_DISK) {
    ::CloseHandle(file);
    return;
  }
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file, &size)) {
    const DWORD err = ::GetLastError();
    ::CloseHandle(file);
    Fail(err);
  }
  File = file;
  TheKind = FileKind::Regular;
  TheSize = size.QuadPart > 0 ? static_cast<uint64_t>(size.QuadPart) : 0;
}

InputFile::~InputFile() {
  if (File != nullptr) {
    ::CloseHandle(File);
  }
}

size_t InputFile::Read(uint8_t* dest, size_t n) {
  if (File == nullptr) {
    Fail(ERROR_INVALID_HANDLE);
  }
  size_t got = 0;
  while (got < n) {
    const size_t left = n - got;
    const DWORD chunk = left > 0x10000000u ? 0x10000000u : static_cast<DWORD>(left);
    DWORD read = 0;
    if (!::ReadFile(File, dest + got, chunk, &read, nullptr)) {
      Fail(::GetLastError());
    }
    if (read == 0) {
      break;  // the end of the file
    }
    got += read;
  }
  return got;
}

PathKind KindOfPath(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(WidePath(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD err = ::GetLastError();
    return err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND ? PathKind::Missing
                                                                      : PathKind::Other;
  }
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::Folder : PathKind::Other;
}

std::string FolderIdentity(const std::string& path) {
  // The full path resolves "." and "..", "/" and doubled separators; the long path
  // replaces 8.3 names, such as an installer may have written into the registry.
  const std::wstring wide = WidePath(path);
  std::wstring full(::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
  const DWORD fullSize =
      ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (fullSize == 0 || fullSize >= full.size()) {
    return path;
  }
  full.resize(fullSize);
  std::wstring longPath(::GetLongPathNameW(full.c_str(), nullptr, 0), L'\0');
  const DWORD longSize =
      ::GetLongPathNameW(full.c_str(), longPath.data(), static_cast<DWORD>(longPath.size()));
  if (longSize != 0 && longSize < longPath.size()) {
    full = longPath.substr(0, longSize);
  }
  while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/')) {
    full.pop_back();
  }
  return CaseFolded(Utf8Text(full));
}

std::string FileName(const std::string& path) {
  const size_t separator = path.find_last_of("\\/:");
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string CaseFolded(const std::string& name) {
  std::wstring wide = WideText(name);
  if (wide.empty()) {
    return name;
  }
  // The invariant locale, as file systems fold: no language's own rules (a Turkish i).
  const auto size = static_cast<int>(wide.size());
  std::wstring upper(wide.size(), L'\0');
  if (::LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, wide.c_str(), size, upper.data(), size) !=
      size) {
    return name;
  }
  return Utf8Text(upper);
}

size_t FileNameLength(const std::string& name) {
  return WideText(name).size();  // what the file system is handed
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  const bool separated =
      !folder.empty() && (folder.back() == '\\' || folder.back() == '/' || folder.back() == ':');
  return separated ? folder + name : folder + "\\" + name;
}

std::vector<std::string> FilesInFolder(const std::string& folder) {
  std::vector<std::string> names;
  // A folder of "" is the working folder: "*" alone, not the drive's root.
  const std::string search = folder.empty() ? "*" : JoinPath(folder, "*");
  WIN32_FIND_DATAW found;
  const HANDLE find = ::FindFirstFileW(WidePath(search).c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) {
    return names;
  }
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      names.push_back(Utf8Text(found.cFileName));
    }
  } while (::FindNextFileW(find, &found));
  ::FindClose(find);
  return names;
}

}  // namespace flipwright::platform
