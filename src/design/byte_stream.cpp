// Loading a file whole into a ByteStream, within the size limit of a track design.
#include "design/byte_stream.h"

#include "design/errors.h"
#include "platform/file_system.h"

namespace flipwright {

void ByteStream::LoadFromFile(const std::string& path) {
  Clear();
  try {
    platform::InputFile file(path);
    // A FIFO or a device may never end; it is refused unread.
    if (file.Kind() != platform::FileKind::Regular) {
      throw DesignError(CannotOpenText(path, "not a regular file"));
    }
    if (file.Size() > kMaxDesignBytes) {
      throw DesignError(TooLargeText(path, file.Size()));
    }
    const auto expected = static_cast<size_t>(file.Size());
    std::vector<uint8_t> bytes(expected);
    bytes.resize(file.Read(bytes.data(), expected));
    // The file may have grown since it was measured; take what is there, within the limit.
    uint8_t chunk[4096];
    for (;;) {
      const size_t more = file.Read(chunk, sizeof chunk);
      if (more == 0) {
        break;
      }
      if (bytes.size() + more > kMaxDesignBytes) {
        throw DesignError(TooLargeText(path, bytes.size() + more));
      }
      bytes.insert(bytes.end(), chunk, chunk + more);
    }
    Bytes = std::move(bytes);
    Pos = 0;
  } catch (const platform::FileReadError& e) {
    if (platform::KindOfPath(path) == platform::PathKind::Folder) {
      throw DesignError(FolderNotADesignText(path));
    }
    throw DesignError(CannotOpenText(path, e.what()));
  }
}

}  // namespace flipwright
