// Steam's list of libraries read from text: both forms Steam has written, what a hand
// may add, and every way the text can break or grow past a bound.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/steam_library.h"

namespace flipwright::platform {
namespace {

using Paths = std::optional<std::vector<std::string>>;
using namespace std::string_literals;

// Runs a table of library lists through SteamLibraryPaths and compares the paths it gives. Text
// that breaks the format or passes a bound must give nullopt, while well-formed text that names no
// library gives an empty list. The helpers build the texts whose size or depth depends on the
// reader's own limits, so the cases follow those constants when they change.
struct Case {
  const char* Name;
  std::string Text;
  Paths Expected;
};

const std::string kToday = R"("libraryfolders"
{
	"0"
	{
		"path"		"/home/p/.local/share/Steam"
		"label"		""
		"contentid"		"4390182391823"
		"apps"
		{
			"228980"		"398015"
			"path"		"/not/a/library"
		}
	}
	"1"
	{
		"label"		"games"
		"path"		"/mnt/games/Steam \"Library\" \\ 2"
	}
}
)";

// Nested(2) gives "libraryfolders" { "k" { "k" "v" } }: depth counts the open braces.
std::string Nested(int depth) {
  std::string text = "\"libraryfolders\"\n";
  for (int i = 0; i < depth; ++i) {
    text += "{ \"k\" ";
  }
  text += "\"v\"";
  for (int i = 0; i < depth; ++i) {
    text += " }";
  }
  return text;
}

std::string Repeated(const std::string& s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out += s;
  }
  return out;
}

std::string ManyLibraries(size_t n) {
  std::string text = "\"libraryfolders\" {";
  for (size_t i = 0; i < n; ++i) {
    text += " \"" + std::to_string(i) + "\" { \"path\" \"/l" + std::to_string(i) + "\" }";
  }
  return text + " }";
}

TEST(SteamLibraryPaths, ReadsEveryFormAndRefusesBrokenText) {
  // The list is cut at the limit, not refused, so the first kMaxSteamLibraries paths are expected
  // from a text with five more.
  std::vector<std::string> many;
  for (size_t i = 0; i < kMaxSteamLibraries; ++i) {
    many.push_back("/l" + std::to_string(i));
  }
  // The NUL case needs the s suffix, without which its text would end at the NUL. In the too-long
  // case the padding alone fills the byte limit, so the text before it goes over.
  const std::vector<Case> cases = {
      {"today's form", kToday,
       std::vector<std::string>{"/home/p/.local/share/Steam", "/mnt/games/Steam \"Library\" \\ 2"}},
      {"the older form, names in any case",
       "\"LibraryFolders\"\n{"
       "\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n\t\"ContentStatsID\"\t\t"
       "\"-1\"\n\t\"1\"\t\t\"D:\\\\SteamLibrary\"\n\t\"2\"\t\t\"/srv/steam\"\n}\n",
       std::vector<std::string>{"D:\\SteamLibrary", "/srv/steam"}},
      {"bare words, comments, conditions and other top entries",
       "// by hand\n\"other\" { \"1\" { path /no } }\nlibraryfolders { 0 { PATH /srv/a [$LINUX] } "
       "x { path /no } }\n",
       std::vector<std::string>{"/srv/a"}},
      {"an empty path and one holding a NUL are left out",
       "\"libraryfolders\" { \"0\" { \"path\" \"\" } \"1\" { \"label\" \"x\" } \"2\" \"/a\0b\" "
       "\"3\" \"/c\" }"s,
       std::vector<std::string>{"/c"}},
      {"no list of libraries", "\"other\" { \"0\" { \"path\" \"/a\" } }", std::nullopt},
      {"empty text", "", std::nullopt},
      {"an unclosed string", "\"libraryfolders\" { \"0\" { \"path\" \"/a", std::nullopt},
      {"an unclosed block", "\"libraryfolders\" { \"0\" { \"path\" \"/a\" }", std::nullopt},
      {"a stray close", "\"libraryfolders\" { } }", std::nullopt},
      {"a key without a value", "\"libraryfolders\" { \"0\" }", std::nullopt},
      {"a key without a value at the end", "\"libraryfolders\"", std::nullopt},
      {"an unclosed condition", "\"libraryfolders\" { [$WIN32 }", std::nullopt},
      {"as deep as allowed", Nested(kMaxLibraryListDepth), std::vector<std::string>{}},
      {"deeper than allowed", Nested(kMaxLibraryListDepth + 1), std::nullopt},
      {"too long", "\"libraryfolders\" { \"0\" \"/a\" }" + std::string(kMaxLibraryListBytes, ' '),
       std::nullopt},
      {"too many tokens",
       "\"libraryfolders\" {" + Repeated(" a b", kMaxLibraryListTokens / 2) + " }", std::nullopt},
      {"more libraries than taken", ManyLibraries(kMaxSteamLibraries + 5), many},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(SteamLibraryPaths(c.Text), c.Expected);
  }
}

}  // namespace
}  // namespace flipwright::platform
