// The preview picture: its layout, its names beside its design, and reading it.
#include "design/preview_picture.h"

#include <algorithm>
#include <utility>

#include "platform/file_system.h"

namespace flipwright {

namespace {

size_t RowOffset(size_t row) {
  return kPictureHeaderBytes + row * kPictureRowBytes;
}

bool HasExtension(const std::string& path, std::string_view extension) {
  return platform::CaseFolded(platform::ExtensionOf(path)) ==
         platform::CaseFolded(std::string(extension));
}

}  // namespace

std::string PictureLayoutFault(const uint8_t* data, size_t size) {
  if (size != kPictureBytes) {
    return "it is " + std::to_string(size) + " bytes, not the " + std::to_string(kPictureBytes) +
           " of a picture as the game writes one";
  }
  for (size_t row = 0; row < kPictureHeight; ++row) {
    const size_t stored = data[2 * row] | size_t{data[2 * row + 1]} << 8;
    if (stored != RowOffset(row)) {
      return "the offset of its row " + std::to_string(row) + " is " + std::to_string(stored) +
             ", not " + std::to_string(RowOffset(row));
    }
    const uint8_t* p = data + RowOffset(row);
    const uint8_t* second = p + 2 + kPictureHalfRow;
    if (!std::equal(p, p + 2, kPictureFirstMark) ||
        !std::equal(second, second + 2, kPictureSecondMark)) {
      return "its row " + std::to_string(row) + " is not marked as the game marks a row";
    }
  }
  return {};
}

bool HasDesignExtension(const std::string& path) {
  return HasExtension(path, kDesignExtension);
}

bool HasSequelDesignExtension(const std::string& path) {
  return HasExtension(path, kSequelDesignExtension);
}

bool HasEitherDesignExtension(const std::string& path) {
  return HasDesignExtension(path) || HasSequelDesignExtension(path);
}

bool HasPictureExtension(const std::string& path) {
  return HasExtension(path, kPictureExtension);
}

std::string WithExtension(const std::string& path, std::string_view extension) {
  return path.substr(0, path.size() - platform::ExtensionOf(path).size()) + std::string(extension);
}

std::optional<std::string> PictureAmong(const std::string& design,
                                        const std::vector<std::string>& names) {
  return platform::FolderNames(names).Spelling(
      WithExtension(platform::FileName(design), kPictureExtension));
}

std::vector<bool> PicturesBesideTheirDesigns(const std::vector<std::string>& paths) {
  std::vector<std::string> designs;
  for (const std::string& path : paths) {
    if (HasDesignExtension(path)) {
      designs.push_back(platform::CaseFolded(path));
    }
  }
  std::sort(designs.begin(), designs.end());
  std::vector<bool> beside(paths.size(), false);
  for (size_t i = 0; i < paths.size(); ++i) {
    beside[i] = HasPictureExtension(paths[i]) &&
                std::binary_search(designs.begin(), designs.end(),
                                   platform::CaseFolded(WithExtension(paths[i], kDesignExtension)));
  }
  return beside;
}

std::vector<GivenDesign> PicturesOfGivenDesigns(const std::vector<std::string>& paths) {
  // A design's picture is looked for among the pictures of its own folder, as on a disk;
  // the game's folders, like its names, are one whatever their case.
  std::map<std::string, std::vector<std::string>> picturesIn;
  std::map<std::pair<std::string, std::string>, size_t> pictureAt;
  std::map<std::string, std::vector<size_t>> designsOf;
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::string folder = platform::CaseFolded(platform::FolderOf(paths[i]));
    if (HasPictureExtension(paths[i])) {
      const std::string name = platform::FileName(paths[i]);
      if (pictureAt.emplace(std::pair(folder, name), i).second) {
        picturesIn[folder].push_back(name);
      }
    } else if (HasDesignExtension(paths[i])) {
      designsOf[platform::CaseFolded(paths[i])].push_back(i);
    }
  }
  std::vector<GivenDesign> given(paths.size());
  for (const auto& [path, designs] : designsOf) {
    const std::string folder = platform::CaseFolded(platform::FolderOf(paths[designs[0]]));
    std::optional<size_t> picture;
    if (const auto name = PictureAmong(paths[designs[0]], picturesIn[folder])) {
      picture = pictureAt.at(std::pair(folder, *name));
    }
    if (designs.size() == 1) {
      given[designs[0]].Picture = picture;
      continue;
    }
    for (const size_t d : designs) {
      given[d].Either = picture;
      given[d].Twin = d == designs[0] ? designs[1] : designs[0];
    }
  }
  return given;
}

