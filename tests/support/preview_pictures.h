// Preview pictures as the game writes them, made from the layout alone, for the suites
// that pair designs with their pictures.
//   GamePicture(seed)      a whole picture, each pixel from seed, its row and its column
//   PixelOf(picture, x, y) a pixel, read from the layout by hand
//   FlippedByHand          the picture with each row read right to left, pixel by pixel
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/test_files.h"

namespace flipwright::test {

inline constexpr size_t kGamePictureBytes = 52000;
inline constexpr size_t kGamePictureWidth = 254;
inline constexpr size_t kGamePictureHeight = 200;

// Where pixel x of row y lies: 400 bytes of offsets, 258 a row, two of a mark before each
// half of 127 pixels.
inline size_t PixelAt(size_t x, size_t y) {
  return 400 + 258 * y + 2 + x + (x >= 127 ? 2 : 0);
}

inline Bytes GamePicture(uint8_t seed) {
  Bytes b(kGamePictureBytes);
  for (size_t y = 0; y < kGamePictureHeight; ++y) {
    const size_t row = 400 + 258 * y;
    b[2 * y] = static_cast<uint8_t>(row);
    b[2 * y + 1] = static_cast<uint8_t>(row >> 8);
    b[row] = 0x7F;
    b[row + 1] = 0x00;
    b[row + 2 + 127] = 0xFF;
    b[row + 2 + 127 + 1] = 0x7F;
    for (size_t x = 0; x < kGamePictureWidth; ++x) {
      b[PixelAt(x, y)] = static_cast<uint8_t>(seed + x * 3 + y * 7);
    }
  }
  return b;
}

inline uint8_t PixelOf(const Bytes& picture, size_t x, size_t y) {
  return picture[PixelAt(x, y)];
}

inline Bytes FlippedByHand(const Bytes& picture) {
  Bytes b = picture;
  for (size_t y = 0; y < kGamePictureHeight; ++y) {
    for (size_t x = 0; x < kGamePictureWidth; ++x) {
      b[PixelAt(x, y)] = PixelOf(picture, kGamePictureWidth - 1 - x, y);
    }
  }
  return b;
}

}  // namespace flipwright::test
