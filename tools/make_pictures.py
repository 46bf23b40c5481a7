#!/usr/bin/env python3
"""Draws Flipwright's pictures and writes them as XPM source files into src/pictures/.

    python3 tools/make_pictures.py                  # rewrite the .xpm files
    python3 tools/make_pictures.py --preview DIR    # and write enlarged PNGs

Both front-ends build their images from the generated files, so this script and its
modules in pictures/ are the one place where the art is edited. The build never runs them:
the generated files are committed. Standard library only, so that anyone can run them; the
output depends on nothing but these files.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # no cache left behind in the tree

from pictures.about import about_picture  # noqa: E402
from pictures.fonts import BOLD_FONT, SMALL_FONT  # noqa: E402
from pictures.glyphs import (EXIT_ART, OPEN_ART, SAVE_ART, drawn_glyph_pair, exit_glyph,  # noqa: E402
                             glyph_pair, open_glyph, save_glyph)
from pictures.icon import classic_icon, shaded_pixel_icon, smooth_icon  # noqa: E402
from pictures.xpm import write_png, xpm_source  # noqa: E402

PICTURES_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "src",
                            "pictures")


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
    ] + [
        ("%s_btn_glyph_%d" % (stem, percent), "%s_btn_glyph_%d_xpm" % (stem, percent),
         "%s at %d%%: %s, enabled (left) and disabled (right)" % (button, percent, what),
         drawn_glyph_pair(draw, 20 * percent // 100), 4)
        for percent in (150, 200)
        for stem, button, what, draw in [
            ("open", "OpenBtn", "an open yellow folder", open_glyph),
            ("save", "SaveBtn", "a blue diskette", save_glyph),
            ("exit", "ExitBtn", "an open door under an exit sign", exit_glyph)]
    ] + [
        ("main_form_icon_16", "main_form_icon_16_xpm",
         "The window's icon, 16 x 16 in 16 colours: \"Flip\" on green, reflected in cyan",
         classic_icon(), 16),
        ("main_form_icon_24", "main_form_icon_24_xpm",
         "The window's icon, 24 x 24: \"Flip\" on green, reflected in cyan",
         shaded_pixel_icon(24, SMALL_FONT, "Flip"), 8),
        ("main_form_icon_32", "main_form_icon_32_xpm",
         "The window's icon, 32 x 32: \"Flip\" on green, reflected in cyan",
         shaded_pixel_icon(32, BOLD_FONT, "Flip"), 8),
        ("main_form_icon_48", "main_form_icon_48_xpm",
         "The window's icon, 48 x 48: \"Flipwright\" on green, reflected in cyan",
         shaded_pixel_icon(48, SMALL_FONT, "Flipwright", shadow=False), 8),
        ("main_form_icon_64", "main_form_icon_64_xpm",
         "The window's icon, 64 x 64: \"Flipwright\" on green, reflected in cyan",
         smooth_icon(64, weight=0.3, fill=0.9), 4),
        ("main_form_icon_256", "main_form_icon_256_xpm",
         "The window's icon, 256 x 256: \"Flipwright\" on green, reflected in cyan",
         smooth_icon(256, weight=0.25, fill=0.9), 2),
        ("program_icon_picture", "program_icon_picture_xpm",
         "The about box's picture, 137 x 90: a roller coaster in a sunny park",
         about_picture(), 4),
        ("program_icon_picture_150", "program_icon_picture_150_xpm",
         "The about box's picture at 150%, 206 x 135: a roller coaster in a sunny park",
         about_picture(size=(206, 135)), 2),
        ("program_icon_picture_200", "program_icon_picture_200_xpm",
         "The about box's picture at 200%, 274 x 180: a roller coaster in a sunny park",
         about_picture(size=(274, 180)), 2),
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