std::string EitherDesignsPictureFault(const std::string& twin) {
  const std::string name = platform::FileName(twin);
  if (platform::FolderOf(twin).empty()) {
    return "another design named " + name +
           " came without its folder too, and it could be either's: choose their folders to "
           "pair each with its own";
  }
  return name + " in the same folder is the same name to the game, and it could be either's";
}

std::string PictureNotADesignText(const std::string& path,
                                  const std::optional<std::string>& design) {
  const std::string name = platform::FileName(path);
  if (!HasPictureExtension(path)) {
    return name + " is a preview picture of a track design, not a design";
  }
  if (!design) {
    return PictureWithoutDesignText(path);
  }
  return name + " is the preview picture of a track design, not a design: open " +
         platform::FileName(*design);
}

std::string PictureWithoutDesignText(const std::string& path) {
  const std::string name = platform::FileName(path);
  return name + " is a preview picture, and its design " + WithExtension(name, kDesignExtension) +
         " is not here";
}

std::string PicturesLeftAloneText(const std::vector<std::string>& paths) {
  if (paths.size() == 1) {
    return PictureWithoutDesignText(paths[0]);
  }
  std::string names;
  for (size_t i = 0; i < paths.size(); ++i) {
    names += i == 0 ? "" : i + 1 == paths.size() ? " and " : ", ";
    names += platform::FileName(paths[i]);
  }
  return names + " are preview pictures of track designs that are not among these files: " +
         "they are left as they are";
}

std::string PictureUnreadableText(const std::string& reason) {
  return "it cannot be read: " + reason;
}

std::string PictureNotCarriedText(const DesignPicture& picture) {
  return "its preview picture " + platform::FileName(picture.Path) +
         " does not go along with it: " + picture.Fault;
}

std::string PictureLeftText(const std::string& path) {
  return platform::FileName(path) + " already exists and is left as it is";
}

DesignPicture ReadPreviewPicture(const std::string& path) {
  DesignPicture picture;
  picture.Path = path;
  try {
    platform::InputFile file(path);
    if (file.Kind() != platform::FileKind::Regular) {
      picture.Fault = "it is not a regular file";
      return picture;
    }
    if (file.Size() != kPictureBytes) {
      picture.Fault = PictureLayoutFault(nullptr, static_cast<size_t>(file.Size()));
      return picture;
    }
    std::vector<uint8_t> bytes(kPictureBytes + 1);
    // One byte more than a picture holds tells a file that grew since it was measured.
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    picture.Fault = PictureLayoutFault(bytes.data(), bytes.size());
    if (picture.Fault.empty()) {
      picture.Bytes = ByteStream(std::move(bytes));
    }
  } catch (const platform::FileReadError& e) {
    picture.Fault = PictureUnreadableText(e.what());
  }
  return picture;
}

PictureFinder::PictureFinder() : PictureFinder(platform::FilesInFolder) {}

PictureFinder::PictureFinder(Lister list) : List(std::move(list)) {}
PictureFinder::PictureFinder(PictureFinder&&) noexcept = default;
PictureFinder& PictureFinder::operator=(PictureFinder&&) noexcept = default;
PictureFinder::~PictureFinder() = default;

std::optional<DesignPicture> PictureFinder::PictureBeside(const std::string& design) {
  if (const auto path = PictureOf(design)) {
    return ReadPreviewPicture(*path);
  }
  return std::nullopt;
}

std::optional<std::string> PictureFinder::PictureOf(const std::string& design) {
  // The sequel keeps no picture beside its designs: a *.TP4 of the same name is another
  // design's.
  if (!HasDesignExtension(design)) {
    return std::nullopt;
  }
  // Each folder is listed and folded once, however many designs it holds; once it is, a
  // name is looked up there alone, without a look at the disk for each design.
  const std::string folder = platform::FolderOf(design);
  auto listing = Listings.find(folder);
  if (listing == Listings.end()) {
    // The name exactly so spelt is the one the game reads on every system; looking at it
    // alone spares reading a large folder for a design that has its picture.
    const std::string exact = WithExtension(design, kPictureExtension);
    if (platform::KindOfPath(exact) == platform::PathKind::Other) {
      return exact;
    }
    // Only the pictures are kept: the name looked up ends in the picture's extension, and a
    // name that is it without regard to case does too, so a folder of thousands of designs
    // is folded into a table of its few pictures.
    std::vector<std::string> pictures;
    for (std::string& name : List(folder)) {
      if (HasPictureExtension(name)) {
        pictures.push_back(std::move(name));
      }
    }
    listing = Listings.emplace(folder, std::make_unique<platform::FolderNames>(pictures)).first;
  }
  if (auto name =
          listing->second->Spelling(WithExtension(platform::FileName(design), kPictureExtension))) {
    return std::string(design, 0, design.size() - platform::FileName(design).size()) + *name;
  }
  return std::nullopt;
}

}  // namespace flipwright
