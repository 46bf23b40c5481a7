// Writes the program's icon as a Windows .ico file from the shared picture data, at every
// size the data holds, for the resource compiler: make_ico OUTPUT.ico. Built for and run
// on the build machine, so it uses the standard library alone.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "pictures/pictures.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

std::uint32_t Rgb(const std::uint8_t* px) {
  return static_cast<std::uint32_t>(px[0]) << 16 | static_cast<std::uint32_t>(px[1]) << 8 | px[2];
}

// The AND mask, bottom row first, each row padded to 32 bits: 1 where transparent.
void PutMask(Bytes& out, const flipwright::pictures::DecodedPicture& p) {
  const int stride = ((p.Width + 31) / 32) * 4;
  for (int y = p.Height - 1; y >= 0; --y) {
    Bytes row(static_cast<std::size_t>(stride), 0);
    for (int x = 0; x < p.Width; ++x) {
      if (p.Pixel(x, y)[3] == 0) {
        row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

void PutHeader(Bytes& out, const flipwright::pictures::DecodedPicture& p, unsigned bits,
               std::uint32_t imageBytes, unsigned colours) {
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(p.Width));
  Put32(out, static_cast<std::uint32_t>(p.Height * 2));  // the colour image and its mask
  Put16(out, 1);
  Put16(out, bits);
  Put32(out, 0);  // BI_RGB
  Put32(out, imageBytes);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, colours);
  Put32(out, 0);
}

// A picture of 16 colours or fewer as a 4-bit image with its palette; the classic small icon.
bool PutPalettized(Bytes& out, const flipwright::pictures::DecodedPicture& p) {
  // Colour 0 is black: under the mask a transparent pixel must leave the screen unchanged.
  std::vector<std::uint32_t> palette{0};
  for (int y = 0; y < p.Height; ++y) {
    for (int x = 0; x < p.Width; ++x) {
      const std::uint8_t* px = p.Pixel(x, y);
      if (px[3] != 0 && std::find(palette.begin(), palette.end(), Rgb(px)) == palette.end()) {
        palette.push_back(Rgb(px));
      }
    }
  }
  if (palette.size() > 16) {
    return false;
  }
  palette.resize(16, 0);
  const int stride = ((p.Width * 4 + 31) / 32) * 4;
  PutHeader(out, p, 4, static_cast<std::uint32_t>(stride * p.Height), 16);
  for (std::uint32_t c : palette) {
    Put32(out, c);  // blue, green, red, 0
  }
  for (int y = p.Height - 1; y >= 0; --y) {
    Bytes row(static_cast<std::size_t>(stride), 0);
    for (int x = 0; x < p.Width; ++x) {
      const std::uint8_t* px = p.Pixel(x, y);
      const auto index = static_cast<std::uint8_t>(
          px[3] == 0 ? 0 : std::find(palette.begin(), palette.end(), Rgb(px)) - palette.begin());
      row[static_cast<std::size_t>(x / 2)] |=
          static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  PutMask(out, p);
  return true;
}

// Any picture as a 32-bit image with its alpha channel.
void PutTrueColour(Bytes& out, const flipwright::pictures::DecodedPicture& p) {
  PutHeader(out, p, 32, static_cast<std::uint32_t>(p.Width * p.Height * 4), 0);
  for (int y = p.Height - 1; y >= 0; --y) {
    for (int x = 0; x < p.Width; ++x) {
      const std::uint8_t* px = p.Pixel(x, y);
      out.insert(out.end(), {px[2], px[1], px[0], px[3]});
    }
  }
  PutMask(out, p);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argv[0]);
    return 2;
  }
  std::vector<Bytes> images;
  std::vector<flipwright::pictures::DecodedPicture> decoded;
  for (const auto& icon : flipwright::pictures::MainFormIcon) {
    auto p = flipwright::pictures::DecodePicture(icon.Xpm);
    if (!p || p->Width != icon.Size || p->Height != icon.Size || icon.Size > 256) {
      std::fprintf(stderr, "make_ico: the %dx%d icon's picture data is damaged\n", icon.Size,
                   icon.Size);
      return 1;
    }
    Bytes image;
    // The smallest size keeps to 16 colours, for the oldest displays and the classic look.
    if (icon.Size > 16 || !PutPalettized(image, *p)) {
      PutTrueColour(image, *p);
    }
    images.push_back(std::move(image));
    decoded.push_back(std::move(*p));
  }

  Bytes file;
  Put16(file, 0);
  Put16(file, 1);  // an icon, not a cursor
  Put16(file, static_cast<unsigned>(images.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const auto& p = decoded[i];
    const unsigned bits = images[i][14];  // biBitCount of the header just written
    file.push_back(static_cast<std::uint8_t>(p.Width >= 256 ? 0 : p.Width));
    file.push_back(static_cast<std::uint8_t>(p.Height >= 256 ? 0 : p.Height));
    file.push_back(static_cast<std::uint8_t>(bits == 4 ? 16 : 0));
    file.push_back(0);
    Put16(file, 1);
    Put16(file, bits);
    Put32(file, static_cast<std::uint32_t>(images[i].size()));
    Put32(file, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const Bytes& image : images) {
    file.insert(file.end(), image.begin(), image.end());
  }

  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_ico: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
