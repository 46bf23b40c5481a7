#!/usr/bin/env python3
"""Draws Flipwright's pictures and writes them as XPM source files into src/pictures/.

    python3 src/pictures/tools/make_pictures.py                  # rewrite the .xpm files
    python3 src/pictures/tools/make_pictures.py --preview DIR    # and write enlarged PNGs

Both front-ends build their images from the generated files, so this script is the one
place where the art is edited. The build never runs it: the generated files are committed.
Standard library only, so that anyone can run it; the output depends on nothing but this file.
"""

import argparse
import math
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES_DIR = os.path.dirname(HERE)

# The sixteen colours of the classic Windows palette, with the letters the pixel art uses.
# '.' is transparent.
PALETTE16 = {
    "k": (0x00, 0x00, 0x00),  # black
    "r": (0x80, 0x00, 0x00),  # maroon
    "g": (0x00, 0x80, 0x00),  # green
    "o": (0x80, 0x80, 0x00),  # olive
    "n": (0x00, 0x00, 0x80),  # navy
    "p": (0x80, 0x00, 0x80),  # purple
    "t": (0x00, 0x80, 0x80),  # teal
    "s": (0xC0, 0xC0, 0xC0),  # silver
    "a": (0x80, 0x80, 0x80),  # grey
    "R": (0xFF, 0x00, 0x00),  # red
    "G": (0x00, 0xFF, 0x00),  # lime
    "y": (0xFF, 0xFF, 0x00),  # yellow
    "b": (0x00, 0x00, 0xFF),  # blue
    "m": (0xFF, 0x00, 0xFF),  # fuchsia
    "c": (0x00, 0xFF, 0xFF),  # aqua
    "w": (0xFF, 0xFF, 0xFF),  # white
}


class Picture:
    """A width x height grid of (r, g, b) tuples, or None where the picture is transparent."""

    def __init__(self, width, height, fill=None):
        self.width = width
        self.height = height
        self.pixels = [fill] * (width * height)

    def get(self, x, y):
        return self.pixels[y * self.width + x]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = colour

    def paste(self, other, left, top):
        for y in range(other.height):
            for x in range(other.width):
                self.set(left + x, top + y, other.get(x, y))


def from_art(rows):
    """A picture from rows of palette letters."""
    width = len(rows[0])
    assert all(len(row) == width for row in rows), "ragged pixel art"
    picture = Picture(width, len(rows))
    for y, row in enumerate(rows):
        for x, letter in enumerate(row):
            picture.set(x, y, None if letter == "." else PALETTE16[letter])
    return picture


# ---------------------------------------------------------------------------------------------
# Tool-button glyphs: 20 x 20, classic palette, transparent ground.

OPEN_ART = [
    "....................",
    "....................",
    "....................",
    "..kkkkk.............",
    ".kyyyyyk............",
    ".kyyyyyykkkkkkkk....",
    ".kyooooooooooooyk...",
    ".kyooooooooooooyk...",
    ".kyooooooooooooyk...",
    ".kyookkkkkkkkkkkkkkk",
    ".kyookwyyyyyyyyyyyok",
    ".kyokwyyyyyyyyyyyyok",
    ".kyokyyyyyyyyyyyyok.",
    ".kykwyyyyyyyyyyyyok.",
    ".kykyyyyyyyyyyyyok..",
    ".kkwyyyyyyyyyyyyok..",
    ".kkyyyyyyyyyyyyok...",
    ".kkkkkkkkkkkkkkkk...",
    "....................",
    "....................",
]

SAVE_ART = [
    "....................",
    "..kkkkkkkkkkkkkkk...",
    "..knwwwwwwwwwwwbnk..",
    "..kbwwwwwwwwwwwbbnk.",
    "..kbwaaaaaaaaawbbbk.",
    "..kbwwwwwwwwwwwbbbk.",
    "..kbwaaaaaaaaawbbbk.",
    "..kbwwwwwwwwwwwbbbk.",
    "..kbwaaaaaaaaawbbbk.",
    "..kbwwwwwwwwwwwbbbk.",
    "..kbbbbbbbbbbbbbbbk.",
    "..kbbbbbbbbbbbbbbbk.",
    "..kbbbssssssssbbbbk.",
    "..kbbbssnnsssssbbbk.",
    "..kbbbssnnsssssbbbk.",
    "..kbbbssnnsssssbbbk.",
    "..kbbbssnnsssssbbbk.",
    "..knbbssssssssbbbnk.",
    "..kkkkkkkkkkkkkkkkk.",
    "....................",
]

EXIT_ART = [
    "..ggggggggggggggg...",
    "..gwwwgwgwgwgwwwg...",
    "..gwgggwgwgwggwgg...",
    "..gwwgggwggwggwgg...",
    "..gwgggwgwgwggwgg...",
    "..gwwwgwgwgwggwgg...",
    "..ggggggggggggggg...",
    "................kk..",
    "..kkkkkkkkkkk.kkrk..",
    "..kssssssssskkrrrk..",
    "..kskkkkkkkskrrrrk..",
    "..kskkkkkkkskrrrrk..",
    "..kskkkkkkkskrrrrk..",
    "..kskkkkkkkskrrrrk..",
    "..kskkkkkkkskrrryk..",
    "..kskkkkkkkskrrrrk..",
    "..kskkkkkkkskrrrrk..",
    "..kskkkkkkkskrrrrk..",
    "..kskkkkkkkskrrrrk..",
    "..kskkkkkkkskkkkkk..",
]


