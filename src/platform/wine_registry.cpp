// The parser of Wine's registry text: keys, values, escapes and the types of string data.
#include "platform/wine_registry.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "platform/ascii_names.h"

namespace flipwright::platform {

namespace {

// Wine registry files are ASCII (every other character is escaped), and key and value
// names compare without regard to case, as in the registry itself.
int HexDigit(char c) {
  unsigned digit = 0;
  const auto [end, error] = std::from_chars(&c, &c + 1, digit, 16);
  return error == std::errc{} && end == &c + 1 ? static_cast<int>(digit) : -1;
}

// Builds UTF-8 text from the UTF-16 code units of the escapes and the file's own bytes,
// up to the first NUL, as the registry's readers do.
class TextBuilder {
 public:
  void Unit(uint32_t unit) {
    if (Ended) {
      return;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      FlushHigh();
      High = unit;
      return;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      if (High != 0) {
        const uint32_t cp = 0x10000 + ((High - 0xD800) << 10) + (unit - 0xDC00);
        High = 0;
        CodePoint(cp);
      } else {
        CodePoint(0xFFFD);
      }
      return;
    }
    FlushHigh();
    if (unit == 0) {
      Ended = true;
      return;
    }
    CodePoint(unit);
  }

  void Byte(char b) {
    if (Ended) {
      return;
    }
    FlushHigh();
    if (b == '\0') {
      Ended = true;
      return;
    }
    Out += b;
  }

  std::string Take() {
    FlushHigh();
    return std::move(Out);
  }

 private:
  void FlushHigh() {
    if (High != 0) {
      High = 0;
      CodePoint(0xFFFD);  // a lone surrogate
    }
  }

  void CodePoint(uint32_t cp) {
    if (cp < 0x80) {
      Out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      Out += static_cast<char>(0xC0 | (cp >> 6));
      Out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      Out += static_cast<char>(0xE0 | (cp >> 12));
      Out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      Out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      Out += static_cast<char>(0xF0 | (cp >> 18));
      Out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      Out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      Out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  std::string Out;
  uint32_t High = 0;
  bool Ended = false;
};

// Reads an escaped string from text at pos (just behind its opening delimiter) up to the
// unescaped closing delimiter, and leaves pos behind it. The escapes are Wine's: \a \b \e
// \f \n \r \t \v, \x with up to four hex digits (a UTF-16 code unit), \ with up to three
// octal digits, and \ before any other character for that character. False when the text
// ends first.
bool ParseEscaped(std::string_view text, size_t& pos, char close, std::string& out) {
  TextBuilder built;
  while (pos < text.size()) {
    const char c = text[pos++];
    if (c == close) {
      out = built.Take();
      return true;
    }
    if (c == '\n') {
      return false;  // Wine writes every string on one line.
    }
    if (c != '\\') {
      built.Byte(c);
      continue;
    }
    if (pos >= text.size()) {
      return false;
    }
    const char e = text[pos++];
    switch (e) {
      case 'a':
        built.Unit('\a');
        break;
      case 'b':
        built.Unit('\b');
        break;
      case 'e':
        built.Unit(0x1B);
        break;
      case 'f':
        built.Unit('\f');
        break;
      case 'n':
        built.Unit('\n');
        break;
      case 'r':
        built.Unit('\r');
        break;
      case 't':
        built.Unit('\t');
        break;
      case 'v':
        built.Unit('\v');
        break;
      case 'x': {
        uint32_t unit = 0;
        int digits = 0;
        while (digits < 4 && pos < text.size() && HexDigit(text[pos]) >= 0) {
          unit = unit * 16 + static_cast<uint32_t>(HexDigit(text[pos++]));
          ++digits;
        }
        if (digits == 0) {
          built.Byte('x');
        } else {
          built.Unit(unit);
        }
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          uint32_t unit = static_cast<uint32_t>(e - '0');
          for (int digits = 1;
               digits < 3 && pos < text.size() && text[pos] >= '0' && text[pos] <= '7'; ++digits) {
            unit = unit * 8 + static_cast<uint32_t>(text[pos++] - '0');
          }
          built.Unit(unit);
        } else if (e == '\n') {
          return false;
        } else {
          built.Byte(e);
        }
        break;
    }
  }
  return false;
}

void SkipBlanks(std::string_view text, size_t& pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
    ++pos;
  }
}

bool Consume(std::string_view text, size_t& pos, std::string_view word) {
  if (text.substr(pos, word.size()) != word) {
    return false;
  }
  pos += word.size();
  return true;
}

// The hex number of a type tag such as the 2 of "str(2):"; false when malformed.
bool ParseType(std::string_view text, size_t& pos, uint32_t& type) {
  type = 0;
  int digits = 0;
  while (pos < text.size() && HexDigit(text[pos]) >= 0 && digits < 8) {
    type = type * 16 + static_cast<uint32_t>(HexDigit(text[pos++]));
    ++digits;
  }
  return digits > 0 && Consume(text, pos, "):");
}

// Byte data "hex:" writes as comma-separated pairs, continued over lines by a final "\".
bool ParseHexBytes(std::string_view text, size_t& pos, std::string& bytes) {
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == '\n' || c == '\r') {
      return true;
    }
    if (c == ' ' || c == '\t' || c == ',') {
      ++pos;
      continue;
    }
    if (c == '\\') {
      // A line break follows, then the data goes on after the next line's indent.
      ++pos;
      SkipBlanks(text, pos);
      if (pos < text.size() && text[pos] == '\r') {
        ++pos;
      }
      if (pos >= text.size() || text[pos] != '\n') {
        return false;
      }
      ++pos;
      continue;
    }
    if (pos + 1 >= text.size() || HexDigit(c) < 0 || HexDigit(text[pos + 1]) < 0) {
      return false;
    }
    bytes += static_cast<char>(HexDigit(c) * 16 + HexDigit(text[pos + 1]));
    pos += 2;
  }
  return true;
}

constexpr uint32_t kRegSz = 1;
constexpr uint32_t kRegExpandSz = 2;

[[noreturn]] void WrongType(std::string_view valueName) {
  throw WrongTypeError(valueName);
}

[[noreturn]] void Unreadable(std::string_view valueName) {
  throw UnreadableError(valueName);
}

// The text of the value whose data starts at pos (behind its "name="), as a string-typed
// value is read: as stored, expandable ones unexpanded.
std::string ParseStringData(std::string_view text, size_t pos, std::string_view valueName) {
  SkipBlanks(text, pos);
  std::string value;
  uint32_t type = 0;
  if (pos < text.size() && text[pos] == '"') {
    type = kRegSz;
  } else if (Consume(text, pos, "str(")) {
    if (!ParseType(text, pos, type) || pos >= text.size() || text[pos] != '"') {
      Unreadable(valueName);
    }
  } else if (Consume(text, pos, "hex:")) {
    WrongType(valueName);
  } else if (Consume(text, pos, "hex(")) {
    if (!ParseType(text, pos, type)) {
      Unreadable(valueName);
    }
    if (type != kRegSz && type != kRegExpandSz) {
      WrongType(valueName);
    }
    // A string value that Wine could not write as text: its UTF-16 bytes.
    std::string bytes;
    if (!ParseHexBytes(text, pos, bytes)) {
      Unreadable(valueName);
    }
    TextBuilder built;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
      built.Unit(static_cast<uint8_t>(bytes[i]) |
                 static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8);
    }
    return built.Take();
  } else {
    WrongType(valueName);  // dword: and whatever else is not text
  }
  if (type != kRegSz && type != kRegExpandSz) {
    WrongType(valueName);
  }
  ++pos;
  if (!ParseEscaped(text, pos, '"', value)) {
    Unreadable(valueName);
  }
  return value;
}

