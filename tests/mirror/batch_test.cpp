// The batch rule: designs left as they are, and the numbered names of the rest.
#include "mirror/batch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace flipwright {
namespace {

Digest Of(const std::string& text) {
  return DigestOf(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// A design whose file holds bytes and whose transform writes made, under its made name.
BatchDesign D(const std::string& file, const std::string& bytes, const std::string& made,
              std::vector<std::string> outputs) {
  return {file, Of(bytes), made.empty() ? std::nullopt : std::optional<Digest>(Of(made)),
          std::move(outputs)};
}

TEST(DigestOf, TellsBytesApartBySizeAndContents) {
  EXPECT_EQ(Of("abc"), Of("abc"));
  EXPECT_NE(Of("abc"), Of("abd"));
  EXPECT_NE(Of(std::string("\0", 1)), Of(std::string("\0\0", 2)));
}

TEST(PlaceBatch, ASecondRunLeavesTheMirrorImagesItMadeAsTheyAre) {
  // T2 after one run: each design beside its mirror image, one with its picture.
  const std::vector<BatchDesign> designs = {
      D("T2/Viper.TD4", "viper", "repiv", {"T2/ViperMirror.TD4", "T2/ViperMirror.TP4"}),
      // The game's own encoding may differ from ours: the made file need not be the original.
      D("T2/ViperMirror.TD4", "repiv", "viper'", {"T2/ViperMirrorMirror.TD4"}),
      D("T2/Storm.TD4", "storm", "mrots", {"T2/StormMirror.TD4"}),
      D("T2/stormmirror.td4", "mrots", "storm", {"T2/stormmirrorMirror.td4"}),
  };
  const std::vector<BatchPlace> places = PlaceBatch(designs);
  ASSERT_EQ(places.size(), 4u);
  EXPECT_FALSE(places[0].MadeFrom);
  EXPECT_EQ(places[0].Outputs, designs[0].Outputs);
  EXPECT_EQ(places[1].MadeFrom, std::optional<size_t>(0));
  EXPECT_TRUE(places[1].Outputs.empty());
  EXPECT_FALSE(places[2].MadeFrom);
  // Each is the other's mirror image: the one under the other's made name is left.
  EXPECT_EQ(places[3].MadeFrom, std::optional<size_t>(2));
}

TEST(PlaceBatch, AThirdRunLeavesTheMirrorOfTheMirrorToo) {
  const std::vector<BatchDesign> designs = {
      D("Viper.TD4", "viper", "repiv", {"ViperMirror.TD4"}),
      D("ViperMirror.TD4", "repiv", "viper", {"ViperMirrorMirror.TD4"}),
      D("ViperMirrorMirror.TD4", "viper", "repiv", {"ViperMirrorMirrorMirror.TD4"}),
  };
  const std::vector<BatchPlace> places = PlaceBatch(designs);
  EXPECT_FALSE(places[0].MadeFrom);
  EXPECT_EQ(places[1].MadeFrom, std::optional<size_t>(0));
  EXPECT_EQ(places[2].MadeFrom, std::optional<size_t>(1));
}

TEST(PlaceBatch, ACopyUnderAnotherNameIsLeftOnlyAfterWhatMakesIt) {
  const std::vector<BatchDesign> designs = {
      D("Renamed.TD4", "repiv", "viper", {"RenamedMirror.TD4"}),
      D("Viper.TD4", "viper", "repiv", {"ViperMirror.TD4"}),
      D("Again.TD4", "repiv", "viper", {"AgainMirror.TD4"}),
  };
  const std::vector<BatchPlace> places = PlaceBatch(designs);
  // Renamed comes first: it is made, and Viper, its mirror image, is left; Again, a copy of
  // Renamed, is not the made bytes of any design made, so it is made too.
  EXPECT_FALSE(places[0].MadeFrom);
  EXPECT_EQ(places[1].MadeFrom, std::optional<size_t>(0));
  EXPECT_FALSE(places[2].MadeFrom);
}

TEST(PlaceBatch, ADesignWhoseMirrorIsItselfIsMade) {
  const std::vector<BatchDesign> designs = {D("Oval.TD4", "oval", "oval", {"OvalMirror.TD4"})};
  EXPECT_FALSE(PlaceBatch(designs)[0].MadeFrom);
}

TEST(PlaceBatch, LaterDesignsOfOneNameTakeTheFirstFreeNumbers) {
  const std::vector<BatchDesign> designs = {
      D("T1/Twin.TD4", "a", "A", {"Out/TwinMirror.TD4", "Out/TwinMirror.TP4"}),
      D("Sub/Twin.TD4", "b", "B", {"Out/TwinMirror.TD4"}),
      D("Refused/Twin.TD4", "c", "", {"Out/TwinMirror.TD4"}),
      D("Sub/twin.td4", "d", "D", {"Out/twinMirror.td4", "Out/twinMirror.tp4"}),
      // Its plain name is one a number gave another: it is numbered past it.
      D("Twin (2).TD4", "e", "E", {"Out/Twin (2)Mirror.TD4"}),
      D("Odd/TwinMirror (2).TD4", "f", "F", {"Out/TwinMirror (2)Mirror.TD4"}),
  };
  const std::vector<BatchPlace> places = PlaceBatch(designs);
  EXPECT_EQ(places[0].Outputs, designs[0].Outputs);
  EXPECT_FALSE(places[0].NamedAfter);
  EXPECT_EQ(places[1].Outputs, std::vector<std::string>{"Out/TwinMirror (2).TD4"});
  EXPECT_EQ(places[1].NamedAfter, std::optional<size_t>(0));
  EXPECT_TRUE(places[2].Outputs.empty());  // refused: it takes no name
  EXPECT_EQ(places[3].Outputs,
            (std::vector<std::string>{"Out/twinMirror (3).td4", "Out/twinMirror (3).tp4"}));
  EXPECT_EQ(places[4].Outputs, designs[4].Outputs);
  EXPECT_EQ(places[5].Outputs, designs[5].Outputs);
}

TEST(PlaceBatch, NumbersEveryFileOfADesignTogether) {
  // The second design's picture name is taken though its design's is not.
  const std::vector<BatchDesign> designs = {
      D("a/X.TD4", "a", "A", {"Out/XMirror.TP4"}),
      D("b/X.TD4", "b", "B", {"Out/XMirror.TD4", "Out/XMirror.TP4"}),
  };
  const std::vector<BatchPlace> places = PlaceBatch(designs);
  EXPECT_EQ(places[1].Outputs,
            (std::vector<std::string>{"Out/XMirror (2).TD4", "Out/XMirror (2).TP4"}));
}

TEST(BatchTexts, NameTheDesignsByTheirFolders) {
  EXPECT_EQ(LeftAsItIsText("T2/ViperMirror.TD4", "T2/Viper.TD4"),
            "T2/ViperMirror.TD4 is the mirror image of T2/Viper.TD4, left as it is");
  EXPECT_EQ(LeftAsItIsText("ViperReverse.TD4", "Viper.TD4", "reverse"),
            "ViperReverse.TD4 is the reverse of Viper.TD4, left as it is");
  EXPECT_EQ(
      NumberedText("Sub/Twin.TD4", "Out/TwinMirror (2).TD4", "Out/TwinMirror.TD4", "T1/Twin.TD4"),
      "Sub/Twin.TD4 is mirrored as TwinMirror (2).TD4: TwinMirror.TD4 is T1/Twin.TD4's");
}

}  // namespace
}  // namespace flipwright