def luminance(colour):
    r, g, b = colour
    return 0.299 * r + 0.587 * g + 0.114 * b


def disabled_twin(picture):
    """The grey twin in the classic embossed style: the dark parts of the picture as grey,
    with a white copy one pixel down and to the right showing from under them."""
    grey, white = PALETTE16["a"], PALETTE16["w"]
    shape = [[False] * picture.width for _ in range(picture.height)]
    for y in range(picture.height):
        for x in range(picture.width):
            colour = picture.get(x, y)
            shape[y][x] = colour is not None and luminance(colour) < 160
    twin = Picture(picture.width, picture.height)
    for y in range(picture.height):
        for x in range(picture.width):
            if shape[y][x]:
                twin.set(x, y, grey)
            elif x > 0 and y > 0 and shape[y - 1][x - 1]:
                twin.set(x, y, white)
    return twin


def glyph_pair(art):
    """The 40 x 20 glyph of a tool button: the enabled image left, its grey twin right."""
    enabled = from_art(art)
    assert (enabled.width, enabled.height) == (20, 20)
    pair = Picture(40, 20)
    pair.paste(enabled, 0, 0)
    pair.paste(disabled_twin(enabled), 20, 0)
    return pair


# ---------------------------------------------------------------------------------------------
# Smooth drawing: shapes are filled into a coverage mask at several samples per pixel, masks
# are painted onto a canvas, and the canvas is averaged down to pixels.


class Mask:
    """Which samples of a width x height pixel area (ss x ss samples per pixel) a shape covers.
    Coordinates are in pixels, y downwards, (0, 0) the top left corner of the first pixel."""

    def __init__(self, width, height, ss):
        self.width, self.height, self.ss = width, height, ss
        self.cols, self.rows = width * ss, height * ss
        self.bits = bytearray(self.cols * self.rows)

    def span(self, row, x0, x1):
        """Sets the samples of row whose centres lie in [x0, x1) (sample units)."""
        first = max(0, math.ceil(x0 - 0.5))
        last = min(self.cols, math.ceil(x1 - 0.5))
        if first < last:
            start = row * self.cols
            self.bits[start + first:start + last] = b"\x01" * (last - first)

    def polygon(self, points):
        """Fills a polygon by the non-zero rule."""
        ss = self.ss
        pts = [(x * ss, y * ss) for x, y in points]
        edges = []
        for i, (xa, ya) in enumerate(pts):
            xb, yb = pts[(i + 1) % len(pts)]
            if ya != yb:
                edges.append((xa, ya, xb, yb))
        if not edges:
            return
        top = max(0, math.floor(min(y for _, y in pts)))
        bottom = min(self.rows, math.ceil(max(y for _, y in pts)) + 1)
        for row in range(top, bottom):
            yc = row + 0.5
            crossings = []
            for xa, ya, xb, yb in edges:
                if (ya <= yc < yb) or (yb <= yc < ya):
                    x = xa + (yc - ya) * (xb - xa) / (yb - ya)
                    crossings.append((x, 1 if yb > ya else -1))
            crossings.sort()
            winding = 0
            for index, (x, direction) in enumerate(crossings):
                before = winding
                winding += direction
                if before == 0 and winding != 0:
                    start = x
                elif before != 0 and winding == 0:
                    self.span(row, start, x)

    def ellipse(self, cx, cy, rx, ry=None):
        ry = rx if ry is None else ry
        ss = self.ss
        cx, cy, rx, ry = cx * ss, cy * ss, rx * ss, ry * ss
        for row in range(max(0, math.floor(cy - ry)), min(self.rows, math.ceil(cy + ry) + 1)):
            dy = (row + 0.5 - cy) / ry
            if abs(dy) <= 1:
                half = rx * math.sqrt(1 - dy * dy)
                self.span(row, cx - half, cx + half)

    def stroke(self, points, width, closed=False):
        """A line of the given width through points, with round ends and joints."""
        points = list(points)
        if closed:
            points.append(points[0])
        r = width / 2
        for (xa, ya), (xb, yb) in zip(points, points[1:]):
            length = math.hypot(xb - xa, yb - ya)
            if length == 0:
                continue
            nx, ny = -(yb - ya) / length * r, (xb - xa) / length * r
            self.polygon([(xa + nx, ya + ny), (xb + nx, yb + ny), (xb - nx, yb - ny),
                          (xa - nx, ya - ny)])
        for x, y in points:
            self.ellipse(x, y, r)

    def shifted(self, dx, dy):
        """A copy moved by whole samples."""
        out = Mask(self.width, self.height, self.ss)
        for row in range(self.rows):
            src = row - dy
            if 0 <= src < self.rows:
                line = self.bits[src * self.cols:(src + 1) * self.cols]
                if dx > 0:
                    line = bytes(dx) + line[:-dx]
                elif dx < 0:
                    line = line[-dx:] + bytes(-dx)
                out.bits[row * self.cols:(row + 1) * self.cols] = line
        return out

    def mapped(self, source_of):
        """A copy in which sample (col, row) takes the value of sample source_of(col, row)."""
        out = Mask(self.width, self.height, self.ss)
        for row in range(self.rows):
            for col in range(self.cols):
                src = source_of(col, row)
                if src is not None:
                    sc, sr = src
                    if 0 <= sc < self.cols and 0 <= sr < self.rows:
                        out.bits[row * self.cols + col] = self.bits[sr * self.cols + sc]
        return out


