#!/usr/bin/env python3
"""flipwright-cli plan through the real binary: the SVG parses as XML and holds the hedges,
floors and labels of a maze known by hand; an ordinary ride is refused; --force."""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CLI = os.path.join(os.environ["FLIPWRIGHT_BIN_DIR"], "flipwright-cli")
SVG = "{http://www.w3.org/2000/svg}"

# The 3 x 3 maze of tests/support/maze_fixture.h: 23 hedge segments, one solid quarter, nine
# path tiles, the entrance west and the exit east.
ENTRIES = [(1, 0, 0x2013), (2, 0, 0x2001), (3, 0, 0x3201), (1, 1, 0), (2, 1, 0), (3, 1, 0),
           (1, 2, 0x0132), (2, 2, 0x0F60), (3, 2, 0x1320), (0, 1, 0x0802), (4, 1, 0x8000)]

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED: " + what)


def run(*args):
    return subprocess.run([CLI, *args], capture_output=True, text=True)


def design(ride_type, entries):
    d = bytearray(56)
    d[0] = ride_type
    for x, y, word in entries:
        d += bytes([x, y, word & 0xFF, word >> 8])
    return bytes(d)


def classes(root, tag):
    found = {}
    for e in root.iter(SVG + tag):
        for name in e.get("class", "").split():
            found[name] = found.get(name, 0) + 1
    return found


with tempfile.TemporaryDirectory() as tmp:
    def path(name):
        return os.path.join(tmp, name)

    with open(path("maze.bin"), "wb") as f:
        f.write(design(20, ENTRIES))
    with open(path("ride.bin"), "wb") as f:
        f.write(design(54, []) + bytes([0x10, 0, 0xFF, 0]))
    for name in ("maze", "ride"):
        r = run("encode", path(name + ".bin"), "-o", path(name + ".TD4"))
        check(r.returncode == 0, "encode " + name + ": " + r.stderr)

    # One plan, then both side by side: each panel carries the whole maze.
    for flags, panels in (([], 1), (["--mirrored"], 1), (["--both"], 2)):
        out = path("plan%d%s.svg" % (panels, "".join(flags)))
        r = run("plan", path("maze.TD4"), "-o", out, *flags)
        check(r.returncode == 0 and r.stderr == "", "plan %s: %s" % (flags, r.stderr))
        try:
            root = ET.parse(out).getroot()
        except (ET.ParseError, OSError) as e:
            check(False, "plan %s is not well-formed XML: %s" % (flags, e))
            continue
        check(root.tag == SVG + "svg", "the root is an svg element")
        rects = classes(root, "rect")
        lines = classes(root, "line")
        check(rects.get("hedge") == panels, "solid quarters %s: %s" % (flags, rects))
        check(lines.get("hedge") == 23 * panels, "hedge segments %s: %s" % (flags, lines))
        check(rects.get("path") == 9 * panels, "path tiles %s: %s" % (flags, rects))
        check(rects.get("entrance") == panels and rects.get("exit") == panels,
              "entrance and exit tiles %s: %s" % (flags, rects))
        labels = [t.text for t in root.iter(SVG + "text") if "label" in t.get("class", "")]
        check(sorted(labels) == sorted(["Entrance", "Exit"] * panels), "labels: %s" % labels)
        titles = [t.text for t in root.iter(SVG + "text") if t.get("class") == "title"]
        check(len(titles) == panels, "one title a panel: %s" % titles)

    # An ordinary ride: the error, status 1, and no file.
    out = path("ride.svg")
    r = run("plan", path("ride.TD4"), "-o", out)
    check(r.returncode == 1, "ordinary ride status %d" % r.returncode)
    check(r.stderr == "flipwright-cli: %s is not a hedge maze; try flipwright-cli elements\n"
          % path("ride.TD4"), "ordinary ride error: " + r.stderr)
    check(not os.path.exists(out), "nothing written for an ordinary ride")

    # An existing file stays as it was without --force, and is replaced with it.
    out = path("existing.svg")
    with open(out, "w") as f:
        f.write("keep me")
    r = run("plan", path("maze.TD4"), "-o", out)
    check(r.returncode == 1 and "already exists" in r.stderr, "no overwrite: " + r.stderr)
    with open(out) as f:
        check(f.read() == "keep me", "the existing file is untouched")
    r = run("plan", path("maze.TD4"), "-o", out, "--force")
    check(r.returncode == 0, "--force: " + r.stderr)
    check(ET.parse(out).getroot().tag == SVG + "svg", "--force writes the plan")

    # --mirrored and --both together are a usage error.
    r = run("plan", path("maze.TD4"), "-o", path("x.svg"), "--both", "--mirrored")
    check(r.returncode == 2 and not os.path.exists(path("x.svg")), "--both excludes --mirrored")

print("plan_svg_test: %d failed" % len(failures))
sys.exit(1 if failures else 0)
