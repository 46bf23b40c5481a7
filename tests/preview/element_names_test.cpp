// The element names: the table of names in element_names.txt, and left and right
// exchanged wherever the mirror rule exchanges a code.
#include "design/element_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "mirror/mirror.h"

namespace flipwright {
namespace {

// Every "left" in name becomes "right" and every "right" becomes "left".
std::string ExchangeLeftRight(std::string_view name) {
  std::string out;
  for (size_t i = 0; i < name.size();) {
    if (name.substr(i, 4) == "left") {
      out += "right";
      i += 4;
    } else if (name.substr(i, 5) == "right") {
      out += "left";
      i += 5;
    } else {
      out += name[i++];
    }
  }
  return out;
}

bool ClassicPiece(std::string_view name) {
  return name.find("in the sequel only") == std::string_view::npos &&
         name.find("not a track piece here") == std::string_view::npos;
}

TEST(ElementNames, EveryExchangedCodeHasItsNameWithLeftAndRightExchanged) {
  int exchanged = 0;
  for (unsigned code = 0; code < 256; ++code) {
    const auto type = static_cast<uint8_t>(code);
    const uint8_t counterpart = MirrorElementType(type);
    if (counterpart == type) {
      continue;
    }
    ++exchanged;
    const std::string_view name = ElementName(type);
    EXPECT_NE(ExchangeLeftRight(name), name) << "code " << code << " has no side: " << name;
    EXPECT_EQ(ElementName(counterpart), ExchangeLeftRight(name))
        << "code " << code << " and its counterpart " << unsigned{counterpart};
  }
  EXPECT_GT(exchanged, 0);
}

// The sequel's names and its own mirror table: every code it exchanges is a left/right pair
// by its names, and every left/right pair of its pieces is exchanged.
TEST(ElementNames, TheSequelsMirrorExchangesExactlyItsLeftRightPairs) {
  std::map<std::string, unsigned> pieces;
  for (unsigned code = 0; code < 255; ++code) {
    pieces.emplace(ElementName(static_cast<uint8_t>(code), DesignFormat::Sequel), code);
  }
  int exchanged = 0;
  for (const auto& [name, code] : pieces) {
    const uint8_t counterpart = MirrorElementType(static_cast<uint8_t>(code), DesignFormat::Sequel);
    const std::string other = ExchangeLeftRight(name);
    const auto found = pieces.find(other);
    if (other == name || found == pieces.end()) {
      EXPECT_EQ(counterpart, code) << name;
      continue;
    }
    ++exchanged;
    EXPECT_EQ(counterpart, found->second) << name;
  }
  // The first game's 58 pairs and the sequel's 21, each counted from both sides.
  EXPECT_EQ(exchanged, 2 * (58 + 21));
  // Codes the two games read differently.
  EXPECT_EQ(ElementName(0x6E, DesignFormat::Sequel), "25° up left banked");
  EXPECT_EQ(ElementName(0x7B, DesignFormat::Sequel), "cable lift hill");
  EXPECT_EQ(ElementName(0xD9, DesignFormat::Sequel), "left quarter turn (3 tiles) 25° up banked");
}

TEST(ElementNames, NoCodeTheMirrorKeepsIsHalfOfALeftRightPairOfClassicPieces) {
  std::map<std::string, unsigned> classic;
  for (unsigned code = 0; code < 256; ++code) {
    if (ClassicPiece(ElementName(static_cast<uint8_t>(code)))) {
      classic.emplace(ElementName(static_cast<uint8_t>(code)), code);
    }
  }
  for (const auto& [name, code] : classic) {
    const std::string other = ExchangeLeftRight(name);
    if (other == name || MirrorElementType(static_cast<uint8_t>(code)) != code) {
      continue;
    }
    EXPECT_EQ(classic.count(other), 0u)
        << "code " << code << " (" << name << ") is kept, but its other-handed piece exists";
  }
}

TEST(ElementNames, MatchTheTableOfNames) {
  std::ifstream table(FLIPWRIGHT_ELEMENT_NAMES);
  ASSERT_TRUE(table) << "cannot read " << FLIPWRIGHT_ELEMENT_NAMES;
  std::string line;
  std::set<unsigned> codes;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#') {
      continue;
    }
    ASSERT_GT(line.size(), 4u) << line;
    ASSERT_EQ(line.substr(2, 2), "  ") << line;
    const unsigned code = static_cast<unsigned>(std::stoul(line.substr(0, 2), nullptr, 16));
    EXPECT_TRUE(codes.insert(code).second) << "code " << code << " twice";
    EXPECT_EQ(ElementName(static_cast<uint8_t>(code)), line.substr(4)) << line;
  }
  EXPECT_EQ(codes.size(), 256u);
}

}  // namespace
}  // namespace flipwright
