// Steam's libraryfolders.vdf reader on arbitrary text: it ends on any input within its
// bounds, takes no empty path and none holding a NUL, and takes no more libraries than
// its limit; and a path written the way Steam escapes it reads back as it was written,
// wherever the list stands among other entries.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "platform/steam_library.h"

using namespace flipwright::platform;

namespace {

std::string SteamEscaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
    }
    out += c;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::optional<std::vector<std::string>> paths = SteamLibraryPaths(text);
  if (paths) {
    FUZZ_CHECK(paths->size() <= kMaxSteamLibraries);
    for (const std::string& p : *paths) {
      FUZZ_CHECK(!p.empty());
      FUZZ_CHECK(p.find('\0') == std::string::npos);
    }
  }

  // The input up to its first NUL as the path of the second library, in the form Steam
  // writes today, after an entry of another name.
  const std::string path(text.substr(0, text.find('\0')));
  const std::string vdf =
      "\"other\"\n{\n\t\"path\"\t\t\"/not/a/library\"\n}\n"
      "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/p/.local/share/Steam\"\n"
      "\t\t\"apps\"\n\t\t{\n\t\t\t\"285310\"\t\t\"1024\"\n\t\t}\n\t}\n\t\"1\"\n\t{\n"
      "\t\t\"label\"\t\t\"\"\n\t\t\"path\"\t\t\"" +
      SteamEscaped(path) + "\"\n\t}\n}\n";
  const std::optional<std::vector<std::string>> read = SteamLibraryPaths(vdf);
  FUZZ_CHECK(read);
  if (path.empty()) {
    FUZZ_CHECK(*read == std::vector<std::string>{"/home/p/.local/share/Steam"});
  } else {
    FUZZ_CHECK((*read == std::vector<std::string>{"/home/p/.local/share/Steam", path}));
  }
  return 0;
}
