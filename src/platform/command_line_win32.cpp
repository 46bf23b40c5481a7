// The command line's surroundings on Windows: wildcards come as typed, stdout is text,
// arguments are read from the wide-character command line.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <streambuf>

#include "platform/command_line.h"
#include "platform/file_system.h"
#include "platform/wide_text.h"

namespace flipwright::platform {

namespace {

// Writes to a console through WriteConsoleW, which shows every letter whatever the
// console's code page. A UTF-8 sequence cut by a flush waits for the rest of it.
class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : Console(console) {}

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      Pending.push_back(traits_type::to_char_type(c));
      if (c == '\n') {
        Flush();
      }
    }
    return traits_type::not_eof(c);
  }

  std::streamsize xsputn(const char* s, std::streamsize n) override {
    Pending.append(s, static_cast<size_t>(n));
    if (std::memchr(s, '\n', static_cast<size_t>(n)) != nullptr) {
      Flush();
    }
    return n;
  }

  int sync() override {
    Flush();
    return 0;
  }

 private:
  void Flush() {
    size_t end = Pending.size();
    // Back to the start of the last sequence; keep it if its continuation bytes are short.
    size_t start = end;
    while (start > 0 && end - start < 4 && (Pending[start - 1] & 0xC0) == 0x80) {
      --start;
    }
    if (start > 0) {
      const auto lead = static_cast<unsigned char>(Pending[start - 1]);
      const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
      if (length > end - (start - 1)) {
        end = start - 1;
      }
    }
    const std::wstring wide = WideText(std::string_view(Pending.data(), end));
    DWORD written = 0;
    if (!wide.empty()) {
      ::WriteConsoleW(Console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    }
    Pending.erase(0, end);
  }

  HANDLE Console;
  std::string Pending;
};

void ShowOnConsole(std::ostream& stream, DWORD which) {
  const HANDLE handle = ::GetStdHandle(which);
  DWORD mode = 0;
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !::GetConsoleMode(handle, &mode)) {
    return;  // a file or a pipe: its bytes stay UTF-8
  }
  stream.flush();
  // Never freed: the stream may still be flushed while the program ends.
  stream.rdbuf(new ConsoleBuffer(handle));
}

}  // namespace

bool ShellLeavesWildcards() {
  return true;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  }
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) {
    arguments.push_back(Utf8Text(wide[i]));
  }
  ::LocalFree(wide);
  return arguments;
}

void UseBinaryStandardOutput() {
  ::_setmode(::_fileno(stdout), _O_BINARY);
}

void ShowUtf8OnConsoles(std::ostream& out, std::ostream& err) {
  ShowOnConsole(out, STD_OUTPUT_HANDLE);
  ShowOnConsole(err, STD_ERROR_HANDLE);
}

}  // namespace flipwright::platform
