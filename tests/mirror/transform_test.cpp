// Make Mirror Image as one operation: the mirrored design's file and its flipped picture.
#include "mirror/transform.h"

#include <gtest/gtest.h>

#include "design/open_design.h"
#include "design/save_design.h"
#include "mirror/mirror.h"
#include "support/designs.h"
#include "support/preview_pictures.h"

namespace flipwright {
namespace {

using test::Bytes;
using test::GamePicture;

// The third member stays empty for a picture that can be used; the damaged case further down puts
// its reason there, and that text ends up in PictureNote.
DesignPicture PictureOf(const Bytes& bytes, const std::string& path = "Tracks/Wild Mouse.TP4") {
  return {path, ByteStream(bytes), ""};
}

TEST(FlipPreviewPicture, ReversesEachRowAndKeepsTheLayout) {
  for (const int seed : {0, 77, 255}) {
    const Bytes picture = GamePicture(static_cast<uint8_t>(seed));
    const ByteStream once = FlipPreviewPicture(ByteStream(picture));
    EXPECT_EQ(once.Contents(), test::FlippedByHand(picture));
    EXPECT_TRUE(IsPreviewPicture(once.Data(), once.Size()));
    // A row is 254 pixels wide, so column x goes to 253 - x: 0 takes its pixel from 253, and the
    // middle pair 126 and 127 change places. With an even width no column stays where it was.
    EXPECT_EQ(test::PixelOf(once.Contents(), 0, 10), test::PixelOf(picture, 253, 10));
    EXPECT_EQ(test::PixelOf(once.Contents(), 127, 10), test::PixelOf(picture, 126, 10));
    EXPECT_EQ(FlipPreviewPicture(once).Contents(), picture) << "flipped twice";
  }
}

class TransformTest : public ::testing::Test {
 protected:
  // The two designs are packed with different version values, 2 here and 1 for the maze, so the
  // tests cover the version being carried from State.FileVersion into the made file.
  const OpenedDesign Coaster = OpenTrackBytes(
      ByteStream(test::TrackFile(test::OrdinaryDesign(54, 40), 2)), "Wild Mouse.TD4");
  const OpenedDesign Maze =
      OpenTrackBytes(ByteStream(test::TrackFile(test::SmallMaze(), 1)), "m.TD4");

  // The file Save wrote for a mirror image before the operation existed.
  static Bytes MirroredFile(const OpenedDesign& d) {
    // MirrorDesign rewrites the data in place, so it gets copies; the fixture's designs are const
    // and are compared again afterwards.
    ByteStream data = d.TrackData;
    DesignState state = d.State;
    MirrorDesign(data, state);
    return EncodeTrackFile(data, state.FileVersion).Contents();
  }
};

// The expected file comes from MirrorDesign and EncodeTrackFile called directly, so the result of
// TransformDesign and MadeFiles is checked against a second route.
TEST_F(TransformTest, GivesTheMirroredDesignAndItsFlippedPicture) {
  const DesignPicture picture = PictureOf(GamePicture(5));
  for (const OpenedDesign* d : {&Coaster, &Maze}) {
    const TransformedDesign image = TransformDesign(d->TrackData, d->State, {Transform::Mirror});
    const DesignFiles saved = MadeFiles(image, &picture, "Out/Wild MouseMirror.TD4");
    ASSERT_EQ(saved.Files.size(), 2u);
    EXPECT_EQ(saved.Files[0].Path, "Out/Wild MouseMirror.TD4");
    EXPECT_EQ(saved.Files[0].Bytes.Contents(), MirroredFile(*d));
    // The picture is named after the design being written, with TP4 for TD4, and not after its own
    // source path under Tracks.
    EXPECT_EQ(saved.Files[1].Path, "Out/Wild MouseMirror.TP4");
    EXPECT_EQ(saved.Files[1].Bytes.Contents(), test::FlippedByHand(GamePicture(5)));
    EXPECT_EQ(saved.PictureNote, "");
    // What the window and the CLI show of the mirror image is the one written.
    EXPECT_EQ(EncodeTrackFile(image.TrackData, image.State.FileVersion).Contents(),
              MirroredFile(*d));
  }
}

TEST_F(TransformTest, APictureThatCannotGoAlongIsToldAndLeftOut) {
  struct Case {
    const char* name;
    const DesignPicture* picture;
    std::string path;
    std::string note;
  };
  const DesignPicture damaged{"Tracks/Wild Mouse.TP4", {}, "it is 10 bytes, not the 52000"};
  const DesignPicture good = PictureOf(GamePicture(5));
  // No picture at all is no loss, so its note is empty. The other notes give the picture's file
  // name without its folder, then the reason.
  const Case cases[] = {
      {"no picture", nullptr, "Wild MouseMirror.TD4", ""},
      {"a damaged picture", &damaged, "Wild MouseMirror.TD4",
       "its preview picture Wild Mouse.TP4 does not go along with it: it is 10 bytes, not the "
       "52000"},
      {"a name the game pairs no picture with", &good, "Wild MouseMirror.v2",
       "its preview picture Wild Mouse.TP4 does not go along with it: the game finds a picture "
       "only beside a design named *.TD4"},
  };
  // A picture that is left out never costs the design: its file is still made, whole and mirrored.
  for (const Case& c : cases) {
    const DesignFiles saved = MadeFiles(
        TransformDesign(Coaster.TrackData, Coaster.State, {Transform::Mirror}), c.picture, c.path);
    ASSERT_EQ(saved.Files.size(), 1u) << c.name;
    EXPECT_EQ(saved.Files[0].Bytes.Contents(), MirroredFile(Coaster)) << c.name;
    EXPECT_EQ(saved.PictureNote, c.note) << c.name;
  }
}

// With no transforms the encoder must give back the source file byte for byte, and the picture
// must not be flipped. The lower-case td4 still counts as a design's extension, and the picture's
// comes out as TP4.
TEST_F(TransformTest, SavingWithoutAMirrorCarriesThePictureAsItIs) {
  const DesignPicture picture = PictureOf(GamePicture(5));
  const DesignFiles files =
      MadeFiles(TransformDesign(Coaster.TrackData, Coaster.State, {}), &picture, "Copy.td4");
  ASSERT_EQ(files.Files.size(), 2u);
  EXPECT_EQ(files.Files[0].Bytes.Contents(), Coaster.RawData.Contents());
  EXPECT_EQ(files.Files[1].Path, "Copy.TP4");
  EXPECT_EQ(files.Files[1].Bytes.Contents(), GamePicture(5));
}

}  // namespace
}  // namespace flipwright
