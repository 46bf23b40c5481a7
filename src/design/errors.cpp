// The texts of the errors that reading a track design file raises.
#include "design/errors.h"

#include "design/open_design.h"
#include "design/preview_picture.h"
#include "platform/file_system.h"

namespace flipwright {

// The reason to pass is HoldsNoDesign's Reason, not its what(), which already begins with "holds
// no track design: " and would say it twice.
std::string HoldsNoDesignText(const std::string& path, const std::string& reason) {
  return path + " holds no track design: " + reason;
}

std::string CannotOpenText(const std::string& path, const std::string& reason) {
  return "Cannot open file " + path + ": " + reason;
}

std::string FolderNotADesignText(const std::string& path) {
  return path + " is a folder, not a track design: open the designs in it one by one";
}

// Takes it as given that the extension of path is the other game's and does not check it: format
// alone picks the sentence, so a matching name would get a false text.
std::string WrongExtensionText(const std::string& path, DesignFormat format) {
  const std::string sequel(GameName(DesignFormat::Sequel));
  if (format == DesignFormat::Sequel) {
    return platform::FileName(path) + " is not the name of a design of " + sequel +
           ": a design of " + sequel + " is saved as *" + std::string(kSequelDesignExtension);
  }
  return platform::FileName(path) + " is the name of a design of " + sequel + ": a design of " +
         std::string(GameName(DesignFormat::FirstGame)) + " is saved as *" +
         std::string(kDesignExtension);
}

std::string NoDesignInFolderText(const std::string& path) {
  return path + " holds no track design";
}

// OpenTrackBytes asks for this only above kMaxDesignBytes: 16777216 bytes still pass, 16777217 are
// refused.
std::string TooLargeText(const std::string& path, uint64_t size) {
  return path + " is too large to be a track design (" + std::to_string(size) + " bytes)";
}

// ReadDesign fills this from a caught DecodedTooLarge, whose own text lacks the file's name.
std::string DecodesTooLargeText(const std::string& path, uint64_t decodedSize) {
  return path + " is too large to be a track design (it would decode to " +
         std::to_string(decodedSize) + " bytes)";
}

}  // namespace flipwright