class Canvas:
    """An opaque RGB picture at ss x ss samples per pixel."""

    def __init__(self, width, height, ss, colour=(0, 0, 0)):
        self.width, self.height, self.ss = width, height, ss
        self.cols, self.rows = width * ss, height * ss
        self.samples = [tuple(map(float, colour))] * (self.cols * self.rows)

    def mask(self):
        return Mask(self.width, self.height, self.ss)

    def shade(self, shader, mask=None, alpha=1.0):
        """Paints shader(x, y) (pixel coordinates of the sample) where mask covers, or all."""
        ss = self.ss
        samples = self.samples
        for row in range(self.rows):
            y = (row + 0.5) / ss
            base = row * self.cols
            for col in range(self.cols):
                if mask is None or mask.bits[base + col]:
                    colour = shader((col + 0.5) / ss, y)
                    if alpha >= 1.0:
                        samples[base + col] = colour
                    else:
                        old = samples[base + col]
                        samples[base + col] = tuple(
                            o + (c - o) * alpha for o, c in zip(old, colour))

    def paint(self, mask, colour, alpha=1.0):
        self.shade(lambda x, y: colour, mask, alpha)

    def picture(self):
        """The canvas averaged down to whole pixels."""
        ss = self.ss
        picture = Picture(self.width, self.height)
        count = ss * ss
        for y in range(self.height):
            for x in range(self.width):
                r = g = b = 0.0
                for sy in range(ss):
                    base = (y * ss + sy) * self.cols + x * ss
                    for sample in self.samples[base:base + ss]:
                        r += sample[0]
                        g += sample[1]
                        b += sample[2]
                picture.set(x, y, tuple(min(255, max(0, int(round(v / count))))
                                        for v in (r, g, b)))
        return picture


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


# ---------------------------------------------------------------------------------------------
# The program's icon: the name in white on green, above a cyan band that holds the name
# reflected upside down.

# Pixel fonts, one string per row, '#' inked. All letters of a font have the same rows, from
# the top of the tallest letter to the foot of the descenders.
COMPACT_FONT = {  # ascender 5, x-height 3, descender 2: fits "Flip" into 16 x 8 pixels
    "F": ["###", "#..", "##.", "#..", "#..", "...", "..."],
    "l": ["#", "#", "#", "#", "#", ".", "."],
    "i": ["#", ".", "#", "#", "#", ".", "."],
    "p": ["...", "...", "##.", "#.#", "##.", "#..", "#.."],
}

SMALL_FONT = {  # ascender 6, x-height 4, descender 2
    "F": ["###", "#..", "##.", "#..", "#..", "#..", "...", "..."],
    "l": ["#", "#", "#", "#", "#", "#", ".", "."],
    "i": ["#", ".", "#", "#", "#", "#", ".", "."],
    "p": ["...", "...", "##.", "#.#", "#.#", "##.", "#..", "#.."],
    "w": [".....", ".....", "#...#", "#...#", "#.#.#", ".#.#.", ".....", "....."],
    "r": ["...", "...", "#.#", "##.", "#..", "#..", "...", "..."],
    "g": ["...", "...", ".##", "#.#", "#.#", ".##", "..#", "##."],
    "h": ["#..", "#..", "##.", "#.#", "#.#", "#.#", "...", "..."],
    "t": [".#.", ".#.", "###", ".#.", ".#.", "..#", "...", "..."],
}

BOLD_FONT = {  # 2-pixel stems for 32 x 32: ascender 9, x-height 6, descender 3
    "F": ["#####", "#####", "##...", "##...", "####.", "####.", "##...", "##...", "##...",
          ".....", ".....", "....."],
    "l": ["##", "##", "##", "##", "##", "##", "##", "##", "##", "..", "..", ".."],
    "i": ["##", "##", "..", "##", "##", "##", "##", "##", "##", "..", "..", ".."],
    "p": ["......", "......", "......", "#####.", "######", "##..##", "##..##", "######",
          "#####.", "##....", "##....", "##...."],
}


def text_mask(font, text):
    """The inked pixels of text as a list of rows of booleans, one pixel between letters."""
    rows = len(font[text[0]])
    mask = [[] for _ in range(rows)]
    for index, letter in enumerate(text):
        glyph = font[letter]
        for y in range(rows):
            if index:
                mask[y].append(False)
            mask[y].extend(ch == "#" for ch in glyph[y])
    return mask


