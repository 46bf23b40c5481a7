#include "design/byte_stream.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "design/errors.h"

namespace flipwright {

namespace {

std::string ErrnoText(int err) {
  return std::strerror(err);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

void ByteStream::LoadFromFile(const std::string& path) {
  Clear();
  // The C runtime's stat and fopen take the path in the system's code page on every
  // platform, which is how the rest of the program holds texts.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    throw DesignError(CannotOpenText(path, ErrnoText(errno)));
  }
  if (S_ISDIR(st.st_mode)) {
    throw DesignError(CannotOpenText(path, ErrnoText(EISDIR)));
  }
  // Opening a FIFO or a device for reading can block or never end; refuse it unopened.
  if (!S_ISREG(st.st_mode)) {
    throw DesignError(CannotOpenText(path, "not a regular file"));
  }
  if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > kMaxDesignBytes) {
    throw DesignError(TooLargeText(path, static_cast<uint64_t>(st.st_size)));
  }
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
  if (!f) {
    throw DesignError(CannotOpenText(path, ErrnoText(errno)));
  }
  const auto expected = static_cast<size_t>(st.st_size);
  std::vector<uint8_t> bytes(expected);
  size_t got = expected == 0 ? 0 : std::fread(bytes.data(), 1, expected, f.get());
  if (std::ferror(f.get())) {
    throw DesignError(CannotOpenText(path, ErrnoText(errno)));
  }
  bytes.resize(got);
  // The file may have grown since it was measured; take what is there, within the limit.
  uint8_t chunk[4096];
  while (!std::feof(f.get())) {
    const size_t more = std::fread(chunk, 1, sizeof chunk, f.get());
    if (std::ferror(f.get())) {
      throw DesignError(CannotOpenText(path, ErrnoText(errno)));
    }
    if (bytes.size() + more > kMaxDesignBytes) {
      throw DesignError(TooLargeText(path, bytes.size() + more));
    }
    bytes.insert(bytes.end(), chunk, chunk + more);
  }
  Bytes = std::move(bytes);
  Pos = 0;
}

}  // namespace flipwright