struct Found {
  bool KeyFound = false;
  std::optional<std::string> Value;
};

Found Lookup(std::string_view text, std::string_view keyName, std::string_view valueName) {
  Found found;
  bool inKey = false;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t lineEnd = text.find('\n', pos);
    if (lineEnd == std::string_view::npos) {
      lineEnd = text.size();
    }
    size_t at = pos;
    SkipBlanks(text, at);
    if (at < lineEnd && text[at] == '[') {
      ++at;
      std::string name;
      inKey = ParseEscaped(text, at, ']', name) && SameAsciiName(name, keyName);
      found.KeyFound = found.KeyFound || inKey;
    } else if (inKey && at < lineEnd && text[at] == '"') {
      ++at;
      std::string name;
      if (ParseEscaped(text, at, '"', name) && SameAsciiName(name, valueName)) {
        SkipBlanks(text, at);
        if (at >= text.size() || text[at] != '=') {
          Unreadable(valueName);
        }
        found.Value = ParseStringData(text, at + 1, valueName);
        return found;
      }
    }
    // A value's data may continue over further lines; those begin with blanks and hex
    // digits, never with "[" or a quote, so they are passed over like any other line.
    pos = lineEnd + 1;
  }
  return found;
}

}  // namespace

std::optional<std::string> ReadRegistryString(std::string_view regText, std::string_view keyName,
                                              std::string_view valueName) {
  Found found = Lookup(regText, keyName, valueName);
  if (!found.KeyFound) {
    return std::nullopt;
  }
  return found.Value ? std::move(found.Value) : std::string();
}

std::optional<std::string> ReadGamePath(std::string_view systemRegText) {
  Found plain = Lookup(systemRegText, kGameKey, kPathValue);
  if (plain.Value) {
    return plain.Value;
  }
  Found wow = Lookup(systemRegText, kGameKeyWow64, kPathValue);
  if (wow.Value) {
    return wow.Value;
  }
  if (plain.KeyFound || wow.KeyFound) {
    return std::string();  // a missing value reads as empty text
  }
  return std::nullopt;
}

}  // namespace flipwright::platform
