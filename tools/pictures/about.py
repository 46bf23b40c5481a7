"""The about box's picture: a sunny park with a roller coaster, 137 x 90."""

import math
import random

from pictures.raster import Canvas, mix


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


def about_picture(ss=5, size=(137, 90)):
    """The picture at 100%, or, given a larger size, the same drawing made at that size."""
    W, H = 137, 90
    canvas = Canvas(size[0], size[1], ss, zoom=(size[0] / W, size[1] / H))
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

    ground = hill_mask(lawn_top, [(1.2, 9.0, 1.0), (0.6, 4.0, 0.0)])
    canvas.shade(lambda x, y: mix((0x66, 0xB0, 0x40), (0x3C, 0x8C, 0x2C),
                                  (y - lawn_top) / (H - lawn_top)), ground)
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
        x, y, _ = track.at(s)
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
