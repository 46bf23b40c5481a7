// The parser of Wine's registry text.
#include "platform/wine_registry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace flipwright::platform {
namespace {

// The start of a system.reg as Wine writes it, and the game's key with a value line.
const std::string kHeader =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to \\\\Machine\n"
    "\n"
    "#arch=win32\n"
    "\n"
    "[Software\\\\Classes\\\\.td4] 1700000000\n"
    "#time=1d9f0e1a2b3c4d5\n"
    "@=\"RCT.Track\"\n"
    "\n";

// The text is in file form: four backslashes in the C++ literal are two in the registry text,
// which the parser reads as one. Callers leave the last newline off their lines, since it is added
// here.
std::string GameKey(const std::string& lines) {
  return "[Software\\\\Fish Technology Group\\\\RollerCoaster Tycoon Setup] 1700000001\n"
         "#time=1d9f0e1a2b3c4d6\n" +
         lines + "\n";
}

// Has no "#time" line, so the cases that use it also show that a key is read without one.
std::string WowKey(const std::string& lines) {
  return "[Software\\\\Wow6432Node\\\\Fish Technology Group\\\\RollerCoaster Tycoon Setup] "
         "1700000002\n" +
         lines + "\n";
}

// Expected is nullopt when neither of the game's keys is in the text, and empty when a key is
// there but its Path is missing or empty.
struct PathCase {
  const char* Label;
  std::string Text;
  std::optional<std::string> Expected;
};

TEST(WineRegistry, ReadsTheGamePathWhereverTheInstallerPutIt) {
  // Carries a Path of its own, so a parser that ran on past the end of a section would return
  // C:\Other where the cases expect "" or nullopt.
  const std::string otherKey = "[Software\\\\Other] 1700000003\n\"Path\"=\"C:\\\\Other\"\n\n";
  // The direct key wins by rank, not by position: in "the direct key first" it stands second in
  // the text. The hex bytes are little-endian pairs, so 43,00,3a,00 is "C:", and a 00,00 pair ends
  // the text: 41,00,00,00,42,00 gives "A" and drops the B.
  const std::vector<PathCase> cases = {
      {"path", kHeader + GameKey(R"("Path"="C:\\Games\\RCT")"), R"(C:\Games\RCT)"},
      {"final separator", kHeader + GameKey(R"("Path"="C:\\Games\\RCT\\")"), R"(C:\Games\RCT\)"},
      {"among other values",
       kHeader + GameKey("\"Language\"=dword:00000001\n\"Path\"=\"C:\\\\RCT\"\n\"X\"=\"y\""),
       R"(C:\RCT)"},
      {"key without Path", kHeader + GameKey(R"("Language"=dword:00000001)") + otherKey, ""},
      {"empty Path", kHeader + GameKey(R"("Path"="")"), ""},
      {"no key", kHeader + otherKey, std::nullopt},
      {"a key of a similar name",
       kHeader + "[Software\\\\Fish Technology Group\\\\RollerCoaster Tycoon Setup 2] 1\n"
                 "\"Path\"=\"C:\\\\RCT2\"\n",
       std::nullopt},
      {"empty file", "", std::nullopt},
      {"only under Wow6432Node", kHeader + WowKey(R"("Path"="C:\\Wow\\RCT")"), R"(C:\Wow\RCT)"},
      {"the direct key first",
       kHeader + WowKey(R"("Path"="C:\\Wow")") + GameKey(R"("Path"="C:\\Direct")"), R"(C:\Direct)"},
      {"Wow6432Node when the direct key has no Path",
       kHeader + GameKey(R"("X"="y")") + WowKey(R"("Path"="C:\\Wow")"), R"(C:\Wow)"},
      {"names in any case",
       kHeader + "[software\\\\FISH TECHNOLOGY GROUP\\\\rollercoaster tycoon setup] 1\n"
                 "\"PATH\"=\"C:\\\\RCT\"\n",
       R"(C:\RCT)"},
      {"expandable, as stored", kHeader + GameKey(R"("Path"=str(2):"%ProgramFiles%\\RCT")"),
       R"(%ProgramFiles%\RCT)"},
      {"CRLF lines",
       "WINE REGISTRY Version 2\r\n\r\n[Software\\\\Fish Technology Group\\\\RollerCoaster "
       "Tycoon Setup] 1\r\n\"Path\"=\"C:\\\\RCT\"\r\n",
       R"(C:\RCT)"},
      // A string value Wine could not write as text: UTF-16LE bytes, over two lines.
      {"text written as bytes",
       kHeader + GameKey("\"Path\"=hex(2):43,00,3a,00,5c,00,\\\n  52,00,43,00,54,00,00,00"),
       R"(C:\RCT)"},
      {"plain text written as bytes", kHeader + GameKey("\"Path\"=hex(1):41,00,00,00,42,00"), "A"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.Label);
    EXPECT_EQ(ReadGamePath(c.Text), c.Expected);
  }
}

// A Path that is present but unreadable must throw; returning "" would make it look like a key
// without one.
TEST(WineRegistry, RefusesAPathThatIsNotText) {
  // Some are well formed but of a type that is not a string, even where the bytes would spell
  // text; the rest are broken, such as a missing quote, a missing colon or a lone hex digit.
  const std::vector<std::string> values = {
      "dword:00000001",
      "hex:43,00,3a,00",
      "str(7):\"C:\\\\RCT\"",
      "hex(7):43,00,00,00",
      "hex(4):01,00,00,00",
      "qword:1",
      "\"C:\\\\unterminated",
      "str(2)\"C:\\\\RCT\"",
      "hex(2):4",
      "",
  };
  for (const std::string& value : values) {
    SCOPED_TRACE(value);
    EXPECT_THROW(ReadGamePath(kHeader + GameKey("\"Path\"=" + value)), RegistryError);
  }
}

TEST(WineRegistry, TheWrongTypeNamesTheValue) {
  try {
    ReadGamePath(kHeader + GameKey("\"Path\"=dword:00000001"));
    // Without this, a call that returned normally would pass the test.
    FAIL() << "no error";
  } catch (const RegistryError& e) {
    EXPECT_EQ(std::string(e.what()), "Invalid data type for 'Path'");
  }
}

TEST(WineRegistry, ParsesEscapesInStrings) {
  // Stored is the text between the quotes in the file, Text the UTF-8 expected. For the pair, d83c
  // and dfa2 give 0x10000 + (0x3c << 10) + 0x3a2 = U+1F3A2. A backslash before a letter with no
  // meaning is dropped.
  const struct {
    const char* Stored;
    std::string Text;
  } cases[] = {
      {R"(C:\\Games)", "C:\\Games"},
      {R"(say \"hi\")", "say \"hi\""},
      {R"(a\nb\tc\rd)", "a\nb\tc\rd"},
      {R"(\[\])", "[]"},
      {R"(\x41\x42)", "AB"},
      {R"(caf\x00e9)", "caf\xC3\xA9"},        // UTF-16 code unit to UTF-8
      {R"(\xe9t\xe9)", "\xC3\xA9t\xC3\xA9"},  // fewer than four digits
      {R"(\x20acZ)",
       "\xE2\x82\xAC"
       "Z"},                                    // at most four digits
      {R"(\xd83c\xdfa2)", "\xF0\x9F\x8E\xA2"},  // a surrogate pair
      {R"(\xd83cX)",
       "\xEF\xBF\xBD"
       "X"},                 // a lone surrogate
      {R"(\101\7)", "A\a"},  // octal
      {R"(ab\0cd)", "ab"},   // text ends at its first NUL
      {R"(\xg)", "xg"},
      {R"(\q)", "q"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored);
    const std::string text = "[Software\\\\Game] 1\n\"Value\"=\"" + std::string(c.Stored) + "\"\n";
    EXPECT_EQ(ReadRegistryString(text, R"(Software\Game)", "Value"), c.Text);
  }
}

TEST(WineRegistry, ParsesEscapesInKeyNames) {
  // The escaped bracket after the 1 belongs to the name; the bare one after it closes the key. The
  // lookup below takes the name unescaped.
  const std::string text = "[Software\\\\Caf\\x00e9 \\[1\\]] 1\n\"Value\"=\"found\"\n";
  EXPECT_EQ(ReadRegistryString(text, "Software\\Caf\xC3\xA9 [1]", "Value"), "found");
}

}  // namespace
}  // namespace flipwright::platform
