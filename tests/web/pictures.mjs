// Preview pictures as the game writes them, made from the layout alone (as
// tests/support/preview_pictures.h makes them for the C++ suites):
//   gamePicture(seed)      a whole picture, each pixel from seed, its row and its column
//   flippedByHand(picture) the picture with each row read right to left, pixel by pixel
export const kPictureBytes = 52000;
const kWidth = 254;
const kHeight = 200;

// Where pixel x of row y lies: 400 bytes of offsets, 258 a row, two of a mark before each
// half of 127 pixels.
const pixelAt = (x, y) => 400 + 258 * y + 2 + x + (x >= 127 ? 2 : 0);

export function gamePicture(seed) {
  const b = Buffer.alloc(kPictureBytes);
  for (let y = 0; y < kHeight; y += 1) {
    const row = 400 + 258 * y;
    b.writeUInt16LE(row, 2 * y);
    b[row] = 0x7f;
    b[row + 1] = 0x00;
    b[row + 2 + 127] = 0xff;
    b[row + 2 + 127 + 1] = 0x7f;
    for (let x = 0; x < kWidth; x += 1) b[pixelAt(x, y)] = (seed + x * 3 + y * 7) & 0xff;
  }
  return b;
}

export function flippedByHand(picture) {
  const b = Buffer.from(picture);
  for (let y = 0; y < kHeight; y += 1) {
    for (let x = 0; x < kWidth; x += 1) b[pixelAt(x, y)] = picture[pixelAt(kWidth - 1 - x, y)];
  }
  return b;
}