# A stroke font for the larger icons, in units of the x-height, y upwards from the baseline.
# Each letter: (width between its outer stem centres, strokes, dots).


def unit_arc(cx, cy, rx, ry, start, end, steps=16):
    """Points along an elliptic arc in font units (y upwards), angles in degrees."""
    return [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + ry * math.sin(math.radians(start + (end - start) * i / steps)))
            for i in range(steps + 1)]


STROKE_FONT = {
    "F": (0.7, [[(0, 0), (0, 1.42), (0.7, 1.42)], [(0, 0.8), (0.58, 0.8)]], []),
    "l": (0.0, [[(0, 0), (0, 1.5)]], []),
    "i": (0.0, [[(0, 0), (0, 1)]], [(0, 1.38)]),
    "p": (0.74, [[(0, 1), (0, -0.5)], unit_arc(0.37, 0.5, 0.37, 0.5, 0, 360, 32)], []),
    "w": (0.92, [[(0, 1), (0.22, 0), (0.46, 0.78), (0.7, 0), (0.92, 1)]], []),
    "r": (0.55, [[(0, 0), (0, 1)], unit_arc(0.5, 0.45, 0.5, 0.5, 180, 95)], []),
    "g": (0.72, [unit_arc(0.36, 0.5, 0.36, 0.5, 0, 360, 32),
                 [(0.72, 1), (0.72, -0.12)] + unit_arc(0.36, -0.12, 0.36, 0.36, 0, -150)], []),
    "h": (0.72, [[(0, 0), (0, 1.5)], unit_arc(0.36, 0.58, 0.36, 0.42, 180, 0) + [(0.72, 0)]], []),
    "t": (0.56, [[(0.18, 1.34), (0.18, 0.24)] + unit_arc(0.46, 0.24, 0.28, 0.24, 180, 270),
                 [(0, 1), (0.56, 1)]], []),
}


def stroke_text(mask, text, left, baseline, unit, weight, gap=0.3):
    """Draws text into mask; returns its width in pixels."""
    x = left + weight * unit / 2
    for letter in text:
        width, strokes, dots = STROKE_FONT[letter]
        for stroke in strokes:
            mask.stroke([(x + px * unit, baseline - py * unit) for px, py in stroke],
                        weight * unit)
        for px, py in dots:
            mask.ellipse(x + px * unit, baseline - py * unit, weight * unit * 0.62)
        x += (width + weight + gap) * unit
    return x - (weight + gap) * unit + weight * unit / 2 - left


def stroke_text_width(text, unit, weight, gap=0.3):
    return (sum(STROKE_FONT[c][0] for c in text) + len(text) * weight +
            (len(text) - 1) * gap) * unit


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


# ---------------------------------------------------------------------------------------------
# The about box's picture: a sunny park with a roller coaster, 137 x 90.


def bezier(p0, p1, p2, p3, steps=40):
    out = []
    for i in range(steps + 1):
        t = i / steps
        a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0],
                    a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def line_points(p0, p1, step=0.5):
    n = max(1, int(math.hypot(p1[0] - p0[0], p1[1] - p0[1]) / step))
    return [(p0[0] + (p1[0] - p0[0]) * i / n, p0[1] + (p1[1] - p0[1]) * i / n)
            for i in range(n + 1)]


class Track:
    """The coaster's centre line as a dense polyline, measurable by length along it."""

    def __init__(self, pieces):
        self.points = []
        for piece in pieces:
            if self.points and piece and self.points[-1] == piece[0]:
                piece = piece[1:]
            self.points.extend(piece)
        self.lengths = [0.0]
        for (xa, ya), (xb, yb) in zip(self.points, self.points[1:]):
            self.lengths.append(self.lengths[-1] + math.hypot(xb - xa, yb - ya))

    def at(self, s):
        """(x, y, angle) at length s; the angle of the direction of travel, screen y down."""
        s = max(0.0, min(s, self.lengths[-1]))
        for i in range(1, len(self.points)):
            if self.lengths[i] >= s:
                break
        (xa, ya), (xb, yb) = self.points[i - 1], self.points[i]
        span = self.lengths[i] - self.lengths[i - 1] or 1.0
        t = (s - self.lengths[i - 1]) / span
        return xa + (xb - xa) * t, ya + (yb - ya) * t, math.atan2(yb - ya, xb - xa)

    def offset(self, distance, first=0, last=None):
        """The line moved sideways: positive distance to the left of travel (up on a level run)."""
        out = []
        pts = self.points[first:last]
        for i, (x, y) in enumerate(pts):
            xa, ya = pts[max(0, i - 1)]
            xb, yb = pts[min(len(pts) - 1, i + 1)]
            length = math.hypot(xb - xa, yb - ya) or 1.0
            out.append((x + (yb - ya) / length * distance, y - (xb - xa) / length * distance))
        return out


