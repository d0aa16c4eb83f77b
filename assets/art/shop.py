"""The shop's awning and its goods: bundles of free coin and heaps of paid coin."""

from art.cats import cat
from draw import (BLUE, CORAL, GOLD, INK, LEAF, LILAC, MILK, PINK, SLATE, SOIL, STRAW, WHITE, WOOD, WOOD_LIGHT, at,
                  circle, darker, ellipse, flat, line, mirrored, path, paw, picture, rect, star, text, tube)

SHOPKEEPER = 1000
GOODS_VIEW = (-120, -90, 240, 180)


def awning(width, height, stripes, colour):
    """A striped, scalloped canopy that hangs from y = 0."""
    step = width / stripes
    drop = height - step * 0.36
    return [path(f"M{n * step:.1f} 0h{step:.1f}v{drop:.1f}a{step / 2:.1f} {step * 0.36:.1f} 0 0 1 {-step:.1f} 0z",
                 (colour, MILK)[n % 2], stroke_width=3) for n in range(stripes)]


def coban(x, y, rotate=0, scale=1):
    return at(x, y, ellipse(0, 0, 21, 29, GOLD), line("M-11-12h22M-13 0h26M-11 12h22", "#c9961a", 3),
              line("M-11-18q3-4 7-5", WHITE, 3), rotate=rotate, scale=scale)


def jarashi(x, y, rotate=0, length=70):
    """A foxtail that grows from (x, y)."""
    ear = at(0, -length, ellipse(0, 0, 12, 25, "#a8d470", stroke_width=3.5),
             line("M0 14V-10M0 8l-6-8M0 8l6-8M0-3l-5-8M0-3l5-8", LEAF, 2.5))
    return at(x, y, line(f"M0 18V{-length}", INK, 8), line(f"M0 18V{-length}", LEAF, 3), ear, rotate=rotate)


def twinkle(x, y, r, fill=WHITE):
    return star(x, y, r, fill, points=4, inner=0.3, stroke="none")


def _heap(y, rows, scale=0.8):
    """Coins piled up from the line at y, with so many in each row from the bottom."""
    return [coban((n - (count - 1) / 2) * 36 * scale, y - row * 24 * scale, (n * 47 + row * 31) % 70 - 35, scale)
            for row, count in reversed(list(enumerate(rows))) for n in range(count)]


def _bundle():
    return [[jarashi(0, 44, angle, 88) for angle in (-32, 32, -16, 16, 0)],
            mirrored(path("M0 36Q-34 14-32 40Q-28 54 0 36z", CORAL)), circle(0, 36, 7, CORAL)]


def _basket():
    return [[jarashi(angle * 0.7, 30, angle, 78) for angle in (-40, 40, -27, 27, -14, 14, 0)],
            path("M-60 16H60L48 70Q46 76 40 76H-40Q-46 76-48 70z", WOOD_LIGHT),
            line("M-54 42H54M-50 60H50M-28 24l4 50M0 24v50M28 24l-4 50", WOOD, 3), rect(-68, 8, 136, 18, STRAW, 9)]


def _cart():
    return [[jarashi(x - 8, 8, x * 0.3, 62) for x in range(-54, 55, 18)],
            [jarashi(x - 8, 14, x * 0.45, 38) for x in range(-63, 64, 18)], tube("M60 36L108 14", WOOD, 6),
            rect(-90, -2, 164, 56, WOOD_LIGHT, 8), line("M-88 17H72M-88 36H72", WOOD, 3),
            [[circle(x, 58, 23, WOOD), circle(x, 58, 14, STRAW, stroke_width=3), circle(x, 58, 3, INK)]
             for x in (-50, 34)]]


def _handful():
    return [path("M-74 40Q0 16 74 40Q86 58 74 74Q0 84-74 74Q-86 58-74 40z", CORAL), paw(0, 62, 0.6),
            coban(-34, 10, -20, 1.2), coban(34, 10, 20, 1.2), coban(0, 0, 0, 1.4)]


def _purse():
    return [_heap(-14, (3, 2), 0.95), path("M-52 0Q-86 76-30 78H30Q86 76 52 0z", PINK), paw(0, 44, 1.2),
            rect(-60, -8, 120, 14, STRAW, 7), mirrored(circle(-62, -10, 9, GOLD))]


def _pouch():
    return [_heap(-32, (3, 2)), path("M-34-4L-54-26Q0-12 54-26L34-4Q84 30 66 64Q58 78 0 78Q-58 78-66 64Q-84 30-34-4z", BLUE),
            tube("M-36-2Q0 8 36-2M30 0q22 6 22 26", CORAL, 5), paw(-2, 44, 1.3), coban(-80, 54, -18, 0.8),
            coban(82, 56, 22, 0.8)]


def _jar():
    return [_heap(-26, (4, 3, 2)), path("M-46-10Q-92 30-44 80H44Q92 30 46-10z", SOIL),
            path("M-46-10Q-62 4-66 20Q-52 38-38 22Q-20 44 0 24Q20 42 38 22Q54 36 66 20Q62 4 46-10z", LILAC),
            rect(-60, -22, 120, 18, darker(LILAC, 0.1), 9), paw(0, 56, 0.9, STRAW),
            [coban(x, y, x / 3, 0.8) for x, y in ((-92, 52), (-68, 60), (92, 52), (70, 60))]]


def _chest():
    return [rect(-84, -62, 168, 70, darker(WOOD), 10), _heap(-2, (6, 5, 4, 3)), rect(-94, 4, 188, 76, WOOD, 8),
            mirrored(rect(-76, 4, 16, 76, SLATE), flat(circle(-68, y, 3, MILK) for y in (20, 42, 64))),
            rect(-38, 22, 76, 40, MILK, 6), text(0, 53, "千両", 30)]


GOODS = {201: _bundle, 202: _basket, 203: _cart, 301: _handful, 302: _purse, 303: _pouch, 304: _jar, 305: _chest}


def assets(content):
    glints = [twinkle(-98, -52, 13, GOLD), twinkle(100, -62, 10, GOLD), twinkle(108, -30, 6, GOLD)]
    for goods_id, drawing in GOODS.items():
        for size, width in (("l", 240), ("m", 152)):
            yield picture(f"Img/Shop/Goods/{size}/{goods_id}.png", width, width * 3 // 4, drawing(), glints,
                          view=GOODS_VIEW)
    yield picture("Img/Shop/awning.png", 446, 60, at(3, 3, awning(440, 54, 11, CORAL)))
    for name, pose, mood in (("keeper", "beckon", "happy"), ("keeper_careful", "tilt", "calm")):
        yield picture(f"Img/Shop/{name}.png", 260, 240, at(140, 224, cat(SHOPKEEPER, pose, mood, facing_right=True)))
