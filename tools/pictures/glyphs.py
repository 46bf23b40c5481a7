"""The tool buttons' glyphs: 20 x 20 pixel art in the classic palette on a transparent
ground, each beside its grey twin for the disabled button."""

from pictures.raster import PALETTE16, Picture, from_art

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