def loop_points(cx, bottom, height, width, steps=120):
    """A vertical loop seen from the side: in at the bottom moving right, up the right side,
    over the top and down the left, narrower at the top as real loops are."""
    pts = []
    for i in range(steps + 1):
        a = 2 * math.pi * i / steps
        narrowing = 1 - 0.28 * (1 - math.cos(a)) / 2
        pts.append((cx + width / 2 * math.sin(a) * narrowing,
                    bottom - height * (1 - math.cos(a)) / 2))
    return pts


def about_picture(ss=5):
    W, H = 137, 90
    canvas = Canvas(W, H, ss)
    rng = random.Random(1998)  # a fixed seed: the same speckles every run
    horizon = 56

    # Sky, brighter towards the horizon, with a sun and its glow at the top right.
    sun = (117.0, 15.0)

    def sky(x, y):
        colour = mix((0x3E, 0x86, 0xDC), (0xC4, 0xE6, 0xF8), min(1.0, y / horizon) ** 1.3)
        d = math.hypot(x - sun[0], y - sun[1])
        glow = max(0.0, 1 - d / 34) ** 2
        return mix(colour, (0xFF, 0xF8, 0xD8), glow * 0.75)

    canvas.shade(sky)
    disc = canvas.mask()
    disc.ellipse(sun[0], sun[1], 5.2)
    canvas.paint(disc, (0xFF, 0xF4, 0xB0))

    # Clouds: clusters of puffs, white on top and a cool grey underneath.
    for cx, cy, scale in [(22, 13, 1.0), (66, 8, 0.75), (92, 27, 0.6)]:
        puffs = [(-9, 2, 4.5), (-4, -1, 5.5), (2, -3, 6.0), (8, 0, 5.0), (12, 3, 3.5), (0, 3, 5)]
        body = canvas.mask()
        for dx, dy, r in puffs:
            body.ellipse(cx + dx * scale, cy + dy * scale, r * scale)
        top_y = cy - 9 * scale
        bottom_y = cy + 8 * scale
        canvas.shade(lambda x, y: mix((0xFF, 0xFF, 0xFF), (0xB8, 0xC8, 0xDC),
                                      max(0.0, min(1.0, (y - top_y) / (bottom_y - top_y))) ** 1.6),
                     body)

    # Far hills, hazy blue-green, and nearer ones in fuller green.
    def hill_mask(base, parts, bottom=H):
        m = canvas.mask()
        pts = [(0, bottom)]
        for i in range(0, W * 2 + 1):
            x = i / 2
            y = base - sum(a * math.sin(x / p + q) for a, p, q in parts)
            pts.append((x, y))
        pts.append((W, bottom))
        m.polygon(pts)
        return m

    far = hill_mask(50, [(4.0, 14.0, 0.5), (2.5, 6.0, 2.0), (1.2, 3.1, 1.0)])
    canvas.shade(lambda x, y: mix((0x8C, 0xB8, 0xB0), (0x78, 0xA8, 0x8C), (y - 40) / 20), far)
    mid = hill_mask(58, [(3.5, 11.0, 3.0), (2.0, 5.0, 0.3), (0.8, 2.3, 2.2)])
    canvas.shade(lambda x, y: mix((0x74, 0xB4, 0x4C), (0x4E, 0x98, 0x38), (y - 50) / 14), mid)
    # Distant trees along the nearer hills.
    trees = canvas.mask()
    for x in [3, 9, 14, 40, 46, 70, 75, 124, 130, 135]:
        base = 58 - (3.5 * math.sin(x / 11.0 + 3.0) + 2.0 * math.sin(x / 5.0 + 0.3) +
                     0.8 * math.sin(x / 2.3 + 2.2))
        trees.ellipse(x, base - 1.4, 1.9, 2.4)
    canvas.paint(trees, (0x3A, 0x7C, 0x30))

    # The park's lawn, darker to the front, with a little texture.
    lawn_top = 62

    def lawn(x, y):
        base = mix((0x66, 0xB0, 0x40), (0x3C, 0x8C, 0x2C), (y - lawn_top) / (H - lawn_top))
        return base

    ground = hill_mask(lawn_top, [(1.2, 9.0, 1.0), (0.6, 4.0, 0.0)])
    canvas.shade(lawn, ground)
    specks = canvas.mask()
    for _ in range(160):
        x, y = rng.uniform(0, W), rng.uniform(lawn_top + 2, H)
        specks.ellipse(x, y, 0.35, 0.25)
    canvas.paint(specks, (0x2C, 0x70, 0x20), 0.5)

    # A footpath winding from the front to the station, with visitors on it.
    path = canvas.mask()
    edge_a = bezier((44, H + 1), (34, 84), (26, 83), (22, 79), 30)
    edge_b = bezier((14, 79), (18, 84), (26, 90), (30, H + 1), 30)
    path.polygon(edge_a + edge_b)
    canvas.paint(path, (0xC8, 0xB0, 0x84))
    path_edge = canvas.mask()
    path_edge.stroke(edge_a, 0.5)
    path_edge.stroke(edge_b, 0.5)
    canvas.paint(path_edge, (0x9C, 0x84, 0x5C), 0.7)

    # The coaster's centre line: station, lift hill, first drop, a loop, a run to the right.
    level = 76.0
    loop_cx, loop_h, loop_w = 101.0, 44.0, 32.0
    track = Track([
        line_points((-4, level), (17, level)),
        bezier((17, level), (23, level), (25, level - 2), (28, level - 7)),
        line_points((28, level - 7), (48, 26)),
        bezier((48, 26), (51, 20), (55, 18), (58, 21)),
        bezier((58, 21), (62, 25), (66, 44), (70, 60)),
        bezier((70, 60), (73, 72), (77, level), (84, level)),
        line_points((84, level), (loop_cx, level)),
        loop_points(loop_cx, level, loop_h, loop_w),
        line_points((loop_cx, level), (118, level)),
        bezier((118, level), (126, level), (132, level - 6), (140, level - 12)),
    ])

    # Supports: white steel columns from the track down to the lawn, braced on the lift.
    ground_y = 79.0
    supports = canvas.mask()
    shadows = canvas.mask()
    footings = canvas.mask()
    lift_posts = []
    last_x = -10.0
    for s in [i * 0.5 for i in range(int(track.lengths[-1] * 2))]:
        x, y, angle = track.at(s)
        if x > loop_cx - loop_w / 2 - 2:
            break
        spacing = 4.0 if x < 50 else 7.0
        if y < level - 3 and x - last_x >= spacing:
            last_x = x
            supports.stroke([(x, y + 1.0), (x, ground_y)], 0.8)
            shadows.stroke([(x + 0.45, y + 1.6), (x + 0.45, ground_y)], 0.35)
            footings.ellipse(x, ground_y + 0.3, 1.0, 0.45)
            if x < 50:
                lift_posts.append((x, y + 1.0))
    for (xa, ya), (xb, yb) in zip(lift_posts, lift_posts[1:]):
        top = max(ya, yb)
        levels = max(1, int((ground_y - top) / 6))
        for k in range(levels):
            y0 = top + (ground_y - top) * k / levels
            y1 = top + (ground_y - top) * (k + 1) / levels
            supports.stroke([(xa, y0), (xb, y1)], 0.3)
            supports.stroke([(xb, y0), (xa, y1)], 0.3)
    # The loop stands on two splayed legs.
    for side in (-1, 1):
        x_top = loop_cx + side * loop_w * 0.42
        supports.stroke([(x_top, level - loop_h * 0.45), (x_top + side * 4.5, ground_y)], 1.0)
        supports.stroke([(x_top - side * 3.0, level - 1.5), (x_top + side * 4.5, ground_y)], 0.5)
        footings.ellipse(x_top + side * 4.5, ground_y + 0.3, 1.2, 0.5)
    canvas.paint(supports, (0xF4, 0xF4, 0xF0))
    canvas.paint(shadows, (0x90, 0x98, 0xA0), 0.8)
    canvas.paint(footings, (0x80, 0x80, 0x78), 0.8)

    # The station: a platform under a striped roof where the track starts.
    station = canvas.mask()
    station.polygon([(-1, level - 1), (19, level - 1), (19, ground_y + 0.5), (-1, ground_y + 0.5)])
    canvas.paint(station, (0xB0, 0xA8, 0x9C))
    wall = canvas.mask()
    wall.polygon([(-1, 66), (19, 66), (19, level - 1), (-1, level - 1)])
    canvas.shade(lambda x, y: (0xEC, 0xE0, 0xC4) if y < 71 else (0xD8, 0xC8, 0xA8), wall)
    posts = canvas.mask()
    for x in (1.5, 9.0, 16.5):
        posts.stroke([(x, 66), (x, level)], 0.7)
    canvas.paint(posts, (0x70, 0x48, 0x30))
    roof = canvas.mask()
    roof.polygon([(-2, 66.5), (20, 66.5), (17, 61.5), (1, 61.5)])
    canvas.shade(lambda x, y: (0xE0, 0x30, 0x28) if int((x + 2) / 2.75) % 2 == 0
                 else (0xFF, 0xF4, 0xE8), roof)
    flag = canvas.mask()
    flag.stroke([(9, 61.5), (9, 56)], 0.4)
    canvas.paint(flag, (0x50, 0x50, 0x50))
    pennant = canvas.mask()
    pennant.polygon([(9.2, 56), (12.5, 57), (9.2, 58)])
    canvas.paint(pennant, (0x20, 0x50, 0xD0))

    # The track: a grey spine under two red rails, with a chain up the lift.
    spine = canvas.mask()
    spine.stroke(track.offset(-0.9), 1.3)
    canvas.paint(spine, (0x5C, 0x60, 0x70))
    rails = canvas.mask()
    rails.stroke(track.points, 1.5)
    canvas.paint(rails, (0xB0, 0x12, 0x16))
    shine = canvas.mask()
    shine.stroke(track.offset(0.45), 0.5)
    canvas.paint(shine, (0xFF, 0x70, 0x60), 0.9)
    chain = canvas.mask()
    for s in range(0, int(track.lengths[-1])):
        x, y, _ = track.at(s + 0.5)
        if 29 < x < 48 and s % 2 == 0:
            chain.ellipse(x, y, 0.35)
    canvas.paint(chain, (0x30, 0x30, 0x30), 0.8)

    # The train, climbing near the top of the lift: four cars with their riders.
    cars_front = None
    for s in range(0, int(track.lengths[-1] * 4)):
        x, y, _ = track.at(s / 4)
        if x >= 55.0:
            cars_front = s / 4
            break
    riders = [(0xF2, 0xC8, 0xA0), (0x8A, 0x5A, 0x3C), (0xF6, 0xD8, 0xB8), (0xC8, 0x90, 0x64),
              (0xF0, 0xC0, 0x98), (0x70, 0x48, 0x30), (0xF4, 0xD0, 0xA8), (0xD8, 0xA0, 0x78)]
    hair = [(0x40, 0x28, 0x18), (0x10, 0x10, 0x10), (0xD8, 0xB0, 0x50), (0x80, 0x40, 0x20)]
    for car in range(4):
        s = cars_front - car * 6.6
        x, y, angle = track.at(s)
        ux, uy = math.cos(angle), math.sin(angle)   # along the track
        nx, ny = uy, -ux                            # up from the track

        def at(u, v):
            return (x + ux * u + nx * v, y + uy * u + ny * v)

        for i, u in enumerate((-1.5, 1.3)):
            hx, hy = at(u, 4.6)
            m = canvas.mask()
            m.ellipse(hx, hy, 1.05)
            canvas.paint(m, riders[(car * 2 + i) % len(riders)])
            h = canvas.mask()
            h.ellipse(hx, hy - 0.45, 0.9, 0.5)
            canvas.paint(h, hair[(car + i) % len(hair)], 0.9)
        if car == 0:  # the ones at the front put their hands up
            arms = canvas.mask()
            arms.stroke([at(1.4, 4.6), at(2.4, 7.0)], 0.45)
            arms.stroke([at(-1.0, 4.6), at(-0.4, 7.1)], 0.45)
            canvas.paint(arms, riders[2])
        body = canvas.mask()
        body.polygon([at(-3.0, 0.8), at(2.8, 0.8), at(3.3, 1.9), at(3.0, 3.6), at(1.9, 3.9),
                      at(-3.0, 3.7)])
        canvas.paint(body, (0xF8, 0xC8, 0x18))
        stripe = canvas.mask()
        stripe.polygon([at(-3.0, 0.8), at(2.8, 0.8), at(3.15, 1.6), at(-3.0, 1.6)])
        canvas.paint(stripe, (0x18, 0x48, 0xC0))
        gloss = canvas.mask()
        gloss.stroke([at(-2.4, 3.3), at(1.8, 3.4)], 0.35)
        canvas.paint(gloss, (0xFF, 0xF4, 0xB8), 0.9)
        wheels = canvas.mask()
        for u in (-1.9, 1.8):
            wx, wy = at(u, 0.5)
            wheels.ellipse(wx, wy, 0.6)
        canvas.paint(wheels, (0x30, 0x30, 0x34))

    # Trees at the front: round crowns lit from the right, on short trunks.
    for tx, ty, r in [(128, 86, 7.0), (118, 89, 5.0), (62, 88, 5.5), (4, 88, 5.5), (70, 84, 3.5)]:
        trunk = canvas.mask()
        trunk.stroke([(tx, ty), (tx, ty - r * 1.1)], r * 0.28)
        canvas.paint(trunk, (0x6A, 0x44, 0x28))
        crown = canvas.mask()
        for dx, dy, rr in [(0, -1.9, 0.8), (-0.55, -1.35, 0.62), (0.6, -1.3, 0.6), (0, -1.1, 0.6)]:
            crown.ellipse(tx + dx * r, ty + dy * r, rr * r)
        cy0 = ty - 2.7 * r
        canvas.shade(lambda x, y, tx=tx, r=r, cy0=cy0: mix(
            mix((0x3E, 0x9A, 0x30), (0x1C, 0x5C, 0x1C), max(0.0, min(1.0, (y - cy0) / (2.2 * r)))),
            (0x7C, 0xC8, 0x48), max(0.0, min(1.0, (x - tx) / r)) * 0.5 *
            max(0.0, 1 - (y - cy0) / (2 * r))), crown)

    # Visitors on the path and the lawn: a head over a bright shirt.
    shirts = [(0xE0, 0x20, 0x20), (0x20, 0x60, 0xE0), (0xF0, 0xD0, 0x20), (0xE0, 0x60, 0xC0),
              (0x20, 0xA0, 0x60), (0xF8, 0xF8, 0xF8), (0xF0, 0x80, 0x20)]
    for i, (px, py) in enumerate([(24, 84), (27, 87.5), (20, 81.5), (31, 89), (40, 80),
                                  (86, 84), (90, 86), (108, 82)]):
        person = canvas.mask()
        person.polygon([(px - 0.7, py - 2.2), (px + 0.7, py - 2.2), (px + 0.6, py),
                        (px - 0.6, py)])
        canvas.paint(person, shirts[i % len(shirts)])
        legs = canvas.mask()
        legs.stroke([(px, py), (px, py + 1.0)], 0.8)
        canvas.paint(legs, (0x30, 0x30, 0x50))
        head = canvas.mask()
        head.ellipse(px, py - 3.0, 0.75)
        canvas.paint(head, riders[i % len(riders)])

    return canvas.picture()


