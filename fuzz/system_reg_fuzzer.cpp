// The Wine system.reg reader on arbitrary text: it may refuse a value, but only with
// RegistryError; it finds a key whatever the case of its name; and a value written the
// way Wine escapes it reads back as it was written. The path mapping of what it reads
// keeps the path's length and leaves no "\" in it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/track_folder_wine.h"
#include "platform/wine_registry.h"

using namespace flipwright::platform;

namespace {

std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return u;
}

// The outcome of one read: the value, nothing, or the refusal.
struct Outcome {
  bool refused = false;
  std::optional<std::string> value;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

template <typename Read>
Outcome Try(Read&& read) {
  Outcome o;
  try {
    o.value = read();
  } catch (const RegistryError&) {
    o.refused = true;
  }
  return o;
}

// Escapes ASCII text as Wine writes a string: quote and backslash escaped, control
// characters as four-digit \x escapes so that a following hex digit cannot join them.
std::string WineEscaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%04x", static_cast<unsigned>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

void CheckMapping(const std::string& windowsPath) {
  const auto mapped = UnixPathOf(windowsPath, [](char drive) -> std::optional<std::string> {
    if (drive == 'c') {
      return std::string("/prefix/drive_c");
    }
    return std::nullopt;
  });
  if (!mapped) {
    return;
  }
  FUZZ_CHECK(mapped->rfind("/prefix/drive_c/", 0) == 0);
  FUZZ_CHECK(mapped->find('\\') == std::string::npos);
  const std::string rest = windowsPath.substr(2);
  const size_t expected = 15 + rest.size() + (rest.empty() || (rest[0] != '\\' && rest[0] != '/'));
  FUZZ_CHECK(mapped->size() == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const Outcome game = Try([&] { return ReadGamePath(text); });
  const Outcome plain = Try([&] { return ReadRegistryString(text, kGameKey, kPathValue); });
  const Outcome shouted =
      Try([&] { return ReadRegistryString(text, Upper(kGameKey), Upper(kPathValue)); });
  FUZZ_CHECK(plain == shouted);
  if (plain.value && !plain.value->empty()) {
    FUZZ_CHECK(game == plain);  // the game's own key comes before its Wow6432Node twin
  }
  for (const Outcome* o : {&game, &plain}) {
    if (o->value) {
      FUZZ_CHECK(o->value->find('\0') == std::string::npos);
      CheckMapping(*o->value);
    }
  }

  // The input, made ASCII, as the value of the game's key between other keys and values.
  std::string value(text.substr(0, text.find('\0')));
  for (char& c : value) {
    c = static_cast<char>(c & 0x7F);
  }
  value = value.substr(0, value.find('\0'));
  const std::string reg =
      "WINE REGISTRY Version 2\n\n[Software\\\\Other] 1700000000\n\"Path\"=\"x\"\n\n"
      "[Software\\\\Fish Technology Group\\\\RollerCoaster Tycoon Setup] 1\n"
      "#time=1d9a1b2c3d4e5f6\n\"Version\"=dword:00000001\n\"Path\"=\"" +
      WineEscaped(value) + "\"\n\n[Software\\\\Zzz]\n";
  const auto read = ReadGamePath(reg);
  FUZZ_CHECK(read && *read == value);
  return 0;
}
