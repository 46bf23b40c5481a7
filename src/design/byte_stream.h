// A growable in-memory byte buffer with a current position: the stream that every
// routine of the track design file reads and writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace flipwright {

class ByteStream {
 public:
  ByteStream() = default;
  explicit ByteStream(std::vector<uint8_t> bytes) : Bytes(std::move(bytes)) {}

  // Delivers at most n bytes from the position and advances it by what was delivered.
  // At or past the end nothing is delivered and dest is left as it was.
  size_t Read(void* dest, size_t n) {
    if (Pos >= Bytes.size()) {
      return 0;
    }
    const size_t got = n < Bytes.size() - Pos ? n : Bytes.size() - Pos;
    std::memcpy(dest, Bytes.data() + Pos, got);
    Pos += got;
    return got;
  }

  // Writes n bytes at the position, growing the buffer as needed. A position beyond the
  // end first fills the gap with zero bytes.
  void Write(const void* src, size_t n) {
    if (n == 0) {
      return;
    }
    const auto* bytes = static_cast<const uint8_t*>(src);
    if (Pos == Bytes.size()) {  // the common case: appending, with no zero-fill first
      Bytes.insert(Bytes.end(), bytes, bytes + n);
      Pos += n;
      return;
    }
    if (Pos + n > Bytes.size()) {
      Bytes.resize(Pos + n);
    }
    std::memcpy(Bytes.data() + Pos, src, n);
    Pos += n;
  }

  void WriteByte(uint8_t b) { Write(&b, 1); }

  size_t Position() const { return Pos; }
  void SetPosition(size_t p) { Pos = p; }
  size_t Size() const { return Bytes.size(); }
  void Clear() {
    Bytes.clear();
    Pos = 0;
  }

  // Replaces the contents by the file at path, position 0. Refuses, before reading, what
  // cannot be a track design file: a non-regular file or one larger than the size limit.
  // Throws DesignError; on failure the stream is left empty.
  void LoadFromFile(const std::string& path);

  const uint8_t* Data() const { return Bytes.data(); }
  const std::vector<uint8_t>& Contents() const { return Bytes; }
  std::vector<uint8_t>& Contents() { return Bytes; }

  friend bool operator==(const ByteStream& a, const ByteStream& b) { return a.Bytes == b.Bytes; }

 private:
  std::vector<uint8_t> Bytes;
  size_t Pos = 0;
};

}  // namespace flipwright