# ---------------------------------------------------------------------------------------------
# Output: XPM source files and PNG previews.

XPM_ALPHABET = "".join(
    chr(c) for c in range(0x21, 0x7F) if chr(c) not in '"\\?'  # no trigraphs, no escapes
)


def xpm_source(name, picture, comment):
    colours = []
    seen = set()
    for colour in picture.pixels:
        if colour not in seen:
            seen.add(colour)
            colours.append(colour)
    colours.sort(key=lambda c: (-1,) if c is None else c)
    # Small pictures keep the palette letters of the pixel art, so the file stays readable.
    letters = {v: k for k, v in PALETTE16.items()}
    letters[None] = "."
    if len(colours) <= 16 and all(c in letters for c in colours):
        keys = {c: letters[c] for c in colours}
        cpp = 1
    else:
        cpp = 1
        while len(XPM_ALPHABET) ** cpp < len(colours):
            cpp += 1
        keys = {}
        for index, colour in enumerate(colours):
            key = ""
            for _ in range(cpp):
                key = XPM_ALPHABET[index % len(XPM_ALPHABET)] + key
                index //= len(XPM_ALPHABET)
            keys[colour] = key
    lines = ["/* XPM */", "/* " + comment + " */",
             "/* Generated by tools/make_pictures.py: edit the script, not this file. */",
             "static const char* const %s[] = {" % name,
             '"%d %d %d %d",' % (picture.width, picture.height, len(colours), cpp)]
    for colour in colours:
        value = "None" if colour is None else "#%02X%02X%02X" % colour
        lines.append('"%s c %s",' % (keys[colour], value))
    for y in range(picture.height):
        row = "".join(keys[picture.get(x, y)] for x in range(picture.width))
        lines.append('"%s"%s' % (row, "," if y + 1 < picture.height else ""))
    lines.append("};")
    return "\n".join(lines) + "\n"


