"""The lottery stall: its wall, curtains and balloons, the two pages, their buttons and the grounds of the draw."""

import random

from art.shop import awning, coban, jarashi, twinkle
from draw import (BLUE, CORAL, CREAM, GOLD, GREY, HONEY, HONEY_LIGHT, INK, LAWN, LEAF, LEAF_LIGHT, LILAC, MILK, PINK,
                  SAND, SKY, STRAW, WHITE, WOOD, WOOD_LIGHT, at, circle, clipped, darker, ellipse, flat, gradient,
                  lighter, line, path, paw, picture, rect, star, text, tube)
from recipes import template

WIDTH, HEIGHT = 1334, 750
CHERRY = "#e8685a"
NIGHT = "#4b4286"
PARTY = (CORAL, HONEY_LIGHT, LEAF_LIGHT, BLUE, LILAC, PINK)


def _swag(left, right, y, sag, count, hang):
    """A sagging string, with `hang(n)` drawn at even steps along it."""
    shares = [(n + 0.5) / count for n in range(count)]
    return [line(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", INK, 3),
            [at(left + (right - left) * t, y + 4 * sag * t * (1 - t), hang(n)) for n, t in enumerate(shares)]]


def _flag(n):
    return [path("M-22 0H22L0 46z", PARTY[n % len(PARTY)], stroke_width=3), paw(0, 15, 0.45)]


def _lantern(n):
    colour = (CHERRY, MILK)[n % 2]
    return [ellipse(0, 26, 19, 22, colour, stroke_width=3), line("M-17 18H17M-19 27H19M-16 36H16", darker(colour), 1.5),
            rect(-9, 0, 18, 6, INK, 2), rect(-8, 46, 16, 3, INK, 1)]


def _scatter(seed, count, width, height, draw):
    dice = random.Random(seed)
    return [at(dice.uniform(0, width), dice.uniform(0, height), draw(n), scale=dice.uniform(0.6, 1.2),
               rotate=dice.uniform(-40, 40)) for n in range(count)]


def _confetti(n):
    colour = PARTY[n % len(PARTY)]
    return flat(star(0, 0, 11, colour) if n % 3 else rect(-8, -4, 16, 8, colour, 2))


def _rays(x, y, colour, opacity):
    return flat((at(x, y, path("M0 0L-150-1100H150z", colour), rotate=angle) for angle in range(0, 360, 30)),
                opacity=opacity)


def _stall():
    planks = flat(rect(x, 0, 58, HEIGHT, "#f8dca6") for x in range(0, WIDTH, 116))
    return [flat(rect(0, 0, WIDTH, HEIGHT, "#fde9be")), planks, _scatter(3, 90, WIDTH, 620, _confetti),
            [_swag(x, x + 445, 110, 46, 7, _flag) for x in (0, 445, 890)],
            rect(-10, 640, WIDTH + 20, 120, gradient(WOOD_LIGHT, "#c68d55")),
            line("M0 700H1334M210 662v38M560 662v38M960 662v38M400 700v50M820 700v50M1210 700v50", WOOD, 3),
            rect(-10, 626, WIDTH + 20, 34, lighter(WOOD_LIGHT))]


def _curtain():
    return [flat(rect(x, 0, 96, 660, (CHERRY, MILK)[n % 2]), rect(x + 70, 0, 26, 660, INK, opacity=0.08))
            for n, x in enumerate(range(0, 672, 96))] + [rect(-10, -10, 674, 666, "none", stroke_width=8),
                                                         rect(-10, 636, 674, 20, GOLD)]


def _balloon(colour):
    return at(55, 78, line("M0 56q-14 34 0 66t0 70", INK, 2.5), path("M0 50l-9 14h18z", colour, stroke_width=3),
              path("M-40-22L-38-68L-8-48zM40-22L38-68L8-48z", colour), ellipse(0, 0, 48, 52, colour),
              line("M-34-16q4-18 18-24", WHITE, 6), flat(circle(x, 2, 4.5, INK) for x in (-17, 17)),
              line("M-10 14q5 8 10 0q5 8 10 0", INK, 3),
              flat(ellipse(x, 16, 7, 4.5, WHITE, opacity=0.5) for x in (-29, 29)))


def _meadow():
    return [flat(rect(0, 0, 420, 560, gradient(SKY, "#e9f8f4", "#e9f8f4")), ellipse(70, 390, 220, 110, "#a9d9ae"),
                 ellipse(370, 400, 200, 100, "#98d0a0"), rect(0, 372, 420, 200, gradient(LAWN, LEAF_LIGHT)),
                 [[ellipse(x, y, 52, 14, WHITE), circle(x - 12, y - 12, 20, WHITE), circle(x + 16, y - 9, 15, WHITE)]
                  for x, y in ((70, 220), (350, 170))]),
            _swag(0, 420, 14, 26, 7, _lantern),
            [jarashi(x, 410, angle, length) for x, angle, length in
             ((36, -8, 110), (56, 10, 76), (384, 8, 104), (364, -10, 70))]]


def _night():
    return [flat(rect(0, 0, 420, 560, gradient(NIGHT, "#8f74bd", "#f0b9c4")),
                 path("M170 0H250L380 420H40z", gradient("#fff6df10", "#fff6df90")),
                 rect(0, 384, 420, 200, gradient("#6a5aa6", NIGHT))),
            _scatter(8, 34, 420, 340, lambda n: twinkle(0, 0, 9, (WHITE, STRAW)[n % 2])),
            path("M352 128a34 34 0 1 0 38 44a28 28 0 0 1-38-44z", STRAW, stroke_width=3),
            _swag(0, 420, 14, 26, 7, lambda n: [line("M0 0v14", INK, 2), star(0, 28, 17, GOLD, stroke_width=3)]),
            [coban(x, y, angle, 0.7) for x, y, angle in ((36, 384, -20), (58, 396, 12), (386, 386, 18), (364, 398, -10))]]


def _page(scenery, colour):
    """A framed card: a little stage for the cat on the left, and paper for the prizes on the right."""
    window = rect(24, 24, 388, 508, r=22)
    podium = [path("M88 392v22a130 28 0 0 0 260 0v-22z", darker(colour, 0.1)), ellipse(218, 392, 130, 28, MILK)]
    prints = (paw(470 + 88 * column + 44 * (row % 2), 60 + 74 * row, 0.8, lighter(colour, 0.78))
              for row in range(7) for column in range(6))
    return [flat(rect(6, 12, 1028, 546, INK, 38, opacity=0.25)), rect(4, 4, 1032, 548, colour, 38, stroke_width=5),
            rect(424, 24, 592, 508, CREAM, 22, stroke_width=3), prints, clipped(window, at(8, 10, scenery), podium),
            rect(24, 24, 388, 508, "none", 22, stroke_width=3)]


def _draw_ground(middle, edge, trinket):
    return [flat(rect(0, 0, WIDTH, HEIGHT, gradient(middle, edge, kind="radial"))), _rays(667, 380, WHITE, 0.22),
            _scatter(5, 70, WIDTH, HEIGHT, _confetti),
            [at(x, y, trinket, rotate=angle) for x, y, angle in
             ((90, 280, -18), (190, 430, 14), (1240, 290, 16), (1150, 440, -12))],
            [_swag(x, x + 667, 0, 56, 10, _flag) for x in (0, 667)]]


def _play_button(plays):
    colour = HONEY if plays == 1 else CHERRY
    return [rect(3, 11, 274, 82, INK, 41), rect(3, 3, 274, 82, gradient(lighter(colour), colour), 41),
            line("M92 15H236", WHITE, 6, opacity=0.5), circle(46, 44, 34, CREAM, stroke_width=3),
            text(46, 53, f"{plays}回", 27, INK, stroke=INK, stroke_width=1)]


def _mouse():
    return at(62, 50, tube("M36 14q24 2 18-22", PINK, 4), circle(-8, -22, 15, GREY),
              path("M-54 20Q-30-22 10-20Q44-16 42 22z", lighter(GREY)), circle(-20, -14, 15, lighter(GREY)),
              flat(circle(-20, -14, 8, PINK), circle(-34, 8, 3.5, INK)), circle(-54, 19, 5, CORAL, stroke_width=3),
              tube("M16-22v-10", GOLD, 4), [circle(x, -37, 7, GOLD, stroke_width=3) for x in (8, 24)],
              [circle(x, 24, 8, WOOD_LIGHT, stroke_width=3) for x in (-20, 22)])


def _total_sense(total):
    return [star(62, 62, 59, GOLD, points=14, inner=0.86, stroke_width=3), circle(62, 62, 44, MILK, stroke=SAND),
            text(62, 52, "合計センス", 15), text(62, 86, total, 36, WHITE, darker(CHERRY, 0.1))]


def assets(content):
    def art(name, width, height, *shapes):
        return picture(f"Img/Gacha/{name}", width, height, shapes)

    yield art("bg_stall.jpg", WIDTH, HEIGHT, _stall())
    yield art("curtain.png", 670, 660, _curtain())
    yield art("awning.png", WIDTH, 116, at(0, -4, awning(WIDTH, 116, 19, CHERRY)))
    yield art("mouse.png", 124, 88, _mouse())
    for number, colour in enumerate((HONEY_LIGHT, SKY, PINK), start=1):
        yield art(f"balloon_{number}.png", 110, 274, _balloon(colour))
        yield template(f"Scene/Gacha/Effect/Ballon{number}Node.csb", "Scene/Gacha/Effect/BallonNode.xml.in",
                       number=number, half=40 + 9 * number, whole=80 + 18 * number)

    yield art("bg_gacha_jarashi.png", 1040, 560, _page(_meadow(), LEAF))
    yield art("bg_gacha_koban.png", 1040, 560, _page(_night(), HONEY_LIGHT))
    yield art("ef_bg_gacha_jarashi.jpg", WIDTH, HEIGHT, _draw_ground("#f6fbdc", "#9ed89a", jarashi(0, 40)))
    yield art("ef_bg_gacha_koban.jpg", WIDTH, HEIGHT, _draw_ground("#fff3c9", "#f6b45e", coban(0, 0, 0, 1.3)))
    for plays in (1, 10, 11):
        yield art(f"btn_gacha_{plays}.png", 280, 96, _play_button(plays))
    for rarity in range(1, 6):
        yield art(f"img_header_star{rarity}.png", 44 * rarity + 8, 52,
                  (star(26 + 44 * n, 28, 22, inner=0.55, stroke_width=3) for n in range(rarity)))
    for group in {equip.group_id for equip in content["equip_master"]}:
        total = sum(equip.atk for equip in content["equip_master"] if equip.group_id == group)
        yield art(f"img_total_sense_{group}.png", 124, 124, _total_sense(total))
