// The element names: the reference table they were copied from, and left and right
// exchanged wherever the mirror rule exchanges a code.
#include "preview/element_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "mirror/mirror.h"

namespace flipwright {
namespace {

using preview::ElementName;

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

TEST(ElementNames, MatchTheReferenceTable) {
  std::ifstream tsv(FLIPWRIGHT_TRACK_ELEMENTS_TSV);
  if (!tsv) {
    GTEST_SKIP() << "no reference table at " << FLIPWRIGHT_TRACK_ELEMENTS_TSV;
  }
  std::string line;
  std::getline(tsv, line);  // the heading
  unsigned rows = 0;
  while (std::getline(tsv, line)) {
    const size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    const unsigned code = static_cast<unsigned>(std::stoul(line.substr(0, tab), nullptr, 16));
    ASSERT_LT(code, 256u);
    EXPECT_EQ(ElementName(static_cast<uint8_t>(code)), line.substr(tab + 1)) << line;
    ++rows;
  }
  EXPECT_EQ(rows, 256u);
}

}  // namespace
}  // namespace flipwright
