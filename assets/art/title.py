"""The splash, and the spring meadow behind the title and the download screen."""

import random

from art.cats import portrait
from draw import (BLUE, CORAL, CREAM, GOLD, HONEY, HONEY_LIGHT, INK, LAWN, LEAF, LEAF_LIGHT, LILAC, MILK, ORANGE, PINK,
                  SAND, SKY, SLATE, STRAW, WHITE, WOOD, at, circle, clipped, darker, ellipse, flat, gradient, group,
                  heart, lighter, line, mirrored, mix, path, paw, picture, rect, tube)

WIDTH, HEIGHT = 1334, 750
FESTIVE = (CORAL, GOLD, LEAF_LIGHT, BLUE, LILAC, ORANGE)
BLOSSOM = "#ffd0d8"


def _puffs(colour, *discs):
    """Overlapping discs with one outline around them all."""
    return group(group((circle(*disc, INK) for disc in discs), stroke_width=8),
                 flat(circle(*disc, colour) for disc in discs))


def _cloud(x, y, scale):
    return at(x, y, flat(rect(-90, -10, 190, 44, r=22), circle(-34, -12, 32), circle(20, -24, 44), circle(62, 0, 26),
                         fill=WHITE), scale=scale, opacity=0.9)


def _sky():
    rays = (at(667, 400, path("M0 0L-70-900H70z", WHITE), rotate=angle) for angle in range(-80, 81, 20))
    yield flat(rect(0, 0, WIDTH, 480, gradient("#7cc8ee", SKY, "#d9f1f2", "#fff3cf")), group(rays, opacity=0.16))
    for cloud in ((270, 300, 0.8), (1060, 300, 0.7), (1120, 90, 0.6)):
        yield _cloud(*cloud)


def _cottage(x, y, roof):
    return at(x, y, rect(-22, -26, 44, 30, CREAM), path("M-30-24L-16-46H16L30-24z", roof), rect(-12, -18, 10, 10, STRAW),
              rect(5, -18, 10, 22, WOOD), stroke=mix(INK, LAWN, 0.45), stroke_width=2.5)


def _hills():
    yield flat(path("M0 400Q200 280 430 380Q620 310 850 375Q1100 270 1334 390V520H0z", "#b5dfc0"))
    yield (_cottage(*house) for house in ((395, 378, CORAL), (455, 388, SLATE), (880, 380, SLATE), (945, 366, ORANGE)))
    yield flat(path("M0 420Q260 350 560 410Q900 350 1334 415V540H0z", "#9bd39a"))


def _fence():
    yield (rect(-10, y, WIDTH + 20, 12, SAND, stroke_width=3) for y in (440, 474))
    yield (at(x, 500, path("M-17 0V-72Q-17-80 0-94Q17-80 17-72V0z", MILK, stroke_width=3)) for x in range(13, WIDTH, 50))


def _flower(x, y, colour, scale=1):
    petals = (at(0, 0, circle(0, -8, 6, colour), rotate=72 * petal) for petal in range(5))
    return at(x, y, flat(petals, circle(0, 0, 4.5, HONEY if colour == GOLD else GOLD)), scale=scale)


def _lawn():
    chance = random.Random(8)
    yield flat(path("M0 492Q667 470 1334 492V750H0z", gradient(LAWN, "#86c165")),
               ellipse(667, 570, 560, 56, lighter(LAWN), opacity=0.55))
    for x in range(30, WIDTH, 62):
        yield at(x + chance.randint(-20, 20), chance.randint(515, 695),
                 line("M-10 0L-13-10M0 0V-15M10 0L13-10", "#68a653", 3))
        yield _flower(x + chance.randint(-20, 20), chance.randint(590, 680), chance.choice((WHITE, WHITE, PINK, GOLD)),
                      chance.uniform(0.6, 1))


def _cherry_tree():
    chance = random.Random(3)
    crown = ((10, 60, 110), (110, 130, 62), (-10, 200, 90), (86, 218, 64), (130, 30, 60), (20, 280, 50))
    yield path("M8 520Q40 440 24 280L86 250Q62 330 74 400Q80 480 108 520Q60 534 8 520z", WOOD)
    yield line("M44 470Q52 420 46 380M66 500Q60 470 60 450", darker(WOOD), 3)
    yield _puffs(BLOSSOM, *crown)
    for x, y, r in crown:
        yield line(f"M{x - r * 0.3} {y + r * 0.7}q{r * 0.6} {r * 0.15} {r * 0.95} {-r * 0.45}", PINK, 7)
        yield (_flower(x + chance.uniform(-0.55, 0.55) * r, y + chance.uniform(-0.6, 0.4) * r,
                       chance.choice((WHITE, "#ffa3b3")), chance.uniform(0.6, 0.95)) for _ in range(3))
    yield _puffs(LEAF, (0, 510, 44), (52, 524, 30), (92, 534, 18))
    yield (_flower(*place, WHITE, 0.7) for place in ((12, 496), (54, 520)))


def _petals():
    chance = random.Random(5)
    for x in range(190, WIDTH - 150, 70):
        yield at(x, chance.randint(20, 400), flat(path("M0-9Q10-2 4 8L0 5L-4 8Q-10-2 0-9z", BLOSSOM)),
                 rotate=chance.randint(0, 360), scale=chance.uniform(0.8, 1.3))


def _bunting():
    sag = 150
    yield line(f"M120 20Q667 {20 + sag} 1214 20", width=3)
    for flag in range(1, 18):
        t = flag / 18
        yield at(120 + 1094 * t, 20 + 2 * sag * t * (1 - t), path("M-22 0H22L0 46z", FESTIVE[flag % 6], stroke_width=3),
                 paw(0, 15, 0.42), rotate=15 * (1 - 2 * t))


def _meadow(file, *in_the_sky):
    return picture(file, WIDTH, HEIGHT, _sky(), _hills(), _lawn(), _fence(), in_the_sky,
                   mirrored(_cherry_tree(), x=WIDTH / 2), _petals())


def _splash():
    disc = circle(0, 0, 140, gradient(SKY, "#d9f1f2"))
    yield picture("Img/Splash/emblem.png", 330, 330, circle(0, 0, 158, HONEY_LIGHT, stroke_width=5),
                  disc, clipped(disc, flat(ellipse(0, 150, 200, 80, LAWN))), at(0, 8, portrait(1, "happy"), scale=1.45),
                  circle(0, 0, 140, "none"), view=(-165, -165, 330, 330))
    yield picture("Img/Splash/print.png", 64, 64, paw(32, 34, 1.5, STRAW))


def _icons():
    icons = {
        "takeover": (rect(-27, -27, 32, 52, BLUE, 7), rect(-21, -19, 20, 32, MILK, 2, stroke="none"),
                     heart(-11, -3, 7, stroke="none"), path("M2-2H14V-11L30 4L14 19V10H2z", HONEY_LIGHT, stroke_width=3.5)),
        "support": (rect(-28, -19, 56, 40, MILK, 6), line("M-26-16L0 5L26-16", width=3.5), heart(0, 4, 9, stroke_width=3)),
        "cache": (tube("M18 10A21 21 0 1 1 12-16", LEAF_LIGHT, 8), path("M22-27L28-3L4-7z", LEAF_LIGHT, stroke_width=3.5)),
    }
    for name, shapes in icons.items():
        yield picture(f"Img/Title/icon_{name}.png", 96, 96, shapes, view=(-32, -32, 64, 64))


def assets(_content):
    yield _meadow("Img/Title/bg_title.jpg")
    yield _meadow("Img/Download/bg_download.jpg", _bunting())
    yield from _splash()
    yield from _icons()
