"""The window's icon at each size: the name in white on green, above a cyan band that
holds the name reflected upside down."""

import math

from pictures.fonts import COMPACT_FONT, stroke_text, stroke_text_width, text_mask
from pictures.raster import PALETTE16, Canvas, Picture, mix

GREEN_TOP, GREEN_BOTTOM = (0x2C, 0xB0, 0x3C), (0x00, 0x6E, 0x12)
CYAN_TOP, CYAN_BOTTOM = (0x6E, 0xF6, 0xFF), (0x00, 0xC4, 0xDC)


def smooth_icon(size, ss=4, text="Flipwright", weight=0.24, fill=0.88):
    """The icon for today's desktops: shaded ground, smooth letters, a rippled reflection."""
    canvas = Canvas(size, size, ss)
    water = size / 2
    canvas.shade(lambda x, y: mix(GREEN_TOP, GREEN_BOTTOM, y / water) if y < water else
                 mix(CYAN_TOP, CYAN_BOTTOM, (y - water) / (size - water)))
    unit = size * fill / stroke_text_width(text, 1, weight)
    left = (size - stroke_text_width(text, unit, weight)) / 2
    # Letters from ascender (1.5) to descender (0.5) sit centred in the green half.
    baseline = water / 2 + unit * 0.5
    letters = canvas.mask()
    stroke_text(letters, text, left, baseline, unit, weight)
    shadow = letters.shifted(max(1, round(size * ss / 96)), max(1, round(size * ss / 96)))
    canvas.paint(shadow, (0x00, 0x40, 0x08), 0.6)
    canvas.paint(letters, (0xFF, 0xFF, 0xFF))
    # The reflection: the letters mirrored about the waterline, drawn a little wavy.
    mirror_row = 2 * water * ss
    wave = size * ss / 160
    reflected = letters.mapped(
        lambda col, row: None if row < water * ss else
        (int(round(col + wave * math.sin(row / (size * ss / 22)))), int(mirror_row - 1 - row)))
    canvas.shade(lambda x, y: mix((0x00, 0x86, 0x96), (0x00, 0xA8, 0xBC), (y - water) / water),
                 reflected, 0.85)
    # Ripples: a few thin light strokes across the band.
    ripples = canvas.mask()
    for fx, fy, fw in [(0.10, 0.60, 0.14), (0.70, 0.64, 0.18), (0.40, 0.86, 0.2),
                       (0.10, 0.93, 0.1)]:
        ripples.stroke([(size * fx, size * fy), (size * (fx + fw), size * fy)], size / 110)
    canvas.paint(ripples, (0xFF, 0xFF, 0xFF), 0.45)
    line = canvas.mask()
    line.polygon([(0, water - size / 128), (size, water - size / 128), (size, water + size / 128),
                  (0, water + size / 128)])
    canvas.paint(line, (0xD8, 0xFF, 0xFF), 0.7)
    return canvas.picture()


def pixel_icon(size, font, text, green, cyan, reflection, shadow=None, waterline=None):
    """A crisp icon: the name centred in the green half, its reflection in the cyan band.
    green and cyan give the ground's colour for a row; the other colours are plain."""
    half = size // 2
    icon = Picture(size, size)
    for y in range(size):
        colour = green(y) if y < half else cyan(y)
        for x in range(size):
            icon.set(x, y, colour)
    if waterline:
        for x in range(size):
            icon.set(x, half, waterline)
    mask = text_mask(font, text)
    width, height = len(mask[0]), len(mask)
    left = (size - width + 1) // 2
    top = half - height - (half - height) // 2
    inked = [(x, y) for y in range(height) for x in range(width) if mask[y][x]]
    if shadow:
        for x, y in inked:
            icon.set(left + x + 1, top + y + 1, shadow)
    for x, y in inked:
        icon.set(left + x, top + y, PALETTE16["w"])
        icon.set(left + x, size - 1 - (top + y), reflection)
    return icon


def classic_icon():
    """16 x 16 in the classic palette: white on green, reflected in teal on aqua."""
    return pixel_icon(16, COMPACT_FONT, "Flip", lambda y: PALETTE16["g"],
                      lambda y: PALETTE16["c"], PALETTE16["t"])


def shaded(top, bottom, y, rows):
    return tuple(int(round(c)) for c in mix(top, bottom, (y + 0.5) / rows))


def shaded_pixel_icon(size, font, text, shadow=True):
    """The crisp letters of the classic icon on the shaded ground of the largest one."""
    half = size // 2
    return pixel_icon(size, font, text,
                      lambda y: shaded(GREEN_TOP, GREEN_BOTTOM, y, half),
                      lambda y: shaded(CYAN_TOP, CYAN_BOTTOM, y - half, size - half),
                      (0x00, 0x8C, 0x9C), (0x00, 0x48, 0x0C) if shadow else None,
                      (0xC0, 0xFC, 0xFF))
