"""Pictures as grids of pixels: the classic palette, pixel art, and smooth drawing.

Smooth drawing fills shapes into a coverage mask at several samples per pixel, paints
masks onto a canvas, and averages the canvas down to pixels.
"""

import math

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




class Mask:
    """Which samples of a width x height pixel area (ss x ss samples per pixel) a shape covers.
    Coordinates are in pixels, y downwards, (0, 0) the top left corner of the first pixel;
    with a zoom, in pixels of the picture at 100%, which the mask covers zoom times larger."""

    def __init__(self, width, height, ss, zoom=(1.0, 1.0)):
        self.width, self.height, self.ss = width, height, ss
        self.zoom = zoom
        self.sx, self.sy = ss * zoom[0], ss * zoom[1]  # samples per unit of the coordinates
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
        pts = [(x * self.sx, y * self.sy) for x, y in points]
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
            for x, direction in crossings:
                before = winding
                winding += direction
                if before == 0 and winding != 0:
                    start = x
                elif before != 0 and winding == 0:
                    self.span(row, start, x)

    def ellipse(self, cx, cy, rx, ry=None):
        ry = rx if ry is None else ry
        cx, cy, rx, ry = cx * self.sx, cy * self.sy, rx * self.sx, ry * self.sy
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
        out = Mask(self.width, self.height, self.ss, self.zoom)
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
        out = Mask(self.width, self.height, self.ss, self.zoom)
        for row in range(self.rows):
            for col in range(self.cols):
                src = source_of(col, row)
                if src is not None:
                    sc, sr = src
                    if 0 <= sc < self.cols and 0 <= sr < self.rows:
                        out.bits[row * self.cols + col] = self.bits[sr * self.cols + sc]
        return out


class Canvas:
    """An opaque RGB picture at ss x ss samples per pixel. With a zoom, a width x height
    picture of a drawing made for one zoom times smaller: every coordinate given to it and
    to its masks, and to its shaders, is one of that smaller picture."""

    def __init__(self, width, height, ss, colour=(0, 0, 0), zoom=(1.0, 1.0)):
        self.width, self.height, self.ss = width, height, ss
        self.zoom = zoom
        self.sx, self.sy = ss * zoom[0], ss * zoom[1]
        self.cols, self.rows = width * ss, height * ss
        self.samples = [tuple(map(float, colour))] * (self.cols * self.rows)

    def mask(self):
        return Mask(self.width, self.height, self.ss, self.zoom)

    def shade(self, shader, mask=None, alpha=1.0):
        """Paints shader(x, y) (pixel coordinates of the sample) where mask covers, or all."""
        sx, sy = self.sx, self.sy
        samples = self.samples
        for row in range(self.rows):
            y = (row + 0.5) / sy
            base = row * self.cols
            for col in range(self.cols):
                if mask is None or mask.bits[base + col]:
                    colour = shader((col + 0.5) / sx, y)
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
