"""The tool buttons' glyphs: 20 x 20 pixel art in the classic palette on a transparent
ground, each beside its grey twin for the disabled button."""

import math

from pictures.raster import PALETTE16, Mask, Picture, from_art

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


# The glyphs for screens at 150% and 200%: the same drawings at the finer pixel, made from
# shapes in the 20-unit square of the pixel art above, filled where a shape covers at least
# half a pixel, in the same palette, so that they stay as crisp as the 100% ones. An
# outline is one pixel at 150% and two at 200%.

def inset(points, d):
    """A convex polygon, clockwise on screen, moved inwards by d on every side."""
    n = len(points)
    lines = []
    for i in range(n):
        (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
        length = math.hypot(xb - xa, yb - ya)
        nx, ny = -(yb - ya) / length, (xb - xa) / length  # inwards for clockwise on screen
        lines.append(((xa + nx * d, ya + ny * d), (xb - xa, yb - ya)))
    out = []
    for i in range(n):
        (p, r), (q, s) = lines[i - 1], lines[i]
        cross = r[0] * s[1] - r[1] * s[0]
        t = ((q[0] - p[0]) * s[1] - (q[1] - p[1]) * s[0]) / cross
        out.append((p[0] + r[0] * t, p[1] + r[1] * t))
    return out


class CrispGlyph:
    """A size x size glyph drawn from shapes given in units of size / 20 pixels."""

    def __init__(self, size):
        self.size = size
        self.unit = size / 20
        self.line = 1 if size < 40 else 2  # the outline, in pixels
        self.picture = Picture(size, size)

    def fill(self, points, letter):
        mask = Mask(self.size, self.size, 4)
        mask.polygon([(x * self.unit, y * self.unit) for x, y in points])
        for y in range(self.size):
            for x in range(self.size):
                covered = sum(mask.bits[(y * 4 + sy) * mask.cols + x * 4 + sx]
                              for sy in range(4) for sx in range(4))
                if covered >= 8:
                    self.picture.set(x, y, PALETTE16[letter])

    def outlined(self, points, letter, outline="k"):
        """A convex shape in letter, inside an outline of the glyph's line width."""
        self.fill(points, outline)
        self.fill(inset(points, self.line / self.unit), letter)

    def rect(self, x0, y0, x1, y1, letter):
        self.fill([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], letter)

    def pixels(self, left, top, rows, letter):
        """Pixel art placed at whole pixels: letters that must stay legible."""
        for y, row in enumerate(rows):
            for x, ink in enumerate(row):
                if ink == "#":
                    self.picture.set(left + x, top + y, PALETTE16[letter])


def open_glyph(size):
    g = CrispGlyph(size)
    g.outlined([(1, 4), (2, 3), (7, 3), (8, 5), (16.5, 5), (16.5, 17.5), (1, 17.5)], "y")
    g.rect(2.6, 6.6, 15, 9.4, "o")
    g.outlined([(5, 9.2), (20, 9.2), (16.6, 18), (1, 18)], "y")
    g.fill([(5.6, 10.2), (19, 10.2), (18.7, 10.9), (5.1, 10.9)], "w")
    return g.picture


def save_glyph(size):
    g = CrispGlyph(size)
    g.outlined([(2, 1), (16.5, 1), (19, 3.5), (19, 19), (2, 19)], "b")
    g.rect(4, 2, 15, 10, "w")
    for y in (4, 6, 8):
        g.rect(5, y, 14, y + 0.75, "a")
    g.rect(6, 12, 15, 18.2, "s")
    g.rect(8, 13, 10, 17, "n")
    g.rect(2.8, 17.5, 4, 18.3, "n")
    return g.picture


# "EXIT" in pixel letters for the sign: one-pixel stems at 150%, two at 200%.
EXIT_LETTERS = {
    30: ["###.#...#.#.#####",
         "#....#.#..#...#..",
         "###...#...#...#..",
         "#....#.#..#...#..",
         "###.#...#.#...#.."],
    40: ["#####.##...##.##.######",
         "#####.##...##.##.######",
         "##.....##.##..##...##..",
         "####....###...##...##..",
         "####....###...##...##..",
         "##.....##.##..##...##..",
         "#####.##...##.##...##..",
         "#####.##...##.##...##.."],
}


def exit_glyph(size):
    g = CrispGlyph(size)
    g.rect(2, 0, 17, 7, "g")
    letters = EXIT_LETTERS[size]
    sign_left, sign_right = round(2 * g.unit), round(17 * g.unit)
    g.pixels((sign_left + sign_right - len(letters[0]) + 1) // 2,
             (round(7 * g.unit) - len(letters) + 1) // 2, letters, "w")
    g.outlined([(2, 8.2), (13, 8.2), (13, 20), (2, 20)], "s")
    g.rect(3, 9.2, 12, 20, "k")
    g.outlined([(12, 8.6), (17.6, 7.4), (17.6, 20), (12, 20)], "r")
    g.fill([(15.6, 13.6), (16.6, 13.6), (16.6, 14.6), (15.6, 14.6)], "y")
    return g.picture


def drawn_glyph_pair(draw, size):
    """A tool button's glyph at size x size, beside its grey twin."""
    enabled = draw(size)
    pair = Picture(2 * size, size)
    pair.paste(enabled, 0, 0)
    pair.paste(disabled_twin(enabled), size, 0)
    return pair
