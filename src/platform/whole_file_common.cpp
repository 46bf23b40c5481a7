// What both platforms' whole-file writes share: their texts, and one file as a batch of one.
#include "platform/whole_file.h"

namespace flipwright::platform {

std::string CannotCreateText(const std::string& path, const std::string& reason) {
  return "Cannot create file " + path + ": " + reason;
}

std::string TargetExistsText(const std::string& path) {
  return CannotCreateText(path, "the file already exists");
}

void WriteWholeFile(const std::string& path, const uint8_t* data, size_t size,
                    Overwrite overwrite) {
  WholeFileBatch batch;
  batch.Stage(path, data, size, overwrite);
  const WholeFileBatch::Outcome outcome = batch.Commit().front();
  if (outcome.Exists) {
    throw TargetExists(outcome.Error);
  }
  if (!outcome.Error.empty()) {
    throw FileWriteError(outcome.Error);
  }
}

}  // namespace flipwright::platform
