// The preview picture: known by its layout and its name, found beside its design, and
// never opened as a design.
#include "design/preview_picture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "design/errors.h"
#include "design/open_design.h"
#include "platform/file_system.h"
#include "support/designs.h"
#include "support/preview_pictures.h"
#include "support/test_files.h"

namespace flipwright {
namespace {

using test::Bytes;
using test::GamePicture;

// These tests follow a preview picture from its bytes and its name to its place beside a design.
// PictureLayoutFault gives the reason why bytes are no picture, or an empty text, and
// ReadPreviewPicture hands that reason on for a file. Names are matched without regard to case,
// both in a plain list and on disk through PictureFinder. OpenTrackBytes must refuse a picture
// known by either its name or its layout. In a LayoutCase the fault text serves two checks, as an
// empty one also means that IsPreviewPicture must say yes.
struct LayoutCase {
  const char* name;
  Bytes bytes;
  const char* fault;  // empty for a picture as the game writes one
};

// Works on its own copy, so the good picture can be used again for each case. The index is not
// checked and must lie within b.
Bytes Changed(Bytes b, size_t at, uint8_t value) {
  b[at] = value;
  return b;
}

TEST(PictureLayout, OnlyTheGamesLayoutIsAPicture) {
  const Bytes good = GamePicture(9);
  Bytes longer = good;
  longer.push_back(0);
  // A picture is 400 bytes of row offsets, two for each of 200 rows, low byte first, then 258
  // bytes a row: 400 + 200 * 258 = 52000. Row 199 thus starts at 400 + 258 * 199 = 51742, or
  // 0xCA1E; clearing its high byte at 399 leaves 0x1E, the 30 in the message. In the same way 0x91
  // at byte 0 turns 400 into 401.
  const LayoutCase cases[] = {
      {"as the game writes it", good, ""},
      {"another picture", GamePicture(200), ""},
      {"a byte short", Bytes(good.begin(), good.end() - 1),
       "it is 51999 bytes, not the 52000 of a picture as the game writes one"},
      {"a byte more", longer,
       "it is 52001 bytes, not the 52000 of a picture as the game writes one"},
      {"empty", {}, "it is 0 bytes, not the 52000 of a picture as the game writes one"},
      {"the first row's offset", Changed(good, 0, 0x91), "the offset of its row 0 is 401, not 400"},
      {"the last row's offset", Changed(good, 399, 0),
       "the offset of its row 199 is 30, not 51742"},
      {"the first mark of row 5", Changed(good, 400 + 258 * 5 + 1, 1),
       "its row 5 is not marked as the game marks a row"},
      {"the second mark of row 199", Changed(good, 400 + 258 * 199 + 2 + 127, 0xFE),
       "its row 199 is not marked as the game marks a row"},
  };
  for (const LayoutCase& c : cases) {
    EXPECT_EQ(PictureLayoutFault(c.bytes.data(), c.bytes.size()), c.fault) << c.name;
    EXPECT_EQ(IsPreviewPicture(c.bytes.data(), c.bytes.size()), *c.fault == '\0') << c.name;
  }
}

TEST(PictureNames, ExtensionsAreComparedWithoutRegardToCase) {
  struct Case {
    const char* path;
    bool design;
    bool picture;
  };
  // Only the last extension of the file's own name counts: "Wild Mouse.TD4.bak" is no design, and
  // the dot in the folder "Tracks.TP4" gives Coaster no extension.
  const Case cases[] = {
      {"Wild Mouse.TD4", true, false},      {"Tracks/wild mouse.td4", true, false},
      {"Wild Mouse.TP4", false, true},      {"Tracks/Wild Mouse.tP4", false, true},
      {"Wild Mouse", false, false},         {"Wild Mouse.TD4.bak", false, false},
      {"Tracks.TP4/Coaster", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HasDesignExtension(c.path), c.design) << c.path;
    EXPECT_EQ(HasPictureExtension(c.path), c.picture) << c.path;
  }
  // WithExtension swaps the last extension only, so "My.Ride" keeps its dot. A name without one
  // gets it added, even when its folder has a dot. The new extension is in capitals whatever the
  // old one was.
  EXPECT_EQ(WithExtension("Tracks/Wild MouseMirror.TD4", kPictureExtension),
            "Tracks/Wild MouseMirror.TP4");
  EXPECT_EQ(WithExtension("Tracks/loop.td4", kPictureExtension), "Tracks/loop.TP4");
  EXPECT_EQ(WithExtension("Old.Tracks/Coaster", kPictureExtension), "Old.Tracks/Coaster.TP4");
  EXPECT_EQ(WithExtension("My.Ride.TD4", kPictureExtension), "My.Ride.TP4");
}

TEST(PictureNames, ADesignsPictureIsFoundAmongItsFolderWithoutRegardToCase) {
  struct Case {
    const char* design;
    std::vector<std::string> names;
    std::optional<std::string> picture;
  };
  // The whole name before the extension must match, so "Wild Mouse 2.TP4" and "Wild Mouse.TD4.TP4"
  // are not taken. Without an exact match the capitals win although they stand second, so the
  // order of the list does not decide.
  const Case cases[] = {
      {"Tracks/Wild Mouse.TD4", {"Wild Mouse.TD4", "Wild Mouse.TP4"}, "Wild Mouse.TP4"},
      {"Wild Mouse.TD4", {"wild mouse.tp4", "Wild Mouse.TD4"}, "wild mouse.tp4"},
      // The name exactly so spelt, whatever the order; else always the same one.
      {"Wild Mouse.TD4", {"WILD MOUSE.TP4", "Wild Mouse.TP4", "wild mouse.tp4"}, "Wild Mouse.TP4"},
      {"Wild Mouse.TD4", {"wild mouse.tp4", "WILD MOUSE.TP4"}, "WILD MOUSE.TP4"},
      {"Wild Mouse.TD4", {"Wild Mouse 2.TP4", "Wild Mouse.TD4.TP4", "Wild Mouse"}, std::nullopt},
      {"Wild Mouse.td4", {"Wild Mouse.TP4"}, "Wild Mouse.TP4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PictureAmong(c.design, c.names), c.picture) << c.design;
  }
}

TEST(PictureNames, PicturesGoAlongOnlyWithTheirOwnDesign) {
  const std::vector<std::string> given = {
      "Tracks/Wild Mouse.TD4", "Tracks/wild mouse.tp4",  // goes along, in any case
      "Tracks/Alone.TP4",                                // its design is not given
      "Other/Wild Mouse.TP4",                            // another folder's
      "Tracks/Maze.TP4",       "Tracks/Maze.bak"};
  // The result has one flag for each path, in the order given, and true marks a picture whose
  // design is also in the list. Designs themselves and files of other kinds stay false.
  EXPECT_EQ(PicturesBesideTheirDesigns(given),
            (std::vector<bool>{false, true, false, false, false, false}));
}

TEST(PictureRefused, APictureNeverOpensAsADesign) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* error;
  };
  // The three cases take different ways to a refusal: name and bytes together, the name with bytes
  // that are no picture, and the bytes under a design's name. The messages drop the folder and
  // name the design with ".TD4" in capitals.
  const Case cases[] = {
      // Bytes alone have no folder to find the design in.
      {"Tracks/Wooden Twister 1.TP4", GamePicture(1),
       "Wooden Twister 1.TP4 is a preview picture, and its design Wooden Twister 1.TD4 is not "
       "here"},
      // By its name alone: a damaged picture must not be mirrored either.
      {"coaster.tp4", Bytes(100, 0x41),
       "coaster.tp4 is a preview picture, and its design coaster.TD4 is not here"},
      // By its bytes alone.
      {"Wooden Twister 1.TD4", GamePicture(1),
       "Wooden Twister 1.TD4 is a preview picture of a track design, not a design"},
  };
  for (const Case& c : cases) {
    try {
      OpenTrackBytes(ByteStream(c.bytes), c.name);
      ADD_FAILURE() << c.name << " opened";
    } catch (const DesignError& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
  // A design that happens to be the picture's size is still a design.
  Bytes design = test::TrackFile(test::OrdinaryDesign(54, 3), 2);
  // Only the size now agrees with a picture. The layout check also needs the row offsets and
  // marks, which this file does not have, so it opens as a design.
  design.resize(test::kGamePictureBytes, 0);
  EXPECT_NO_THROW(OpenTrackBytes(ByteStream(design), "Big.TD4"));
}

TEST(PictureOnDisk, IsReadWholeOrToldWhyNot) {
  test::TempDir dir;
  const std::string good = dir / "Good.TP4";
  test::WriteFile(good, GamePicture(3));
  const DesignPicture read = ReadPreviewPicture(good);
  EXPECT_EQ(read.Fault, "");
  EXPECT_EQ(read.Bytes.Contents(), GamePicture(3));

  const std::string small = dir / "Small.TP4";
  test::WriteFile(small, Bytes(10, 0));
  EXPECT_EQ(ReadPreviewPicture(small).Fault,
            "it is 10 bytes, not the 52000 of a picture as the game writes one");
  // A picture with a fault comes back without bytes, so a caller that finds Fault set has nothing
  // half read in hand.
  EXPECT_EQ(ReadPreviewPicture(small).Bytes.Size(), 0u);

  const std::string folder = dir / "Folder.TP4";
  std::filesystem::create_directory(test::PathOf(folder));
  // For a folder only the presence of a reason is checked, not its wording.
  EXPECT_NE(ReadPreviewPicture(folder).Fault, "");
  // Searching backwards from position 0 can succeed only at the front, so "not npos" means that
  // the text starts with these words.
  EXPECT_NE(ReadPreviewPicture(dir / "Gone.TP4").Fault.rfind("it cannot be read: ", 0),
            std::string::npos);
}

TEST(PictureOnDisk, TheFinderLooksInTheDesignsOwnFolder) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.Path / "Tracks");
  std::filesystem::create_directory(dir.Path / "Other");
  const std::string tracks = dir / "Tracks";
  // The designs are empty files, which is enough because the finder is asked only about names.
  // None.TD4 has its picture in Other alone, and that one must not be found.
  test::WriteFile(tracks + "/Exact.TD4", {});
  test::WriteFile(tracks + "/Exact.TP4", GamePicture(0));
  test::WriteFile(tracks + "/Cased.TD4", {});
  test::WriteFile(tracks + "/cased.tp4", GamePicture(0));
  test::WriteFile(tracks + "/None.TD4", {});
  test::WriteFile(dir / "Other/None.TP4", GamePicture(0));
  PictureFinder finder;
  EXPECT_EQ(finder.PictureOf(tracks + "/Exact.TD4"), tracks + "/Exact.TP4");
  // Windows finds the picture under the name asked for, as its file system compares names.
  const auto cased = finder.PictureOf(tracks + "/Cased.TD4");
  // The optional is dereferenced next, so the test has to stop here if it is empty.
  ASSERT_TRUE(cased);
  EXPECT_EQ(platform::CaseFolded(*cased), platform::CaseFolded(tracks + "/cased.tp4"));
  // Reading the file shows that the path returned can really be opened, whichever spelling it has.
  EXPECT_EQ(ReadPreviewPicture(*cased).Fault, "");
  EXPECT_EQ(finder.PictureOf(tracks + "/None.TD4"), std::nullopt);
}

}  // namespace
}  // namespace flipwright