def write_png(path, picture, scale=1, ground=(0xF0, 0xF0, 0xF0)):
    """An enlarged, opaque PNG of the picture: transparency shows as ground."""
    width, height = picture.width * scale, picture.height * scale
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            colour = picture.get(x // scale, y // scale)
            raw.extend(ground if colour is None else colour)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


def all_pictures():
    """(file stem, C name, comment, picture, preview scale) of every picture."""
    return [
        ("open_btn_glyph", "open_btn_glyph_xpm",
         "OpenBtn: an open yellow folder, enabled (left) and disabled (right)",
         glyph_pair(OPEN_ART), 8),
        ("save_btn_glyph", "save_btn_glyph_xpm",
         "SaveBtn: a blue diskette, enabled (left) and disabled (right)",
         glyph_pair(SAVE_ART), 8),
        ("exit_btn_glyph", "exit_btn_glyph_xpm",
         "ExitBtn: an open door under an exit sign, enabled (left) and disabled (right)",
         glyph_pair(EXIT_ART), 8),
        ("main_form_icon_16", "main_form_icon_16_xpm",
         "The window's icon, 16 x 16 in 16 colours: \"Flip\" on green, reflected in cyan",
         classic_icon(), 16),
        ("main_form_icon_32", "main_form_icon_32_xpm",
         "The window's icon, 32 x 32: \"Flip\" on green, reflected in cyan",
         shaded_pixel_icon(32, BOLD_FONT, "Flip"), 8),
        ("main_form_icon_48", "main_form_icon_48_xpm",
         "The window's icon, 48 x 48: \"Flipwright\" on green, reflected in cyan",
         shaded_pixel_icon(48, SMALL_FONT, "Flipwright", shadow=False), 8),
        ("main_form_icon_256", "main_form_icon_256_xpm",
         "The window's icon, 256 x 256: \"Flipwright\" on green, reflected in cyan",
         smooth_icon(256, weight=0.25, fill=0.9), 2),
        ("program_icon_picture", "program_icon_picture_xpm",
         "The about box's picture, 137 x 90: a roller coaster in a sunny park",
         about_picture(), 4),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", metavar="DIR", help="also write enlarged PNGs into DIR")
    parser.add_argument("--out", metavar="DIR", default=PICTURES_DIR,
                        help="where the .xpm files go (default: src/pictures)")
    args = parser.parse_args()
    for stem, name, comment, picture, scale in all_pictures():
        with open(os.path.join(args.out, stem + ".xpm"), "w", newline="\n") as out:
            out.write(xpm_source(name, picture, comment))
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            write_png(os.path.join(args.preview, stem + ".png"), picture, scale)
            write_png(os.path.join(args.preview, stem + "_1x.png"), picture, 1)


if __name__ == "__main__":
    main()
