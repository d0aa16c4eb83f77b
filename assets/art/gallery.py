"""The cats' gallery, a round stage in a meadow, and the open album of the detail screen."""

from art.story_scenery import meadow, sky, tree
from draw import (BLUE, CORAL, CREAM, HONEY_LIGHT, INK, LAWN, LEAF, LEAF_LIGHT, LILAC, MILK, PINK, SAND, SKY, STONE,
                  WHITE, WOOD, WOOD_LIGHT, at, circle, clipped, darker, ellipse, flat, gradient, lighter, line, path, paw,
                  picture, rect, text)

WIDTH, HEIGHT = 1334, 750
FLAGS = (CORAL, HONEY_LIGHT, LEAF_LIGHT, BLUE, LILAC, PINK)


def _bunting(left, right, sag=30, count=8):
    shares = [(n + 0.5) / count for n in range(count)]
    return [line(f"M{left} 14Q{(left + right) / 2} {14 + 2 * sag} {right} 14", INK, 3),
            [at(left + (right - left) * t, 14 + 4 * sag * t * (1 - t),
                path("M-20 0H20L0 42z", FLAGS[n % len(FLAGS)], stroke_width=3)) for n, t in enumerate(shares)]]


def _gallery():
    ground = flat(path("M0 250Q220 150 480 240Q800 270 1000 190Q1180 150 1334 230V400H0z", "#b5dfc0"),
                  path("M0 300Q667 250 1334 300V750H0z", gradient(LAWN, "#8cc668")))
    stage = [path("M43 420v34a624 90 0 0 0 1248 0v-34z", WOOD_LIGHT), ellipse(667, 420, 624, 90, CREAM),
             ellipse(667, 420, 596, 77, "none", stroke=SAND, stroke_dasharray="14 12"),
             flat(ellipse(667, 414, 380, 36, lighter(PINK, 0.5)), ellipse(667, 470, 120, 24, HONEY_LIGHT, opacity=0.55))]
    return [sky("day"), ground, tree(60, 320, 0.8), tree(1280, 320, 0.8), meadow(540, 14), stage,
            _bunting(-10, 520), _bunting(814, 1344)]


def _portrait_frame():
    window = rect(32, 34, 360, 496, "none", 22)
    clouds = [at(x, y, ellipse(0, 0, 46, 12, WHITE), circle(-14, -12, 16, WHITE), circle(12, -16, 21, WHITE))
              for x, y in ((336, 96), (70, 190))]
    view = flat(rect(32, 34, 360, 380, gradient(lighter(SKY, 0.2), MILK)), clouds,
                ellipse(90, 400, 190, 70, "#b5dfc0"), ellipse(350, 400, 150, 50, "#b5dfc0"),
                path("M32 390Q212 364 392 390V530H32z", gradient(LAWN, LEAF_LIGHT)))
    return [clipped(rect(32, 34, 360, 496, WHITE, 22), view), window]


def _album():
    rings = [[flat(circle(x, y, 5, SAND) for x in (402, 422)), rect(399, y - 4, 26, 8, STONE, 4, stroke_width=2.5)]
             for y in range(64, 520, 62)]
    return [rect(3, 3, 1254, 554, LEAF, 28), rect(14, 14, 1232, 536, darker(CREAM, 0.08), 18, stroke_width=3),
            rect(14, 14, 1232, 528, CREAM, 18, stroke_width=3), line("M412 16V540", SAND, 3), _portrait_frame(), rings]


def _absence():
    return [flat(ellipse(120, 270, 70, 11, INK, opacity=0.15)), rect(108, 130, 24, 140, WOOD, 4),
            at(120, 90, rect(-108, -70, 216, 140, WOOD_LIGHT, 16), rect(-96, -58, 192, 116, CREAM, 10, stroke_width=3),
               text(0, -6, "オツカイ中", 34), [paw(x, 30, 0.8, CORAL) for x in (-44, 0, 44)], rotate=-4)]


def assets(_content):
    yield picture("Img/CatList/bg_gallery.jpg", WIDTH, HEIGHT, _gallery())
    yield picture("Img/CatList/bg_album.png", 1260, 560, _album())
    yield picture("Img/CatList/img_absence.png", 240, 284, _absence())
