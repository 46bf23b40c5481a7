"""The icon's fonts: pixel fonts for the small sizes, a stroke font for the largest."""

import math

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
    """Draws text into mask, its left edge at left."""
    x = left + weight * unit / 2
    for letter in text:
        width, strokes, dots = STROKE_FONT[letter]
        for stroke in strokes:
            mask.stroke([(x + px * unit, baseline - py * unit) for px, py in stroke],
                        weight * unit)
        for px, py in dots:
            mask.ellipse(x + px * unit, baseline - py * unit, weight * unit * 0.62)
        x += (width + weight + gap) * unit


def stroke_text_width(text, unit, weight, gap=0.3):
    return (sum(STROKE_FONT[c][0] for c in text) + len(text) * weight +
            (len(text) - 1) * gap) * unit
