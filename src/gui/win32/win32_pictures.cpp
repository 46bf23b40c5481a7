// The shared picture data decoded into GDI image lists and bitmaps.
#include "gui/win32/win32_pictures.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace flipwright::gui {

namespace {

// A top-down 24-bit DIB section of the picture, with transparent pixels in ground.
HBITMAP ColourBitmap(const pictures::DecodedPicture& p, COLORREF ground) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = p.Width;
  info.bmiHeader.biHeight = -p.Height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) {
    return nullptr;
  }
  const auto stride = static_cast<size_t>((p.Width * 3 + 3) & ~3);
  auto* rows = static_cast<uint8_t*>(bits);
  for (int y = 0; y < p.Height; ++y) {
    uint8_t* out = rows + static_cast<size_t>(y) * stride;
    for (int x = 0; x < p.Width; ++x) {
      const uint8_t* px = p.Pixel(x, y);
      const bool opaque = px[3] != 0;
      *out++ = opaque ? px[2] : GetBValue(ground);
      *out++ = opaque ? px[1] : GetGValue(ground);
      *out++ = opaque ? px[0] : GetRValue(ground);
    }
  }
  GdiFlush();
  return bitmap;
}

// A monochrome mask of the picture: 1 where it is transparent.
HBITMAP MaskBitmap(const pictures::DecodedPicture& p) {
  const auto stride = static_cast<size_t>(((p.Width + 15) / 16) * 2);  // rows of whole words
  std::vector<uint8_t> bits(stride * static_cast<size_t>(p.Height), 0);
  for (int y = 0; y < p.Height; ++y) {
    for (int x = 0; x < p.Width; ++x) {
      if (p.Pixel(x, y)[3] == 0) {
        bits[static_cast<size_t>(y) * stride + static_cast<size_t>(x / 8)] |=
            static_cast<uint8_t>(0x80u >> (x % 8));
      }
    }
  }
  return CreateBitmap(p.Width, p.Height, 1, 1, bits.data());
}

}  // namespace

HIMAGELIST MakeGlyphImages(pictures::XpmLines glyph) {
  const std::optional<pictures::DecodedPicture> p = pictures::DecodePicture(glyph);
  // Square pictures side by side, of any one of the scales' sizes.
  if (!p || p->Width != p->Height * pictures::kNumGlyphs) {
    return nullptr;
  }
  const int side = p->Height;
  // Black under the mask, so that drawing through the mask leaves the ground untouched.
  HBITMAP colour = ColourBitmap(*p, RGB(0, 0, 0));
  HBITMAP mask = MaskBitmap(*p);
  HIMAGELIST list = nullptr;
  if (colour != nullptr && mask != nullptr) {
    list = ImageList_Create(side, side, ILC_COLOR24 | ILC_MASK, pictures::kNumGlyphs, 0);
    if (list != nullptr && ImageList_Add(list, colour, mask) != 0) {
      ImageList_Destroy(list);  // ImageList_Add gives the index of the first picture: 0
      list = nullptr;
    }
  }
  if (colour != nullptr) {
    DeleteObject(colour);
  }
  if (mask != nullptr) {
    DeleteObject(mask);
  }
  return list;
}

HBITMAP MakeBitmap(pictures::XpmLines picture) {
  const std::optional<pictures::DecodedPicture> p = pictures::DecodePicture(picture);
  if (!p) {
    return nullptr;
  }
  return ColourBitmap(*p, GetSysColor(COLOR_BTNFACE));
}

}  // namespace flipwright::gui
