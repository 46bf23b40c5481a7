// The parser of libraryfolders.vdf: tokens, blocks, and the paths of the libraries.
#include "platform/steam_library.h"

#include "platform/ascii_names.h"

namespace flipwright::platform {

namespace {

enum class TokenKind { Text, Open, Close, End, Broken };

struct Token {
  TokenKind Kind = TokenKind::End;
  std::string Text;
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool EndsBareWord(char c) {
  return IsBlank(c) || c == '"' || c == '{' || c == '}';
}

bool IsNumber(std::string_view s) {
  if (s.empty() || s.size() > 9) {
    return false;
  }
  for (const char c : s) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

// Steam writes every key and value quoted, with "\\" and "\"" escaped; bare words, "//"
// comments and the "[$WIN32]" conditions of its other files are read too, so that a file
// edited by hand still parses.
class Tokens {
 public:
  explicit Tokens(std::string_view text) : Text(text) {}

  Token Next() {
    if (++Count > kMaxLibraryListTokens) {
      return {TokenKind::Broken, {}};
    }
    for (;;) {
      while (Pos < Text.size() && IsBlank(Text[Pos])) {
        ++Pos;
      }
      if (Text.substr(Pos, 2) == "//") {
        const size_t lineEnd = Text.find('\n', Pos);
        Pos = lineEnd == std::string_view::npos ? Text.size() : lineEnd + 1;
        continue;
      }
      if (Pos < Text.size() && Text[Pos] == '[') {
        const size_t close = Text.find(']', Pos);
        if (close == std::string_view::npos) {
          return {TokenKind::Broken, {}};
        }
        Pos = close + 1;
        continue;
      }
      break;
    }
    if (Pos >= Text.size()) {
      return {TokenKind::End, {}};
    }
    const char c = Text[Pos];
    if (c == '{') {
      ++Pos;
      return {TokenKind::Open, {}};
    }
    if (c == '}') {
      ++Pos;
      return {TokenKind::Close, {}};
    }
    Token token{TokenKind::Text, {}};
    if (c != '"') {
      while (Pos < Text.size() && !EndsBareWord(Text[Pos])) {
        token.Text += Text[Pos++];
      }
      return token;
    }
    ++Pos;
    while (Pos < Text.size()) {
      char d = Text[Pos++];
      if (d == '"') {
        return token;
      }
      if (d == '\\' && Pos < Text.size()) {
        const char e = Text[Pos++];
        d = e == 'n' ? '\n' : e == 't' ? '\t' : e;
      }
      token.Text += d;
    }
    return {TokenKind::Broken, {}};  // the file ends inside a string
  }

 private:
  std::string_view Text;
  size_t Pos = 0;
  size_t Count = 0;
};

struct Parser {
  explicit Parser(std::string_view text) : In(text) {}

  // Reads the value behind a top-level key: a text, or a block up to its "}". False when
  // the form breaks.
  bool TopValue(bool list) {
    const Token t = In.Next();
    if (t.Kind == TokenKind::Text) {
      return true;
    }
    return t.Kind == TokenKind::Open && Block(1, nullptr, list);
  }

  // The entries of a block whose "{" has been read, up to its "}". In the top list, each
  // numbered entry names a library; in a library's block, "path" does.
  bool Block(int depth, std::string* pathOfBlock, bool listLevel) {
    for (;;) {
      Token key = In.Next();
      if (key.Kind == TokenKind::Close) {
        return true;
      }
      if (key.Kind != TokenKind::Text) {
        return false;
      }
      const bool library = listLevel && IsNumber(key.Text);
      std::string text;
      std::string path;
      bool isText = false;
      {
        Token t = In.Next();
        if (t.Kind == TokenKind::Text) {
          text = std::move(t.Text);
          isText = true;
        } else if (t.Kind != TokenKind::Open || depth + 1 > kMaxLibraryListDepth ||
                   !Block(depth + 1, library ? &path : nullptr, false)) {
          return false;
        }
      }
      if (isText && pathOfBlock != nullptr && SameAsciiName(key.Text, "path")) {
        *pathOfBlock = text;
      }
      if (library) {
        Add(isText ? text : path);
      }
    }
  }

  void Add(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) {
      return;
    }
    if (Paths.size() < kMaxSteamLibraries) {
      Paths.push_back(path);
    }
  }

  Tokens In;
  std::vector<std::string> Paths;
};

}  // namespace

std::optional<std::vector<std::string>> SteamLibraryPaths(std::string_view vdfText) {
  if (vdfText.size() > kMaxLibraryListBytes) {
    return std::nullopt;
  }
  Parser parser(vdfText);
  bool found = false;
  // The file is a sequence of top-level entries; the list is the one named libraryfolders.
  for (;;) {
    Token key = parser.In.Next();
    if (key.Kind == TokenKind::End) {
      break;
    }
    if (key.Kind != TokenKind::Text) {
      return std::nullopt;
    }
    const bool list = !found && SameAsciiName(key.Text, "libraryfolders");
    if (!parser.TopValue(list)) {
      return std::nullopt;
    }
    found = found || list;
  }
  if (!found) {
    return std::nullopt;
  }
  return std::move(parser.Paths);
}

}  // namespace flipwright::platform
